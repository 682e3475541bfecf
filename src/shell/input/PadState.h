#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "shell/input/PadReport.h"

namespace bex {

namespace PadBit {
constexpr uint32_t kNone = 0x1;
constexpr uint32_t kUp = 0x2;
constexpr uint32_t kDown = 0x4;
constexpr uint32_t kLeft = 0x8;
constexpr uint32_t kRight = 0x10;
constexpr uint32_t kButton0 = 0x20;
constexpr uint32_t kButton1 = 0x40;
constexpr uint32_t kButton2 = 0x80;
constexpr uint32_t kButton3 = 0x100;
constexpr uint32_t kButton5 = 0x200;
constexpr uint32_t kButton4 = 0x400;
constexpr uint32_t kButton6 = 0x800;
constexpr uint32_t kButton7 = 0x1000;
constexpr uint32_t kStart = 0x2000;
constexpr uint32_t kBack = 0x4000;
constexpr uint32_t kStartBackHeld = 0x80000000u;
constexpr uint32_t kAllButtons =
    kButton0 | kButton1 | kButton2 | kButton3 | kButton4 | kButton5 | kButton6 | kButton7;
// What a button mapping may give: one of the eight buttons, or 0 for none.
constexpr bool IsMappableButton(uint32_t bit) {
    return bit == 0 || ((bit & kAllButtons) == bit && std::has_single_bit(bit));
}
// In the press history: the bit << 16 marks an auto-repeat of the bit.
constexpr uint32_t Repeat(uint32_t bit) {
    return bit << 16;
}
}  // namespace PadBit

constexpr int kPadHistory = 15;

struct PadRecord {
    uint8_t connected = 0;
    uint8_t leftThumb = 0, rightThumb = 0, stickActive = 0;
    float stickX = 0, stickY = 0, stickAngle = 0, stickMagnitude = 0;
    float stick2X = 0, stick2Y = 0, spare = 0;
    uint8_t direction = 5;  // keypad notation, 5 neutral
    uint8_t newPresses = 0;
    std::array<uint32_t, kPadHistory> held{};     // [0] now, [k] k frames ago
    std::array<uint32_t, kPadHistory> pressed{};  // press edges and repeat marks
    // The bits analog buttons 0, 1, 2, 3, 5, 4, 6, 7 give under the game mapping.
    std::array<uint32_t, 8> mapping{};
    std::array<uint8_t, 12> repeat{};
    uint8_t startBackHold = 0;
};

// The four logical pads that all game code reads, built from input slots 0 to 3.
class PadState {
public:
    static constexpr int kPads = 4;

    explicit PadState(PadSource& source) : source_(source) {}

    bool Init();
    void Update();
    // A poll inside a game frame: held bits follow the pads, the frame's press edges stay as
    // they are, and edges that arise here reach the next Update once each.
    void UpdateNested();
    // Forgets the edges nested polls gathered for the next Update.
    void DropNestedEdges();
    void UseGameMapping(int mapping);
    void Vibrate(int pad, int strength);

    int GameMapping() const { return gameMapping_; }
    void SetAnalogDirections(bool on) { analogDirections_ = on; }
    bool AnalogDirections() const { return analogDirections_ != 0; }
    void SetMenuEscape(bool on) { menuEscape_ = on; }
    bool MenuEscape() const { return menuEscape_; }
    bool EscapeHeld() const { return escapeHeld_ != 0; }
    bool EscapePressed() const { return escapePressed_ != 0; }
    PadRecord& Pad(int pad) { return pads_[pad]; }
    const PadRecord& Pad(int pad) const { return pads_[pad]; }
    uint32_t Held(int pad) const { return pads_[pad].held[0]; }
    uint32_t Pressed(int pad) const { return pads_[pad].pressed[0]; }

private:
    void UpdatePad(PadRecord& pad, int slot);
    void UpdatePadNested(PadRecord& pad, int slot);
    uint32_t HeldBits(const PadRecord& pad, const PadReport& report) const;
    static void Disconnect(PadRecord& pad);

    PadSource& source_;
    uint8_t gameMapping_ = 0;
    uint8_t analogDirections_ = 0;
    uint8_t menuEscape_ = 1;
    int32_t escapeHeld_ = 0;
    int32_t escapePressed_ = 0;
    int32_t pendingEscape_ = 0;
    std::array<PadRecord, kPads> pads_{};
    std::array<uint32_t, kPads> pendingEdges_{};
};

}  // namespace bex
