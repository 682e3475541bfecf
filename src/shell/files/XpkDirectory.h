#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bex {

namespace XpkRecord {
constexpr uint16_t kEnd = 0;
constexpr uint16_t kFile = 1;
constexpr uint16_t kFolder = 2;
constexpr uint32_t kHeaderSize = 8;
}  // namespace XpkRecord

// Walks the listing at the given offset of a directory image for a record of the type and
// name; returns its value (a file's entry number, a folder's listing offset). With
// anyExtension, a file record matches the name followed by a dot and three characters.
// A listing that runs past the end of the image matches nothing, and fault tells why.
std::optional<uint32_t> FindListingRecord(const std::vector<uint8_t>& directory, uint32_t listing,
                                          std::string_view name, uint16_t type, bool anyExtension,
                                          std::string& fault);

}  // namespace bex
