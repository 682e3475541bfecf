// The typed text table reader over a table text in memory.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FdaWriter.h"
#include "FuzzSeeds.h"
#include "engine/models/FchTable.h"
#include "shell/memory/PoolAllocator.h"

// Parses the input as a typed table on a pool heap, then reads every cell of an accepted table
// through its column layout. The heap's used byte count is taken first and must be back to that
// value after a refusal or after the table is freed. The seeds write several column layouts and
// damage the text of each.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<datakit::FdaTable> tables = {
        {{"STRING", "STRING", "STRING", "STRING", "STRING"},
         {{"2BONE", "arm_l", "j_u_arm_l", "j_f_arm_l", "HAND_L"},
          {"1BONE", "neck", "j_neck", "x", "e_neck"}},
         "kind, bone, upper, middle, effector"},
        {{"BYTE1", "FLOAT1", "DWORDX1", "WORD1", "FLOAT3"},
         {{"1", "2.5", "0xff", "65535", "1", "2", "3"},
          {"300", "-1e3", "ff", "-1", "0", "0", "0"}}},
        {{"CHAR1", "BYTE1", "BYTEX1", "SHORT1", "WORD1", "WORDX1", "LONG1", "DWORD1"},
         {{"-1", "2", "a", "-4", "5", "6f", "-7", "8"}}},
        {{"FLOAT4", "FLOAT2"}, {}, "nothing yet"},
        {{}, {{}, {}}},
    };
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto& table : tables) {
        std::vector<uint8_t> bytes = datakit::FdaBytes(table);
        seeds.push_back(bytes);
        // Damaged variants: cut short, a row losing its values, a marker touching its value.
        seeds.emplace_back(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
        std::string text(bytes.begin(), bytes.end());
        const size_t row = text.find("*****,");
        // A table without rows, such as the fourth, has no marker and so gets no row damage.
        if (row != std::string::npos) {
            std::string shortRow = text;
            // The marker and its comma are six characters, so this drops everything from there up
            // to the carriage return and keeps the line end.
            shortRow.erase(row + 6, shortRow.find('\r', row) - row - 6);
            seeds.emplace_back(shortRow.begin(), shortRow.end());
            std::string touching = text;
            // Removes just the one character after the marker's comma, so the first value follows
            // it directly.
            touching.erase(row + 6, 1);
            seeds.emplace_back(touching.begin(), touching.end());
        }
    }
    // Written by hand to differ from the writer's layout: bare line feeds, no space before a
    // brace, a comment among the data and a trailing comma.
    const std::string loose =
        "FileID {F001FFFF}\nFileVer{0x20011008}\nFormat {\n  STRING x\nNULL\n}\nData {\n"
        "// c\n  *****, a,b,\n}";
    seeds.emplace_back(loose.begin(), loose.end());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One heap for every input: each must give back all it took.
    static bex::PoolAllocator heap;
    const uint32_t before = heap.UsedBytes();
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bex::FchTable* table = bex::ParseFchTable(text, heap, {}, &error);
    if (!table) {
        // A parse that fails halfway must return what it had already allocated, besides giving a
        // reason.
        if (error.empty() || heap.UsedBytes() != before) std::abort();
        return 0;
    }
    const int columns = table->ColumnCount();
    // The offset one past the last column is where the row ends, so it must equal the row size.
    if (table->ColumnOffset(columns) != table->rowSize) std::abort();
    size_t checksum = 0;
    for (uint32_t r = 0; r < table->rowCount; ++r) {
        for (int k = 0; k < columns; ++k) {
            if (table->ColumnType(k) == bex::FchColumn::kString) {
                const uint32_t cell = table->Value<uint32_t>(r, k);
                // A string cell holds an offset into the table's shared text, not the text itself,
                // so it must lie below stringBytes.
                if (cell >= table->stringBytes) std::abort();
                checksum += std::strlen(table->Text(cell));
            } else {
                // One byte from the start of each other cell is enough to touch its place in the
                // row.
                checksum += table->Row(r)[table->ColumnOffset(k)];
            }
        }
    }
    if (table->stringBytes > 0 && table->strings[table->stringBytes - 1] != '\0') std::abort();
    bex::FreeFchTable(table);
    if (heap.UsedBytes() != before) std::abort();
    // Gives the checksum a use, so the reads that built it are not dead code.
    return checksum == 0xFFFFFFFF ? 1 : 0;
}
