#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "common/ThreadDebugSink.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// A name or text from a damaged file is written escaped, so the log stays printable lines.
TEST(DebugLine, WritesEveryByteThatIsNotPrintableEscaped) {
    const struct {
        const char* what;
        std::string bytes;
        std::string line;
    } cases[] = {
        {"a plain game path", "Sound\\SE\\a.wav", "Sound\\SE\\a.wav"},
        {"control bytes", "a\nb\tc\x1B", "a\\x0Ab\\x09c\\x1B"},
        {"high bytes", "\xFF\x80\x7F", "\\xFF\\x80\\x7F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DebugCapture lines;
        DebugLine("file %s: %.*s", "x.dat", static_cast<int>(c.bytes.size()), c.bytes.data());
        ASSERT_EQ(lines.lines.size(), 1u);
        EXPECT_EQ(lines.lines[0], "file x.dat: " + c.line);
        EXPECT_TRUE(IsPrintable(lines.lines[0]));
    }
}

// A file that did not load is a line like any other, and while a load's failure is caught the
// first one is also handed over as that load's error, whatever other lines come before it.
TEST(LoadFailed, WritesItsLineAndHandsTheFirstToTheCatch) {
    DebugCapture lines;
    std::string first;
    std::string* previous = CatchThreadLoadFailure(&first);
    DebugLine("reading a.bin");
    LoadFailed("Load Failed  %s", "a.bin");
    LoadFailed("Load Failed  %s", "b\x01.bin");
    EXPECT_EQ(CatchThreadLoadFailure(previous), &first);
    LoadFailed("Load Failed  c.bin");
    EXPECT_EQ(first, "Load Failed  a.bin");
    EXPECT_EQ(lines.lines,
              (std::vector<std::string>{"reading a.bin", "Load Failed  a.bin",
                                        "Load Failed  b\\x01.bin", "Load Failed  c.bin"}));
}

}  // namespace
}  // namespace bex::test
