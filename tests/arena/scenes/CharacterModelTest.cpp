/*
 * Checks which parts of a wrestler DrawCharacterModel draws, and mostly in what order, by
 * comparing the codes that DrawFixture's Drawn returns for a call. Every test builds its own
 * fixture, prepares a slot, and changes the flags, the status or the performer passed in. The last
 * test reaches the drawing through ScenePerformers instead and also looks at the device state left
 * behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arena/ArenaObjects.h"
#include "arena/scenes/ScenePerformers.h"
#include "common/OptionFlags.h"
#include "match/wrestlers/DrawFixture.h"

namespace bex::test {
namespace {

TEST(DrawCharacterModel, APresetTakesTheFarOrMiddleModelOnlyUnderTheLowModelSwitch) {
    struct Case {
        uint32_t debug;
        bool lowDetail;
        uint32_t options;
        std::vector<int> drawn;
    };
    const std::vector<int> nearModel = {0, 10, 20, 30, 40};
    // The debug bit, the lowDetail argument and a detail option are all needed. The first three
    // rows have them, and 0x300 draws the same as kPerformerDetail1 alone; each of the last three
    // drops one and falls back to the near model.
    const Case cases[] = {
        {DebugOption::kEntranceLowModel, true, GameOption::kPerformerDetail1, {2, 42}},
        {DebugOption::kEntranceLowModel, true, GameOption::kPerformerDetail2, {1, 50, 60, 41}},
        {DebugOption::kEntranceLowModel, true, 0x300, {2, 42}},
        {DebugOption::kEntranceLowModel, true, 0, nearModel},
        {DebugOption::kEntranceLowModel, false, GameOption::kPerformerDetail1, nearModel},
        {0, true, GameOption::kPerformerDetail1, nearModel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "debug " << c.debug << " low " << c.lowDetail << " options " << c.options);
        DrawFixture f;
        WrestlerSlot& s = f.Preset(0);
        // The distance plays no part in an entrance.
        s.bodyPoint = {0, 0, 1000};
        f.game.Game().app.flags.debugOptions = c.debug;
        f.game.Game().app.flags.gameOptions = c.options;
        EXPECT_EQ(f.Drawn([&] { DrawCharacterModel(&s, nullptr, c.lowDetail); }), c.drawn);
    }
}

TEST(DrawCharacterModel, CarriedItemsFollowTheHead) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    // The 255 entries draw nothing and do not end the list: five entries give three codes, 75, 79
    // and 83, placed between 10 and 20.
    s.status->carriedItems = {5, 255, 9, 255, 63};
    EXPECT_EQ(f.Drawn([&] { DrawCharacterModel(&s, nullptr, false); }),
              (std::vector<int>{0, 10, 75, 79, 83, 20, 30, 40}));
}

TEST(DrawCharacterModel, APerformersFaceFrameTakesThePlaceOfTheHeadVariant) {
    struct Case {
        bool assembled;
        uint8_t variant;
        int variantCode, faceCode;
    };
    // The face frame starts as a copy of head variant 0.
    const Case cases[] = {{false, 1, 11, 10}, {true, 3, 113, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "assembled " << c.assembled);
        DrawFixture f;
        WrestlerSlot& s = c.assembled ? f.Assembled(0) : f.Preset(0);
        // The variant must not be 0, or the head and the face frame would share a code and the
        // checks could not tell them apart.
        s.status->headVariant = c.variant;
        ScenePerformer performer;
        performer.Init(&s, 0);
        ASSERT_EQ(performer.hasFaceFrame, 1);
        const auto contains = [](const std::vector<int>& codes, int code) {
            return std::find(codes.begin(), codes.end(), code) != codes.end();
        };
        // Drawing without the performer first proves that the variant normally shows, so its
        // absence below is the performer's doing.
        const std::vector<int> alone = f.Drawn([&] { DrawCharacterModel(&s, nullptr, false); });
        EXPECT_TRUE(contains(alone, c.variantCode));
        const std::vector<int> walking =
            f.Drawn([&] { DrawCharacterModel(&s, &performer, false); });
        EXPECT_TRUE(contains(walking, c.faceCode));
        EXPECT_FALSE(contains(walking, c.variantCode));
        performer.Release();
    }
}

TEST(DrawCharacterModel, NothingWithoutASlotOrStatus) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    EXPECT_TRUE(f.Drawn([&] { DrawCharacterModel(nullptr, nullptr, false); }).empty());
    // The same slot drew in the other tests with its status in place, so the empty result comes
    // from the missing status.
    s.status = nullptr;
    EXPECT_TRUE(f.Drawn([&] { DrawCharacterModel(&s, nullptr, false); }).empty());
}

TEST(ScenePerformersDraw, ActivePerformersDrawAndLeaveTheExtraStagesOff) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    ScenePerformers& performers = f.game.Game().performers;
    performers.performers[0].Init(&s, 0);
    // Init is called on the element directly, so the count is set by hand. With one performer
    // counted, only the active flag holds back the first draw.
    performers.count = 1;
    EXPECT_TRUE(f.Drawn([&] { performers.Draw(); }).empty()) << "inactive";
    performers.active = 1;
    EXPECT_EQ(f.Drawn([&] { performers.Draw(); }), (std::vector<int>{0, 10, 20, 30, 40}));
    RecordingDevice& device = f.game.Device();
    // A stage left on would blend its texture into whatever is drawn next.
    for (uint32_t stage : {1u, 2u}) {
        EXPECT_EQ(device.GetTextureStageState(stage, TextureStageState::ColorOp),
                  static_cast<uint32_t>(TextureOp::Disable));
    }
    EXPECT_EQ(device.GetTexture(1), nullptr);
    performers.Release();
}

}  // namespace
}  // namespace bex::test
