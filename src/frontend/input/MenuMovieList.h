#pragma once

namespace bex {

// The menu movie table read from MenuMovie.txt and the screens' movie steps.
// Stand-in until "roster headers, video wall and menu input" (issue 39) builds it: it reads
// nothing and answers false, as for a missing file.
class MenuMovieList {
public:
    bool Load(const char* /*path*/) { return false; }
};

}  // namespace bex
