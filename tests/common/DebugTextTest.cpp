#include <gtest/gtest.h>

#include <string>

#include "common/DebugText.h"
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

}  // namespace
}  // namespace bex::test
