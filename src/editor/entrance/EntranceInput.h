#pragma once
#include <cstdint>

#include "frontend/FrontendObjects.h"
#include "shell/ShellObjects.h"

namespace bex::entrance_input {

// The entrance screens' buttons and repeating direction codes.
inline constexpr uint32_t kConfirm = 0x20 | 0x2000;
inline constexpr uint32_t kBack = 0x40;
inline constexpr uint32_t kLeftEdge = 0x08;
inline constexpr uint32_t kRightEdge = 0x10;
// Held, they give the directions to the preview camera.
inline constexpr uint32_t kCameraButtons = 0x800 | 0x1000;
inline constexpr int8_t kDown = 2;
inline constexpr int8_t kUp = 8;
inline constexpr int8_t kLeft = 4;
inline constexpr int8_t kRight = 6;

inline constexpr int kMoveCue = 17;
inline constexpr int kChangeCue = 18;
inline constexpr int kOpenCue = 19;
inline constexpr int kBackCue = 20;

inline int8_t Direction(uint8_t pad) {
    return pad < PadState::kPads ? Frontend().menuInput.menuDirection[pad] : 5;
}

inline bool CameraHeld(uint8_t pad) {
    return pad < PadState::kPads && (Shell().pads.Held(pad) & kCameraButtons) != 0;
}

}  // namespace bex::entrance_input
