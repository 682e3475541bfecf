#pragma once
#include <cstdint>

#include "shell/input/PadState.h"

namespace bex::menu_keys {

// The menu's buttons as pad bits, and the bits of the press word that are edges.
inline constexpr uint32_t kConfirm = PadBit::kButton0;
inline constexpr uint32_t kCancel = PadBit::kButton1;
inline constexpr uint32_t kStart = PadBit::kStart;
inline constexpr uint32_t kEdges = 0xFFFF;

}  // namespace bex::menu_keys
