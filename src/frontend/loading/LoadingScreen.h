#pragma once
#include <cstdint>

namespace bex {

// The screen shown while the front end or a match loads.
class LoadingScreen {
public:
    void Start(int mode, int stage);
    // True once the loading screen has finished showing.
    bool Frame() { return true; }
    void Release() {}
    // Sleeps until the next redraw is due. Until the screen draws itself it is due at once.
    void WaitForRedraw() {}
    static void ProgressCallback(void* user);

    uint8_t abort = 0;
    int stage = 0;
    int mode = 0;
};

}  // namespace bex
