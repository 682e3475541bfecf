#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frontend/menu/MenuLights.h"
#include "frontend/menu/StandInScreen.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/screens/NewTitleScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"

namespace bex {
namespace {

// A screen that writes its index into a shared log when it is re-entered.
class ReenterLogScreen : public StandInScreen {
public:
    // The log is held by reference, so the vector has to live for as long as the menu may still
    // re-enter this screen.
    ReenterLogScreen(uint8_t index, std::vector<int>& log) : StandInScreen(index), log_(log) {}
    void Reenter() override {
        StandInScreen::Reenter();
        log_.push_back(index);
    }

private:
    std::vector<int>& log_;
};

// A screen that writes its index into a shared log when it is released.
class ReleaseLogScreen : public StandInScreen {
public:
    ReleaseLogScreen(uint8_t index, std::vector<int>& log) : StandInScreen(index), log_(log) {}
    // The base Release is not called, so an entry in the log is the whole effect. A screen
    // released twice would show up twice.
    void Release() override { log_.push_back(index); }

private:
    std::vector<int>& log_;
};

class GameMenuTest : public ::testing::Test {
protected:
    GameMenu& Menu() { return booted.Game().menu; }
    // The slot must hold a screen, since the pointer is dereferenced unchecked. A built screen in
    // the slot makes the reference cast throw std::bad_cast, which fails the test instead of
    // reading counters that are not there.
    StandInScreen& StandIn(int index) {
        return dynamic_cast<StandInScreen&>(*Menu().Screen(index));
    }
    MainMenuScreen& Main() { return *Menu().MainMenu(); }
    int Count(const std::string& call) { return booted.Device().CountOf(call); }
    bool AllObjectsExist() {
        GameMenu& menu = Menu();
        const bool screens = std::all_of(menu.screens.begin(), menu.screens.end(),
                                         [](const auto& screen) { return screen != nullptr; });
        return screens && menu.messageText && menu.backgroundCamera && menu.lights &&
               menu.textRenderer && menu.faceBatch && menu.videoWall;
    }
    // The switch tests script the reports of screens 1 and 7: stand-ins take the exhibition's
    // and the results' places.
    void SetUp() override {
        // A failed assertion in here is fatal, so googletest skips the test body and no test runs
        // with one of the two slots still unfilled.
        for (int index : {GameMenu::kExhibition, GameMenu::kResults}) {
            // A reference to the slot itself, so the assignment below replaces the menu's own
            // screen. The old screen is released first because the assignment destroys it.
            std::unique_ptr<MenuScreen>& screen = Menu().screens[static_cast<size_t>(index)];
            ASSERT_NE(screen, nullptr);
            screen->Release();
            screen = std::make_unique<StandInScreen>(static_cast<uint8_t>(index));
            screen->Init();
        }
    }
    // The switch tests want a new title that hands over in its second frame, as a stand-in.
    void StandInForNewTitle() {
        std::unique_ptr<MenuScreen>& screen = Menu().screens[GameMenu::kNewTitle];
        screen->Release();
        auto standIn = std::make_unique<StandInScreen>(GameMenu::kNewTitle);
        // The first frame takes the title's own index and stays; the second takes the main menu's
        // index and switches.
        standIn->scriptedReports = {GameMenu::kNewTitle, GameMenu::kMainMenu};
        screen = std::move(standIn);
    }
    // Puts the menu on a screen as if it had been running there.
    void StandOn(int index) {
        // Current and last index are set together so that the next frame sees no switch left over
        // from an earlier case. With the clock at 0, whatever value it has after the frame was put
        // there by that frame.
        Menu().screenIndex = static_cast<int8_t>(index);
        Menu().lastScreenIndex = static_cast<int8_t>(index);
        Main().clock = 0.0f;
    }
    // Built screens make their own reports; a stand-in takes the place of one while a case
    // scripts it, and the screen comes back after.
    void RunScripted(int running, std::deque<uint8_t> reports, int frames) {
        std::unique_ptr<MenuScreen> own;
        if (!dynamic_cast<StandInScreen*>(Menu().Screen(running))) {
            // The built screen has to be moved out before the slot is assigned, or the assignment
            // would destroy it.
            own = std::move(Menu().screens[static_cast<size_t>(running)]);
            Menu().screens[static_cast<size_t>(running)] =
                std::make_unique<StandInScreen>(static_cast<uint8_t>(running));
        }
        StandIn(running).scriptedReports = std::move(reports);
        for (int f = 0; f < frames; ++f)
            Menu().Frame();
        // Callers read the main menu's clock after this returns, so when screen 0 was the scripted
        // one the real main menu must be back in its slot by then.
        if (own) Menu().screens[static_cast<size_t>(running)] = std::move(own);
    }

    test::BootedGame booted;
};

TEST_F(GameMenuTest, InitLeavesTheNewTitleAndEveryObjectReady) {
    GameMenu& menu = Menu();
    EXPECT_EQ(menu.GetScreen(), GameMenu::kNewTitle);
    EXPECT_EQ(menu.entrants.finalMatch, 0);
    EXPECT_EQ(booted.Game().models.modelScale, 1.0f);
    EXPECT_EQ(booted.Game().models.GetProgressCallback(), nullptr);
    // The settings see the menu's edit buffer itself: the pointer is compared as well as the size,
    // so a copy of equal length would fail.
    const std::span<uint8_t> attached = booted.Game().settings.EditBuffer();
    EXPECT_EQ(attached.data(), menu.editBuffer.data());
    EXPECT_EQ(attached.size(), GameMenu::kEditBufferBytes);
    EXPECT_TRUE(std::all_of(menu.editBuffer.begin(), menu.editBuffer.end(),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(AllObjectsExist());
    EXPECT_NE(menu.MainMenu(), nullptr);
    EXPECT_NE(menu.NewTitle(), nullptr);
    for (int index : {GameMenu::kExhibition, GameMenu::kResults}) {
        EXPECT_EQ(StandIn(index).index, index) << "screen " << index << " sits at its index";
        EXPECT_EQ(StandIn(index).inits, 1) << "screen " << index;
    }
    ASSERT_NE(menu.Screen(GameMenu::kEditor), nullptr);
    EXPECT_EQ(menu.Screen(GameMenu::kEditor)->NextMode(), GameMenu::kEditor)
        << "screen 4 sits at its index";
    ASSERT_NE(menu.Screen(GameMenu::kTournament), nullptr);
    EXPECT_EQ(menu.Screen(GameMenu::kTournament)->NextMode(), GameMenu::kTournament)
        << "screen 3 sits at its index";
    ASSERT_NE(menu.NewTitle(), nullptr);
    EXPECT_EQ(menu.NewTitle()->NextMode(), GameMenu::kNewTitle);
    EXPECT_TRUE(booted.Game().graphics.DepthSurfaceBound());
}

TEST_F(GameMenuTest, InitWithoutAnyArchiveStillCreatesEveryObject) {
    // The menu is taken down before the archive closes, so the Init that follows has to build
    // everything again with no archive open.
    Menu().Release();
    booted.Game().app.archive.Close();
    test::DebugCapture capture;
    EXPECT_TRUE(Menu().Init());
    EXPECT_TRUE(AllObjectsExist());
    EXPECT_EQ(Menu().GetScreen(), GameMenu::kNewTitle);
}

TEST_F(GameMenuTest, FirstFrameRunsTheNewTitleAndReentersTheModeScreensOnceInOrder) {
    StandInForNewTitle();
    std::vector<int> log;
    // Slots 1 to 7 get logging screens, while the main menu keeps its built screen so that its
    // clock can be read.
    for (int index : {1, 2, 3, 4, 5, 6, 7}) {
        Menu().screens[static_cast<size_t>(index)] =
            std::make_unique<ReenterLogScreen>(static_cast<uint8_t>(index), log);
    }
    Menu().Frame();
    EXPECT_EQ(StandIn(GameMenu::kNewTitle).frames, 1);
    // The first frame counts as a change although the title keeps its index, so the seven mode
    // screens are re-entered. The order is fixed and is not the index order.
    EXPECT_EQ(log, (std::vector<int>{1, 7, 6, 3, 5, 4, 2}));
    EXPECT_EQ(Main().clock, 0.0f) << "the main menu is never re-entered on a change";
    EXPECT_EQ(StandIn(GameMenu::kNewTitle).reenters, 0);
    EXPECT_EQ(Menu().GetScreen(), GameMenu::kNewTitle) << "it stays for its first frame";

    // Cleared so that the next seven entries can come only from the switch to the main menu. The
    // third frame must then add none.
    log.clear();
    Menu().Frame();
    EXPECT_EQ(Menu().GetScreen(), GameMenu::kMainMenu) << "the second frame hands over";
    EXPECT_EQ(log.size(), 7u);
    Menu().Frame();
    EXPECT_EQ(log.size(), 7u) << "a screen keeping its index causes no re-entry";
    EXPECT_EQ(Main().clock, 1.0f) << "the main menu ran one frame from its clock 0";
}

// One row: the screen that runs, what it reports, the index expected after the frame, and the main
// menu's clock counted from 0.
struct NextModeCase {
    int running;
    uint8_t reported;
    int index;
    float mainClock;  // 0: the main menu was not re-entered
};

// The clock tells the kinds of return apart. Screen 2 reporting 100 goes to the main menu with the
// clock at 30, while the same screen reporting 0 arrives at 330. Screen 7 reporting 0 also arrives
// there, but the clock stays at 0.
TEST_F(GameMenuTest, NextModeTable) {
    const NextModeCase cases[] = {
        {7, 100, 0, 30.0f}, {2, 100, 0, 30.0f}, {3, 100, 0, 30.0f}, {2, 0, 0, 330.0f},
        {3, 0, 0, 330.0f},  {1, 0, 0, 330.0f},  {4, 0, 0, 330.0f},  {5, 0, 0, 330.0f},
        {6, 0, 0, 330.0f},  {7, 0, 0, 0.0f},    {8, 0, 0, 0.0f},    {0, 0, 0, 0.0f},
        {0, 3, 3, 0.0f},    {5, 6, 6, 0.0f},    {1, 7, 7, 0.0f},    {4, 4, 4, 0.0f},
    };
    StandInForNewTitle();
    // Uses up the first frame's re-entry, so the cases start from a menu that has settled.
    Menu().Frame();
    for (const NextModeCase& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.running) + " reports " +
                     std::to_string(c.reported));
        StandOn(c.running);
        RunScripted(c.running, {c.reported}, 1);
        EXPECT_EQ(Menu().GetScreen(), c.index);
        EXPECT_EQ(Main().clock, c.mainClock);
    }
}

// Whether a report is handled depends on the screen that makes it: 100 is accepted from screens 2,
// 3 and 7 in the table above, but not from 0 or 1 here.
TEST_F(GameMenuTest, AReportNoScreenHandlesKeepsTheScreenAndIsNamedOnce) {
    const NextModeCase cases[] = {{1, 100, 1, 0.0f},
                                  {0, 100, 0, 0.0f},
                                  {8, 9, 8, 0.0f},
                                  {5, 255, 5, 0.0f},
                                  {7, 101, 7, 0.0f}};
    StandInForNewTitle();
    Menu().Frame();
    for (const NextModeCase& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.running) + " reports " +
                     std::to_string(c.reported));
        StandOn(c.running);
        const int reentersBefore = StandIn(1).reenters;
        // A new capture for each case, so the line count starts at zero. Two frames with the same
        // report must add a single line.
        test::DebugCapture capture;
        RunScripted(c.running, {c.reported, c.reported}, 2);
        EXPECT_EQ(Menu().GetScreen(), c.index);
        EXPECT_EQ(StandIn(1).reenters, reentersBefore) << "no change, no re-entry";
        ASSERT_EQ(capture.lines.size(), 1u) << "one line for a repeated report";
        EXPECT_NE(capture.lines[0].find("screen " + std::to_string(c.running)), std::string::npos);
        EXPECT_NE(capture.lines[0].find(std::to_string(c.reported)), std::string::npos);
    }
}

TEST_F(GameMenuTest, AFreedScreenIsNotRunAndTheClearedFrameIsDrawn) {
    Menu().Frame();
    StandOn(GameMenu::kOptions);
    Menu().screens[GameMenu::kOptions].reset();
    // 4278190080 is 0xFF000000, full alpha with no colour. The count is taken before the frame
    // because earlier frames have logged the same call.
    const int clears = Count("Clear 0 3 4278190080 1 0");
    Menu().Frame();
    EXPECT_EQ(Menu().GetScreen(), GameMenu::kOptions);
    EXPECT_EQ(Count("Clear 0 3 4278190080 1 0"), clears + 1);
    EXPECT_EQ(booted.Game().graphics.SceneDepth(), 0);
}

TEST_F(GameMenuTest, FrameLeavesTheMenuDeviceStates) {
    StandInForNewTitle();
    GraphicsDevice& graphics = booted.Game().graphics;
    RecordingDevice& device = booted.Device();
    const int begins = Count("BeginScene");
    const int ends = Count("EndScene");
    const int clears = Count("Clear 0 3 4278190080 1 0");
    Menu().Frame();

    EXPECT_EQ(graphics.fieldOfView, 32.0f) << "stored back without rebuilding";
    // The projection in use was built for 45 degrees although the stored field is 32. The
    // cotangent of 22.5 degrees is about 2.414, whereas a rebuild from 32 would give about 3.487,
    // far outside the tolerance.
    const float cotangent = 1.0f / std::tan(45.0f * 0.5f * 0.017453292f);
    EXPECT_NEAR(device.State().Transform(TransformType::Projection)(1, 1), cotangent, 1e-4);
    EXPECT_EQ(device.GetTexture(0), nullptr);
    EXPECT_EQ(device.State().Stage(0, TextureStageState::AddressU),
              static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(device.State().Stage(0, TextureStageState::AddressV),
              static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(Count("Clear 0 3 4278190080 1 0"), clears + 1)
        << "opaque black, depth 1 (the layer never clears stencil)";
    EXPECT_EQ(Count("BeginScene") - begins, Count("EndScene") - ends);
    EXPECT_EQ(graphics.SceneDepth(), 0);
    EXPECT_EQ(booted.Game().models.skipAlphaStates, 1);
    EXPECT_EQ(booted.Game().models.skipLightingStates, 1);
    EXPECT_EQ(device.State()[RenderState::Lighting], 0u);
    EXPECT_EQ(device.State()[RenderState::CullMode], static_cast<uint32_t>(CullMode::None));
    EXPECT_EQ(device.State()[RenderState::AlphaBlendEnable], 1u);
    const CameraRecord& camera = booted.Game().stage.camera->record;
    EXPECT_EQ(camera.eye, (Vec3{0.0f, 0.0f, -100.0f}));
    EXPECT_EQ(camera.target, (Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(GameMenuTest, ReleaseAfterAPartialReleaseFreesOnlyTheRest) {
    GameMenu& menu = Menu();
    menu.Release();
    const int texturesBefore = booted.Device().LiveTextures();
    menu.Init();
    std::vector<int> log;
    for (int index : {1, 7}) {
        // The assignment destroys the built screens at 1 and 7 without a Release call, so the
        // texture count at the end covers them too.
        menu.screens[static_cast<size_t>(index)] =
            std::make_unique<ReleaseLogScreen>(static_cast<uint8_t>(index), log);
    }
    // What a release before an exhibition match leaves: the exhibition and the results.
    for (int index : {0, 2, 3, 4, 5, 6, 8}) {
        menu.screens[static_cast<size_t>(index)]->Release();
        menu.screens[static_cast<size_t>(index)].reset();
    }
    menu.Release();
    EXPECT_EQ(log, (std::vector<int>{1, 7})) << "the rest, in release order";
    for (int index = 0; index < GameMenu::kScreenCount; ++index)
        EXPECT_EQ(menu.Screen(index), nullptr) << "screen " << index;
    EXPECT_FALSE(menu.messageText || menu.backgroundCamera || menu.lights || menu.textRenderer ||
                 menu.faceBatch || menu.videoWall);
    EXPECT_TRUE(booted.Game().settings.EditBuffer().empty());
    EXPECT_FALSE(booted.Game().graphics.DepthSurfaceBound());
    EXPECT_EQ(booted.Device().LiveTextures(), texturesBefore);
    // The logging screens are already freed, so the log must stay at two entries and the call must
    // cope with empty slots.
    menu.Release();
    EXPECT_EQ(log.size(), 2u) << "a second release finds nothing left";
}

}  // namespace
}  // namespace bex
