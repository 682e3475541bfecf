// The typed text table grammar: header numbers, the Format block and the Data rows.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/models/FchTable.h"
#include "shell/memory/PoolAllocator.h"

namespace bex {

namespace {

constexpr uint32_t kFileId = 0xF001FFFFu;
constexpr uint32_t kFileVersion = 0x20011008u;
constexpr size_t kMaxWord = 255;
// The table record keeps its row count in 16 bits, so this is the largest count it can hold.
constexpr uint32_t kMaxRows = 0xFFFF;
constexpr uint32_t kRowsPerProgress = 64;
constexpr size_t kNotFound = std::string_view::npos;

// Leaves out the line feed, so scans built on it stay within the current line; IsSpace is for
// scans that may cross lines.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool IsSpace(char c) {
    return IsBlank(c) || c == '\n';
}

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Thrown from any depth of the reader and turned into the caller's error text by ParseFchTable.
struct Failure {
    std::string reason;
};

// Parses one text into plain vectors: the Format block yields the column types, and these drive
// the packing of each Data row. The public members hold the result and are complete only when Read
// returns without throwing. The text and the progress function are not copied, so both must
// outlive the reader.
class FchReader {
public:
    FchReader(std::string_view text, const std::function<void()>& progress)
        : text_(text), progress_(progress) {}

    void Read() {
        // Each marker is searched from the start of the text, so the blocks may stand there in any
        // order. The calls may not be swapped freely: ReadData decodes by the columnTypes that
        // ReadFormat fills in.
        CheckHeaderNumber("FileID", kFileId);
        Progress();
        CheckHeaderNumber("FileVer", kFileVersion);
        Progress();
        ReadFormat();
        ReadData();
    }

    uint32_t columnTypes = 0;
    uint32_t rowSize = 0;
    uint32_t rowCount = 0;
    std::vector<uint8_t> rows;
    std::vector<char> strings;

private:
    void Progress() {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (progress_) progress_();
    }

    // Markers count only as the first word of a line, so the same word inside a comment or
    // a value cannot stand in for them.
    size_t FindMarker(std::string_view marker) const {
        size_t line = 0;
        while (line < text_.size()) {
            size_t p = line;
            while (p < text_.size() && IsBlank(text_[p]))
                ++p;
            // p can equal the text size here; compare then sees an empty rest and simply does not
            // match.
            if (text_.compare(p, marker.size(), marker) == 0) {
                const size_t end = p + marker.size();
                // The marker must be a whole word: "FileVer" does not match a line that starts
                // with "FileVersion", because 's' is a name character. The result is the position
                // just after the marker.
                if (end >= text_.size() || !IsNameChar(text_[end])) return end;
            }
            const size_t lf = text_.find('\n', p);
            if (lf == kNotFound) break;
            line = lf + 1;
        }
        return kNotFound;
    }

    // The line after the "{" that follows the marker.
    size_t BlockStart(std::string_view marker) const {
        const size_t at = FindMarker(marker);
        if (at == kNotFound) throw Failure{"no \"" + std::string(marker) + "\" block"};
        // The search is not bound to the marker's line, so the brace may stand on a later one.
        const size_t brace = text_.find('{', at);
        if (brace == kNotFound) throw Failure{"no \"{\" after \"" + std::string(marker) + "\""};
        // Whatever follows the brace on its own line is dropped; the first entry has to start on
        // the next line.
        const size_t lf = text_.find('\n', brace);
        if (lf == kNotFound) throw Failure{"nothing after \"" + std::string(marker) + " {\""};
        return lf + 1;
    }

    // Reads the hexadecimal number after the marker's brace, with or without a 0x prefix, and
    // throws unless it equals the expected one. Text after the last digit is not looked at.
    void CheckHeaderNumber(std::string_view marker, uint32_t expected) const {
        const size_t at = FindMarker(marker);
        if (at == kNotFound) throw Failure{"no \"" + std::string(marker) + "\""};
        size_t p = text_.find('{', at);
        if (p == kNotFound) throw Failure{"no \"{\" after \"" + std::string(marker) + "\""};
        ++p;
        while (p < text_.size() && IsSpace(text_[p]))
            ++p;
        if (text_.compare(p, 2, "0x") == 0 || text_.compare(p, 2, "0X") == 0) p += 2;
        uint64_t value = 0;
        size_t digits = 0;
        for (; p < text_.size(); ++p, ++digits) {
            const char c = text_[p];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) break;
            // Growth stops once the value passes 32 bits, so a long digit run cannot wrap round to
            // the expected number. With nine digits, F001FFFF0 stays at 0xF001FFFF0 and fails the
            // comparison; leading zeros do no harm.
            if (value <= 0xFFFFFFFFu) value = value * 16 + static_cast<uint64_t>(digit);
        }
        if (digits == 0 || value != expected) {
            char wanted[16];
            std::snprintf(wanted, sizeof wanted, "0x%08X", expected);
            throw Failure{"\"" + std::string(marker) + "\" is not " + wanted};
        }
    }

    // The next whitespace-delimited word from the cursor (line ends are skipped too), or an
    // empty view at the end of the text.
    std::string_view NextWord(size_t& cursor) const {
        while (cursor < text_.size() && IsSpace(text_[cursor]))
            ++cursor;
        const size_t start = cursor;
        while (cursor < text_.size() && !IsSpace(text_[cursor]))
            ++cursor;
        return text_.substr(start, cursor - start);
    }

    // Takes the first word of each line as a column type until "NULL" or until eight columns are
    // read; after eight, no "NULL" is needed.
    void ReadFormat() {
        size_t cursor = BlockStart("Format");
        Progress();
        for (int k = 0; k < FchTable::kMaxColumns; ++k) {
            const std::string_view word = NextWord(cursor);
            if (word.empty()) throw Failure{"the Format block ends early"};
            if (word.size() > kMaxWord) throw Failure{"a Format word is over 255 characters"};
            if (word == "NULL") break;
            // The whole word must match, so a keyword with a comma attached counts as unknown.
            const uint32_t type = FchColumnType(word);
            if (type == 0) {
                throw Failure{"column " + std::to_string(k + 1) + " has the unknown type \"" +
                              std::string(word) + "\""};
            }
            // Column k goes into nibble k. STRING then FLOAT3 gives 0x1 | 0xD << 4 = 0xD1 and a
            // row size of 4 + 12 = 16.
            columnTypes |= type << (4 * k);
            rowSize += FchColumnWidth(type);
            // The rest of the line is ignored. If the text ends here, the next NextWord returns an
            // empty view and the block is reported as ending early.
            const size_t lf = text_.find('\n', cursor);
            cursor = lf == kNotFound ? text_.size() : lf + 1;
            Progress();
        }
    }

    size_t NextLine(size_t cursor, const std::string& what) const {
        const size_t lf = text_.find('\n', cursor);
        if (lf == kNotFound) throw Failure{"no line end after " + what};
        return lf + 1;
    }

    // The first word of each line decides what it is: a comment, a row, or the closing brace. Any
    // other word fails the whole table.
    void ReadData() {
        size_t cursor = BlockStart("Data");
        Progress();
        for (;;) {
            const std::string_view word = NextWord(cursor);
            if (word.empty()) throw Failure{"the Data block has no closing \"}\""};
            if (word[0] == '}') break;
            // The slashes must stand as a word of their own; "//text" is refused as an unknown
            // line start.
            if (word == "//") {
                cursor = NextLine(cursor, "a comment");
            } else if (word == "*****,") {
                // Tested before the row is read, so the count never passes the limit.
                if (rowCount == kMaxRows) throw Failure{"more than 65535 rows"};
                // The count goes up only after the row is read, because the messages raised inside
                // ReadRow name the current row as rowCount + 1.
                ReadRow(cursor);
                ++rowCount;
                // Anything after the last column's comma is skipped.
                cursor = NextLine(cursor, "row " + std::to_string(rowCount));
                if (rowCount % kRowsPerProgress == 0) Progress();
            } else {
                throw Failure{"a Data line starts with \"" + std::string(word.substr(0, 40)) +
                              "\""};
            }
        }
        Progress();
    }

    // The text of one value: from the cursor to the next comma, which must come before the
    // line ends. The cursor moves past that comma.
    std::string_view NextField(size_t& cursor) const {
        size_t p = cursor;
        while (p < text_.size() && text_[p] != ',' && text_[p] != '\n')
            ++p;
        // Every value needs its own comma, the last one in the row included. Two commas in a row
        // are accepted and give an empty field, which becomes 0 or an empty text.
        if (p >= text_.size() || text_[p] != ',') {
            throw Failure{"row " + std::to_string(rowCount + 1) + " has fewer values than columns"};
        }
        std::string_view field = text_.substr(cursor, p - cursor);
        cursor = p + 1;
        // Leading blanks must go, or AddString would find an empty word. Trailing blanks may stay,
        // since AddString and the number readers stop at them.
        while (!field.empty() && IsBlank(field.front()))
            field.remove_prefix(1);
        return field;
    }

    // A bounded, terminated copy for the C number readers (non-numbers read as 0).
    std::string NumberText(std::string_view field) const {
        if (field.size() > kMaxWord) {
            throw Failure{"a value in row " + std::to_string(rowCount + 1) +
                          " is over 255 characters"};
        }
        return std::string(field);
    }

    // Appends the low width bytes, lowest first, whatever the host's byte order. Higher bytes are
    // dropped without an error: 300 in a BYTE1 column is 0x12C and is stored as 0x2C.
    void Store(uint64_t value, uint32_t width) {
        for (uint32_t i = 0; i < width; ++i)
            rows.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    // Consumes one field per column, except that a FLOATn column consumes n. Each column appends
    // exactly its width, so a row adds rowSize bytes and FchTable::Row can find it by
    // multiplication.
    void ReadRow(size_t& cursor) {
        for (int k = 0; k < FchTable::kMaxColumns; ++k) {
            const uint32_t type = (columnTypes >> (4 * k)) & 0xF;
            if (type == 0) break;
            const uint32_t width = FchColumnWidth(type);
            switch (type) {
                case FchColumn::kString:
                    Store(AddString(NextField(cursor)), 4);
                    break;
                case FchColumn::kByteX1:
                case FchColumn::kWordX1:
                case FchColumn::kDwordX1:
                    Store(std::strtoull(NumberText(NextField(cursor)).c_str(), nullptr, 16), width);
                    break;
                case FchColumn::kFloat1:
                case FchColumn::kFloat2:
                case FchColumn::kFloat3:
                case FchColumn::kFloat4:
                    // Four bytes per float: FLOAT3 is 12 wide and reads three fields.
                    for (uint32_t n = 0; n < width / 4; ++n) {
                        const float f = std::strtof(NumberText(NextField(cursor)).c_str(), nullptr);
                        uint32_t bits = 0;
                        // Copies the bit pattern, where a cast would convert the number: 1.0
                        // becomes 0x3F800000 and is stored as 00 00 80 3F.
                        std::memcpy(&bits, &f, 4);
                        Store(bits, 4);
                    }
                    break;
                default:
                    // Signed and unsigned decimal types share this path, as 64 bits hold the range
                    // of both. -1 in a SHORT1 column keeps its low two bytes, FF FF.
                    Store(static_cast<uint64_t>(
                              std::strtoll(NumberText(NextField(cursor)).c_str(), nullptr, 10)),
                          width);
                    break;
            }
        }
    }

    // A STRING value is the first blank-delimited word of its field.
    uint32_t AddString(std::string_view field) {
        size_t end = 0;
        while (end < field.size() && !IsBlank(field[end]))
            ++end;
        if (end > kMaxWord) {
            throw Failure{"a text in row " + std::to_string(rowCount + 1) +
                          " is over 255 characters"};
        }
        // The offset is taken before the text is appended. After "abc" at offset 0 the next text
        // starts at 4, past the terminator. Equal texts are stored again, and an empty field still
        // adds its terminator.
        const auto offset = static_cast<uint32_t>(strings.size());
        strings.insert(strings.end(), field.begin(), field.begin() + static_cast<long>(end));
        strings.push_back('\0');
        return offset;
    }

    std::string_view text_;
    const std::function<void()>& progress_;
};

}  // namespace

// Parses into the reader's vectors first and asks the heap for blocks only once the sizes are
// known, so a malformed text leaves nothing there to release.
FchTable* ParseFchTable(std::string_view text, PoolAllocator& heap,
                        const std::function<void()>& progress, std::string* error) {
    const size_t nul = text.find('\0');
    if (nul != kNotFound) text = text.substr(0, nul);
    FchReader reader(text, progress);
    try {
        reader.Read();
    } catch (const Failure& failure) {
        if (error) *error = failure.reason;
        return nullptr;
    }

    void* record = heap.Alloc(sizeof(FchTable));
    const size_t rowBytes = reader.rows.size();
    // At least one byte is requested, so a table without rows or texts still gets a real block and
    // null can only mean a failed allocation.
    auto* rows = static_cast<uint8_t*>(heap.Alloc(rowBytes > 0 ? rowBytes : 1));
    const size_t stringBytes = reader.strings.size();
    auto* strings = static_cast<char*>(heap.Alloc(stringBytes > 0 ? stringBytes : 1));
    if (!record || !rows || !strings) {
        heap.Free(record);
        heap.Free(rows);
        heap.Free(strings);
        if (error) *error = "out of memory";
        return nullptr;
    }
    if (rowBytes > 0) std::memcpy(rows, reader.rows.data(), rowBytes);
    if (stringBytes > 0) std::memcpy(strings, reader.strings.data(), stringBytes);
    // The record is built inside a heap block, so it must be released through FreeFchTable and not
    // with delete.
    auto* table = new (record) FchTable;
    table->columnTypes = reader.columnTypes;
    // Both fit 16 bits: a row is at most 8 columns of 16 bytes, 128, and ReadData caps the rows.
    table->rowSize = static_cast<uint16_t>(reader.rowSize);
    table->rowCount = static_cast<uint16_t>(reader.rowCount);
    table->rows = rows;
    table->strings = strings;
    table->stringBytes = static_cast<uint32_t>(stringBytes);
    table->heap = &heap;
    return table;
}

}  // namespace bex
