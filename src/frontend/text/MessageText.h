#pragma once

namespace bex {

// Owner: fe-menu. Stand-in until its issue builds it.
class MessageText {
public:
    bool Init() { return true; }
    bool Load(const char* /*path*/) { return false; }
    void Release() {}
};

}  // namespace bex
