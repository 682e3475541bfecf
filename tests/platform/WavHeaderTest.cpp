#include <gtest/gtest.h>

#include <filesystem>

#include "DataWriter.h"
#include "platform/WavHeader.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "support/WavCases.h"

namespace bex::test {
namespace {

// A file over the cap is refused by its size: none of it is read, so the reader's memory stays
// where it was (a read up to the cap would take a quarter of a gigabyte first).
TEST(ReadWavFile, RefusesAFileOverTheCapUnread) {
    TempFolder folder;
    const std::vector<uint8_t>& playable = WavCases().front().bytes;
    const struct {
        const char* what;
        uintmax_t size;  // 0: the file as it is
        const char* report;
    } cases[] = {
        {"a playable file", 0, "read"},
        {"a file one byte over the cap", kMaxWavFileBytes + 1, "refused"},
        {"a sparse file of 3 GB", uintmax_t{3} << 30, "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        datakit::WriteFile(folder.Path(), "case.wav", playable);
        const std::filesystem::path path = folder.Path() / "case.wav";
        if (c.size) std::filesystem::resize_file(path, c.size);
        const ChildOutcome outcome = RunWatched(
            [&] {
                std::vector<uint8_t> bytes;
                if (ReadWavFile(path.string(), bytes)) return std::string("read");
                return std::string(bytes.empty() ? "refused" : "refused, bytes kept");
            },
            std::chrono::seconds(60), size_t{16} << 20);
        EXPECT_EQ(outcome.ending, ChildOutcome::Ending::kFinished) << Describe(outcome.ending);
        EXPECT_EQ(outcome.report, c.report);
    }
}

}  // namespace
}  // namespace bex::test
