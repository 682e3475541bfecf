#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bex {

namespace game_random {

constexpr uint32_t kMultiplier = 214013u;
constexpr uint32_t kIncrement = 2531011u;

// One step of the sequence is x -> x * multiplier + increment; so is any number of steps.
struct Jump {
    uint32_t multiplier;
    uint32_t increment;
};

// Entry k moves the sequence on by 2^k steps.
constexpr std::array<Jump, 32> MakeJumps() {
    std::array<Jump, 32> jumps{};
    Jump step{kMultiplier, kIncrement};
    for (Jump& jump : jumps) {
        jump = step;
        step = {step.multiplier * step.multiplier,
                step.increment * step.multiplier + step.increment};
    }
    return jumps;
}
inline constexpr std::array<Jump, 32> kJumps = MakeJumps();

}  // namespace game_random

// The game's one random generator: the classic C runtime sequence, never seeded.
class GameRandom {
public:
    int Next() {
        if (scriptNext_ < script_.size()) return script_[scriptNext_++];
        state_ = state_ * game_random::kMultiplier + game_random::kIncrement;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    // The same as n calls of Next whose values are not wanted, in one multiply and one add for
    // each bit set in n.
    void Skip(uint32_t n) {
        for (; n > 0 && scriptNext_ < script_.size(); --n)
            ++scriptNext_;
        for (size_t bit = 0; n != 0; ++bit, n >>= 1) {
            const game_random::Jump& jump = game_random::kJumps[bit];
            if (n & 1u) state_ = state_ * jump.multiplier + jump.increment;
        }
    }
    void Reset() {
        state_ = 1;
        script_.clear();
        scriptNext_ = 0;
    }
    uint32_t State() const { return state_; }

    // Tests queue values that come out first, in order; the sequence then resumes where it
    // was, untouched by the scripted calls. One push at a time: a range insert would be compiled in
    // every file that includes the generator.
    void Script(const std::vector<int>& values) {
        for (int value : values)
            script_.push_back(value);
    }
    size_t ScriptedLeft() const { return script_.size() - scriptNext_; }

private:
    uint32_t state_ = 1;
    std::vector<int> script_;
    size_t scriptNext_ = 0;
};

}  // namespace bex
