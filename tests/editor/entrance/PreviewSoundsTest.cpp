/*
 * Checks the previews the entrance editor gives while an item is chosen: entrance music, voice
 * samples and versus poses. The sound tests call the preview directly and compare the requests it
 * queued, so the queue has to be empty beforehand. The pose tests watch one slot of the editor's
 * pose table together with the engine's motion cache count, which shows whether the old pose was
 * released when a new one was asked for. A second fixture takes one pose file away to follow a
 * load that fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/entrance/EntranceCategory.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionEntry.h"
#include "frontend/FrontendObjects.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using Request = SoundManager::Request;

class PreviewSoundsTest : public EditorFixture {
protected:
    void SetUp() override {
        // The base set-up has to run before the driver can go to the profile menu. Sounds queued
        // on the way are dropped, or they would show up in the first comparison of a test.
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        W().TakeSoundRequests();
    }

    // Whole requests are compared, so the unused number and flag fields are spelled out as zero
    // and false.
    static Request Music(const std::string& name) { return {Kind::kMusic, 0, 0, false, name}; }
    static Request Stop() { return {Kind::kStopMusic, 0, 0, false, {}}; }
};

TEST_F(PreviewSoundsTest, MusicItemsPlayTheirEntranceMusicTheEditorsOrStopIt) {
    const std::string theme = Frontend().lists.GetEntMscName(0);
    // Item 0 needs a real name and item 60 an empty one; otherwise their cases below would not
    // test what they describe.
    ASSERT_FALSE(theme.empty());
    ASSERT_STREQ(Frontend().lists.GetEntMscName(60), "") << "the sample has fewer names";
    struct Case {
        int item;
        std::vector<Request> requests;
    };
    // Items 0, 1 and 60 look up their name in the list, 61 to 254 are sampled as stop requests,
    // and 255 plays entry 10 of the menu's own music names. Items 60 and 61 sit on either side of
    // the border.
    const Case cases[] = {
        {0, {Music(theme)}},
        {1, {Music(Frontend().lists.GetEntMscName(1))}},
        {60, {}},  // an empty name keeps the music that plays
        {61, {Stop()}},
        {99, {Stop()}},
        {254, {Stop()}},
        {255, {Music(W().Menu().musicNames[10].data())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        E().Entrances().PreviewEntranceMusic(static_cast<uint8_t>(c.item));
        EXPECT_EQ(W().TakeSoundRequests(), c.requests);
    }
}

TEST_F(PreviewSoundsTest, AVoiceSamplePlaysThreeTimesFromItsRowPlusTheOffset) {
    struct Case {
        int voice;
        int offset;
        int row;
    };
    // The rows follow 127 + 12 * voice + offset: voice 3 gives 127 + 36 = 163, voice 9 gives 235,
    // and voice 0 with offset 2 gives 129.
    for (const Case c : {Case{3, 0, 163}, Case{0, 0, 127}, Case{9, 0, 235}, Case{0, 2, 129}}) {
        SCOPED_TRACE(c.voice);
        E().requests[EntranceCategory::kVoiceSampleOffset] = static_cast<uint8_t>(c.offset);
        E().Entrances().PlayVoiceSample(static_cast<uint8_t>(c.voice));
        // The round brackets build three copies of the row; braces would build the two elements 3
        // and row.
        EXPECT_EQ(W().TakeEffectRows(), std::vector<int>(3, c.row));
    }
    for (const int voice : {10, 127, 255}) {
        SCOPED_TRACE(voice);
        // A new capture for each voice keeps the count of one debug line per refused call.
        DebugCapture debug;
        E().Entrances().PlayVoiceSample(static_cast<uint8_t>(voice));
        EXPECT_TRUE(W().TakeSoundRequests().empty()) << "a number that is no voice plays nothing";
        EXPECT_EQ(debug.lines.size(), 1u);
    }
}

TEST_F(PreviewSoundsTest, VersusPosesLoadByItemPlusOneInTwoDigits) {
    // A reference to the table slot, so it shows the new entry after each load without being
    // fetched again.
    MotionEntry*& pose = E().poseMotions[EntranceCategory::kVersusPose];
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->name, "CHAR_SEL_01");
    const int loaded = Engine().models.motionCacheCount;
    struct Case {
        int item;
        const char* name;
    };
    // Item 8 becomes 09 and item 9 becomes 10, which covers the leading zero and the step to two
    // digits; 31 is the last item accepted.
    for (const Case c : {Case{8, "CHAR_SEL_09"}, Case{9, "CHAR_SEL_10"}, Case{0, "CHAR_SEL_01"},
                         Case{31, "CHAR_SEL_32"}}) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(E().Entrances().LoadVersusPose(static_cast<uint8_t>(c.item)));
        ASSERT_NE(pose, nullptr);
        EXPECT_EQ(pose->name, c.name);
        EXPECT_EQ(Engine().models.motionCacheCount, loaded) << "the old pose was released";
    }
    const MotionEntry* kept = pose;
    // Items past 31 are refused before the slot is touched: the same entry stays, still with one
    // reference.
    for (const int item : {32, 255}) {
        EXPECT_FALSE(E().Entrances().LoadVersusPose(static_cast<uint8_t>(item)));
        EXPECT_EQ(pose, kept) << "nothing released";
        EXPECT_EQ(pose->referenceCount, 1);
    }
}

// Names the file of pose 05 in the world's options, which makes item 4 the one that cannot load.
class MissingVersusPoseTest : public EditorFixture {
protected:
    MissingVersusPoseTest()
        : EditorFixture(
              FrontEndWorld::Options{{}, {"QuibFiles\\Fmo\\Ruvex\\Versus\\CHAR_SEL_05.fmo"}}) {}
};

TEST_F(MissingVersusPoseTest, APoseThatDoesNotLoadLeavesTheEntryEmptyAndTheOldOneReleased) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    MotionEntry*& pose = E().poseMotions[EntranceCategory::kVersusPose];
    ASSERT_NE(pose, nullptr);
    const int loaded = Engine().models.motionCacheCount;
    EXPECT_FALSE(E().Entrances().LoadVersusPose(4));
    EXPECT_EQ(pose, nullptr);
    // The old pose is given up even though nothing replaces it, so the count drops by one. Item 5
    // then loads into the empty slot and brings the count back.
    EXPECT_EQ(Engine().models.motionCacheCount, loaded - 1);
    EXPECT_TRUE(E().Entrances().LoadVersusPose(5));
    EXPECT_EQ(Engine().models.motionCacheCount, loaded);
}

}  // namespace
}  // namespace bex::test
