#pragma once
#include <cstdint>

namespace bex {

namespace PadDigital {
constexpr uint16_t kUp = 1;
constexpr uint16_t kDown = 2;
constexpr uint16_t kLeft = 4;
constexpr uint16_t kRight = 8;
constexpr uint16_t kStart = 16;
// The report has room for it, but no input device of this program produces it.
constexpr uint16_t kBack = 32;
}  // namespace PadDigital

// One input slot as the pads read it.
struct PadReport {
    int32_t enabled = 0;
    uint16_t digital = 0;
    uint8_t analog[8] = {};  // each 0 or 255
    int16_t sticks[4] = {};
    uint16_t trailing = 0;
};

// What the pads need of the input layer.
class PadSource {
public:
    virtual ~PadSource() = default;
    virtual bool Poll() = 0;
    virtual bool SlotEnabled(int slot) const = 0;
    virtual uint32_t SlotBits(int slot) const = 0;
    virtual uint32_t SlotEdges(int slot) const = 0;
    virtual bool ReadSlot(int slot, PadReport& out, bool menuEscape) const = 0;
    virtual void SetGameMapping(int mapping) = 0;
};

}  // namespace bex
