/*
 * Tests which frames are drawn for a wrestler and in what order, and the ambient light set around
 * each one. DrawFixture fills a slot either as a preset, a whole model with three levels of
 * detail, or as a wrestler assembled from parts. Drawn runs a draw call and returns the numbers of
 * the frames drawn, which the tests compare as ordered lists. Distance, game options and the
 * status choose what appears.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/TextureEntry.h"
#include "match/wrestlers/DrawFixture.h"

namespace bex::test {
namespace {

// The near model draws 0, 10 plus the head, 20 plus the left hand, 30 plus the right hand, then
// 40. Head 1 with both hands 5 gives 0, 11, 25, 35, 40. The middle model has no choice of head: 1,
// 50 plus left, 60 plus right, 41. The far one is just 2 and 42. The distances lie half a unit
// either side of the changes at 130 and 340.
TEST(DrawWrestler, APresetDrawsTheModelOfItsDetailWithTheChosenFrames) {
    struct Case {
        float distance;
        uint32_t options;
        uint8_t head, left, right;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {100.0f, 0, 1, 5, 5, {0, 11, 25, 35, 40}},
        {129.5f, 0, 0, 0, 0, {0, 10, 20, 30, 40}},
        {130.5f, 0, 1, 5, 5, {1, 55, 65, 41}},
        {339.5f, 0, 1, 0, 5, {1, 50, 65, 41}},
        {340.5f, 0, 1, 5, 5, {2, 42}},
        // Option 0x100 draws the far model at any distance, 0x200 at least the middle one.
        {10.0f, 0x100, 1, 5, 5, {2, 42}},
        {10.0f, 0x200, 1, 5, 5, {1, 55, 65, 41}},
        {340.5f, 0x200, 1, 5, 5, {2, 42}},
        {10.0f, 0x300, 1, 5, 5, {2, 42}},
        // Variants and shapes without a frame, or past the tables, draw nothing.
        {10.0f, 0, 7, 21, 200, {0, 40}},
        {200.0f, 0, 0, 22, 1, {1, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " options " << c.options
                                          << " head " << int{c.head});
        DrawFixture f;
        WrestlerSlot& s = f.Preset(0);
        s.bodyPoint = {0, 0, c.distance};
        s.status->headVariant = c.head;
        s.status->leftHandShape = c.left;
        s.status->rightHandShape = c.right;
        f.game.Game().app.flags.gameOptions = c.options;
        EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), c.drawn);
    }
}

// The order is body, left hand, right hand, head: 100, 120 + 7, 130 + 0, 110 + 3.
TEST(DrawWrestler, AnAssembledWrestlerDrawsOnlyTheChosenHeadAndHands) {
    DrawFixture f;
    WrestlerSlot& s = f.Assembled(1);
    ASSERT_NE(s.headFrames[3], nullptr);
    s.status->headVariant = 3;
    s.status->leftHandShape = 7;
    s.status->rightHandShape = 0;
    // The arms and the neck that hold the chosen frames are not drawn whole.
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(1); }), (std::vector<int>{100, 127, 130, 113}));
}

TEST(DrawWrestler, CarriedItemsAreDrawnAtTheirAttachmentFrames) {
    struct Case {
        bool assembled;
        std::array<uint8_t, 5> pockets;
        std::vector<int> drawn;
    };
    // For an assembled wrestler an item's frame is 140 plus its id, so 2 gives 142 and 40 gives
    // 180. They come after the hands and before the head, while a preset draws its items before
    // everything else.
    const Case cases[] = {
        // Presets: pockets 0 and 1 from the first carrier, 2 to 4 from the second, before the
        // model; empty pockets (255) and ids without a frame draw nothing.
        {false, {5, 255, 9, 255, 63}, {75, 79, 83, 0, 10, 20, 30, 40}},
        {false, {255, 0, 200, 7, 255}, {70, 0, 10, 20, 30, 40}},
        // Assembled: pockets 0 and 1 where part 14 stands, 2 to 4 where part 15 stands.
        {true, {2, 255, 40, 255, 255}, {100, 120, 130, 142, 180, 110}},
        {true, {255, 255, 255, 255, 255}, {100, 120, 130, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "assembled " << c.assembled << " pocket 0 " << int{c.pockets[0]});
        DrawFixture f;
        WrestlerSlot& s = c.assembled ? f.Assembled(0) : f.Preset(0);
        s.bodyPoint = {0, 0, 10};
        s.status->carriedItems = c.pockets;
        EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), c.drawn);
    }
}

// At 400 others would get the far model, 2 and 42. This character keeps the middle one, and
// skipAlphaStates is set for it.
TEST(DrawWrestler, CharacterTwentyFiveIsDrawnAtTheMiddleDetailWhenFar) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    s.characterNumber = 25;
    s.bodyPoint = {0, 0, 400};
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), (std::vector<int>{1, 50, 60, 41}));
    EXPECT_EQ(f.game.Models().skipAlphaStates, 1);
    // Nearer it is drawn like any other.
    f.game.Models().skipAlphaStates = 0;
    // At 200 the middle model is the normal choice, so the frames are the same and only the flag,
    // cleared by hand above, tells the two cases apart.
    s.bodyPoint = {0, 0, 200};
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), (std::vector<int>{1, 50, 60, 41}));
    EXPECT_EQ(f.game.Models().skipAlphaStates, 0);
}

// The material reaches its texture through the shared cache entry, so the chosen face is put into
// that entry for the draw and the old texture put back afterwards. Otherwise other users of the
// entry would show the wrong face.
TEST(DrawWrestler, APresetShowsItsFaceInPlaceOfTheFirstFaceTexture) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    RecordingDevice& device = f.game.Device();
    std::array<std::shared_ptr<Texture>, 2> textures;
    for (auto& texture : textures)
        device.CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, texture);
    // The model's face material shares the cache entry of face texture 0.
    TextureEntry first;
    first.texture = textures[0];
    TextureEntry third;
    third.texture = textures[1];
    s.partModels[0]->textures[0] = &first;
    s.faceTextures[0] = &first;
    s.faceTextures[2] = &third;
    s.status->faceTexture = 2;
    f.Slots().DrawWrestler(0);
    // The device still holds the last texture set, which must be that of face 2.
    EXPECT_EQ(device.GetTexture(0), textures[1]);
    EXPECT_EQ(first.texture, textures[0]) << "the first entry gets its own texture back";
    // The entry is a local destroyed before the fixture, so the model must not keep pointing at
    // it.
    s.partModels[0]->textures[0] = nullptr;
}

TEST(DrawWrestler, NothingWithoutAMotionOrAStatus) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    s.status->pose.motion = nullptr;
    EXPECT_TRUE(f.Drawn([&] { f.Slots().DrawWrestler(0); }).empty());
    s.status = nullptr;
    EXPECT_TRUE(f.Drawn([&] { f.Slots().DrawWrestler(0); }).empty());
}

// Distance is measured on the ground, without the height of 12: 36 and 48 give 60, 72 and 96 give
// 120. The values fit a level of 55 up to distance 60, falling evenly to 15 at 120 and staying
// there. At 75 that is 45, raised by a tenth to 49.5 and cut to 49.
TEST(DrawAll, AmbientFallsWithTheDistanceFromTheRingAndIsRestored) {
    struct Case {
        float x, z;
        uint32_t ambient;  // the level raised by a tenth, as the light set applies it
    };
    const Case cases[] = {
        {0, 0, 60}, {36, 48, 60}, {0, 75, 49}, {-90, 0, 38}, {72, 96, 16}, {0, -300, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.z);
        DrawFixture f;
        WrestlerSlot& s = f.Preset(0);
        s.bodyPoint = {c.x, 12, c.z};
        RecordingDevice& device = f.game.Device();
        const uint32_t before = device.GetRenderState(RenderState::Ambient);
        // Exactly two writes are expected, the wrestler's grey and then the old value. A level of
        // 60 is 0x3C, which makes 0xFF3C3C3C.
        EXPECT_EQ(f.Ambients([&] { f.Slots().DrawAll(); }),
                  (std::vector<uint32_t>{0xFF000000u | c.ambient * 0x10101u, before}));
        EXPECT_EQ(device.GetRenderState(RenderState::Ambient), before);
    }
}

TEST(DrawAll, WaitingOutsideAndEmptySlotsAreNotDrawn) {
    DrawFixture f;
    f.game.Game().graphics.eye = {0, 0, -10};
    f.Preset(0);
    f.Preset(3).waitingOutside = 1;
    // Loaded, then emptied: its controller is 0.
    f.Preset(4).controller = 0;
    const std::vector<int> one = {0, 10, 20, 30, 40};
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawAll(); }), one);
    f.Slots().slots[3].waitingOutside = 0;
    // Both presets draw the same frame numbers, so a second wrestler shows up as the same list
    // once more.
    std::vector<int> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawAll(); }), two);
}

}  // namespace
}  // namespace bex::test
