#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace bex {

class PoolAllocator;

// Column type codes of a typed text table, as the column type word holds them.
namespace FchColumn {
constexpr uint32_t kString = 1;
constexpr uint32_t kChar1 = 2;
constexpr uint32_t kByte1 = 3;
constexpr uint32_t kByteX1 = 4;
constexpr uint32_t kShort1 = 5;
constexpr uint32_t kWord1 = 6;
constexpr uint32_t kWordX1 = 7;
constexpr uint32_t kLong1 = 8;
constexpr uint32_t kDword1 = 9;
constexpr uint32_t kDwordX1 = 10;
constexpr uint32_t kFloat1 = 11;
constexpr uint32_t kFloat2 = 12;
constexpr uint32_t kFloat3 = 13;
constexpr uint32_t kFloat4 = 14;
}  // namespace FchColumn

// Bytes a column of the type takes in a row; 0 for a code that is no type.
uint32_t FchColumnWidth(uint32_t type);
// The type code of a Format keyword ("STRING", "BYTE1", ...), 0 for any other word.
uint32_t FchColumnType(std::string_view keyword);

// A typed text table (".fda"): rows packed back to back, values little-endian at their
// width with no alignment. A STRING cell holds a 32-bit offset into the table's own string
// pool, so rows keep their file widths and can still be copied into records.
struct FchTable {
    static constexpr int kMaxColumns = 8;

    // Type of column k in bits 4k..4k+3; the first zero nibble ends the columns.
    uint32_t columnTypes = 0;
    uint16_t rowSize = 0;
    uint16_t rowCount = 0;
    // rowCount * rowSize bytes (never null for a loaded table).
    uint8_t* rows = nullptr;
    // NUL-terminated texts of the STRING cells.
    char* strings = nullptr;
    uint32_t stringBytes = 0;
    // The heap the blocks and this record came from.
    PoolAllocator* heap = nullptr;

    int ColumnCount() const;
    uint32_t ColumnType(int column) const { return (columnTypes >> (4 * column)) & 0xF; }
    // Byte offset of the column inside a row.
    uint32_t ColumnOffset(int column) const;
    const uint8_t* Row(uint32_t row) const { return rows + size_t{row} * rowSize; }
    // The text a STRING cell value refers to; "" for a value outside the pool.
    const char* Text(uint32_t cell) const;
    // The text of the STRING cell at the row and column; "" for a column of another type.
    const char* TextAt(uint32_t row, int column) const {
        return ColumnType(column) == FchColumn::kString ? Text(Value<uint32_t>(row, column)) : "";
    }
    // A value of the cell (element: which float of a FLOATn cell); T must fit the column.
    template <class T>
    T Value(uint32_t row, int column, int element = 0) const {
        T value{};
        std::memcpy(&value, Row(row) + ColumnOffset(column) + element * sizeof(T), sizeof(T));
        return value;
    }
};

// The reader over a table text in memory (a NUL ends the text early). Null when the text
// breaks the format; error then says what was wrong. progress is called between steps and
// every few rows.
FchTable* ParseFchTable(std::string_view text, PoolAllocator& heap,
                        const std::function<void()>& progress, std::string* error);

// Reads a table through FileOpen. Null when the file is missing (nothing is printed: callers
// report it in their own words) or breaks the format (a detail line names the file).
FchTable* LoadFchTable(const char* path);
// Frees the string pool, the rows and the record; nothing for null.
void FreeFchTable(FchTable* table);

}  // namespace bex
