#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bex {

// The game's one random generator: the classic C runtime sequence, never seeded.
class GameRandom {
public:
    int Next() {
        if (scriptNext_ < script_.size()) return script_[scriptNext_++];
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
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
