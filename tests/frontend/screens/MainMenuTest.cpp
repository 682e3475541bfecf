/*
 * Runs the main menu screen through its script and checks the clock values at which it holds,
 * jumps and hands over. The script holds at 5 for the start prompt and at 120 for the mode choice;
 * a press sets the clock to the start of another stretch, and the same frame then steps it by one.
 * The tests bring the booted menu to one of these holds, press a button or call an entry point,
 * and read the clock, the sound requests and the device's counts. Taking the sound requests
 * empties them, so each check covers only what was asked for since the last take.
 */
#include <gtest/gtest.h>

#include <strings.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/screens/MainMenuFixture.h"
#include "shell/sound/SoundEngine.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using MainMenuTest = MainMenuFixture;

// Keeps the requests of one kind in the order they were made.
std::vector<SoundManager::Request> OfKind(const std::vector<SoundManager::Request>& requests,
                                          SoundManager::Request::Kind kind) {
    std::vector<SoundManager::Request> found;
    for (const SoundManager::Request& r : requests)
        if (r.kind == kind) found.push_back(r);
    return found;
}

// Whether the menu music of a name has its sound loaded.
bool MusicLoaded(FrontEndWorld& world, const std::string& name) {
    const SoundManager& sound = world.Game().sound;
    const auto& streams = sound.Streams();
    for (size_t row = 0; row < streams.size(); ++row) {
        // Names are compared without regard to case, and the first match decides. The stream's row
        // is also its index into StreamSlots, which leads to the sound instance.
        if (strcasecmp(streams[row].stem.c_str(), name.c_str()) != 0) continue;
        const SoundInstance* instance = world.Game().app.sound.Instance(sound.StreamSlots()[row]);
        // A stream without an instance counts as not loaded, and its segment is not looked up.
        return instance && world.Game().app.sound.Segment(instance->segment)->Loaded();
    }
    return false;
}

// The sample install holds every picture the screen loads; a second Init gives the first's
// back, and Release leaves the device's live counts as they were before either.
TEST_F(MainMenuTest, InitFindsEveryPictureAndReleaseGivesThemBack) {
    RecordingDevice& device = W().Device();
    MainMenuScreen& menu = Main();
    // The booted menu already holds its pictures, so they are released first to get the counts to
    // measure against.
    menu.Release();
    const int textures = device.LiveTextures();
    const int buffers = device.LiveVertexBuffers();
    {
        DebugCapture capture;
        EXPECT_TRUE(menu.Init());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(capture.lines.empty()) << capture.lines.front();
        // If this loaded everything anew, the vertex buffer count below would be too high.
        EXPECT_TRUE(menu.Init());
        EXPECT_TRUE(capture.lines.empty());
    }
    for (TextureEntry* texture :
         {menu.titleTexture, menu.promptTexture, menu.cursorTextures[0], menu.cursorTextures[1],
          menu.cursorTextures[2], menu.titleBarText})
        EXPECT_NE(texture, nullptr);
    for (int p = 0; p < MainMenuScreen::kPlates; ++p)
        EXPECT_NE(menu.plates->plateTextures[static_cast<size_t>(p)], nullptr) << "plate " << p;
    EXPECT_EQ(menu.plates->GetPlateCount(), MainMenuScreen::kPlates);
    EXPECT_EQ(menu.dialogCursor, MainMenuScreen::kDoNotQuit);
    EXPECT_EQ(menu.idleToggle, 1);
    EXPECT_GT(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers + 3 + 2)
        << "three quads, the help bar's and the arrows'";
    menu.Release();
    // A second Release must change nothing: the counts have to end at the starting values, not
    // below them.
    menu.Release();
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers);
}

TEST_F(MainMenuTest, TheIntroHoldsAtThePromptWhichOnlyStartOrConfirmLeaves) {
    // The order matters. Start runs from the fresh boot, and confirm carries on in the same world
    // from the mode choice where the first round ended.
    for (MenuButton button : {MenuButton::kStart, MenuButton::kConfirm}) {
        SCOPED_TRACE(MenuButtonBit(button));
        FrontEndWorld& w = W();
        if (button == MenuButton::kConfirm) {
            // Back to the start prompt by way of a cancel at the mode choice.
            w.Press(MenuButton::kCancel);
            ASSERT_TRUE(w.RunUntil([&] { return Clock() == 5.0f; }));
        } else {
            ToMainMenu();
            w.TakeSoundRequests();
            // Two frames bring the clock to 2 and the two after the press bring it to 4, so the
            // press falls before the hold at 5.
            w.RunFrames(2);
            EXPECT_EQ(Clock(), 2.0f);
            w.Press(button);
            w.RunFrames(2);
            EXPECT_EQ(Clock(), 4.0f) << "a press before the prompt does nothing";
            const std::vector<int> effects = TakeEffects();
            EXPECT_TRUE(Has(effects, 100) && Has(effects, 108)) << "the effects at 4";
            ASSERT_TRUE(w.RunUntil([&] { return Clock() == 5.0f; }));
        }
        w.RunFrames(10);
        EXPECT_EQ(Clock(), 5.0f) << "the prompt holds";
        EXPECT_EQ(w.Menu().MainMenu()->NextMode(), 0);
        w.Press(button);
        w.Frame();
        EXPECT_EQ(Clock(), 7.0f) << "set to 6, then the frame's step";
        ASSERT_TRUE(RunToClock(120.0f));
        EXPECT_EQ(Frontend().menuMovies.currentEntry, 0) << "the plates' background movie";
        w.RunFrames(5);
        EXPECT_EQ(Clock(), 120.0f) << "the mode choice holds";
    }
}

// One confirmed plate with the cue it plays, the index in musicNames of the music its mode needs,
// and whether the running music is stopped on the way out.
struct PlateCase {
    int plate;
    int cue;
    int musicName;
    bool musicStops;
};

TEST_F(MainMenuTest, AConfirmedModePlateCallsItsModeAndHandsOverAt152) {
    // The cue is 101 plus the plate, so plate 5 gives 106. Its music is entry 0, the one the main
    // menu itself plays, which is why nothing is stopped for it.
    const PlateCase cases[] = {{0, 101, 1, true}, {5, 106, 0, false}, {3, 104, 10, true}};
    for (const PlateCase& c : cases) {
        SCOPED_TRACE("plate " + std::to_string(c.plate));
        Restart();
        ToModeChoice();
        MovePlates(MenuButton::kDown, c.plate);
        ASSERT_EQ(Main().plates->GetCurrent(), c.plate);
        W().TakeSoundRequests();
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(Clock(), 122.0f) << "set to 121, then the frame's step";
        EXPECT_TRUE(Has(TakeEffects(), Cue(c.cue)));
        const char* music = W().Menu().musicNames[static_cast<size_t>(c.musicName)].data();
        EXPECT_TRUE(MusicLoaded(W(), music)) << music << " is prepared";

        // From 122 the clock needs 30 frames to reach 152, well under the limit of 60. The main
        // menu is screen 0 and each mode's screen is its plate plus one.
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() != 0; }, 60));
        EXPECT_EQ(Clock(), 152.0f);
        EXPECT_EQ(W().Menu().GetScreen(), c.plate + 1);
        // TakeEffects above emptied the queue in the frame of the press, so these are the stops
        // asked for after it.
        const auto stops = OfKind(W().TakeSoundRequests(), Kind::kStopMusic);
        EXPECT_EQ(stops.size(), c.musicStops ? 1u : 0u) << "the music at 150";
    }
}

TEST_F(MainMenuTest, AConfirmWhileThePlatesScrollWaitsForThemToStop) {
    ToModeChoice();
    W().Press(MenuButton::kDown);
    W().Frame();
    ASSERT_NE(Main().plates->scrollClock, 0.0f);
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Frontend().pendingConfirm, 1);
    EXPECT_EQ(Clock(), 120.0f);
    // Once the plates stand the waiting confirm acts like a fresh press: the clock goes to 121 and
    // steps to 122, with plate 1 current and cue 102.
    ASSERT_TRUE(W().RunUntil([&] { return Clock() != 120.0f; }, 30));
    EXPECT_EQ(Clock(), 122.0f);
    EXPECT_EQ(Main().plates->GetCurrent(), 1);
    EXPECT_EQ(Frontend().pendingConfirm, 0);
    EXPECT_TRUE(Has(TakeEffects(), Cue(102)));

    // On the quit plate the waiting confirm is dropped and no dialog opens.
    Restart();
    // Taken after Restart, which destroys the old world; a reference from before it would dangle.
    FrontEndWorld& w = W();
    ToModeChoice();
    w.Press(MenuButton::kUp);
    w.Frame();
    w.Press(MenuButton::kConfirm);
    w.Frame();
    EXPECT_EQ(Frontend().pendingConfirm, 1);
    ASSERT_TRUE(w.RunUntil([&] { return Main().plates->scrollClock == 0.0f; }, 30));
    // One more frame after the plates stop gives the menu the chance to deal with the waiting
    // confirm.
    w.Frame();
    EXPECT_EQ(Main().plates->GetCurrent(), MainMenuScreen::kQuitPlate);
    EXPECT_EQ(Frontend().pendingConfirm, 0);
    EXPECT_EQ(Main().dialogClock, 0.0f);
    EXPECT_EQ(Clock(), 120.0f);
}

// A confirm waiting for the plates belongs to the visit of the menu it was pressed in.
TEST_F(MainMenuTest, AConfirmWaitingWhenTheMenuIsLeftChoosesNothingLater) {
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    // The functions call W() and Main() when they run, so they reach the world that Restart has
    // just made and not the one present when the table was built.
    const Case cases[] = {
        {"cancel",
         [this] {
             W().Press(MenuButton::kCancel);
             W().Frame();
             EXPECT_EQ(Clock(), 201.0f);
         }},
        {"reenter", [this] { Main().Reenter(); }},
        {"reset", [this] { Main().Reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Restart();
        ToModeChoice();
        W().Press(MenuButton::kDown);
        W().Frame();
        W().Press(MenuButton::kConfirm);
        W().Frame();
        ASSERT_EQ(Frontend().pendingConfirm, 1);
        c.leave();
        // Checked before any further frame, so leaving must itself drop the confirm.
        EXPECT_EQ(Frontend().pendingConfirm, 0);
        // Back at the mode choice by whatever way the script goes; nothing is chosen there
        // without a press.
        ASSERT_TRUE(W().RunUntil(
            [&] {
                // Ways that lead back through the intro stop at the prompt and need Start to go
                // on; Reenter runs to 120 without passing it.
                if (Clock() == 5.0f) W().Press(MenuButton::kStart);
                return Clock() == 120.0f;
            },
            2000));
        // Thirty frames is the limit within which the earlier test sees a waiting confirm taken,
        // so one still pending would move the clock here.
        for (int frame = 0; frame < 30; ++frame)
            W().Frame();
        EXPECT_EQ(Clock(), 120.0f);
        EXPECT_EQ(W().Menu().GetScreen(), 0);
    }
}

TEST_F(MainMenuTest, CancelAtTheModeChoiceGoesBackToThePrompt) {
    ToModeChoice();
    W().TakeSoundRequests();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Clock(), 201.0f);
    EXPECT_TRUE(Has(TakeEffects(), Cue(7)));
    ASSERT_TRUE(RunToClock(230.0f, 40));
    // The background movie is looked at one frame after the clock reaches 230.
    W().Frame();
    EXPECT_EQ(Frontend().menuMovies.currentEntry, 65);
    ASSERT_TRUE(RunToClock(0.0f, 40)) << "260 goes back to the start of the intro";
    ASSERT_TRUE(RunToClock(5.0f, 10));
}

TEST_F(MainMenuTest, TheEntryPointsStartTheirPartOfTheScript) {
    ToModeChoice();
    // Back from a mode screen: the music stops, the bar slides in, and at 360 the music again.
    W().TakeSoundRequests();
    // Reenter sets the clock and asks for the stop within the call, so both are checked without
    // running a frame.
    Main().Reenter();
    EXPECT_EQ(Clock(), 330.0f);
    EXPECT_EQ(OfKind(W().TakeSoundRequests(), Kind::kStopMusic).size(), 1u);
    // The clock runs 30 ticks from 330 to 360 and then jumps to 120, which fits the limit of 40.
    ASSERT_TRUE(RunToClock(120.0f, 40));
    const auto music = OfKind(W().TakeSoundRequests(), Kind::kMusic);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].name, W().Menu().musicNames[0].data());

    // After a quit match: a black frame, then the mode choice from 700, reached at 760.
    const int clears = W().Device().CountOf("Clear 0 3 4278190080 1 0");
    Main().ResumeAfterQuit();
    EXPECT_EQ(W().Device().CountOf("Clear 0 3 4278190080 1 0"), clears + 1);
    EXPECT_EQ(Clock(), 700.0f);
    float before = 0.0f;
    ASSERT_TRUE(W().RunUntil(
        [&] {
            if (Clock() == 120.0f) return true;
            // Keeps the last clock value seen before the jump. It is 759 because the frame that
            // reaches 760 already sets 120, so 760 itself never shows.
            before = Clock();
            return false;
        },
        100));
    EXPECT_EQ(before, 759.0f);

    // This entry joins the script at 30 and has 90 ticks to go to the mode choice, without a stop
    // at the prompt.
    Main().ReenterFromStart();
    EXPECT_EQ(Clock(), 30.0f);
    ASSERT_TRUE(RunToClock(120.0f, 100));
}

}  // namespace
}  // namespace bex::test
