#pragma once

namespace bex {

// The turning video wall behind every screen and its camera moves.
// Stand-in until "roster headers, video wall and menu input" (issue 39) builds it.
class BackgroundCamera {
public:
    bool Init() { return true; }
    void Reset() {}
    void Release() {}
};

}  // namespace bex
