#pragma once
#include <string>
#include <string_view>

namespace bex {

// One component of an archive path, as the directory stores names: a-z folded to upper
// case, double-byte characters kept whole.
struct PathComponent {
    std::string name;
    // A separator ("\" or "/") followed it: a folder (or the archive) rather than a file.
    bool folder = false;
};

// Reads the component at the cursor and moves the cursor past it and its separator. With
// keepDots false the component ends at its first dot and the rest up to the separator is
// skipped.
PathComponent NextPathComponent(std::string_view& cursor, bool keepDots);

// The path with the root folder in front removed (when it starts with it), then one
// leading separator; "\" and "/" count as the same character.
std::string_view StripRootFolder(std::string_view path, std::string_view root);

// The text after the last separator, cut at its last dot (at most 255 characters).
std::string GetFileStem(std::string_view path);

// Just past the next occurrence of the character; unchanged when there is none.
const char* SkipPast(const char* cursor, char c);
char* SkipPast(char* cursor, char c);

}  // namespace bex
