#pragma once
#include <array>
#include <cstdint>

namespace bex {

class PadState;

// Whether any pad has been touched since the demo began. Once seen, input stays seen until the
// watch is cleared.
struct DemoPadWatch {
    static constexpr uint32_t kInputButtons = 0x39E0;

    uint8_t inputSeen = 0;
    // Each pad's connection at the last snapshot.
    std::array<uint8_t, 4> inUse{};

    void Clear() { inputSeen = 0; }
    void Snapshot(const PadState& pads);
    // A button of kInputButtons held, a thumb press, or a pad connected since the snapshot; a
    // pad unplugged is no input. Without input the snapshot is taken again.
    bool AnyInput(const PadState& pads);
};

}  // namespace bex
