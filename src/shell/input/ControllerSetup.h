#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace bex {

constexpr size_t kControllerSetupBytes = 38;

// Which keys and controller buttons make an input slot's directions and buttons. The byte
// layout is the one the system save stores.
struct ControllerSetup {
    uint8_t controller = 0;          // 1..6, 0 none
    uint8_t directionKeys[4] = {};   // left, right, up, down; 0 none
    uint8_t buttonKeys[16] = {};     // per slot button; 0 none
    uint8_t buttonNumbers[16] = {};  // controller button 1..16 per slot button; 0 none
    uint8_t flag = 0;

    // Button numbers above 16 are clamped: they would index past the controller's buttons.
    void Read(std::span<const uint8_t, kControllerSetupBytes> bytes);
    void Write(std::span<uint8_t, kControllerSetupBytes> bytes) const;

    bool operator==(const ControllerSetup&) const = default;
};

}  // namespace bex
