/*
 * Checks how table text is turned into packed rows plus a pool of strings, and how bad input is
 * refused. Most tests put texts into an archive, start an EngineGame on it and load by path with
 * LoadFchTable; the last hands text straight to ParseFchTable with a heap of its own. Loaded
 * tables are inspected through row bytes, offsets and texts, then given back with FreeFchTable.
 * Several tests compare heap use around a load, so memory left behind fails them too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FdaWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/FchTable.h"
#include "shell/memory/PoolAllocator.h"

namespace bex::test {
namespace {

// Both numbers are read as hex and compared: a case below drops the 0x from FileID and still
// loads, while a FileVer of 0x20011009 is refused.
const char kHeader[] = "FileID\n{\n0xF001FFFF\n}\nFileVer\n{\n0x20011008\n}\n";

// A table text: the header, a Format block of the given lines, a Data block of the given lines.
std::string Table(const std::string& format, const std::string& data,
                  const std::string& header = kHeader) {
    // The closing braces are joined on as they stand, so format and data must be empty or finish
    // with a line end.
    return header + "Format\n{\n" + format + "}\nData\n{\n" + data + "}\n";
}

struct Case {
    const char* what;
    std::string text;
    // False means the load must return null, leave the heap as it was and name the file in the
    // debug output; the later fields are then ignored.
    bool loads;
    // Four bits per column, the first column lowest: BYTE1 is 3 and FLOAT1 is B, so BYTE1 then
    // FLOAT1 gives 0xB3.
    uint32_t columnTypes = 0;
    // Sum of the cell sizes without padding: the case with every integer type adds 1+1+1+2+2+2+4+4
    // to get 17.
    uint16_t rowSize = 0;
    uint16_t rowCount = 0;
    // The bytes of the first row, compared when given.
    std::vector<uint8_t> firstRow = {};
    // The STRING cells of the first row in column order, compared when given.
    std::vector<std::string> firstTexts = {};
};

std::vector<uint8_t> Floats(std::initializer_list<float> values) {
    std::vector<uint8_t> bytes;
    for (float f : values) {
        uint8_t b[4];
        std::memcpy(b, &f, 4);
        bytes.insert(bytes.end(), b, b + 4);
    }
    return bytes;
}

TEST(LoadFchTable, ReadsTheTextFormat) {
    const std::string eight = "BYTE1\nBYTE1\nBYTE1\nBYTE1\nBYTE1\nBYTE1\nBYTE1\nBYTE1\n";
    std::vector<uint8_t> byteFloat = {1};
    for (uint8_t b : Floats({2.0f}))
        byteFloat.push_back(b);
    // The longest word a STRING may hold; one more w makes 256 characters and must be refused.
    const std::string longWord(255, 'w');

    // Eight columns fill all 32 bits of columnTypes, so that format needs no NULL, while three
    // columns without one are refused. Integers are cut to the width of their cell: 300 is 0x12C,
    // and a BYTE1 keeps 0x2C, which is 44. The X types read hex with or without 0x.
    const Case cases[] = {
        {"8 columns without NULL",
         Table(eight, "*****, 1, 2, 3, 4, 5, 6, 7, 8,\n"),
         true,
         0x33333333,
         8,
         1,
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"3 columns without NULL", Table("BYTE1\nBYTE1\nBYTE1\n", ""), false},
        {"BYTE1 and FLOAT1 pack unaligned", Table("BYTE1\nFLOAT1\nNULL\n", "*****, 1, 2,\n"), true,
         0xB3, 5, 1, byteFloat},
        {"DWORDX1 ff and 0xff",
         Table("DWORDX1\nDWORDX1\nNULL\n", "*****, ff, 0xff,\n"),
         true,
         0xAA,
         8,
         1,
         {0xFF, 0, 0, 0, 0xFF, 0, 0, 0}},
        {"BYTE1 300 keeps its low byte",
         Table("BYTE1\nNULL\n", "*****, 300,\n"),
         true,
         0x3,
         1,
         1,
         {44}},
        {"every integer type",
         Table("CHAR1\nBYTE1\nBYTEX1\nWORDX1\nSHORT1\nWORD1\nLONG1\nDWORD1\n",
               "*****, -2, 300, ab, 0x1234, -1, 0xabcd, -1, 16,\n"),
         true,
         0x98657432,
         17,
         1,
         // WORD1 reads decimal: "0xabcd" reads its leading 0 only.
         {0xFE, 0x2C, 0xAB, 0x34, 0x12, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x00,
          0x00, 0x00}},
        {"FLOAT2 to FLOAT4 take a value each",
         Table("FLOAT2\nFLOAT3\nFLOAT4\nNULL\n", "*****, 1, 2, 3, 4, 5, 6, 7, 8, 9,\n"), true,
         0xEDC, 36, 1, Floats({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"two STRINGs from abc,def,",
         Table("STRING\nSTRING\nNULL\n", "*****, abc,def,\n"),
         true,
         0x11,
         8,
         1,
         {},
         {"abc", "def"}},
        {"a STRING is the first word of its value",
         Table("STRING\nSTRING\nNULL\n", "*****, a b, \t,\n"),
         true,
         0x11,
         8,
         1,
         {},
         {"a", ""}},
        {"a STRING of 255 characters",
         Table("STRING\nNULL\n", "*****, " + longWord + ",\n"),
         true,
         0x1,
         4,
         1,
         {},
         {longWord}},
        {"a STRING over 255 characters", Table("STRING\nNULL\n", "*****, " + longWord + "w,\n"),
         false},
        {"non-numbers read as 0",
         Table("BYTE1\nFLOAT1\nNULL\n", "*****, x, y,\n"),
         true,
         0xB3,
         5,
         1,
         {0, 0, 0, 0, 0}},
        {"comment-only data block", Table("STRING\nWORD1\nNULL\n", "// one\n//  two\n"), true, 0x61,
         6, 0},
        {"a NULL-only format gives empty rows", Table("NULL\n", "*****,\n*****,\n"), true, 0, 0, 2},
        {"blank lines between rows",
         Table("BYTE1\nNULL\n", "\n*****, 7,\n   \n*****, 8,\n\n"),
         true,
         0x3,
         1,
         2,
         {7}},
        {"CR LF line ends",
         "FileID\r\n{\r\n0xF001FFFF\r\n}\r\nFileVer\r\n{\r\n0x20011008\r\n}\r\nFormat\r\n{\r\n"
         "STRING\r\nBYTE1\r\nNULL\r\n}\r\nData\r\n{\r\n*****, name, 5,\r\n}\r\n",
         true,
         0x31,
         5,
         1,
         {},
         {"name"}},
        {"a comment touching its marker", Table("BYTE1\nNULL\n", "//x\n"), false},
        {"a row marker touching its value", Table("BYTE1\nNULL\n", "*****,1,\n"), false},
        {"an unknown word at a line start", Table("BYTE1\nNULL\n", "#### 1,\n"), false},
        {"an unknown column keyword", Table("BYTE2\nNULL\n", ""), false},
        {"FileVer off by one digit",
         Table("BYTE1\nNULL\n", "", "FileID\n{\n0xF001FFFF\n}\nFileVer\n{\n0x20011009\n}\n"),
         false},
        {"FileID written without 0x",
         Table("BYTE1\nNULL\n", "*****, 3,\n", "FileID {F001FFFF}\nFileVer { 0x20011008 }\n"),
         true,
         0x3,
         1,
         1,
         {3}},
        {"FileID missing", Table("BYTE1\nNULL\n", "", "FileVer\n{\n0x20011008\n}\n"), false},
        {"no Data block", std::string(kHeader) + "Format\n{\nBYTE1\nNULL\n}\n", false},
        {"no closing brace",
         std::string(kHeader) + "Format\n{\nBYTE1\nNULL\n}\nData\n{\n*****, 1,\n", false},
        {"no line end after the last row",
         std::string(kHeader) + "Format\n{\nBYTE1\nNULL\n}\nData\n{\n*****, 1,", false},
        {"a row with fewer values than columns",
         Table("BYTE1\nBYTE1\nNULL\n", "*****, 1,\n*****, 2, 3,\n"), false},
        {"markers count only at a line start",
         std::string(kHeader) + "// the Data block holds Format { rows }\nLightData\n{\n}\n" +
             "Format\n{\nBYTE1\nNULL\n}\nData\n{\n*****, 9,\n}\n",
         true,
         0x3,
         1,
         1,
         {9}},
        {"indented markers",
         Table("  BYTE1\n\tNULL\n", "  *****, 4,\n  }\n"),
         true,
         0x3,
         1,
         1,
         {4}},
    };

    std::vector<datakit::ArchiveFile> files;
    for (size_t i = 0; i < std::size(cases); ++i)
        files.push_back({"QUIBFILES\\Case" + std::to_string(i) + ".fda", TextBytes(cases[i].text)});
    EngineGame game(files);
    ASSERT_TRUE(game.archiveReady);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string name = "Case" + std::to_string(i) + ".fda";
        // Taken after the game has started and just before the load, so the comparisons below
        // cover this one table.
        const uint32_t heapBefore = game.HeapUsed();
        DebugCapture debug;
        FchTable* table = LoadFchTable(game.Path("QuibFiles\\" + name).c_str());
        if (!c.loads) {
            EXPECT_EQ(table, nullptr);
            EXPECT_EQ(game.HeapUsed(), heapBefore);
            EXPECT_TRUE(debug.Mentions(name)) << "the refusal names the file";
            // Null when the case holds; if a text loads by mistake, this keeps the table from
            // staying allocated for the rest of the run.
            FreeFchTable(table);
            continue;
        }
        ASSERT_NE(table, nullptr) << (debug.lines.empty() ? "" : debug.lines[0]);
        EXPECT_EQ(table->columnTypes, c.columnTypes);
        EXPECT_EQ(table->rowSize, c.rowSize);
        EXPECT_EQ(table->rowCount, c.rowCount);
        // STRING cases leave firstRow empty because those cells hold pool offsets, not text, and
        // use firstTexts instead.
        if (!c.firstRow.empty()) {
            ASSERT_EQ(c.firstRow.size(), table->rowSize);
            EXPECT_EQ(std::vector<uint8_t>(table->Row(0), table->Row(0) + table->rowSize),
                      c.firstRow);
        }
        // k is also the column number, so the STRING columns of a case must come before its other
        // columns.
        for (size_t k = 0; k < c.firstTexts.size(); ++k)
            EXPECT_EQ(std::string(table->TextAt(0, static_cast<int>(k))), c.firstTexts[k]);
        FreeFchTable(table);
        EXPECT_EQ(game.HeapUsed(), heapBefore);
    }
}

TEST(LoadFchTable, RowsReadAsRecordsWithTextOffsets) {
    datakit::FdaTable source{
        {"STRING", "BYTE1", "STRING", "FLOAT1"},
        {{"j_arm_l", "3", "F_arm_l", "1.5"}, {"j_leg_r", "250", "F_leg", "-2"}}};
    EngineGame game({{"QUIBFILES\\Rec.fda", datakit::FdaBytes(source)}});
    FchTable* table = LoadFchTable(game.Path("QuibFiles\\Rec.fda").c_str());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowSize, 13);
    ASSERT_EQ(table->rowCount, 2);
    EXPECT_EQ(table->ColumnCount(), 4);
    // Column 3 follows a STRING, a BYTE1 and a STRING: 4 + 1 + 4 = 9.
    EXPECT_EQ(table->ColumnOffset(3), 9u);
#pragma pack(push, 1)
    // With natural alignment frame would move from offset 5 to 8 and the struct would grow to 16
    // bytes, out of step with the 13-byte row.
    struct Row {
        uint32_t bone;
        uint8_t value;
        uint32_t frame;
        float weight;
    };
#pragma pack(pop)
    static_assert(sizeof(Row) == 13);
    Row row;
    // Copied rather than read in place, because 13-byte rows give their 4-byte fields no
    // alignment.
    std::memcpy(&row, table->Row(1), sizeof row);
    EXPECT_STREQ(table->Text(row.bone), "j_leg_r");
    EXPECT_EQ(row.value, 250);
    EXPECT_STREQ(table->Text(row.frame), "F_leg");
    // EXPECT_EQ takes its arguments by reference, which a packed float can't bind to, so the value
    // goes into a local first.
    const float weight = row.weight;
    EXPECT_EQ(weight, -2.0f);
    EXPECT_STREQ(table->Text(0xFFFFFFFFu), "") << "a cell outside the pool reads empty";
    EXPECT_STREQ(table->TextAt(1, 1), "") << "a BYTE1 column is no text";
    FreeFchTable(table);
}

TEST(LoadFchTable, RowCountLimit) {
    // 65,535 rows fit the 16-bit count; one more is refused rather than wrapped.
    const auto rows = [](int n) {
        std::string data;
        for (int i = 0; i < n; ++i)
            data += "*****, 1,\n";
        return Table("BYTE1\nNULL\n", data);
    };
    // 65,536 cut to 16 bits is 0, so a wrapped count would look like an empty table.
    EngineGame game({{"QUIBFILES\\Full.fda", TextBytes(rows(65535))},
                     {"QUIBFILES\\Over.fda", TextBytes(rows(65536))}});
    FchTable* full = LoadFchTable(game.Path("QuibFiles\\Full.fda").c_str());
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->rowCount, 65535);
    FreeFchTable(full);

    const uint32_t heapBefore = game.HeapUsed();
    DebugCapture debug;
    EXPECT_EQ(LoadFchTable(game.Path("QuibFiles\\Over.fda").c_str()), nullptr);
    EXPECT_TRUE(debug.Mentions("65535"));
    EXPECT_EQ(game.HeapUsed(), heapBefore);
}

// A missing file gives null in silence, while a file that exists but is empty gives null and a
// message.
TEST(LoadFchTable, MissingEmptyAndOverlongPaths) {
    EngineGame game({datakit::ArchiveFile{"QUIBFILES\\Empty.fda", {}}});
    DebugCapture debug;
    EXPECT_EQ(LoadFchTable(game.Path("QuibFiles\\Nothing.fda").c_str()), nullptr);
    // Has to come before the empty file is loaded, since the capture goes on gathering lines.
    EXPECT_TRUE(debug.lines.empty()) << "a missing table is the caller's to report";
    EXPECT_EQ(LoadFchTable(game.Path("QuibFiles\\Empty.fda").c_str()), nullptr);
    EXPECT_TRUE(debug.Mentions("Empty.fda"));
    EXPECT_EQ(LoadFchTable(("QuibFiles\\" + std::string(300, 'x')).c_str()), nullptr);
    EXPECT_EQ(LoadFchTable(nullptr), nullptr);
    // Null must be accepted here, so that the result of a refused load can be freed without a
    // check.
    FreeFchTable(nullptr);
}

TEST(LoadFchTable, ReportsProgressButNotPerRow) {
    std::string data;
    for (int i = 0; i < 1000; ++i)
        data += "*****, 1,\n";
    EngineGame game({{"QUIBFILES\\Long.fda", TextBytes(Table("BYTE1\nNULL\n", data))}});
    int calls = 0;
    // The lambda captures nothing, so the counter reaches it through the user pointer.
    game.game->models.SetProgressCallback([](void* user) { ++*static_cast<int*>(user); }, &calls);
    FchTable* table = LoadFchTable(game.Path("QuibFiles\\Long.fda").c_str());
    ASSERT_NE(table, nullptr);
    // One call per row would give at least 1000; the range 5 to 99 leaves the exact pacing open.
    EXPECT_GE(calls, 5);
    EXPECT_LT(calls, 100);
    FreeFchTable(table);
}

TEST(ParseFchTable, WorksOnAHeapOfItsOwn) {
    // Must outlive its tables: each one remembers its heap, and FreeFchTable, given only the
    // table, returns the memory there.
    PoolAllocator heap;
    std::string error;
    // 513 is 0x0201, two different bytes, so a lost or swapped byte would change the value.
    FchTable* table = ParseFchTable(Table("WORD1\nNULL\n", "*****, 513,\n"), heap, {}, &error);
    ASSERT_NE(table, nullptr) << error;
    EXPECT_EQ(table->Value<uint16_t>(0, 0), 513);
    EXPECT_EQ(table->heap, &heap);
    FreeFchTable(table);
    EXPECT_EQ(heap.UsedBytes(), 0u);

    // With fewer than eight columns and no NULL, the type reader runs on into the closing brace
    // and reports that as a type.
    EXPECT_EQ(ParseFchTable(Table("WORD1\n", ""), heap, {}, &error), nullptr);
    EXPECT_NE(error.find("unknown type \"}\""), std::string::npos) << error;
}

}  // namespace
}  // namespace bex::test
