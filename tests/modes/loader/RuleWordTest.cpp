/*
 * Checks two conversions: rule bytes into the packed rule word, and a raw byte buffer into the
 * run-in condition tables. The rule cases are rows of input with the word expected, so a new rule
 * case needs just a row. The table test writes single bytes at computed offsets and reads them
 * back through Entry, then feeds a buffer one byte too short.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/lists/RunInConditionTable.h"
#include "modes/loader/RuleWord.h"

namespace bex::test {
namespace {

TEST(RuleWordTest, RuleBytesSetTheirBits) {
    const struct {
        // Byte 1 picks one of 0x40, 0x04, 0x08, 0x10 and 0x20, or no bit for 5. Byte 2 picks
        // 0x200, 0x80 or 0x100, or no bit for 3.
        RuleValues rules;
        bool tag, royal;
        uint32_t before, expected;
    } cases[] = {
        // Hardcore with count-out 1: falls anywhere, no count-out, never the item DQ.
        {{1, 0, 1, 0, 0, 0, 1, 0}, false, false, 0, 0x2 | 0x40 | 0x200},
        {{0, 0, 0, 0, 0, 0, 0, 0}, false, false, 0, 0x1 | 0x40 | 0x200},
        {{0, 0, 1, 0, 0, 0, 0, 0}, false, false, 0, 0x1 | 0x40 | 0x80},
        {{0, 0, 2, 0, 0, 0, 0, 0}, false, false, 0, 0x1 | 0x40 | 0x100},
        {{0, 1, 3, 0, 0, 0, 0, 0}, false, false, 0, 0x1 | 0x04},
        {{0, 2, 0, 0, 0, 0, 0, 0}, false, false, 0, 0x1 | 0x08 | 0x200},
        {{0, 3, 0, 0, 0, 0, 0, 0}, false, false, 0, 0x1 | 0x10 | 0x200},
        {{0, 4, 0, 0, 0, 0, 0, 0}, false, false, 0, 0x1 | 0x20 | 0x200},
        {{0, 5, 0, 1, 1, 1, 1, 1}, false, false, 0, 0x1 | 0x200 | 0x800 | 0x1000 | 0x2000 | 0x4000},
        {{0, 0, 0, 0, 0, 0, 0, 0}, false, true, 0, 0x1 | 0x40 | 0x200 | 0x20000},
        {{0, 0, 0, 0, 0, 0, 0, 0}, true, false, 0, 0x1 | 0x40 | 0x200 | 0x10000},
        // Every named bit is rewritten; an unnamed one (run-ins, 0x8000) keeps its value.
        {{0, 0, 0, 0, 0, 0, 0, 0},
         false,
         false,
         0xFFFFFFFFu,
         (0xFFFFFFFFu & ~0x37FFFu) | 0x1 | 0x40 | 0x200 | 0x8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.expected);
        EXPECT_EQ(ComposeRuleWord(c.before, c.rules, c.tag, c.royal), c.expected);
    }
}

TEST(RunInConditionTableTest, ShortInputGivesAZeroTableAndLongInputReadsItsFirst780Bytes) {
    std::vector<uint8_t> bytes(RunInConditionTable::kFileBytes + 5, 0);
    bytes[4] = 7;                    // table 0, entry 1
    bytes[260 + 8] = 0xFF;           // table 1, entry 2
    // Each table is 65 little-endian words, 260 bytes. Here 520 + 256 + 3 = 779 is the last byte
    // that is read and the top byte of its word, hence 0x80000000 below.
    bytes[520 + 4 * 64 + 3] = 0x80;  // table 2, entry 64
    RunInConditionTable table;
    ASSERT_TRUE(ParseRunInConditionTable(bytes, table));
    EXPECT_EQ(table.Entry(1), (std::array<uint32_t, 3>{7, 0, 0}));
    EXPECT_EQ(table.Entry(2), (std::array<uint32_t, 3>{0, 0xFF, 0}));
    EXPECT_EQ(table.Entry(64), (std::array<uint32_t, 3>{0, 0, 0x80000000u}));
    EXPECT_EQ(table.Entry(65), (std::array<uint32_t, 3>{})) << "no entry past the table";

    bytes.resize(RunInConditionTable::kFileBytes - 1);
    // The table still holds the values parsed above, so a failed parse has to clear it as well as
    // return false.
    EXPECT_FALSE(ParseRunInConditionTable(bytes, table));
    EXPECT_EQ(table.words, RunInConditionTable{}.words) << "not only the first word";
}

}  // namespace
}  // namespace bex::test
