/*
 * Checks the entrance line-up a match load leaves in the arena: the scenes to play, in order, and
 * one entrant record per slot. Wrestlers of a side who form a team in the team table share one
 * scene, and the others enter singly. An edited superstar gets a scene whose header is built from
 * its own record. The tests choose participants, load through the exhibition screen, then read the
 * scene player's records and the entrants.
 */
#include "arena/ArenaObjects.h"
#include "arena/scenes/SceneRecord.h"
#include "modes/loader/LoaderFixture.h"

namespace bex::test {
namespace {

using LineUpTest = LoaderFixture;
using Performers = std::array<uint8_t, 3>;
constexpr uint8_t kNo = 255;

// The part of a scene record compared here. Performers are load slots, with 255 for an unused
// place; the index is a roster id for a single (type 1) and a team code for a team (type 2).
struct Scene {
    uint8_t index;
    uint8_t type;
    Performers performers;
    bool operator==(const Scene&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Scene& s) {
    // The bytes are widened to int because a stream would print a uint8_t as a character.
    return os << "{" << int(s.index) << ", type " << int(s.type) << ", " << int(s.performers[0])
              << " " << int(s.performers[1]) << " " << int(s.performers[2]) << "}";
}

std::vector<Scene> Scenes() {
    std::vector<Scene> out;
    for (const SceneRecord& r : Arena().scenePlayer.Records())
        out.push_back({r.sceneIndex, r.type, r.performers});
    return out;
}

// Team numbers of the team table: 0 is (13, 12), 2 is (16, 25, 17), 8 is (30, 28, 29).
TEST_F(LineUpTest, SidesEnterAsTeamsWhereTheyFormOne) {
    // Orders count the entrances within a side from 0, and partners in one scene share a number.
    // In the second case slots 0 and 2 enter together as 0 and slot 1 follows as 1, while the
    // other side runs 0, 1, 2. A slot without a wrestler has -1.
    const struct {
        const char* name;
        uint8_t type;
        std::array<uint8_t, 6> participants;
        std::vector<Scene> scenes;
        std::array<int8_t, 6> orders;
    } cases[] = {
        // Wrestler 12 with second 13: one entrance, performers in the table's order (13, 12).
        {"pair as B, A",
         0,
         {12, 3, 8, 9, 13, 100},
         {{0, 2, {1, 0, kNo}}, {3, 1, {2, kNo, kNo}}},
         {0, 0, 0, -1, -1, -1}},
        // A and C of a tag side form team 8's pair (30, 29): team first, then B.
        {"A and C",
         1,
         {30, 3, 4, 5, 29, 6},
         {{10, 2, {0, 2, kNo}},
          {3, 1, {1, kNo, kNo}},
          {4, 1, {3, kNo, kNo}},
          {5, 1, {4, kNo, kNo}},
          {6, 1, {5, kNo, kNo}}},
         {0, 1, 0, 0, 1, 2}},
        {"three-man team",
         1,
         {17, 16, 4, 5, 25, 6},
         {{2, 2, {1, 2, 0}}, {4, 1, {3, kNo, kNo}}, {5, 1, {4, kNo, kNo}}, {6, 1, {5, kNo, kNo}}},
         {0, 0, 0, 0, 1, 2}},
        {"singles",
         4,
         {3, 4, 5, 6, 100, 100},
         {{3, 1, {0, kNo, kNo}},
          {4, 1, {1, kNo, kNo}},
          {5, 1, {2, kNo, kNo}},
          {6, 1, {3, kNo, kNo}}},
         {0, 0, 0, 0, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.type, c.participants);
        LoadAgain();
        EXPECT_EQ(Scenes(), c.scenes);
        for (size_t s = 0; s < 6; ++s)
            EXPECT_EQ(Arena().entrants[s].order, c.orders[s]) << "slot " << s;
    }
}

TEST_F(LineUpTest, TeamMembersGetTheTeamCodeAndASecondLoadForgetsTheFirst) {
    Choose(0, {12, 3, 8, 9, 13, 100});
    Load();
    const EntrantRecord& member = Arena().entrants[1];
    // For kind 1, a team member, the roster id field holds the team's code; for kind 0 it holds
    // the wrestler's own id. Readers must look at the kind first.
    EXPECT_EQ(member.kind, 1);
    EXPECT_EQ(member.rosterId, 0) << "team 0's code";
    EXPECT_EQ(member.team, 0);
    EXPECT_EQ(Arena().entrants[0].kind, 1);
    const EntrantRecord& single = Arena().entrants[2];
    EXPECT_EQ(single.kind, 0);
    EXPECT_EQ(single.rosterId, 3);
    EXPECT_EQ(single.team, 1);

    // Three wrestlers fill slots 0 to 2, so the remaining slots must read as empty: -1 for team
    // and order, 255 for kind.
    Choose(3, {3, 4, 5, 6, 100, 100});
    LoadAgain();
    for (size_t s = 3; s < 6; ++s) {
        EXPECT_EQ(Arena().entrants[s].team, -1) << s;
        EXPECT_EQ(Arena().entrants[s].order, -1) << s;
        EXPECT_EQ(Arena().entrants[s].kind, 255) << s;
    }
    // Codes are not the team numbers: team 6 has code 10 and team 14 has code 8. A number without
    // a team gives 255.
    EXPECT_EQ(MatchLoader::TeamCode(6), 10);
    EXPECT_EQ(MatchLoader::TeamCode(14), 8);
    EXPECT_EQ(MatchLoader::TeamCode(17), 255);
}

TEST_F(LineUpTest, AnEditedSuperstarEntersFromItsRecord) {
    datakit::EditedSuperstarDescription e;
    e.name = "EDITED";
    e.nickname = "THE NICK";
    e.faction = "FACT";
    e.gender = 2;
    e.nicknameIndex = 77;
    e.entranceBytes[0] = 1;
    e.entranceBytes[12] = 1;
    e.entranceBytes[10] = 9;
    e.entranceBytes[11] = 4;
    e.entranceBytes[13] = 7;
    e.entranceBytes[14] = 3;
    e.entranceBytes[15] = 0xFE;  // outside its list: read as 0
    e.entranceBytes[43] = 4;
    e.entranceBytes[44] = 1;    // "c000"
    e.entranceBytes[45] = 4;    // 31 characters: cut to 15
    e.entranceBytes[46] = 120;  // outside the list: read as row 0
    e.entranceBytes[48] = 200;
    // Type 3 puts participant 1 in slot 1 and gives each of the three a scene, so the edited
    // superstar's is the second record.
    Choose(3, {3, 4, 5, 100, 100, 100});
    ChooseEdited(1, e);
    Load();
    const auto& records = Arena().scenePlayer.Records();
    ASSERT_EQ(records.size(), 3u);
    const SceneRecord& r = records[1];
    EXPECT_EQ(r.sceneIndex, SceneRecord::kInlineHeader);
    EXPECT_EQ(r.performers, (Performers{1, kNo, kNo}));
    EXPECT_EQ(std::string(r.texts[0].data()), "EDITED");
    EXPECT_EQ(std::string(r.texts[1].data()), "THE NICK");
    EXPECT_EQ(std::string(r.texts[2].data()), "FACT");
    const SceneHeader& h = r.header;
    EXPECT_EQ(h.flags, 0x0003);
    // The header keeps these values as pairs of bytes, low byte first: 9 is stored as 9, 0.
    const auto value = [&](int k) {
        return static_cast<int16_t>(h.light[2 * k] | h.light[2 * k + 1] << 8);
    };
    EXPECT_EQ(value(0), 9);
    EXPECT_EQ(value(1), 4);
    // Record bytes do not map to values in sequence: byte 14 gives value 11, byte 15 value 12 and
    // byte 13 value 13.
    EXPECT_EQ(value(11), 3);
    EXPECT_EQ(value(12), 0);
    EXPECT_EQ(value(13), 7);
    EXPECT_EQ(value(14), 0);
    EXPECT_EQ(value(41), 4);
    EXPECT_EQ(std::string(h.names[SceneHeader::kEffectName].data()), "c000");
    EXPECT_EQ(std::string(h.names[SceneHeader::kMusicName].data()), std::string(15, 'm'));
    EXPECT_EQ(std::string(h.names[SceneHeader::kFireworkName].data()), "c000");
    const EntrantRecord& entrant = Arena().entrants[1];
    EXPECT_EQ(entrant.kind, 2);
    EXPECT_EQ(entrant.style, 1);
    // The voice is the record's nickname index, and 50 is the roster id shared by edited
    // superstars.
    EXPECT_EQ(entrant.voice, 77);
    EXPECT_EQ(entrant.rosterId, 50);
}

}  // namespace
}  // namespace bex::test
