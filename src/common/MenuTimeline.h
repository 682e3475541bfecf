#pragma once

namespace bex {

// The clock of a screen, scene or editor page. An event at key time t fires once, in the
// frame where previous < t <= clock.
class MenuTimeline {
public:
    void Set(float t) {
        clock_ = t;
        previous_ = t - 0.5f;
    }
    void Advance(float delta) {
        previous_ = clock_;
        clock_ += delta;
    }
    bool Crossed(float t) const { return previous_ < t && t <= clock_; }
    float Clock() const { return clock_; }
    float Previous() const { return previous_; }

private:
    float clock_ = 0.0f;
    float previous_ = -0.5f;
};

}  // namespace bex
