#pragma once

namespace bex {

// The message file's texts, laid out as menu text meshes.
// Stand-in until "menu text, message text, 3D strings and lights" (issue 38) builds it: it
// loads nothing and draws nothing.
class MessageText {
public:
    bool Init() { return true; }
    // Reads a .str message file of the archive; false when it could not be read.
    bool Load(const char* /*path*/) { return false; }
    void Release() {}
};

}  // namespace bex
