#pragma once

namespace bex {

// The licence screens, logo movies and the boot load of the system save.
class BootSequence {
public:
    bool Init() { return true; }
    // False once the sequence has ended.
    bool Frame() { return false; }
    void Draw() {}
    void Kill() {}
};

}  // namespace bex
