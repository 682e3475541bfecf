#pragma once

namespace bex {

// The video-wall mask and the full-screen quads; it needs no Init and Release frees nothing.
// Stand-in until "roster headers, video wall and menu input" (issue 39) builds its drawing.
class VideoWallScreen {
public:
    void Release() {}
};

}  // namespace bex
