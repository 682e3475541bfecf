#pragma once
#include <cstdint>
#include <string>

namespace bex {

class FileSystem;

// The integer value of a key in an INI text, read as the classic profile reader does:
// section and key names case-insensitive, a leading decimal number with optional sign, else 0.
int ReadProfileInt(const std::string& text, const std::string& section, const std::string& key);

// ORs the bits of the keys set in "vendiloqua.ini" of the install folder into the word.
void ReadDebugOptions(FileSystem& files, const std::string& installFolder, uint32_t& debugOptions);

}  // namespace bex
