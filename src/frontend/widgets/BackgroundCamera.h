#pragma once

namespace bex {

// Owner: fe-menu. Stand-in until its issue builds it.
class BackgroundCamera {
public:
    bool Init() { return true; }
    void Release() {}
};

}  // namespace bex
