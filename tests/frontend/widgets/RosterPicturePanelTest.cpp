/*
 * Checks which picture the roster panel loads for an id, which three it holds, and which input
 * moves it. Tests drive the panel through Frame, SetCurrent, SetIds and SetCount, then compare the
 * names of its current, next and previous pictures with names loaded afresh for the same ids. The
 * references in the texture cache show whether pictures are given back. A direction is taken only
 * at rest, so a flip has to be finished before the next one.
 */
#include <string>

#include "RosterPicturePanelFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// The length test comes first: without it a shorter text would make the start position wrap round
// and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Copies the name before giving the reference back, so a call leaves PictureRefs as it was.
std::string PictureOf(uint8_t id) {
    TextureEntry* picture = RosterPicturePanel::LoadPicture(id);
    const std::string name = NameOf(picture);
    Engine().textures.ReleaseTexture(picture);
    return name;
}

TEST_F(RosterPicturePanelTest, EveryIdLoadsThePictureOfItsKind) {
    struct Case {
        uint8_t id;
        const char* name;
        bool prefixOnly;
    };
    // An edit picture's number is its id less 46: 47 gives 1 and 79 gives 33. The cases stand on
    // both sides of the borders at 46/47 and 79/80.
    const Case cases[] = {
        {0, "000_", true},
        {46, "046_", true},
        {11, "011_", true},
        {47, "edit_picture1", false},
        {79, "edit_picture33", false},
        {80, "099_empty", false},
        {100, "099_empty", false},
        {101, "099_empty", false},
        {124, "099_empty", false},
        {125, "099_empty", false},
        {255, "099_empty", false},
    };
    for (const Case& c : cases) {
        const std::string name = PictureOf(c.id);
        if (c.prefixOnly) {
            EXPECT_EQ(name.rfind(c.name, 0), 0u) << int(c.id) << " " << name;
            EXPECT_FALSE(EndsWith(name, "_b")) << int(c.id) << " " << name;
        } else {
            EXPECT_EQ(name, c.name) << int(c.id);
        }
    }
    // The sample data has a picture for every id, locked ones included.
    Unlock(false);
    // An int counter, since a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int id = 0; id < 256; ++id)
        EXPECT_NE(PictureOf(static_cast<uint8_t>(id)), "") << id;
}

TEST_F(RosterPicturePanelTest, LoadingAPictureNeverReportsProgress) {
    // Static, so the lambda can count without a capture and still convert to a plain callback. The
    // value outlives the test, hence the reset.
    static int reports = 0;
    reports = 0;
    int user = 0;
    const ModelManager::ProgressCallback count = [](void*) { ++reports; };
    Engine().models.SetProgressCallback(count, &user);
    panel.SetIds(std::vector<uint8_t>{20, 21, 22, 23, 24}.data());
    panel.SetCurrent(2);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Engine().models.GetProgressCallback(), count);
    EXPECT_EQ(Engine().models.ProgressUser(), &user);
    Engine().models.SetProgressCallback(nullptr, nullptr);
}

TEST_F(RosterPicturePanelTest, LockedPresetsShowTheirLockedPictureUntilUnlocked) {
    Unlock(false);
    for (uint8_t id : {11, 21, 39, 40})
        EXPECT_TRUE(EndsWith(PictureOf(id), "_b")) << int(id);
    EXPECT_FALSE(EndsWith(PictureOf(12), "_b"));

    ids = {11, 5, 6, 7, 8};
    panel.Open(kWidth, kHeight, ids.data());
    EXPECT_TRUE(EndsWith(NameOf(panel.pCurrent), "_b"));
    Unlock(true);
    // The picture in hand stays; the next load takes the normal one.
    Frame(MenuInput::kDown);
    FinishFlip();
    EXPECT_TRUE(EndsWith(NameOf(panel.pPrevious), "_b"));
    // A second flip moves the window to entries 1, 2 and 3, which drops entry 0. SetCurrent(0)
    // then has to load id 11 again.
    Frame(MenuInput::kDown);
    FinishFlip();
    panel.SetCurrent(0);
    EXPECT_EQ(NameOf(panel.pCurrent).rfind("011_", 0), 0u);
    EXPECT_FALSE(EndsWith(NameOf(panel.pCurrent), "_b"));
}

TEST_F(RosterPicturePanelTest, FlipsWrapAtBothEndsOfTheList) {
    ExpectWindow("open");
    EXPECT_EQ(panel.bIndex, 0);
    EXPECT_EQ(panel.bInput, 1);

    panel.SetCurrent(4);
    ExpectWindow("at the last");
    Frame(MenuInput::kDown);
    EXPECT_EQ(panel.bIndex, 0);
    EXPECT_EQ(NameOf(panel.pCurrent), PictureOf(ids[0]));
    ExpectWindow("forward from the last");

    FinishFlip();
    Frame(MenuInput::kUp);
    EXPECT_EQ(panel.bIndex, 4);
    EXPECT_EQ(NameOf(panel.pCurrent), PictureOf(ids[4]));
    ExpectWindow("backward from the first");
}

TEST_F(RosterPicturePanelTest, HoldsOnlyTheThreePicturesOfItsWindow) {
    const int textures = Device().LiveTextures();
    // The panel's count stays 5, so the 0 and 1 at the end cannot come into the window. Equal ids
    // side by side still take one reference for each place, so the total stays three.
    const std::vector<uint8_t> other = {40, 40, 40, 60, 200, 0, 1};
    for (int round = 0; round < 3; ++round) {
        for (int8_t direction : {MenuInput::kDown, MenuInput::kDown, MenuInput::kUp,
                                 MenuInput::kDown, MenuInput::kUp, MenuInput::kUp}) {
            Frame(direction);
            ExpectWindow("flip " + std::to_string(round));
            FinishFlip();
        }
        panel.SetCurrent(3 + round);
        ExpectWindow("SetCurrent");
        panel.SetIds(round == 1 ? other.data() : ids.data());
        ExpectWindow("SetIds");
    }
    // With one id the next and previous places fall on it too: three references to one picture.
    panel.SetCount(1);
    panel.SetIds(ids.data());
    ExpectWindow("one id");

    panel.Release();
    EXPECT_EQ(PictureRefs(), baseRefs);
    EXPECT_EQ(panel.pCurrent, nullptr);
    EXPECT_LE(Device().LiveTextures(), textures);
}

TEST_F(RosterPicturePanelTest, InitAndReleaseLeaveTheDeviceAsBefore) {
    // The window is given back first, so that the counts start without pictures of the same five
    // ids. TearDown releases the panel again, so Release has to bear a second call.
    panel.Release();
    const int buffers = Device().LiveVertexBuffers();
    const int textures = Device().LiveTextures();
    RosterPicturePanel other;
    ASSERT_TRUE(other.Init());
    EXPECT_EQ(Device().LiveVertexBuffers(), buffers + 1);
    EXPECT_EQ(other.bCount, RosterPicturePanel::kInitialCount);
    other.SetCount(static_cast<int>(ids.size()));
    other.Open(kWidth, kHeight, ids.data());
    other.Release();
    EXPECT_EQ(Device().LiveVertexBuffers(), buffers);
    EXPECT_EQ(Device().LiveTextures(), textures);
    EXPECT_EQ(PictureRefs(), baseRefs);
}

TEST_F(RosterPicturePanelTest, OnlyPads0To3FlipAndOnlyAtRest) {
    struct Case {
        uint8_t pad;
        uint8_t input;
        bool flips;
    };
    for (const Case& c : {Case{0, 1, true}, Case{3, 1, true}, Case{4, 1, false},
                          Case{255, 1, false}, Case{1, 0, false}}) {
        // Open puts the index back to 0, stops a flip left by the case before and turns the input
        // on again. The part after the loop needs that, as the last case left the input off.
        panel.Open(kWidth, kHeight, ids.data());
        panel.SetInputEnabled(c.input);
        Frame(MenuInput::kDown, c.pad);
        EXPECT_EQ(panel.bIndex, c.flips ? 1 : 0) << int(c.pad) << " input " << int(c.input);
        EXPECT_EQ(panel.fFlip != 0.0f, c.flips) << int(c.pad);
    }
    // A direction while flipping is not taken.
    panel.Open(kWidth, kHeight, ids.data());
    Frame(MenuInput::kDown);
    // The first frame leaves the clock at 2; five more draw 2 to 6, and the last of them ends the
    // flip without taking the held direction.
    for (int frame = 0; frame < 5; ++frame)
        Frame(MenuInput::kDown);
    EXPECT_EQ(panel.bIndex, 1);
    EXPECT_EQ(panel.fFlip, 0.0f);
    Frame(MenuInput::kDown);
    EXPECT_EQ(panel.bIndex, 2);
}

TEST_F(RosterPicturePanelTest, CountAndIndexStayInsideTheList) {
    DebugCapture debug;
    struct Case {
        int count, expected;
        bool reported;
    };
    for (const Case& c : {Case{0, 1, true}, Case{-3, 1, true}, Case{1, 1, false},
                          Case{100, 100, false}, Case{101, 100, true}, Case{200, 100, true}}) {
        debug.lines.clear();
        panel.SetCount(c.count);
        EXPECT_EQ(panel.bCount, c.expected) << c.count;
        EXPECT_EQ(debug.lines.size(), c.reported ? 1u : 0u) << c.count;
    }
    // A full list of 100 is taken whole, and its last id is the one before the first.
    std::vector<uint8_t> hundred(100);
    for (size_t i = 0; i < hundred.size(); ++i)
        hundred[i] = static_cast<uint8_t>(i);
    // The count is still 100 from the last case above, which this Open relies on.
    panel.Open(kWidth, kHeight, hundred.data());
    EXPECT_EQ(panel.abIds[99], 99);
    EXPECT_EQ(NameOf(panel.pPrevious), PictureOf(99));

    panel.SetCount(5);
    // Round five entries 7 - 5 is 2, and -1 + 5 is 4.
    for (const auto& [index, expected] : {std::pair{7, 2}, std::pair{5, 0}, std::pair{-1, 4}}) {
        panel.SetCurrent(index);
        EXPECT_EQ(panel.bIndex, expected) << index;
        ExpectWindow("SetCurrent " + std::to_string(index));
    }
}

}  // namespace
}  // namespace bex::test
