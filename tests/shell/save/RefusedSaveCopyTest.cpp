/*
 * Feeds KeepRefusedSave two unusable edit saves and checks what is left on disk. A file of nearly
 * the right size ends up both under its own name and with ".refused" added, while a huge one is
 * found under the new name only. The call runs inside RunWatched, so an attempt to read 8 GiB ends
 * as a failed outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/SaveTestSupport.h"
#include "shell/save/RefusedSaveCopy.h"
#include "shell/save/StorageDevices.h"
#include "support/HostileFiles.h"

namespace bex::test {
namespace {

namespace fs = std::filesystem;

// A refused save is kept beside the new one; one too large to be a save is moved aside whole,
// never read into memory.
TEST(RefusedSaveCopy, ADamagedSaveIsCopiedAndAHugeFileMovedAsideUnread) {
    struct Case {
        const char* what;
        uintmax_t size;
        bool movedAside;
    };
    const Case cases[] = {
        {"a save one byte short", 7695, false},
        {"a file of 8 GiB", uintmax_t{8} << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGame game;
        const fs::path kept = game.EditSave().string() + ".refused";
        if (c.movedAside) {
            WriteBytes(game.EditSave(), {});
            // Growing an empty file sets its length without writing data, so the 8 GiB need hardly
            // any disk space where the file system supports sparse files.
            fs::resize_file(game.EditSave(), c.size);
        } else {
            WriteBytes(game.EditSave(), std::vector<uint8_t>(c.size, 0x5A));
        }
        const ChildOutcome outcome = RunWatched([&] {
            // The capture lives inside the watched function, where the lines are written, and the
            // finding travels out in the report text.
            DebugCapture lines;
            std::string report = KeepRefusedSave(kEditSave) ? "kept" : "not kept";
            if (lines.Mentions("moved aside")) report += ", moved aside";
            return report;
        });
        ASSERT_EQ(outcome.ending, ChildOutcome::Ending::kFinished) << Describe(outcome.ending);
        EXPECT_EQ(outcome.report, c.movedAside ? "kept, moved aside" : "kept");
        ASSERT_TRUE(fs::exists(kept));
        EXPECT_EQ(fs::file_size(kept), c.size);
        EXPECT_EQ(fs::exists(game.EditSave()), !c.movedAside);
    }
}

}  // namespace
}  // namespace bex::test
