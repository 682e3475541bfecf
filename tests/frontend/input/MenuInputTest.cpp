/*
 * Checks how raw pad state becomes menu input: a direction that repeats while held, and the choice
 * of the pad that drives the menu. The first test runs whole front-end frames and so also sees the
 * menu camera being reset. The fixture tests skip the frame loop: they write the pad records and
 * the frame delta by hand, then call the input object directly. State carries over between calls,
 * since the repeat depends on the last direction and on a timer kept per pad.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/FrontendObjects.h"
#include "match/MatchObjects.h"
#include "support/FrontEndWorld.h"
#include "support/HeadlessGame.h"

namespace bex {
namespace {

TEST(MenuInputFrameTest, EveryFrameResetsTheCameraAndRepeatsAHeldDirectionFromThirtyTicks) {
    test::FrontEndWorld world;
    MenuInput& input = world.Game().menuInput;
    CameraRecord& camera = world.Game().stage.camera->record;
    // Held for 33 frames while the loop runs 34, so the last pass sees the release.
    world.Press(test::MenuButton::kDown, 33);
    std::vector<int> reported;
    for (int frame = 0; frame < 34; ++frame) {
        // Moved away before every frame, so the values checked below can only come from that
        // frame's own reset.
        camera.eye = Vec3{3.0f, 4.0f, 5.0f};
        camera.target = Vec3{1.0f, 1.0f, 1.0f};
        world.Frame();
        EXPECT_EQ(camera.eye, (Vec3{0.0f, 0.0f, -100.0f})) << frame;
        EXPECT_EQ(camera.target, (Vec3{0.0f, 0.0f, 0.0f})) << frame;
        reported.push_back(input.menuDirection[0]);
    }
    // Pressed in frame 0: reported there, then from 30 ticks on; let go in frame 33.
    std::vector<int> expected(34, MenuInput::kNone);
    for (int frame : {0, 30, 31, 32})
        expected[static_cast<size_t>(frame)] = MenuInput::kDown;
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(input.repeatTimer[0], 0.0f);
    EXPECT_EQ(input.menuDirection[1], MenuInput::kNone);
}

class MenuInputTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(headless.Start()); }
    PadRecord& Pad(int pad) { return headless.Game().pads.Pad(pad); }
    MenuInput& Input() { return headless.Game().menuInput; }

    test::HeadlessGame headless;
};

TEST_F(MenuInputTest, ChangesAreReportedAtOnceAndReleaseResetsTheTimer) {
    // Direction 5 is the neutral one, reported while a held direction is not due to repeat. The
    // timer adds the frame delta until it reaches 30 and then stands still: with 2 held it goes 4,
    // 29, 33 and stays at 33, repeating in each step from there. A change of direction sets it
    // back to 0, and holding 5 does not count it up.
    const struct {
        uint8_t direction;
        float delta;
        int8_t reported;
        float timer;
    } steps[] = {
        {8, 1.0f, 8, 0.0f}, {8, 4.0f, 5, 4.0f},   {8, 4.0f, 5, 8.0f},  {2, 4.0f, 2, 0.0f},
        {2, 4.0f, 5, 4.0f}, {2, 25.0f, 5, 29.0f}, {2, 4.0f, 2, 33.0f}, {2, 4.0f, 2, 33.0f},
        {6, 1.0f, 6, 0.0f}, {5, 1.0f, 5, 0.0f},   {5, 1.0f, 5, 0.0f},  {6, 1.0f, 6, 0.0f},
    };
    Pad(2).direction = 4;  // held all along, with a timer of its own
    for (size_t k = 0; k < std::size(steps); ++k) {
        Pad(0).direction = steps[k].direction;
        headless.Game().frame.delta = steps[k].delta;
        Input().UpdateRepeat();
        EXPECT_EQ(Input().menuDirection[0], steps[k].reported) << "step " << k;
        EXPECT_EQ(Input().repeatTimer[0], steps[k].timer) << "step " << k;
        EXPECT_EQ(Input().lastDirection[0], static_cast<int8_t>(steps[k].direction));
    }
    // The first step is a change and gives 0; the next five add 4 + 4 + 4 + 4 + 25 = 41. That is
    // past 30, so the later steps add nothing, and pad 0's changes of direction never touch it.
    EXPECT_EQ(Input().repeatTimer[2], 41.0f);
    EXPECT_EQ(Input().menuDirection[2], 4);
}

TEST_F(MenuInputTest, ActivePadIsTheFirstMovingPadInUseElseTheFirstInUse) {
    using Move = void (*)(PadRecord&);
    // Pad 1 is left still, so the answer is 3 only if pad 3 counts as moving or pad 1 is out of
    // use. The stick threshold of 0.1 is inclusive and works on either sign.
    const struct {
        const char* what;
        Move movePad3;
        bool pad1InUse;
        int active;
    } cases[] = {
        {"every pad still", [](PadRecord&) {}, true, 1},
        {"stick at 0.09", [](PadRecord& p) { p.stickY = 0.09f; }, true, 1},
        {"stick at 0.1", [](PadRecord& p) { p.stickX = 0.1f; }, true, 3},
        {"stick at -0.1", [](PadRecord& p) { p.stickY = -0.1f; }, true, 3},
        {"second stick at 0.1", [](PadRecord& p) { p.stick2Y = 0.1f; }, true, 3},
        {"a direction", [](PadRecord& p) { p.direction = 6; }, true, 3},
        {"a menu button", [](PadRecord& p) { p.held[0] = 0x2000; }, true, 3},
        {"buttons outside the menu mask", [](PadRecord& p) { p.held[0] = 0x402; }, true, 1},
        {"only pad 3 in use", [](PadRecord&) {}, false, 3},
    };
    for (const auto& c : cases) {
        for (int pad = 0; pad < 4; ++pad)
            Pad(pad) = PadRecord{};
        // Pad 0 is not in use: whatever it shows does not count.
        Pad(0).stickX = 1.0f;
        Pad(0).held[0] = 0x20;
        Pad(1).connected = c.pad1InUse;
        Pad(3).connected = 1;
        c.movePad3(Pad(3));
        EXPECT_EQ(Input().GetActivePad(), c.active) << c.what;
    }
    for (int pad = 0; pad < 4; ++pad)
        Pad(pad) = PadRecord{};
    // Moving is not enough without being in use: the result falls back to 0, not 2.
    Pad(2).direction = 8;
    EXPECT_EQ(Input().GetActivePad(), 0) << "no pad in use";
}

}  // namespace
}  // namespace bex
