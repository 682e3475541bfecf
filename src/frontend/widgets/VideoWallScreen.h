#pragma once

namespace bex {

// Owner: fe-menu. Stand-in until its issue builds it.
class VideoWallScreen {
public:
    void Release() {}
};

}  // namespace bex
