/*
 * Starts a headless game on a sample install, first intact and then with one thing broken at a
 * time, and compares the boxes, exit code and platform calls that result. Each break is made after
 * the HeadlessGame is built and before Start runs. Most of these errors end the start; a sound
 * device that fails to open leaves its error queued and the game running.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/DebugText.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

const char kMessage8[] =
    "Could not initialize Application.\nThis game could not start.\nIt will shut down.";

TEST(StartUp, OpensTheSampleArchives) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.Game().app.archive.ArchiveCount(), 7);
    EXPECT_EQ(game.Game().app.archive.Archive(datakit::kTextureArchiveIndex).name, "TEXFILES");
    EXPECT_EQ(game.Game().errors.Count(), 0);
    EXPECT_TRUE(game.Platform().messages.ShownBoxes().empty());
}

TEST(StartUp, ShowsQueuedErrorsAndEnds) {
    struct Case {
        const char* what;
        std::function<void(HeadlessGame&)> breakIt;
        std::vector<std::string> boxes;  // "%s" stands for the install folder
    };
    const Case cases[] = {
        {"missing data file",
         [](HeadlessGame& g) { std::filesystem::remove(g.Install().Path() / "XPK" / "QO.XPK"); },
         {"File open failed. %sXPK/QO.XPK", kMessage8}},
        {"archives dated too early",
         [](HeadlessGame& g) {
             // Writes the whole set again with an early date. Although each archive now carries
             // it, the expected boxes name QUIB.XPK alone.
             datakit::WriteArchiveSet(g.Install().Path(), datakit::SampleArchives(),
                                      {2002, 9, 18, 12, 0, 0});
         },
         {"Illegal FileVersion. %sXPK/QUIB.XPK", kMessage8}},
        {"no movie folder",
         [](HeadlessGame& g) { std::filesystem::remove_all(g.Install().Path() / "Movie"); },
         {"The movie folder was not found: %sMovie/system/zaq_oyt.bik"}},
        {"window cannot be created",
         [](HeadlessGame& g) { g.Platform().window.failCreate = true; },
         {kMessage8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DebugSink previous = SetDebugSink([](const std::string&) {});
        HeadlessGame game;
        c.breakIt(game);
        // EXPECT lets the test go on after a failure here. An ASSERT would return at once and
        // leave the silent sink in place for later tests.
        EXPECT_FALSE(game.Start());
        SetDebugSink(previous);
        EXPECT_EQ(game.startResult.exitCode, kStartFailedStatus) << "a launcher sees the failure";
        const auto& shown = game.Platform().messages.ShownBoxes();
        // The loop below indexes both lists by the same i, so unequal sizes have to stop the test
        // here.
        ASSERT_EQ(shown.size(), c.boxes.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            std::string expected = c.boxes[i];
            // The install folder is known once the game exists, so the table carries %s in its
            // place. Nothing is added between the folder and XPK, so Folder() has to end in a
            // separator.
            if (const size_t at = expected.find("%s"); at != std::string::npos) {
                expected.replace(at, 2, game.Install().Folder());
            }
            EXPECT_EQ(shown[i].caption, "BEX Error");
            EXPECT_EQ(shown[i].text, expected);
        }
        EXPECT_FALSE(game.Platform().instanceLock.held);
        // IndexOf gives a negative number for a call that was not logged. The first three cases
        // must therefore fail before the window is tried, and the last one has to reach it.
        EXPECT_EQ(game.Platform().calls.IndexOf("Window::Create") >= 0,
                  std::string(c.what) == "window cannot be created");
    }
}

}  // namespace
}  // namespace bex::test

namespace bex {
namespace {

TEST(StartUpErrors, NoSoundDeviceQueuesItsErrorAndTheGameRunsSilent) {
    test::HeadlessGame headless;
    headless.Platform().sound.failOpen = true;
    ASSERT_TRUE(headless.Start());
    ASSERT_EQ(headless.Game().errors.Count(), 1);
    EXPECT_EQ(headless.Game().errors.At(0).number, StartError::kNoSound);
    EXPECT_TRUE(headless.Platform().messages.ShownBoxes().empty());
    EXPECT_EQ(headless.RunFrames(10), 10);
}

}  // namespace
}  // namespace bex
