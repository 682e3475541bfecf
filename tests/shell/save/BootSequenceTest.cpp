/*
 * Boots a headless game on a fake clock and checks what the player would see on the way to the
 * front end: the order of root states, the credit screens, the logo movies and the load of the
 * system save. The first tests run the whole boot and compare the list of states and messages with
 * fixed lists. The fixture tests stop the boot at a chosen point and then look at fades, draws,
 * textures or movies. Time passes through the headless platform's clock, so a loop that wants to
 * go faster moves that clock before it calls Step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "SampleInstall.h"
#include "shell/input/KeyNames.h"
#include "support/HeadlessGame.h"
#include "support/HostileFiles.h"

namespace bex {
namespace {

using test::HeadlessGame;

uint32_t U32(TextureOp op) {
    return static_cast<uint32_t>(op);
}

datakit::SampleOptions WithSystemSave() {
    datakit::SampleOptions options;
    datakit::SystemSaveDescription save;
    save.SetUnlockCount(50);
    // The default items 57 and 58 (header indexes 57 and 58 in the sample) used and unlocked
    // already, so that the boot finds nothing to add to the record.
    save.unlockBits[7] |= 0x06;
    // Item 57 is 7 * 8 + 1 and item 58 is 7 * 8 + 2, hence bits 1 and 2 (0x06) of byte 7. The
    // second half of the 64 bytes starts at byte 32 and holds the same items at the same places.
    save.unlockBits[32 + 7] |= 0x06;
    // Differs from the default 15, so a test can tell a loaded record from a fresh one.
    save.options[2] = 7;
    options.systemSave = save;
    return options;
}

// Runs the whole boot with the fake clock moved on between frames, so the credit screens go
// by in a few hundred frames. Returns the root states in the order they ran.
std::vector<int> BootToTheFrontEnd(HeadlessGame& headless, std::vector<int>* messages = nullptr) {
    GameContext& game = headless.Game();
    std::vector<int> states;
    // The limit of 3000 frames turns a boot that hangs in one state into a failed comparison
    // instead of an endless test.
    for (int frame = 0; frame < 3000 && game.root.state != RootState::kMenu; ++frame) {
        // Only repeats in a row are dropped, so a state the boot comes back to is listed again.
        // The state is read before the step, so one that is entered and left within a single Step
        // does not appear.
        if (states.empty() || states.back() != game.root.state) states.push_back(game.root.state);
        headless.Platform().clock.Advance(60'000'000);
        if (!headless.Step()) break;
        // Top gives null when no message is up. As with the states, a message that stays for many
        // frames is listed once.
        const MessageDef* top = game.systemMessages.Top();
        if (messages && top && (messages->empty() || messages->back() != top->number))
            messages->push_back(top->number);
    }
    // The loop never records kMenu, so a good boot gets its last entry here. After a failed Step
    // or 3000 frames this adds the state the boot stopped in, and the list no longer matches the
    // expected road.
    states.push_back(game.root.state);
    return states;
}

TEST(BootSequence, TheSampleBootsTheWholeRoadWithAndWithoutASystemSave) {
    const std::vector<int> road = {1, 2, 3, 0, 161, 160};
    {
        // Each block has its own game, so the first one is gone before the second starts and
        // nothing carries over.
        HeadlessGame headless;
        ASSERT_TRUE(headless.Start());
        std::vector<int> messages;
        EXPECT_EQ(BootToTheFrontEnd(headless, &messages), road);
        EXPECT_TRUE(messages.empty()) << "the space check shows nothing";
        EXPECT_EQ(headless.Platform().movies.opened, 3);
        EXPECT_EQ(headless.Game().settings.Image().options[2], 15);
    }
    {
        HeadlessGame headless(WithSystemSave());
        ASSERT_TRUE(headless.Start());
        std::vector<int> messages;
        EXPECT_EQ(BootToTheFrontEnd(headless, &messages), road);
        // Message 0 is up while the save is read and message 2 once it has been loaded.
        EXPECT_EQ(messages, (std::vector<int>{0, 2}));
        const SettingsRecord& settings = headless.Game().settings;
        EXPECT_EQ(settings.Image().options[2], 7);
        EXPECT_EQ(settings.Image().rankWord & RankBit::kAllCounted, RankBit::k50Unlocks);
        // Loading must not count as a change, or the next auto save would write the same record
        // back.
        EXPECT_FALSE(settings.Changed());
        EXPECT_EQ(headless.Game().saveFlow.state, SaveFlow::kIdle);
    }
}

// Every number is followed by a space, the last one too, so an empty list gives an empty text.
// That is why the report expected below reads "messages music 15" with nothing in between.
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (int value : values)
        text += std::to_string(value) + " ";
    return text;
}

TEST(BootSequence, WhatIsNoRegularFileNamedSystemBinBootsAsNoSave) {
    for (test::HostileFile kind : test::kHostileFiles) {
        SCOPED_TRACE(test::Describe(kind));
        HeadlessGame headless;
        const std::filesystem::path folder = headless.Install().Path() / "SaveData";
        std::filesystem::create_directories(folder);
        // The file is put in place before Start, which runs inside the watched function, so the
        // start of the game is under watch as well.
        test::PlaceHostileFile(folder / "System.bin", kind);
        // Run where a boot that waits on the pipe or reads the device without end is stopped.
        const test::ChildOutcome outcome = test::RunWatched([&] {
            if (!headless.Start()) return std::string("no start");
            std::vector<int> messages;
            const std::vector<int> road = BootToTheFrontEnd(headless, &messages);
            return "road " + Joined(road) + "messages " + Joined(messages) + "music " +
                   std::to_string(headless.Game().settings.Image().options[2]);
        });
        EXPECT_EQ(outcome.ending, test::ChildOutcome::Ending::kFinished)
            << test::Describe(outcome.ending);
        // The same road as without a save, no message, and option 2 at its default 15: such a file
        // is not even told as damaged.
        EXPECT_EQ(outcome.report, "road 1 2 3 0 161 160 messages music 15");
    }
}

// Starts a fresh game for each test. A failed start ends the test before its body runs, which
// matters because the device that Device() dereferences is expected to exist by then.
class BootSequenceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(headless.Start()); }
    GameContext& Game() { return headless.Game(); }
    BootSequence& Boot() { return Game().boot; }
    uint32_t NowMs() { return headless.Platform().clock.TickMs(); }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }
    // Steps at the natural pace until the boot sequence is in the state.
    bool StepUntilBootState(int32_t state, int limit = 5000) {
        // The state is tested before each step, so a boot that is already there returns without
        // running a frame. The root state is tested too, because the boot sequence's own state
        // counts only while the root is in kBootScreens.
        for (int i = 0; i < limit; ++i) {
            if (Game().root.state == RootState::kBootScreens && Boot().State() == state)
                return true;
            if (!headless.Step()) return false;
        }
        return false;
    }
    // Stops in front of the frame that plays the movies, so a caller can still queue input or
    // count from zero. An ASSERT in a helper leaves only the helper, so a caller that depends on
    // the state has to check it again.
    void FastForwardToTheMovies() {
        while (
            Game().root.state == RootState::kBoot ||
            (Game().root.state == RootState::kBootScreens && Boot().State() < BootState::kMovies)) {
            headless.Platform().clock.Advance(60'000'000);
            ASSERT_TRUE(headless.Step());
        }
    }

    HeadlessGame headless;
};

// Samples the overlay after every frame of each credit screen. The expected times add up as
// follows: the fade-in ends at about 2500 ms, the hold lasts 4000 ms, and a total of 11500 ms
// leaves about 5000 ms for the rest.
TEST_F(BootSequenceTest, EachCreditScreenFadesInHoldsAndFadesOutInAbout11AndAHalfSeconds) {
    headless.Step();  // state 1
    ASSERT_EQ(Game().root.state, RootState::kBootScreens);
    const size_t drawsBefore = Device().Draws().size();
    headless.Step();
    EXPECT_EQ(Device().Draws().size(), drawsBefore) << "nothing in the first frame of a state";

    for (int screen = 0; screen < BootSequence::kCreditScreens; ++screen) {
        const uint32_t start = NowMs();
        std::optional<uint32_t> fadeInEnd, holdEnd;
        // A screen starts black, so the first fade-in frame is compared with 255 and passes at
        // whatever alpha it has.
        int alphaAt1000 = -1, holdFrames = 0, previousAlpha = 255;
        bool fadeInFalls = true, fadeOutRises = true;
        while (Boot().State() == screen) {
            ASSERT_TRUE(headless.Step());
            const uint32_t since = NowMs() - start;
            const int alpha = Boot().OverlayAlpha();
            // While the screen waits the overlay must be fully black. These frames are kept out of
            // the phase checks and leave previousAlpha as it was.
            if (Boot().Waiting()) {
                EXPECT_EQ(alpha, 255);
                continue;
            }
            switch (Boot().FadePhase()) {
                case CreditPhase::kFadeIn:
                    // The step that ends the screen can already report the fade-in phase of what
                    // follows. Without this break its alpha would be held against the end of the
                    // fade-out.
                    if (fadeInEnd) break;  // the screen has ended
                    fadeInFalls &= alpha <= previousAlpha;
                    // The fade-in begins about 500 ms after the screen does, so 1500 ms on this
                    // clock is 1000 ms into the fade, where half of 255 is about 127.
                    if (alphaAt1000 < 0 && since >= 1500) alphaAt1000 = alpha;
                    break;
                case CreditPhase::kHold:
                    if (!fadeInEnd) fadeInEnd = since;
                    EXPECT_EQ(alpha, 0);
                    ++holdFrames;
                    break;
                default:
                    if (!holdEnd) holdEnd = since;
                    fadeOutRises &= alpha >= previousAlpha;
                    break;
            }
            previousAlpha = alpha;
        }
        const uint32_t lasted = NowMs() - start;
        EXPECT_GE(lasted, 11500u) << screen;
        EXPECT_LE(lasted, 11700u) << screen;
        ASSERT_TRUE(fadeInEnd && holdEnd) << screen;
        EXPECT_NEAR(static_cast<double>(*fadeInEnd), 2500.0, 100.0) << screen;
        EXPECT_NEAR(static_cast<double>(*holdEnd - *fadeInEnd), 4000.0, 100.0) << screen;
        // About 1000 ms into the fade-in, about half black.
        EXPECT_NEAR(alphaAt1000, 127, 10) << screen;
        EXPECT_TRUE(fadeInFalls) << screen;
        EXPECT_TRUE(fadeOutRises) << screen;
        EXPECT_EQ(previousAlpha, 255) << "the screen ends black";
        // The hold runs as frames: the window is pumped and drawn all along.
        EXPECT_GT(holdFrames, 50) << screen;
    }
    EXPECT_EQ(Boot().State(), BootState::kMovies);
}

TEST_F(BootSequenceTest, TheWindowClosesDuringTheHold) {
    ASSERT_TRUE(StepUntilBootState(0));
    while (Boot().FadePhase() != CreditPhase::kHold || Boot().Waiting())
        ASSERT_TRUE(headless.Step());
    headless.Platform().window.PostClose();
    int passes = 0;
    // At most two more steps may succeed after the close. The phase checked afterwards is still
    // the hold, so the boot stopped in the middle of it and did not wait for its end.
    while (headless.Step())
        ASSERT_LT(++passes, 3);
    EXPECT_EQ(Boot().FadePhase(), CreditPhase::kHold);
}

TEST_F(BootSequenceTest, ACreditScreenShowsItsPictureUnderTheOverlay) {
    ASSERT_TRUE(StepUntilBootState(1));
    // The state can be reached before the picture is there, so this waits for the texture as well
    // as for the end of the wait.
    while (Boot().Waiting() || !Boot().ScreenTexture())
        ASSERT_TRUE(headless.Step());
    EXPECT_NE(Game().textures.FindTexture("licensse_kof"), nullptr);
    ASSERT_NE(Boot().BackgroundTexture(), nullptr);
    headless.Step();
    const std::vector<RecordedDraw>& draws = Device().Draws();
    ASSERT_GE(draws.size(), 2u);
    // The picture, then the black overlay; both cover the second viewport.
    const BootQuad& overlay = Boot().OverlayQuad();
    EXPECT_EQ(overlay[0].colour & 0x00FFFFFFu, 0u);
    EXPECT_FLOAT_EQ(overlay[3].x, 640.0f);
    EXPECT_FLOAT_EQ(overlay[0].y, 480.0f);
    EXPECT_EQ(Boot().ScreenQuad()[0].colour, 0xFFFFFFFFu);
    // The stage states the screen changes are put back.
    RenderDevice& device = Device();
    // Both states get values set by hand here, so the checks after Draw can tell whether it put
    // back what it found.
    device.SetTextureStageState(0, TextureStageState::AlphaOp, U32(TextureOp::Disable));
    device.SetTextureStageState(0, TextureStageState::ColorOp, U32(TextureOp::AddSigned));
    const size_t before = Device().Draws().size();
    Boot().Draw();
    EXPECT_EQ(Device().Draws().size(), before + 2);
    EXPECT_EQ(device.GetTextureStageState(0, TextureStageState::AlphaOp), U32(TextureOp::Disable));
    EXPECT_EQ(device.GetTextureStageState(0, TextureStageState::ColorOp),
              U32(TextureOp::AddSigned));

    // Its texture goes when the screen ends.
    while (Boot().State() == 1) {
        headless.Platform().clock.Advance(60'000'000);
        ASSERT_TRUE(headless.Step());
    }
    EXPECT_EQ(Game().textures.FindTexture("licensse_kof"), nullptr);
}

TEST_F(BootSequenceTest, AButtonDuringTheFirstLogoMovieSkipsTheOtherTwo) {
    FastForwardToTheMovies();
    ASSERT_EQ(Boot().State(), BootState::kMovies);
    ASSERT_EQ(headless.Platform().movies.opened, 0);
    // The frame's own poll, then the first pass of the movie holds RETURN.
    headless.Platform().input.Queue({InputFrame{}, InputFrame{{Key::kReturn}, {}}, InputFrame{}});
    // This one Step runs the whole logo chain, so a count of 1 afterwards shows that the second
    // and third movies were never opened.
    ASSERT_TRUE(headless.Step());
    EXPECT_EQ(headless.Platform().movies.opened, 1);
    EXPECT_EQ(Game().movieLayer.SlotCount(), 0);
    EXPECT_GE(Boot().State(), BootState::kFindSave);
}

TEST_F(BootSequenceTest, WithoutMovieFilesTheLogoChainEndsAtOnce) {
    std::filesystem::remove_all(headless.Install().Path() / "Movie");
    FastForwardToTheMovies();
    const int presents = Game().graphics.presentCount;
    ASSERT_TRUE(headless.Step());
    EXPECT_EQ(headless.Platform().movies.opened, 0);
    // Three movies with two frames each make 6 presents, and the limit of 7 leaves one for the
    // step's own frame.
    EXPECT_GE(Boot().State(), BootState::kFindSave);
    // Each of the three plays one black frame and the closing one.
    EXPECT_LE(Game().graphics.presentCount - presents, 7);
}

// The boot's references and those of the movie layer are counted apart: Kill clears the boot's
// pointer, yet the texture can still be found while the other holder keeps it.
TEST_F(BootSequenceTest, KillReleasesTheTextures) {
    ASSERT_TRUE(StepUntilBootState(0));
    ASSERT_NE(Game().textures.FindTexture("KOF_logo"), nullptr);
    Boot().Kill();
    EXPECT_EQ(Boot().BackgroundTexture(), nullptr);
    // The movie layer keeps its own reference to the logo.
    EXPECT_NE(Game().textures.FindTexture("KOF_logo"), nullptr);
}

}  // namespace
}  // namespace bex
