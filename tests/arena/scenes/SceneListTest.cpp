/*
 * Checks how the scene player builds its list of scenes: numbering, links, copied texts, pad
 * masks, names for result scenes, headers carried inside a record, and the music name read from a
 * header file. The fixture owns a player, but the wrestler slots belong to the shared match, so a
 * test sets controllers and names there before adding a scene and TearDown clears them. Records
 * are then inspected through Records. The header name table is a plain function and is tested
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/SceneFileTestSupport.h"
#include "arena/scenes/ScenePerformers.h"
#include "arena/scenes/ScenePlayer.h"
#include "arena/scenes/SceneServices.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Bounded by the field size, so a field without a terminator gives its full length and does not
// run on into the next one.
std::string Text(const std::array<char, SceneRecord::kTextSize>& field) {
    return std::string(field.data(), strnlen(field.data(), field.size()));
}

// A scene player of its own over a game whose archive holds the given files, with wrestler
// slots whose controllers and names a test sets.
class SceneList : public ::testing::Test {
protected:
    // The default lets plain tests use an empty archive, while a derived fixture can pass its own
    // files.
    explicit SceneList(const std::vector<datakit::ArchiveFile>& files = {}) : game(files) {}
    void SetUp() override { ASSERT_TRUE(game.archiveReady); }
    // The result names are heap copies released with free. The slots outlive the test, and their
    // status pointers may refer to locals of a test body that has already ended, so they are
    // cleared before another test can follow them.
    void TearDown() override {
        for (char*& name : player.resultNames) {
            std::free(name);
            name = nullptr;
        }
        for (WrestlerSlot& slot : Slots()) {
            slot.controller = 0;
            slot.status = nullptr;
        }
    }
    static std::array<WrestlerSlot, WrestlerSlots::kSlots>& Slots() {
        return Match().wrestlers.slots;
    }
    void SetControllers(const std::array<uint8_t, WrestlerSlots::kSlots>& controllers) {
        for (size_t i = 0; i < controllers.size(); ++i)
            Slots()[i].controller = controllers[i];
    }

    // Declared first, so it is built before the player and the objects the player is given, and
    // destroyed after them.
    EngineGame game;
    SceneServices services;
    SceneCamera camera;
    ScenePerformers performers;
    ScenePlayer player{services, camera, performers};
};

TEST_F(SceneList, AddSceneNumbersLinksAndCopiesTheTexts) {
    // Longer than a text field, to show the cut to 63 characters plus a terminator.
    const std::string longText(100, 'x');
    EXPECT_EQ(player.AddScene(3, "Alpha", nullptr, nullptr, 1, SceneType::kEntrance, 0, 255, 255),
              0);
    EXPECT_EQ(player.AddScene(4, "Beta", "Two", "Third", 0, SceneType::kTeamEntrance, 1, 2, 255),
              1);
    EXPECT_EQ(player.AddScene(5, longText.c_str(), nullptr, nullptr, 0, SceneType::kResult, 255,
                              255, 255),
              2);

    // Taken after the last AddScene: adding to the vector may move its records and would leave
    // these references dangling.
    const std::vector<SceneRecord>& records = player.Records();
    ASSERT_EQ(records.size(), 3u);
    const SceneRecord& first = records[0];
    EXPECT_EQ(first.sceneIndex, 3);
    EXPECT_EQ(first.follow, 1);
    EXPECT_EQ(first.type, SceneType::kEntrance);
    EXPECT_EQ(Text(first.texts[0]), "Alpha");
    // A missing second text becomes empty, whereas a missing third text gets the default "BEX".
    EXPECT_EQ(Text(first.texts[1]), "");
    EXPECT_EQ(Text(first.texts[2]), "BEX");
    EXPECT_EQ(Text(records[1].texts[2]), "Third");
    EXPECT_EQ(Text(records[2].texts[0]), std::string(63, 'x'));
    EXPECT_EQ(records[2].texts[0][63], '\0');
    EXPECT_EQ(records[1].performers, (std::array<uint8_t, 3>{1, 2, 255}));
    // Links are positions in the list, with -1 at both ends.
    EXPECT_EQ((std::pair(first.previous, first.next)), std::pair(-1, 1));
    EXPECT_EQ((std::pair(records[1].previous, records[1].next)), std::pair(0, 2));
    EXPECT_EQ((std::pair(records[2].previous, records[2].next)), std::pair(1, -1));

    EXPECT_EQ(player.First(), &records[0]);
    EXPECT_EQ(player.Current(), &records[0]);
    EXPECT_EQ(player.CurrentPerformers(), &records[0].performers);
    // Slot 2 performs in the second scene and not in the current one, so the search covers the
    // whole list. 255 marks an unused place and never counts as a performer.
    EXPECT_TRUE(player.IsPerformer(2));
    EXPECT_FALSE(player.IsPerformer(3));
    EXPECT_FALSE(player.IsPerformer(255));

    player.ClearSceneList();
    EXPECT_TRUE(player.Records().empty());
    EXPECT_EQ(player.First(), nullptr);
    EXPECT_EQ(player.Current(), nullptr);
    EXPECT_EQ(player.CurrentPerformers(), nullptr);
    EXPECT_FALSE(player.IsPerformer(2));
    // Numbering starts again at 0 once the list is cleared.
    EXPECT_EQ(player.AddScene(0, "Again", nullptr, nullptr, 0, 1, 0, 255, 255), 0);
}

// Controllers 1 to 4 are pads and set bit controller - 1, so pads 1 and 4 give 0x1 | 0x8 = 0x9.
// Controller 5 is the CPU and sets 0x10. When the performers include a CPU and no pad, the mask
// becomes 0x1F, so any pad can act on the scene. A slot with controller 0 adds nothing.
TEST_F(SceneList, PadMaskFollowsThePerformersControllers) {
    struct Case {
        const char* what;
        std::array<uint8_t, WrestlerSlots::kSlots> controllers;
        std::array<uint8_t, 3> performers;
        uint8_t mask;
    };
    const std::vector<Case> cases = {
        {"pad 2 alone", {2, 0, 0, 0, 0, 0}, {0, 255, 255}, 0x2},
        {"pads 1 and 4", {1, 4, 0, 0, 0, 0}, {0, 1, 255}, 0x9},
        {"an empty slot has no pad", {0, 0, 0, 0, 0, 0}, {0, 255, 255}, 0x0},
        {"no performers", {1, 2, 3, 4, 0, 0}, {255, 255, 255}, 0x0},
        {"a CPU beside a pad", {5, 1, 0, 0, 0, 0}, {0, 1, 255}, 0x11},
        {"CPUs only: every pad of the match", {5, 5, 5, 1, 3, 0}, {0, 1, 2}, 0x1F},
        {"one CPU with no pads in the match", {0, 0, 0, 5, 0, 0}, {3, 255, 255}, 0x1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before AddScene, which works out the mask as it adds the record. The list keeps
        // growing from case to case, so the check looks at the last record.
        SetControllers(c.controllers);
        player.AddScene(0, "x", nullptr, nullptr, 0, SceneType::kEntrance, c.performers[0],
                        c.performers[1], c.performers[2]);
        EXPECT_EQ(player.Records().back().padMask, c.mask);
    }
}

TEST_F(SceneList, ResultRecordTakesThePerformersNames) {
    WrestlerStatus ace;
    WrestlerStatus cy;
    char aceName[] = "Ace";
    char cyName[] = "Cy";
    ace.name = aceName;
    cy.name = cyName;
    SetControllers({2, 0, 5, 0, 0, 0});
    Slots()[0].status = &ace;
    Slots()[2].status = &cy;

    player.AddScene(0, "first", nullptr, nullptr, 0, SceneType::kEntrance, 0, 255, 255);
    SceneRecord record;
    record.sequence = 9;
    record.sceneIndex = 6;
    record.type = SceneType::kResult;
    record.performers = {0, 255, 2};
    // Fills the whole field without a terminator; the stored copy must still end at index 63.
    record.texts[0].fill('y');
    record.previous = 7;
    // The returned number is one more than the last record's sequence, here 0 + 1, while the
    // stored record keeps the sequence 9 it came with.
    EXPECT_EQ(player.AddSceneRecord(record), 1);
    const SceneRecord& added = player.Records().back();
    EXPECT_EQ(added.sequence, 9);
    // Worked out from the performers: controller 2 in slot 0 gives 0x2 and the CPU in slot 2 gives
    // 0x10. The 7 given as the previous link is replaced too, by the real position 0.
    EXPECT_EQ(added.padMask, 0x12);
    EXPECT_EQ(added.previous, 0);
    EXPECT_EQ(Text(added.texts[0]), std::string(63, 'y'));
    ASSERT_NE(player.resultNames[0], nullptr);
    EXPECT_STREQ(player.resultNames[0], "Ace");
    // The name is copied, not shared, so it does not depend on the status object staying alive.
    // Names keep the places of their performers, and the unused middle place stays null.
    EXPECT_NE(player.resultNames[0], aceName);
    EXPECT_EQ(player.resultNames[1], nullptr);
    ASSERT_NE(player.resultNames[2], nullptr);
    EXPECT_STREQ(player.resultNames[2], "Cy");

    // A second result record replaces the copies (the old ones are freed).
    record.performers = {2, 255, 255};
    // The last record now has sequence 9, so the next number is 10.
    EXPECT_EQ(player.AddSceneRecord(record), 10);
    EXPECT_STREQ(player.resultNames[0], "Cy");
    EXPECT_EQ(player.resultNames[2], nullptr);
}

// An inline scene brings its header along instead of an index to a file. Its single slot becomes
// the first performer, with 255 in the other two places, and controller 3 in that slot gives the
// mask 0x4.
TEST_F(SceneList, InlineSceneCarriesItsHeader) {
    SetControllers({0, 0, 0, 3, 0, 0});
    ScenePlayer::InlineScene scene;
    scene.header.nameLengths = 0x4444;
    scene.header.names[SceneHeader::kMusicName] = {'m', 'u', 's'};
    scene.header.light[60] = 4;
    scene.header.flags = 0x0091;
    scene.text1 = "Edited";
    scene.slot = 3;
    player.AddScene(0, "first", nullptr, nullptr, 0, SceneType::kEntrance, 255, 255, 255);
    EXPECT_EQ(player.AddInlineScene(scene), 1);
    const SceneRecord& record = player.Records().back();
    EXPECT_EQ(record.sceneIndex, SceneRecord::kInlineHeader);
    EXPECT_EQ(record.type, SceneType::kEntrance);
    EXPECT_EQ(record.follow, 1);
    EXPECT_EQ(record.performers, (std::array<uint8_t, 3>{3, 255, 255}));
    EXPECT_EQ(record.padMask, 0x4);
    EXPECT_EQ(Text(record.texts[0]), "Edited");
    EXPECT_EQ(Text(record.texts[2]), "BEX");
    EXPECT_EQ(NameText(record.header.names[SceneHeader::kMusicName]), "mus");
    EXPECT_EQ(record.header.light[60], 4);
    EXPECT_EQ(record.header.flags, 0x0091);
}

// Checks both edges of each table: 47 names for type 1, 17 for type 2 and 9 for type 4. Type 4
// jumps from c204 to c210, so its names cannot be computed from the index. Types 0 and 3 have no
// names.
TEST(SceneHeaderNames, EachTypeHasItsTable) {
    struct Case {
        uint8_t type;
        uint8_t index;
        const char* name;
    };
    const std::vector<Case> cases = {
        {1, 0, "c000"},   {1, 46, "c046"}, {1, 47, nullptr},  {2, 0, "c100"}, {2, 16, "c116"},
        {2, 17, nullptr}, {4, 4, "c204"},  {4, 5, "c210"},    {4, 8, "c220"}, {4, 9, nullptr},
        {3, 0, nullptr},  {0, 0, nullptr}, {1, 255, nullptr},
    };
    for (const Case& c : cases) {
        const char* name = SceneHeaderName(c.type, c.index);
        // Null is turned into the word "null" on both sides, because a std::string must not be
        // built from a null pointer.
        EXPECT_EQ(name ? std::string(name) : "null", c.name ? std::string(c.name) : "null")
            << int{c.type} << " " << int{c.index};
    }
}

// Only the name at index 2 differs from the others in the good header, so picking a wrong one is
// noticed. The second file has a bad magic, for the refusal case.
std::vector<datakit::ArchiveFile> MusicFiles() {
    datakit::SceneHeaderFile good;
    good.names = {"c001", "c001", "theme01", "c001"};
    datakit::SceneHeaderFile bad = good;
    bad.badMagic = true;
    return {QoFile("Scn\\c001.wsb", datakit::SceneHeaderBytes(good)),
            QoFile("Scn\\c203.wsb", datakit::SceneHeaderBytes(bad))};
}

class SceneMusicName : public SceneList {
protected:
    SceneMusicName() : SceneList(MusicFiles()) {}
};

TEST_F(SceneMusicName, ReadsNameTwoOrKeepsTheOldName) {
    const std::array<char, 32> old = {'o', 'l', 'd'};
    player.musicName = old;
    DebugCapture capture;
    // Three ways to fail: c002 is not in the archive, c203 has a bad magic, and type 3 has no
    // header names. Each returns null and leaves the old name in place.
    EXPECT_EQ(player.ReadSceneMusicName(2, SceneType::kEntrance), nullptr);
    EXPECT_EQ(player.musicName, old);
    EXPECT_EQ(player.ReadSceneMusicName(3, SceneType::kResult), nullptr);
    EXPECT_EQ(player.musicName, old);
    EXPECT_EQ(player.ReadSceneMusicName(1, 3), nullptr);
    EXPECT_EQ(player.musicName, old);

    std::array<char, 32> destination;
    // Filled with a non-zero letter so that the comparison below proves all 32 bytes were written,
    // including those after the terminator.
    destination.fill('z');
    const char* name = player.ReadSceneMusicName(1, SceneType::kEntrance, destination.data());
    EXPECT_EQ(name, player.musicName.data());
    EXPECT_STREQ(name, "theme01");
    EXPECT_EQ(destination, player.musicName);
    EXPECT_EQ(player.musicName[31], '\0');
}

}  // namespace
}  // namespace bex::test
