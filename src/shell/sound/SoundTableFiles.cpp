/*
 * Turns the raw bytes of the effect and music tables into records. Both parsers take the same
 * path: CheckHeader settles size, magic, version and row count, then each row is read at its fixed
 * offset and ReadStem checks its name. Rows are gathered in a local vector and moved to the caller
 * only once the whole table has passed, so a failure leaves the output empty.
 */
#include "shell/sound/SoundTableFiles.h"

#include <cstring>

#include "common/LittleEndian.h"
#include "shell/sound/BgmLoopTable.h"
#include "shell/sound/SeParamTable.h"

namespace bex {

namespace {

int32_t ReadI32(const uint8_t* p) {
    return static_cast<int32_t>(LoadLe32(p));
}

// The stem must end inside its field.
bool ReadStem(const uint8_t* field, std::string& stem) {
    // The search stops at the field's end, so a stem holds at most 19 characters; bytes after the
    // first zero are ignored.
    const void* end = std::memchr(field, 0, kSoundStemField);
    if (!end) return false;
    stem.assign(reinterpret_cast<const char*>(field),
                static_cast<size_t>(static_cast<const uint8_t*>(end) - field));
    return true;
}

// Checks the header and that every row is present; returns the row count or -1.
int32_t CheckHeader(std::span<const uint8_t> bytes, uint32_t magic, int32_t minRows,
                    int32_t maxRows, size_t rowSize, std::string& error) {
    if (bytes.size() < kSoundTableHeaderSize) {
        error = "the header is cut short";
        return -1;
    }
    if (LoadLe32(bytes.data()) != magic) {
        error = "wrong magic";
        return -1;
    }
    if (LoadLe32(bytes.data() + 4) != kSoundTableVersion) {
        error = "wrong version";
        return -1;
    }
    const int32_t count = ReadI32(bytes.data() + 8);
    // The count is signed, so a huge stored value reads as negative and fails here, before it is
    // cast to size_t.
    if (count < minRows || count > maxRows) {
        error = "row count " + std::to_string(count) + " outside " + std::to_string(minRows) +
                ".." + std::to_string(maxRows);
        return -1;
    }
    // Dividing the bytes that remain avoids an overflowing product. 127 effect rows need 16 + 127
    // * 136 = 17288 bytes; extra bytes at the end are accepted.
    if ((bytes.size() - kSoundTableHeaderSize) / rowSize < static_cast<size_t>(count)) {
        error = "the rows are cut short";
        return -1;
    }
    return count;
}

}  // namespace

float BgmRecord::Volume() const {
    // Offset 0 gives 999 * 0.001001001, about 1.0, and offset -50 gives 499 * 0.001001001, about
    // 0.4995.
    return static_cast<float>(10LL * volumeOffset + 999) * 0.001001001f;
}

bool ParseSeInfo(std::span<const uint8_t> bytes, std::vector<SeRecord>& out, std::string& error) {
    out.clear();
    const int32_t count =
        CheckHeader(bytes, kSeInfoMagic, kSeInfoMinRows, kSeParamRows, kSeRecordSize, error);
    if (count < 0) return false;
    std::vector<SeRecord> rows(static_cast<size_t>(count));
    for (int32_t r = 0; r < count; ++r) {
        const uint8_t* row = bytes.data() + kSoundTableHeaderSize + kSeRecordSize * r;
        rows[r].id = ReadI32(row);
        rows[r].chainedId = ReadI32(row + 4);
        if (!ReadStem(row + 8, rows[r].stem)) {
            error = "the stem of row " + std::to_string(r) + " has no end";
            return false;
        }
    }
    out = std::move(rows);
    return true;
}

bool ParseBgmVol(std::span<const uint8_t> bytes, std::vector<BgmRecord>& out, std::string& error) {
    out.clear();
    const int32_t count = CheckHeader(bytes, kBgmVolMagic, 1, kBgmLoopRows, kBgmRecordSize, error);
    if (count < 0) return false;
    std::vector<BgmRecord> rows(static_cast<size_t>(count));
    for (int32_t r = 0; r < count; ++r) {
        const uint8_t* row = bytes.data() + kSoundTableHeaderSize + kBgmRecordSize * r;
        if (!ReadStem(row, rows[r].stem)) {
            error = "the stem of row " + std::to_string(r) + " has no end";
            return false;
        }
        // The offset follows directly after the 20-byte stem field and completes the 24-byte row.
        rows[r].volumeOffset = ReadI32(row + 20);
    }
    out = std::move(rows);
    return true;
}

}  // namespace bex
