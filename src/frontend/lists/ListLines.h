#pragma once
#include <array>
#include <string>

namespace bex {

struct XpkFile;

// One line of a text list, without its line end, as FileGets reads it with room for maxChars
// characters. A longer line keeps its first maxChars characters and the rest of it is skipped
// with one debug line naming the file (and the row, when given), so that the next call reads the
// next line. False at the end of the file; a last line without a line end, short or long, is
// not read, with one debug line naming the file.
bool ReadListLine(XpkFile* file, int maxChars, std::string& line, const char* fileName,
                  int row = -1);

// A text into a fixed slot, cut to N - 1 characters and NUL-filled.
template <size_t N>
void CopyToSlot(std::array<char, N>& slot, const std::string& text) {
    slot.fill('\0');
    text.copy(slot.data(), N - 1);
}

}  // namespace bex
