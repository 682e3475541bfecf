/*
 * Checks how the loading screen runs rather than what it looks like: when it redraws, when it
 * loads, what it gives back, and how music, overlay and a demo interruption behave. Start picks a
 * mode and an overlay argument, Frame draws if enough time has passed on the test clock and
 * reports whether the mode is done, and Release returns the resources. The tests read the screen's
 * counters and flags around these calls, and in places set the game state a case needs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/models/ModelManager.h"
#include "frontend/loading/LoadingWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using Kind = SoundManager::Request::Kind;

TEST(LoadingScreen, RedrawsAtMostOnceEvery66Milliseconds) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    screen.Start(6, 0);
    // The count runs on from the boot's logo.
    const int draws = screen.nTotalDraws;
    const int presents = w.world.Game().graphics.presentCount;
    EXPECT_FALSE(w.Step());
    EXPECT_EQ(screen.nTotalDraws, draws + 1);
    // Ten milliseconds after a draw is too early, so Frame answers no and neither counts nor
    // presents anything.
    w.Clock().Advance(10 * LoadingWorld::kMs);
    EXPECT_FALSE(screen.Frame());
    EXPECT_EQ(screen.nTotalDraws, draws + 1);
    EXPECT_EQ(screen.nModeDraws, 1);
    EXPECT_EQ(w.world.Game().graphics.presentCount, presents + 1);
    // The wait sleeps through the clock to the next redraw, which then happens.
    screen.WaitForRedraw();
    EXPECT_FALSE(screen.Frame());
    EXPECT_EQ(screen.nTotalDraws, draws + 2);
}

// A loader called from inside a draw reaches the screen again through the callback.
TEST(LoadingScreen, AFrameNestedInADrawReturnsAtOnce) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    screen.Start(2, 0);
    const int draws = screen.nTotalDraws;
    std::vector<bool> nested;
    // The clock moves 100 ms inside the draw, so the 66 ms limit cannot be what stops the nested
    // call; the busy state is. With one entry in the list, the nested call did not draw either.
    w.overlay.onDraw = [&] {
        w.Clock().Advance(100 * LoadingWorld::kMs);
        nested.push_back(screen.Frame());
    };
    EXPECT_TRUE(w.Step());
    EXPECT_EQ(nested, std::vector<bool>{false});
    EXPECT_EQ(screen.nTotalDraws, draws + 1);
    EXPECT_EQ(screen.bBusy, 0);
}

TEST(LoadingScreen, ModeZeroLoadsOnlyWhenAFrameComes) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    RecordingDevice& device = w.world.Device();
    const int textures = device.LiveTextures();
    const int draws = screen.nTotalDraws;
    // Start leaves mode 0 unloaded. The first Frame loads the resources and reports done at once,
    // without counting a draw.
    screen.Start(0, 0);
    EXPECT_EQ(screen.bLoaded, 0);
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_TRUE(screen.Frame());
    EXPECT_EQ(screen.bLoaded, 1);
    EXPECT_EQ(screen.bBusy, 0);
    EXPECT_GT(device.LiveTextures(), textures);
    EXPECT_EQ(screen.nTotalDraws, draws);
}

// Everything the screen loads comes from the sample install, and Release gives all of it back.
TEST(LoadingScreen, LoadsItsResourcesAndReleasesThemAll) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    RecordingDevice& device = w.world.Device();
    ModelManager& models = w.world.Game().models;
    const int textures = device.LiveTextures();
    const int buffers = device.LiveVertexBuffers();
    const int motions = models.motionCacheCount;
    models.modelScale = 1.06f;
    DebugCapture debug;
    screen.Start(4, 0);
    EXPECT_FALSE(debug.Mentions("Load Failed")) << ::testing::PrintToString(debug.lines);
    for (size_t i = 0; i < screen.apTexture.size(); ++i)
        EXPECT_NE(screen.apTexture[i], nullptr) << LoadingScreen::kPictureNames[i];
    EXPECT_NE(screen.pLogoModel, nullptr);
    for (MotionEntry* motion : screen.apPoseMotion)
        EXPECT_NE(motion, nullptr);
    EXPECT_GT(screen.captionFont.glyphRows, 0u);
    EXPECT_NE(screen.hStreakBuffer, 0u);
    // The logo loads at scale 1; the caller's scale is kept.
    EXPECT_EQ(models.modelScale, 1.06f);
    models.modelScale = 1.0f;

    screen.Release();
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers);
    EXPECT_EQ(models.motionCacheCount, motions);
    EXPECT_EQ(screen.bLoaded, 0);
    // A second release must find nothing left; the live count would otherwise fall below where it
    // began.
    screen.Release();
    EXPECT_EQ(device.LiveTextures(), textures);
}

TEST(LoadingScreen, DrawsWithEveryResourceMissing) {
    FrontEndWorld::Options options;
    options.without = {
        "TexFiles\\FireWorks\\Par0000.bmp",     "TexFiles\\loading\\loading.bmp",
        "TexFiles\\loading\\letter_only3.bmp",  "TexFiles\\loading\\loading_BG.bmp",
        "TexFiles\\System\\KOF_logo.bmp",       "QuibFiles\\Fml\\Menu\\bex_logo_long.fml",
        "PellwickFiles\\Fda\\Font\\Loading.fda"};
    for (int i = 1; i <= LoadingScreen::kPoses; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "QuibFiles\\Fmo\\Ruvex\\Versus\\CHAR_SEL_%.2d.fmo", i);
        options.without.push_back(name);
    }
    DebugCapture debug;
    LoadingWorld w(options);
    LoadingScreen& screen = w.Screen();
    w.FillWrestlers(2, 2);
    // With nothing loaded the timing stays as it is with the files: the switch on draw 143 and 81
    // more draws give 224, and the letters take 102.
    screen.Start(4, 0);
    for (TextureEntry* texture : screen.apTexture)
        EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(screen.pLogoModel, nullptr);
    for (MotionEntry* motion : screen.apPoseMotion)
        EXPECT_EQ(motion, nullptr);
    // Through the whole introduction, the line-up and the letters.
    EXPECT_EQ(w.StepsUntilDone(), 224);
    screen.Start(6, 0);
    EXPECT_EQ(w.StepsUntilDone(), 102);
    screen.Release();
}

// Mode 3's music starts once however often the logo is drawn, and Release fades it once.
TEST(LoadingScreen, TheLogoMusicStartsOnceAndReleaseFadesItOnce) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    w.world.TakeSoundRequests();
    screen.Start(3, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.Step());
    const std::vector<SoundManager::Request> started = w.world.TakeSoundRequests();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].kind, Kind::kMusic);
    EXPECT_EQ(started[0].name, "mu_main_menu");
    EXPECT_EQ(started[0].delay, 0);

    screen.Release();
    screen.Release();
    const std::vector<SoundManager::Request> stopped = w.world.TakeSoundRequests();
    // Two releases, one stop: the first clears the music name, which leaves the second nothing to
    // fade.
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].kind, Kind::kStopMusic);
    EXPECT_EQ(stopped[0].number, 1);
    EXPECT_EQ(screen.pszMusic, nullptr);
}

TEST(LoadingScreen, DrawsTheOverlayItsArgumentChooses) {
    struct Case {
        int arg;
        bool demo;
        std::vector<int> styles;
    };
    // Without a demo the argument selects one style, 3 selecting none; the demo flag adds style 2
    // after it, so argument 0 gives 0 then 2.
    const Case cases[] = {
        {0, false, {0}}, {1, false, {3}},   {2, false, {1}},
        {3, false, {}},  {0, true, {0, 2}}, {3, true, {2}},
    };
    LoadingWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "arg " << c.arg << " demo " << c.demo);
        w.world.Game().rules.demoFlag = c.demo ? 1 : 0;
        w.overlay.styles.clear();
        w.Screen().Start(1, c.arg);
        w.Step();
        EXPECT_EQ(w.overlay.styles, c.styles);
    }
}

// The first interruption turns the demo's loading into the letters with the abort cleared; the
// next progress call sets the abort for good.
TEST(LoadingScreen, ADemoInterruptionSwitchesToTheLettersOnce) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    w.world.Game().rules.demoFlag = 1;
    w.FillWrestlers(2, 2);
    // The watch takes the pads' present state first, so the step before the touch sees no input.
    w.world.Game().demoPadWatch.Snapshot(w.world.Game().pads);
    // Argument 3 differs from the 0 expected after the switch, which shows that the interruption
    // resets it.
    screen.Start(4, 3);
    EXPECT_FALSE(w.Step());
    EXPECT_EQ(screen.nMode, 4);
    EXPECT_EQ(screen.bAbort, 0);
    // A touch of a pad, which the watch keeps.
    w.world.Game().demoPadWatch.inputSeen = 1;
    EXPECT_FALSE(w.Step());
    EXPECT_EQ(screen.nMode, 6);
    EXPECT_EQ(screen.bAbort, 0);
    EXPECT_EQ(screen.nOverlayArg, 0);
    for (int i = 0; i < 3; ++i) {
        w.Step();
        EXPECT_EQ(screen.nMode, 6);
        EXPECT_EQ(screen.bAbort, 1);
    }
    w.world.Game().demoPadWatch.Clear();
}

// Streak i's width comes from the i-th draw of the game's generator after those made before.
TEST(LoadingScreen, StreaksTakeOneRandomDrawEachInOrder) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    // A copy of the generator, taken before Start uses the original, replays the same numbers in
    // the loop below.
    GameRandom expected = w.world.Game().random;
    screen.Start(6, 0);
    GraphicsDevice& graphics = w.world.Game().graphics;
    void* data = nullptr;
    ASSERT_EQ(graphics.LockVertexBuffer(screen.hStreakBuffer, 0, 0, &data, 0), DeviceResult::Ok);
    StreakVertex streaks[LoadingScreen::kStreakVertices];
    // The streaks are copied out while the buffer is locked, since the pointer is not valid after
    // the unlock.
    std::memcpy(streaks, data, sizeof streaks);
    graphics.UnlockVertexBuffer(screen.hStreakBuffer, false);
    for (int i = 0; i < LoadingScreen::kStreaks; ++i) {
        SCOPED_TRACE(i);
        // The factor is 2 / 32767, so b runs from 1 to just under 3.
        const float b = 1.0f + static_cast<float>(expected.Next() % 32767) * 6.103702e-05f;
        const StreakVertex* s = &streaks[i * 4];
        // The left edge cycles through -7 to 7, and the depth below through eight steps from -10.5
        // to 10.5. A wider streak gets a smaller v: 80 / b is 40 for b = 2.
        EXPECT_EQ(s[0].x, static_cast<float>(i % 15 - 7));
        EXPECT_EQ(s[1].x, s[0].x + b);
        EXPECT_EQ(s[0].y, -60.0f);
        EXPECT_EQ(s[3].y, 60.0f);
        EXPECT_EQ(s[0].z, (static_cast<float>(i % 8) - 3.5f) * 3.0f);
        EXPECT_EQ(s[3].v, 80.0f / b);
        EXPECT_EQ(s[2].colour, i % 4 == 0 ? 0xFFFF0000u : 0xFFFFFFFFu);
    }
    // Equal states mean Start drew one number per streak and no more.
    EXPECT_EQ(w.world.Game().random.State(), expected.State());
}

TEST(LoadingScreen, CollectsOnlyLoadedControlledInsideWrestlersWithAStatus) {
    LoadingWorld w;
    w.FillWrestlers(6, 6);
    WrestlerSlots& wrestlers = w.world.Game().wrestlers;
    wrestlers.slots[1].controller = 0;
    wrestlers.slots[2].loaded = 0;
    wrestlers.slots[3].waitingOutside = 1;
    wrestlers.slots[4].status = nullptr;
    std::array<WrestlerSlot*, 6> ready{};
    // Slots 1 to 4 fail one condition each, leaving 0 and 5. A found wrestler keeps its slot's
    // index in the array, so the gaps stay null and the result is a count, not a length.
    EXPECT_EQ(w.Screen().CollectReadyWrestlers(ready), 2);
    const std::array<WrestlerSlot*, 6> expected{
        &wrestlers.slots[0], nullptr, nullptr, nullptr, nullptr, &wrestlers.slots[5]};
    EXPECT_EQ(ready, expected);
}

}  // namespace
}  // namespace bex::test
