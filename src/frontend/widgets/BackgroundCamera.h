#pragma once

namespace bex {

// Owner: wall
// The turning video wall behind every screen and its camera moves.
class BackgroundCamera {
public:
    bool Init() { return true; }
    void Reset() {}
    void Release() {}
    // Whether the wall's face (and so the movie on it) is turned towards the viewer.
    bool IsForegroundShown() const { return true; }
};

}  // namespace bex
