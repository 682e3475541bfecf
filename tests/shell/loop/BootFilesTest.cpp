/*
 * Boots the whole game without a display from an install with one bad file, and checks whether the
 * start ends or goes on. The bad file is put in place before Start, the tests of packed files then
 * step frames up to a limit, and the outcome is read from the message boxes, the captured debug
 * lines and the game's state. A broken ring table or archive must stop the start and be named; a
 * broken sound table must not.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/DebugCapture.h"
#include "support/HeadlessGame.h"
#include "support/HostileFiles.h"
#include "support/SampleArchivesWith.h"

namespace bex::test {
namespace {

const char kMessage8[] =
    "Could not initialize Application.\nThis game could not start.\nIt will shut down.";

const char kDataFileMessage[] = "Could not initialize DataFile.\nPlease re-install 'KOV BEX'.";

// Bounds the stepping, so that a boot which kept retrying fails the test instead of hanging it.
constexpr int kFrameLimit = 300;

// A boot file the game cannot play without does not leave the boot retrying every frame: the
// start fails with the error boxes of a failed start, the first naming the file.
TEST(BootFiles, AFileTheGameCannotPlayWithoutEndsTheStartNamingIt) {
    const std::string ringSide = "QUIBFILES\\Fda\\RingData\\RingSide.fda";
    // With no bytes the file is left out of the archives; otherwise the bytes given replace its
    // contents.
    const struct {
        const char* what;
        std::optional<std::vector<uint8_t>> bytes;
    } cases[] = {{"ring table missing", std::nullopt},
                 {"ring table garbled", std::vector<uint8_t>(40, 0xA5)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame game(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
        datakit::WriteArchiveSet(game.Install().Path(), SampleArchivesWith(ringSide, c.bytes));
        DebugCapture debug;
        // Start itself succeeds, because the ring table is loaded only by a later boot step. The
        // failure shows while stepping.
        ASSERT_TRUE(game.Start());
        int frames = 0;
        // Step returns false once the run is over, so reaching the limit means that the game was
        // still going.
        while (frames < kFrameLimit && game.Step())
            ++frames;
        EXPECT_LT(frames, kFrameLimit) << "the run ends";
        EXPECT_TRUE(game.Game().app.StartFailed()) << "the exit status says so";
        EXPECT_FALSE(game.Game().root.initC.Done());
        const auto& boxes = game.Platform().messages.ShownBoxes();
        // An assert, since the lines below index both boxes.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].caption, "BEX Error");
        EXPECT_NE(boxes[0].text.find("Could not initialize DataFile"), std::string::npos);
        EXPECT_NE(boxes[0].text.find("RingSide.fda"), std::string::npos) << boxes[0].text;
        // The box names the first file the failing step could not load, as its line says.
        const std::string prefix = "GameInit_C: Ring::Load: ";
        std::string failure;
        // Only the first matching line counts. With the prefix cut off, what remains must be the
        // text after the data file message in the box.
        for (const std::string& line : debug.lines) {
            if (line.starts_with(prefix) && line.find("Load Failed") != std::string::npos) {
                failure = line.substr(prefix.size());
                break;
            }
        }
        EXPECT_FALSE(failure.empty());
        // The brackets make a std::string first; two plain character arrays could not be added.
        EXPECT_EQ(boxes[0].text, kDataFileMessage + ("\n" + failure));
        EXPECT_EQ(boxes[1].text, kMessage8);
    }
}

// Without its sound tables the game plays silent, with one line naming the file.
TEST(BootFiles, WithoutItsSoundTableTheGameGoesOnSilent) {
    const std::string seInfo = "PELLWICKFILES\\se_info.bin";
    const struct {
        const char* what;
        std::optional<std::vector<uint8_t>> bytes;
    } cases[] = {{"sound table missing", std::nullopt},
                 {"sound table garbled", std::vector<uint8_t>(40, 0xA5)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame game(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
        datakit::WriteArchiveSet(game.Install().Path(), SampleArchivesWith(seInfo, c.bytes));
        DebugCapture debug;
        ASSERT_TRUE(game.Start());
        int frames = 0;
        // Done is tested before Step, so stepping stops as soon as the boot step completes. A run
        // that ended early also leaves the loop and then fails the check below.
        while (frames < kFrameLimit && !game.Game().root.initC.Done() && game.Step())
            ++frames;
        EXPECT_TRUE(game.Game().root.initC.Done());
        EXPECT_FALSE(game.Game().app.StartFailed());
        EXPECT_TRUE(game.Game().sound.Effects().empty());
        // Playing an effect with no table loaded must be harmless. It comes before the count, so a
        // second line naming the file here would make the count 2.
        game.Game().sound.PlaySe(60, 0, false);
        int named = 0;
        for (const std::string& line : debug.lines)
            named += line.find("se_info.bin") != std::string::npos ? 1 : 0;
        EXPECT_EQ(named, 1);
        EXPECT_TRUE(debug.Mentions("goes on without it"));
        EXPECT_TRUE(game.Platform().messages.ShownBoxes().empty());
    }
}

// An archive file that is no regular file (a pipe no one writes, a link to an endless device)
// ends the start at once, naming it, instead of blocking or reading for ever.
TEST(BootFiles, AnArchiveFileThatIsNoRegularFileEndsTheStartNamingIt) {
    const struct {
        const char* file;
        HostileFile kind;
    } cases[] = {{"XPK/QO.XPK", HostileFile::kPipe},
                 {"XPKT/QO_F.bin", HostileFile::kPipe},
                 {"XPKT/QO_F.bin", HostileFile::kEndlessLink},
                 {"XPKT/QO_D.bin", HostileFile::kEndlessLink}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " is " + Describe(c.kind));
        HeadlessGame game;
        const std::filesystem::path path = game.Install().Path() / c.file;
        // Makes sure that the path names a file the install really has, so the bad one takes the
        // place of something the start needs.
        ASSERT_TRUE(std::filesystem::exists(path));
        std::filesystem::remove(path);
        PlaceHostileFile(path, c.kind);
        // A blocked or endless read would never return to the test, so the start runs as a watched
        // child with 20 seconds to finish. Its result comes back as text, and the checks are made
        // on that.
        const ChildOutcome outcome = RunWatched(
            [&] {
                DebugCapture debug;
                std::string report = game.Start() ? "started" : "refused";
                for (const auto& box : game.Platform().messages.ShownBoxes()) {
                    // Only the last part of the path is looked for, such as QO.XPK for XPK/QO.XPK.
                    if (box.text.find(std::filesystem::path(c.file).filename().string()) !=
                        std::string::npos)
                        report += ", named";
                }
                return report;
            },
            std::chrono::seconds(20));
        EXPECT_EQ(outcome.ending, ChildOutcome::Ending::kFinished) << Describe(outcome.ending);
        // The exact text also means that just one box names the file, since a second would add
        // another "named".
        EXPECT_EQ(outcome.report, "refused, named");
    }
}

}  // namespace
}  // namespace bex::test
