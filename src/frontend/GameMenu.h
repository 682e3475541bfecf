#pragma once
#include <cstdint>

namespace bex {

// The front end: its screens and the switch between them.
class GameMenu {
public:
    bool Init();
    void Frame();
    void Release();
    // The current screen: 0 main menu, 1 exhibition, 2 title match, 3 tournament, 4 editor,
    // 5 museum, 6 options, 7 results, 8 new title.
    uint8_t GetScreen() const { return screen_; }
    void ReturnFromMatch() {}
    void ReturnFromQuitMatch() {}
    bool Initialised() const { return initialised_; }

    void* menuLights = nullptr;
    uint32_t field0 = 0;
    uint32_t field1 = 0;

private:
    uint8_t screen_ = 0;
    bool initialised_ = false;
};

}  // namespace bex
