#pragma once

namespace bex {

// The menus' main, plate, panel and sweep lights; it needs no Init.
// Stand-in until "menu text, message text, 3D strings and lights" (issue 38) builds it: it sets
// no light.
class MenuLights {
public:
    void DisableAll() {}
    void SetMainLight() {}
    void Release() {}
};

}  // namespace bex
