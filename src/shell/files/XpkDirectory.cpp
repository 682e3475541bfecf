/*
 * Finds a name in one listing of a directory image. A listing is a run of records, each with a
 * 2-byte type, 2-byte name length, 4-byte value, the name and one further byte, ended by type 0.
 * Every read is preceded by a bounds check, and a folder's value serves as the listing for the
 * next lookup.
 */
#include "shell/files/XpkDirectory.h"

#include <cstring>

namespace bex {

namespace {
uint16_t U16At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// No bounds check here. The casts keep a high byte of 0x80 or more from overflowing a signed int.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

bool NameMatches(const uint8_t* stored, size_t length, std::string_view name, bool anyExtension) {
    if (!anyExtension) {
        return length == name.size() && std::memcmp(stored, name.data(), length) == 0;
    }
    // "TOWN" matches "TOWN.MAP": 8 is 4 + 4 and the dot sits at index 4.
    return length == name.size() + 4 && std::memcmp(stored, name.data(), name.size()) == 0 &&
           stored[name.size()] == '.';
}
}  // namespace

std::optional<uint32_t> FindListingRecord(const std::vector<uint8_t>& directory, uint32_t listing,
                                          std::string_view name, uint16_t type, bool anyExtension,
                                          std::string& fault) {
    const size_t size = directory.size();
    size_t at = listing;
    while (true) {
        // Testing at > size first keeps the subtraction from wrapping.
        if (at > size || size - at < 2) {
            fault = "the listing at " + std::to_string(listing) + " runs past the end of the file";
            return std::nullopt;
        }
        const uint16_t recordType = U16At(directory, at);
        // An end record needs only its two type bytes.
        if (recordType == XpkRecord::kEnd) return std::nullopt;
        if (size - at < XpkRecord::kHeaderSize) {
            fault = "the listing at " + std::to_string(listing) + " runs past the end of the file";
            return std::nullopt;
        }
        const size_t length = U16At(directory, at + 2);
        const uint32_t value = U32At(directory, at + 4);
        if (size - at - XpkRecord::kHeaderSize < length + 1) {
            fault = "a name in the listing at " + std::to_string(listing) +
                    " runs past the end of the file";
            return std::nullopt;
        }
        const uint8_t* stored = directory.data() + at + XpkRecord::kHeaderSize;
        if (recordType == type &&
            NameMatches(stored, length, name, anyExtension && type == XpkRecord::kFile)) {
            return value;
        }
        // An 8-character name advances by 8 + 8 + 1 = 17 bytes.
        at += XpkRecord::kHeaderSize + length + 1;
    }
}

}  // namespace bex
