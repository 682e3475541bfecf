#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace bex {

// Which of the N slots the running tick has updated (each runs once a tick), and how many
// updates each slot has had since the program started, for checks of that rule.
template <size_t N>
class SlotTurns {
public:
    void StartTick() { updated_.fill(0); }
    bool Updated(int slot) const { return updated_[static_cast<size_t>(slot)] != 0; }
    void Take(int slot) {
        updated_[static_cast<size_t>(slot)] = 1;
        ++count_[static_cast<size_t>(slot)];
    }
    uint32_t Count(int slot) const { return count_[static_cast<size_t>(slot)]; }

private:
    std::array<uint8_t, N> updated_{};
    std::array<uint32_t, N> count_{};
};

}  // namespace bex
