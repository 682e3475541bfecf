/*
 * Cuts paths into the capitalised components that archive lookups compare, with helpers for root
 * folders, file stems and character searches.
 */
#include "shell/files/XpkPath.h"

#include <cstring>

#include "common/MultiByte.h"

namespace bex {

namespace {
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}
}  // namespace

// "Maps\town.map" gives folder "MAPS" and leaves "town.map" in the cursor; the next call gives
// "TOWN.MAP", or "TOWN" without keepDots.
PathComponent NextPathComponent(std::string_view& cursor, bool keepDots) {
    PathComponent out;
    size_t i = 0;
    bool cut = false;
    while (i < cursor.size() && !IsSeparator(cursor[i])) {
        const auto c = static_cast<uint8_t>(cursor[i]);
        // Pairs are copied whole because a second byte can have the value of a backslash or a
        // small letter.
        if (IsLeadByte(c) && i + 1 < cursor.size()) {
            if (!cut) out.name.append(cursor.substr(i, 2));
            i += 2;
            continue;
        }
        if (c == '.' && !keepDots) cut = true;
        if (!cut) out.name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        ++i;
    }
    out.folder = i < cursor.size();
    cursor.remove_prefix(out.folder ? i + 1 : i);
    return out;
}

// Matching respects case but treats both separators as equal. A path without the root keeps its
// text, less one leading separator.
std::string_view StripRootFolder(std::string_view path, std::string_view root) {
    bool hasRoot = !root.empty() && path.size() > root.size();
    for (size_t i = 0; hasRoot && i < root.size(); ++i) {
        const bool same = path[i] == root[i] || (IsSeparator(path[i]) && IsSeparator(root[i]));
        hasRoot = same;
    }
    if (hasRoot) path.remove_prefix(root.size());
    if (!path.empty() && IsSeparator(path.front())) path.remove_prefix(1);
    return path;
}

std::string GetFileStem(std::string_view path) {
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const size_t dot = path.rfind('.');
    // Only the last extension goes: "a.b.c" gives "a.b".
    if (dot != std::string_view::npos) path = path.substr(0, dot);
    return std::string(path.substr(0, 255));
}

const char* SkipPast(const char* cursor, char c) {
    if (!cursor) return cursor;
    const char* found = std::strchr(cursor, c);
    // strchr finds the terminator for '\0', and stepping past that would leave the string.
    return found && c != '\0' ? found + 1 : cursor;
}

char* SkipPast(char* cursor, char c) {
    return const_cast<char*>(SkipPast(static_cast<const char*>(cursor), c));
}

}  // namespace bex
