#pragma once

namespace bex {

// The companion of a screen's clock: it points at the float the screen keeps its time in
// (ticks of FrameDelta) and answers whether a key time was passed in the last step.
//
// Holds: a screen stops its clock at a hold time h by, every frame, advancing only when no
// hold time was crossed, then setting each crossed hold time again. The clock then sits at h
// with Crossed(h) true in every later frame, and the event code for h (which reads the input)
// runs each frame until the screen sets the clock elsewhere.
//
// A detached timeline (none attached yet, or detached) does nothing and crosses nothing.
class MenuTimeline {
public:
    MenuTimeline() = default;
    MenuTimeline(const MenuTimeline&) = delete;
    MenuTimeline& operator=(const MenuTimeline&) = delete;
    ~MenuTimeline() { Detach(); }

    int Attach(float* clock) {
        now_ = clock;
        return 1;
    }
    // Only detaches: the clock keeps its value.
    void Detach() { now_ = nullptr; }
    bool Attached() const { return now_ != nullptr; }

    // A jump: the event at t fires at the next test, the ones in between do not.
    void Set(float t) {
        if (!now_) return;
        *now_ = t;
        previous_ = t - 0.5f;
    }
    void Advance(float delta) {
        if (!now_) return;
        previous_ = *now_;
        *now_ += delta;
    }
    // True in the one step that carried the clock from below t to t or beyond.
    bool Crossed(float t) const { return now_ && *now_ >= t && previous_ < t; }
    float Previous() const { return previous_; }
    // The clock's value; 0 when detached.
    float Now() const { return now_ ? *now_ : 0.0f; }

private:
    float* now_ = nullptr;
    float previous_ = 0.0f;
};

}  // namespace bex
