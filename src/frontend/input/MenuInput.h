#pragma once
#include <array>
#include <cstdint>

namespace bex {

// Owner: movies
// The menus' direction repeat, active pad and fixed camera.
class MenuInput {
public:
    static constexpr int kPads = 4;
    // Keypad-style direction codes.
    static constexpr int8_t kNone = 5;
    static constexpr int8_t kUp = 8;
    static constexpr int8_t kDown = 2;
    static constexpr int8_t kLeft = 4;
    static constexpr int8_t kRight = 6;

    // The shared camera's eye to (0, 0, -100), its target to the origin.
    void ResetCamera();
    // Hold-to-repeat of the pads' directions into menuDirection.
    void UpdateRepeat();
    // The pad 0..3 the menus listen to this frame.
    int GetActivePad() const;

    // This frame's menu direction by pad: a new direction at once, a held one from 30 ticks.
    std::array<int8_t, kPads> menuDirection{5, 5, 5, 5};
    std::array<int8_t, kPads> lastDirection{5, 5, 5, 5};
    std::array<float, kPads> repeatTimer{};
};

}  // namespace bex
