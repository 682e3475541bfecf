#pragma once
#include <span>

namespace bex {

// One of the editor's clocks: its time and the time before its last step. A closed clock reads
// 0 with previous -0.5, so it counts as standing at 0.
struct EditorClock {
    float now = 0.0f;
    float previous = -0.5f;

    // A jump: the event at t is seen at the next test, the ones in between are not.
    void Set(float t) {
        now = t;
        previous = t - 0.5f;
    }
    void Close() { Set(0.0f); }
    bool IsClosed() const { return now == 0.0f; }
    // True while the last step carried the clock from below t to t or beyond, which stays so
    // while the clock is held at t.
    bool Crossed(float t) const { return previous < t && t <= now; }
    // Arrived at t in this frame and held there.
    bool HeldAt(float t) const { return Crossed(t) && now == t; }
    void Advance(float delta) {
        previous = now;
        now += delta;
    }
    bool HeldAtAny(std::span<const float> holds) const {
        for (float t : holds)
            if (Crossed(t)) return true;
        return false;
    }
    // Advances by delta unless held at one of the holds, then stops at the lowest snap point
    // the step crossed, so that a large delta still stops at every hold.
    void Step(float delta, std::span<const float> holds, std::span<const float> snaps) {
        if (!HeldAtAny(holds)) Advance(delta);
        for (float t : snaps) {
            if (Crossed(t)) {
                Set(t);
                return;
            }
        }
    }
};

}  // namespace bex
