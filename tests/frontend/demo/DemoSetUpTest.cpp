/*
 * Checks what a demo set-up leaves for the match: load requests, match rules, entrance scenes,
 * entrant records and theme names. The tests force a preset, run the set-up and compare the
 * results slot by slot, with 255 standing for an empty slot. The same tag team data shows up at
 * two levels: FindTeam is tested directly for the team and member positions, and the scene test
 * shows those positions deciding the order of the performers. The last fixture removes one
 * entrance header to test a failed read.
 */
#include <gtest/gtest.h>

#include "arena/scenes/SceneRecord.h"
#include "frontend/demo/DemoFixture.h"
#include "match/MatchObjects.h"
#include "shell/loop/GameRoot.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using Performers = std::array<uint8_t, 3>;
// Fills the performer places a scene does not use, so a lone entrance is one slot followed by two
// of these.
constexpr uint8_t kNo = SceneRecord::kNoSlot;

using DemoSetUpTest = DemoFixture;

// Every preset as the match sees it: the superstars in their slots, the match type with the tag
// bit only for tag, teams, flags and start places of the type's group, and state 33.
TEST_F(DemoSetUpTest, EachPresetLoadsItsSuperstarsWithTheRulesOfItsType) {
    // The ids are indexed by slot. The teams and flags cover just the slots the match type uses,
    // so their lengths differ between cases.
    struct Case {
        int preset;
        std::array<uint8_t, 6> ids;
        uint8_t type;
        uint32_t ruleWord;
        std::vector<uint8_t> teams;
        std::vector<uint8_t> flags;
        // Start of slot 1, or of slot 2 where slot 1 is empty (x, z, target).
        std::array<float, 3> place;
    };
    // Presets 5 to 7 load superstars into slots 0 and 2 only, yet slots 1 and 3 still carry a team
    // and flag 2: they are places for seconds, and nobody is loaded there. The tag bit is 0x10000,
    // so type 1 has 0x17921 where types 3 and 4 have 0x7921.
    const Case cases[] = {
        {0,
         {3, 4, 255, 14, 15, 255},
         1,
         0x17921,
         {0, 0, 0, 1, 1, 1},
         {1, 0, 2, 1, 0, 2},
         {-40, -30, 3}},
        {1,
         {16, 17, 25, 28, 30, 29},
         1,
         0x17921,
         {0, 0, 0, 1, 1, 1},
         {1, 0, 2, 1, 0, 2},
         {-40, -30, 3}},
        {2, {24, 26, 43, 46, 255, 255}, 4, 0x7921, {0, 1, 2, 3}, {0, 0, 0, 0}, {30, 30, 0}},
        {3, {2, 5, 7, 255, 255, 255}, 3, 0x7921, {0, 1, 2}, {0, 0, 0}, {30, 30, 2}},
        {4, {25, 29, 34, 255, 255, 255}, 3, 0x7921, {0, 1, 2}, {0, 0, 0}, {30, 30, 2}},
        {5, {0, 255, 1, 255, 255, 255}, 0, 0x7921, {0, 0, 1, 1}, {0, 2, 0, 2}, {30, 30, 0}},
        {6, {6, 255, 9, 255, 255, 255}, 0, 0x7921, {0, 0, 1, 1}, {0, 2, 0, 2}, {30, 30, 0}},
        {7, {18, 255, 20, 255, 255, 255}, 0, 0x1A22, {0, 0, 1, 1}, {0, 2, 0, 2}, {30, 30, 0}},
    };
    MatchRules& rules = Game().rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // What a match before left: the tag bit and a tournament.
        rules.ruleWord = 0x10000;
        rules.tournamentMatch = 1;
        // Put back for each case, since the one before ended in kInitHall and the state check
        // would otherwise prove nothing.
        Game().root.state = RootState::kDemoSetUp;
        Play(c.preset);
        EXPECT_EQ(Demo().preset, c.preset);
        EXPECT_EQ(Game().root.state, RootState::kInitHall);
        EXPECT_EQ(Game().root.skipPresent, 1);
        EXPECT_TRUE(rules.IsDemoMatch());
        EXPECT_EQ(rules.matchType, c.type);
        EXPECT_EQ(rules.ruleWord, c.ruleWord);
        EXPECT_EQ(rules.tournamentMatch, 0);
        // The comparison stops at the length of the case's list: three slots for type 3, four for
        // types 0 and 4, six for type 1. Values beyond that are not checked.
        EXPECT_EQ(std::vector<uint8_t>(rules.team.begin(), rules.team.begin() + c.teams.size()),
                  c.teams);
        EXPECT_EQ(std::vector<uint8_t>(rules.participantFlags.begin(),
                                       rules.participantFlags.begin() + c.flags.size()),
                  c.flags);
        // Requests come as a list, so they are sorted back into slots here. Starting from 255
        // makes a slot without a request equal to the 255 in the case's ids.
        std::array<uint8_t, 6> loaded;
        loaded.fill(255);
        for (const LoggedLoadRequest& r : Requests()) {
            loaded[r.fields.slot] = IdOf(r);
            EXPECT_EQ(r.fields.controller, 5);
            EXPECT_EQ(r.fields.start.y, 12.0f);
            EXPECT_FALSE(r.runInTrigger);
            EXPECT_EQ(r.scriptName, "Brawl.fpu");
            EXPECT_TRUE(r.abilities);
        }
        EXPECT_EQ(loaded, c.ids);
        // With slot 1 filled, the second request is the one for slot 1. With it empty, as in
        // presets 5 to 7, there are two requests and the last one is for slot 2.
        const LoggedLoadRequest& probe = c.ids[1] != 255 ? Requests()[1] : Requests().back();
        EXPECT_EQ((std::array<float, 3>{probe.fields.start.x, probe.fields.start.z,
                                        static_cast<float>(probe.fields.partner)}),
                  c.place);
        EXPECT_EQ(Game().loadingScreen.nMode, 4);
    }
}

// Preset 0: 3 and 4 form no team and enter alone; 14 and 15 are tag team 7 and enter together,
// announced by the team's code. Preset 1: two three-member teams, performers in the team
// table's order.
TEST_F(DemoSetUpTest, SidesThatFormATagTeamEnterTogether) {
    // For type 1 the index is the superstar's roster id, for type 2 it is the team's number. The
    // performers are match slots, not roster ids.
    struct Scene {
        uint8_t index;
        uint8_t type;
        Performers performers;
    };
    struct Case {
        int preset;
        std::vector<Scene> scenes;
    };
    const Case cases[] = {
        {0, {{3, 1, {0, kNo, kNo}}, {4, 1, {1, kNo, kNo}}, {7, 2, {3, 4, kNo}}}},
        // Team 2 is 16, 25, 17 (slots 0, 2, 1); team 8 is 30, 28, 29 (slots 4, 3, 5).
        {1, {{2, 2, {0, 2, 1}}, {8, 2, {4, 3, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        Play(c.preset);
        const auto& records = Arena().scenePlayer.Records();
        ASSERT_EQ(records.size(), c.scenes.size());
        for (size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(records[k].sceneIndex, c.scenes[k].index);
            EXPECT_EQ(records[k].type, c.scenes[k].type);
            EXPECT_EQ(records[k].performers, c.scenes[k].performers);
            EXPECT_STREQ(records[k].texts[2].data(), "BEX");
        }
    }

    // The loop ended on preset 1, so preset 0 is played again before its texts and entrants are
    // read.
    Play(0);
    const auto& records = Arena().scenePlayer.Records();
    EXPECT_STREQ(records[0].texts[0].data(), "Superstar 03");
    EXPECT_STREQ(records[0].texts[1].data(), "Sample 03");
    EXPECT_STREQ(records[2].texts[0].data(), GetTeamName(7));
    const EntrantRecords& entrants = Arena().entrants;
    // The meaning of rosterId depends on kind: with kind 0 it is the superstar's own id, with kind
    // 1 the code of the tag team. Slots 0 and 3 both hold 3 here, and only kind tells superstar 3
    // from the team.
    const auto expect = [&](size_t slot, uint8_t kind, int16_t id, int8_t team) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(entrants[slot].kind, kind);
        EXPECT_EQ(entrants[slot].rosterId, id);
        EXPECT_EQ(entrants[slot].team, team);
        EXPECT_EQ(entrants[slot].order, 0);
        EXPECT_EQ(entrants[slot].voice, 0);
        EXPECT_EQ(entrants[slot].style, 0);
    };
    expect(0, 0, 3, 0);
    expect(1, 0, 4, 0);
    expect(3, 1, 3, 1);  // team 7's code is 3
    expect(4, 1, 3, 1);
    // Preset 0 leaves the third place of each side free. Such a slot must read as unused in each
    // of these fields, where 0 would be a valid value.
    for (size_t empty : {2u, 5u}) {
        EXPECT_EQ(entrants[empty].kind, 255) << empty;
        EXPECT_EQ(entrants[empty].team, -1) << empty;
        EXPECT_EQ(entrants[empty].order, -1) << empty;
        EXPECT_EQ(entrants[empty].voice, -1) << empty;
        EXPECT_EQ(entrants[empty].rosterId, -1) << empty;
    }
}

// Each position is the member's index in the team's own order, or -1 for an empty place and when
// no team is found. Team 8 is 30, 28, 29, so the ids 28, 30, 29 give 1, 0, 2. A gap between ids
// keeps its place, as in the second case. One id alone finds nothing, although 14 does belong to
// team 7.
TEST(DemoTeams, FindTeamNeedsTwoIdsAndATeamHoldingAllOfThem) {
    struct Case {
        std::array<uint8_t, 3> ids;
        int count;
        int team;
        std::array<int8_t, 3> positions;
    };
    const Case cases[] = {
        {{14, 15, 255}, 2, 7, {0, 1, -1}},
        {{15, 255, 14}, 2, 7, {1, -1, 0}},
        // The first team holding both: the three-member team 2, not the pair 3.
        {{17, 16, 255}, 2, 2, {2, 0, -1}},
        {{28, 30, 29}, 3, 8, {1, 0, 2}},
        {{14, 255, 255}, 1, -1, {-1, -1, -1}},
        {{3, 4, 255}, 2, -1, {-1, -1, -1}},
        {{14, 15, 3}, 3, -1, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        const DemoMatch::TeamFound found = DemoMatch::FindTeam(c.ids, c.count);
        EXPECT_EQ(found.team, c.team);
        EXPECT_EQ(found.positions, c.positions);
    }
}

// The sample without superstar 1's entrance header.
class DemoThemeTest : public DemoFixture {
protected:
    // Static because it runs as an argument to the base constructor, before the fixture exists.
    static FrontEndWorld::Options WithoutSecondHeader() {
        FrontEndWorld::Options options = WorldOptions(true);
        options.without.push_back("QoFiles\\Scn\\c001.wsb");
        return options;
    }
    DemoThemeTest() : DemoFixture(WithoutSecondHeader()) {}
};

// An entrance header that does not read leaves an empty theme, never the name the header read
// before it.
TEST_F(DemoThemeTest, ThemeNamesComeFromTheEntranceHeaderOrStayEmpty) {
    const char* own = Arena().scenePlayer.ReadSceneMusicName(0, 1);
    ASSERT_TRUE(own);
    // Copied so that the expected text does not depend on what later reads do with the memory
    // behind the pointer.
    const std::string expected = own;
    ASSERT_FALSE(expected.empty());
    // Confirms that the header really fails to read, since the empty theme below would otherwise
    // show nothing.
    ASSERT_FALSE(Arena().scenePlayer.ReadSceneMusicName(1, 1));
    // Preset 5 loads superstar 0, whose header reads, and then superstar 1, whose header is
    // missing. In that order a name left over from the first would turn up in the second request.
    Play(5);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[0].themeName, expected);
    EXPECT_EQ(Requests()[1].themeName, "");
}

}  // namespace
}  // namespace bex::test
