/*
 * Follows a headless game from its start-up checks through the run loop to the shutdown. The start
 * tests change the install or the fake platform before Start, then look at the exit code, the
 * boxes and the windows created. The loop tests end a running game by closing the window or by
 * RequestQuit and watch the run state. The call log of the fake platform serves to prove the order
 * of the shutdown.
 */
#include <gtest/gtest.h>

#include "support/HeadlessGame.h"

namespace bex {
namespace {

using test::HeadlessGame;

TEST(StartUp, SecondInstanceExitsQuietlyWithoutAWindow) {
    HeadlessGame headless;
    headless.Platform().instanceLock.heldElsewhere = true;
    EXPECT_FALSE(headless.Start());
    // Exit code 0 sets this ending apart from a failed start: being the second instance is no
    // error, so no box appears either.
    EXPECT_EQ(headless.startResult.exitCode, 0);
    EXPECT_EQ(headless.Platform().window.WindowsCreated(), 0);
    EXPECT_TRUE(headless.Platform().messages.ShownBoxes().empty());
    EXPECT_EQ(headless.Platform().instanceLock.lastName, "KOF-BEX-PC");
}

TEST(StartUp, MissingMovieFolderNamesTheFileAndFails) {
    datakit::SampleOptions options;
    options.withoutMovieProbe = true;
    HeadlessGame headless(options);
    EXPECT_FALSE(headless.Start());
    EXPECT_NE(headless.startResult.exitCode, 0);
    const auto& boxes = headless.Platform().messages.ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "BEX Error");
    EXPECT_NE(boxes[0].text.find("zaq_oyt.bik"), std::string::npos);
    EXPECT_FALSE(headless.Platform().instanceLock.held);
    EXPECT_EQ(headless.Platform().window.WindowsCreated(), 0);
}

TEST(StartUp, MovieProbeIsFoundWhateverItsCase) {
    HeadlessGame headless;
    // Changes the folder's case after the install has been written, so a lookup that compares
    // names exactly would miss it on a case-sensitive file system.
    std::filesystem::rename(headless.Install().Path() / "Movie" / "system",
                            headless.Install().Path() / "Movie" / "SYSTEM");
    // Called directly, without Start, so nothing but the movie search is tried.
    EXPECT_TRUE(FindMovieFolder(headless.Game()));
    EXPECT_FALSE(headless.Game().app.movieDrive.fromDrive);
}

// One state of the machine's memory, in bytes, and the question it should lead to.
struct MemoryCase {
    const char* name;
    uint64_t totalPageFile;
    uint64_t freePageFile;
    uint64_t freePhysical;
    const char* question;  // nullptr: no question
};

TEST(StartUp, FreeMemoryCheckAsksOnlyWhenShort) {
    constexpr uint64_t MiB = 1ull << 20;
    // The rows hold two limits: 80 MiB of free page file, and 100 MiB of free page file and
    // physical memory together. 80 + 20 passes, 80 + 19 asks, and 79 asks however much physical
    // memory is free. The huge machine adds up to exactly 8 GiB, which would be 0 in 32 bits. A
    // total page file of 0 gets a question of its own, even with 4 GiB of physical memory free.
    const MemoryCase cases[] = {
        {"plenty", 8192 * MiB, 4096 * MiB, 4096 * MiB, nullptr},
        {"exact limits", 200 * MiB, 80 * MiB, 20 * MiB, nullptr},
        {"page file short", 200 * MiB, 79 * MiB, 4096 * MiB, kMemoryQuestion},
        {"sum short", 200 * MiB, 80 * MiB, 19 * MiB, kMemoryQuestion},
        // Counts past 4 GiB must not wrap into a false shortage.
        {"huge machine", 64ull << 30, (4ull << 30) - MiB, (4ull << 30) + MiB, nullptr},
        {"no page file", 0, 0, 4096 * MiB, kVirtualMemoryQuestion},
    };
    for (const MemoryCase& c : cases) {
        // Both answers are tried, as the result has to follow the answer when a question is shown.
        // Where none is shown, the queued answer must have no effect and the start goes on.
        for (bool answer : {true, false}) {
            HeadlessGame headless;
            MemoryStatus& status = headless.Platform().memory.status;
            status.totalPageFile = c.totalPageFile;
            status.availablePageFile = c.freePageFile;
            status.availablePhysical = c.freePhysical;
            headless.Platform().messages.QueueAnswer(answer);
            const bool goOn = CheckFreeMemory(headless.Game());
            const auto& boxes = headless.Platform().messages.ShownBoxes();
            if (c.question) {
                ASSERT_EQ(boxes.size(), 1u) << c.name;
                EXPECT_EQ(boxes[0].text, c.question) << c.name;
                EXPECT_EQ(boxes[0].caption, "KOV BEX") << c.name;
                EXPECT_EQ(goOn, answer) << c.name;
            } else {
                EXPECT_TRUE(boxes.empty()) << c.name;
                EXPECT_TRUE(goOn) << c.name;
            }
        }
    }
}

TEST(StartUp, DecliningTheMemoryQuestionEndsWithoutAWindow) {
    HeadlessGame headless;
    // No free page file is below the limit, so a question is sure to come and the queued false
    // declines it. Declining is the player's choice, hence exit code 0.
    headless.Platform().memory.status.availablePageFile = 0;
    headless.Platform().messages.QueueAnswer(false);
    EXPECT_FALSE(headless.Start());
    EXPECT_EQ(headless.startResult.exitCode, 0);
    EXPECT_EQ(headless.Platform().window.WindowsCreated(), 0);
    EXPECT_FALSE(headless.Platform().instanceLock.held);
}

TEST(StartUp, WindowModeKeyAsksForAWindowedStart) {
    for (int value : {0, 1}) {
        datakit::SampleOptions options;
        options.debugSettings = {{"WINDOWMODE", value}};
        HeadlessGame headless(options);
        ASSERT_TRUE(headless.Start());
        // The value 0 is written to the settings too, so a key that is present but off must not
        // give a window.
        EXPECT_EQ(headless.Platform().window.LastDesc().windowed, value != 0);
        EXPECT_EQ(headless.Platform().window.LastDesc().title, "KOV BEX");
        EXPECT_EQ(headless.Platform().window.LastDesc().width, 640);
        EXPECT_EQ(headless.Platform().window.LastDesc().height, 480);
    }
}

TEST(RunLoop, ClosingTheWindowEndsAfterTheFrameAndShutsDownInOrder) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    headless.RunFrames(3);
    NullPlatform& platform = headless.Platform();
    GameContext& game = headless.Game();
    // Something has to be playing when the window closes. Without it the silence seen at the kill
    // step would prove nothing.
    game.sound.PlaySe(51, 0, false);
    headless.RunFrames(1);
    ASSERT_GT(game.app.sound.PlayingCount(), 0);

    // What the kill list sees: every sound already stopped, the device still there.
    bool killed = false, silentAtKill = false, deviceAtKill = false;
    int killMark = -1;
    // Puts a probe in the place of one step's work, so that step's own release does not run. If no
    // step has this name, killed stays false and the test fails.
    for (auto& step : game.root.killList) {
        if (step.name != "GameMenu::Release") continue;
        step.run = [&] {
            killed = true;
            silentAtKill = game.app.sound.PlayingCount() == 0;
            deviceAtKill = game.app.Device() != nullptr;
            // The number of calls logged so far is the index the next call will get, which lets
            // the searches below skip what came before the kill step.
            killMark = static_cast<int>(platform.calls.Calls().size());
        };
    }
    headless.Close();

    EXPECT_TRUE(killed);
    EXPECT_TRUE(silentAtKill);
    EXPECT_TRUE(deviceAtKill);
    EXPECT_FALSE(platform.sound.IsOpen());
    EXPECT_FALSE(platform.input.IsOpen());
    EXPECT_EQ(game.app.GetRunState(), RunState::Destroyed);
    const auto& calls = platform.calls.Calls();
    // Gives the index of the first call with this name at or after from, or -1. A from of -1 is
    // raised to 0, so a missed call fails the comparisons below and does not become an index out
    // of range.
    auto after = [&](const std::string& name, int from) {
        for (size_t i = static_cast<size_t>(std::max(from, 0)); i < calls.size(); ++i) {
            if (calls[i] == name) return static_cast<int>(i);
        }
        return -1;
    };
    const int graphicsClosed = after("Graphics::Close", killMark);
    const int destroyed = after("Window::Destroy", graphicsClosed);
    const int unlocked = after("InstanceLock::Release", destroyed);
    // Equality is allowed here because killMark is the index of the next call, which may be
    // Graphics::Close itself. The two checks after it compare different calls, so they have to be
    // strict.
    EXPECT_GE(graphicsClosed, killMark);
    EXPECT_GT(destroyed, graphicsClosed);
    EXPECT_GT(unlocked, destroyed);
}

TEST(RunLoop, RequestQuitEndsTheLoopLikeTheCloseMessage) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    EXPECT_TRUE(headless.Step());
    headless.Game().app.RequestQuit();
    // The request takes effect in the next Step, which returns false and leaves the state at
    // LoopEnded.
    EXPECT_FALSE(headless.Step());
    EXPECT_EQ(headless.Game().app.GetRunState(), RunState::LoopEnded);
    EXPECT_FALSE(headless.Game().app.Ready());
}

TEST(RunLoop, CloseWhileQuittingIsSwallowed) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    AppShell& app = headless.Game().app;
    app.WindowProc(WindowEvent{WindowEventType::Close});
    EXPECT_EQ(app.GetRunState(), RunState::QuitRequested);
    // The second Close must neither move the state on nor destroy the window, since the shutdown
    // that follows the loop still has to run in its order.
    app.WindowProc(WindowEvent{WindowEventType::Close});
    EXPECT_EQ(app.GetRunState(), RunState::QuitRequested);
    EXPECT_TRUE(headless.Platform().window.HasWindow());
}

}  // namespace
}  // namespace bex
