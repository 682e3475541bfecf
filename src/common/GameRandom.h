#pragma once
#include <cstdint>

namespace bex {

// The game's one random generator: the classic C runtime sequence, never seeded.
class GameRandom {
public:
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    void Reset() { state_ = 1; }
    uint32_t State() const { return state_; }

private:
    uint32_t state_ = 1;
};

}  // namespace bex
