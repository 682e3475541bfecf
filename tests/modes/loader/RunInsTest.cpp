/*
 * Checks which superstars the match loader adds as run-ins, and with which slot, team, target and
 * conditions. Most tests name related superstars with Relate, set up a match with Choose, run Load
 * and then read the logged load requests that carry a run-in trigger. One test drives the loader's
 * candidate pool directly with scripted random draws, because the other picks come in random order
 * and are compared sorted. Relations have to be set before the load, since candidates are drawn
 * from them.
 */
#include <algorithm>

#include "arena/ArenaObjects.h"
#include "match/MatchObjects.h"
#include "modes/loader/LoaderFixture.h"

namespace bex::test {
namespace {

class RunInsTest : public LoaderFixture {
protected:
    void SetUp() override {
        LoaderFixture::SetUp();
        // No sample superstar names anyone unless a test says so.
        for (CharacterHeader& h : Game().menu.characterHeaders)
            h.relatedIds.fill(255);
    }
    // The two arrays pair up by index: related[k] stands in relation relations[k] to superstar id.
    // An id of 255 leaves that place empty.
    void Relate(uint8_t id, std::array<uint8_t, 4> related, std::array<uint8_t, 4> relations) {
        Game().menu.characterHeaders[id].relatedIds = related;
        Game().menu.characterHeaders[id].relations = relations;
    }
    // The pointers refer to the logged requests themselves, so fetch them again after another load
    // instead of keeping them.
    std::vector<const LoggedLoadRequest*> RunIns() {
        std::vector<const LoggedLoadRequest*> out;
        for (const LoggedLoadRequest& r : Requests())
            if (r.runInTrigger) out.push_back(&r);
        return out;
    }
    // The last byte, r7, turns run-ins on; the final test repeats these values with it at 0 and
    // gets none.
    static constexpr RuleValues kRunInRules = {0, 3, 2, 1, 1, 1, 1, 1};
};

TEST_F(RunInsTest, AOneOnOneWithoutSecondsFillsItsFreeSlotsInOrder) {
    Relate(3, {20, 21, 22, 23}, {0, 1, 0, 1});
    Choose(0, {3, 7, 8, 9, 100, 100}, {0, 4, 4, 4, 4, 4}, kRunInRules);
    Load();
    const auto runIns = RunIns();
    ASSERT_EQ(runIns.size(), 4u);
    std::vector<uint8_t> ids;
    for (size_t k = 0; k < runIns.size(); ++k) {
        const LoggedLoadRequest& r = *runIns[k];
        SCOPED_TRACE(k);
        // The two participants sit in slots 0 and 2, which leaves 1, 3, 4 and 5 for the four
        // run-ins.
        EXPECT_EQ(r.fields.slot, (std::array<int, 4>{1, 3, 4, 5})[k]);
        EXPECT_EQ(r.fields.controller, 5);
        EXPECT_EQ((std::array<float, 3>{r.fields.start.x, r.fields.start.y, r.fields.start.z}),
                  (std::array<float, 3>{0, 0, 0}));
        EXPECT_EQ(r.scriptName, "FpuTemp.fpu");
        EXPECT_EQ(r.matchItems->carried, (std::array<uint8_t, 5>{255, 255, 255, 255, 255}));
        EXPECT_EQ(r.matchItems->held, 255);
        EXPECT_EQ(r.entranceItems->held, 255);
        EXPECT_EQ(Game().rules.participantFlags[r.fields.slot], 64);
        const RunInTrigger& t = *r.runInTrigger;
        EXPECT_EQ(t.targetSlot, 0);
        // Relation 0 (20, 22) comes as the target's ally, 1 (21, 23) as its enemy.
        const uint8_t id = static_cast<uint8_t>(
            std::find_if(
                Game().menu.characterHeaders.begin(), Game().menu.characterHeaders.end(),
                [&](const CharacterHeader& h) { return h.DisplayName() == r.displayName; }) -
            Game().menu.characterHeaders.begin());
        ids.push_back(id);
        EXPECT_EQ(t.opponentMode, id % 2 == 0 ? 1 : 0) << int(id);
        EXPECT_LT(t.conditions[0], 65);
        // The three conditions belong together: if the first is 12, the others have to be 1012 and
        // 2012.
        EXPECT_EQ(t.conditions[1], t.conditions[0] + 1000);
        EXPECT_EQ(t.conditions[2], t.conditions[0] + 2000);
    }
    // The picks are random, so only the set of ids can be checked, not which slot each one got.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint8_t>{20, 21, 22, 23}));
    EXPECT_EQ(Arena().scenePlayer.Records().size(), 2u) << "run-ins make no entrance";
    EXPECT_EQ(RosterIds(), (std::array<uint8_t, 6>{3, 255, 7, 255, 255, 255}));
}

TEST_F(RunInsTest, ScriptedDrawsDecideThePickOrder) {
    // Pool entries 0..4 hold 20..24 for slot 0; 21 is the match's own. Draws 3, 1, 3, 0, 9, 2, 4:
    // 23; 21 refused (own); entry 3 already drawn; 20; entry 9 empty; 22; 24.
    MatchLoader& loader = X().matchLoader;
    loader.ResetRunInPool();
    loader.abOwnId = {3, 21, 255, 255, 255, 255};
    Relate(3, {20, 21, 22, 23}, {0, 1, 2, 0});
    loader.AddPresetRunInCandidates(3, 0);
    // The arguments are id, relation and target slot: 24 ends up below with relation 1 and target
    // 2.
    loader.AddRunInCandidate(24, 1, 2);
    Game().random.Script({3, 1, 3, 0, 9, 2, 4});
    loader.PickRunIns();
    // All seven draws have to be used up: four give a pick and three are refused, each refusal
    // costing one more draw.
    EXPECT_EQ(Game().random.ScriptedLeft(), 0u);
    EXPECT_EQ(loader.abRunInId, (std::array<uint8_t, 4>{23, 20, 22, 24}));
    EXPECT_EQ(loader.abRunInTarget, (std::array<uint8_t, 4>{0, 0, 0, 2}));
    EXPECT_EQ(loader.abRunInRelation, (std::array<uint8_t, 4>{0, 0, 2, 1}));
}

TEST_F(RunInsTest, PicksSkipTheMatchsOwnAndRepeatedSuperstars) {
    // Fatal four-way: slots 4 and 5 only. 8 is a participant, 20 is named twice.
    Relate(3, {8, 20, 21, 22}, {2, 2, 2, 2});
    Relate(7, {20, 23, 255, 255}, {2, 2, 2, 2});
    Choose(4, {3, 7, 8, 9, 100, 100}, {4, 4, 4, 4, 4, 4}, kRunInRules);
    Load();
    const auto runIns = RunIns();
    ASSERT_EQ(runIns.size(), 2u);
    EXPECT_EQ(runIns[0]->fields.slot, 4);
    EXPECT_EQ(runIns[1]->fields.slot, 5);
    const MatchLoader& loader = X().matchLoader;
    // The loader picks four even though only two slots are free, so the refused ids show up in its
    // own list rather than in the requests. Dropping 8 and the second 20 leaves exactly these
    // four.
    std::vector<uint8_t> picks(loader.abRunInId.begin(), loader.abRunInId.end());
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (std::vector<uint8_t>{20, 21, 22, 23}));
    EXPECT_EQ(Game().rules.team[4], 4);
    EXPECT_EQ(Game().rules.team[5], 5);
}

TEST_F(RunInsTest, TagRunInsTakeTheFirstFreeTeamNumbers) {
    Relate(3, {20, 21, 255, 255}, {1, 1, 1, 1});
    Choose(1, {3, 7, 8, 9, 100, 100}, {4, 4, 4, 4, 4, 4}, kRunInRules);
    Load();
    const auto runIns = RunIns();
    ASSERT_EQ(runIns.size(), 2u);
    EXPECT_EQ(runIns[0]->fields.slot, 2);
    EXPECT_EQ(runIns[1]->fields.slot, 5);
    // The two tag teams hold numbers 0 and 1, so the run-ins get 2 and 3 in slot order. Slot 5
    // gets team 3, unlike the four-way above, where the team equals the slot.
    EXPECT_EQ(Game().rules.team[2], 2);
    EXPECT_EQ(Game().rules.team[5], 3);
}

TEST_F(RunInsTest, NoCandidatesOrNoRuleLoadNone) {
    Choose(0, {3, 7, 8, 9, 100, 100}, {4, 4, 4, 4, 4, 4}, kRunInRules);
    Relate(3, {50, 60, 255, 47}, {0, 0, 0, 0});
    Load();
    EXPECT_TRUE(RunIns().empty()) << "ids of 50 and more are no candidates; 47 is no superstar";

    // Four valid candidates this time, so only the rule byte can keep them out.
    Relate(3, {20, 21, 22, 23}, {0, 0, 0, 0});
    Choose(0, {3, 7, 8, 9, 100, 100}, {4, 4, 4, 4, 4, 4}, {0, 3, 2, 1, 1, 1, 1, 0});
    LoadAgain();
    EXPECT_TRUE(RunIns().empty()) << "r7 = 0";
}

}  // namespace
}  // namespace bex::test
