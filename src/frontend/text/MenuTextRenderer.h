#pragma once

namespace bex {

// The menus' batched 3D text.
// Stand-in until "menu text, message text, 3D strings and lights" (issue 38) builds it.
class MenuTextRenderer {
public:
    bool Init() { return true; }
    void Release() {}
};

}  // namespace bex
