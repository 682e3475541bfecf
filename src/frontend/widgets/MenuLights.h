#pragma once

namespace bex {

// Owner: fe-menu. Stand-in until its issue builds it.
class MenuLights {
public:
    void DisableAll() {}
    void SetMainLight() {}
    void Release() {}
};

}  // namespace bex
