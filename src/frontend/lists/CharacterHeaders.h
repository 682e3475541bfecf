#pragma once

namespace bex {

// Reads charhead.dat (an install-relative path) into the menu's roster header table.
// Stand-in until "roster headers, video wall and menu input" (issue 39) brings the table and the
// reader: it reads nothing and answers false, as for a missing file.
inline bool LoadCharacterHeaders(const char* /*path*/) {
    return false;
}

}  // namespace bex
