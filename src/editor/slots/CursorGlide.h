#pragma once
#include "editor/EditorClock.h"

namespace bex::cursor_glide {

// The editor's cursors glide to a new place over 6 ticks on its glide clock, set to 1 by the
// move that starts the glide and closed when it reaches 6.
inline constexpr float kTicks = 6.0f;

// (6 - g) / 6 of the old place and g / 6 of the new one; the new one at rest.
inline float Between(const EditorClock& glide, float from, float to) {
    if (glide.IsClosed()) return to;
    const float g = glide.now;
    return from * (kTicks - g) / kTicks + to * g / kTicks;
}

// One step of a running glide; true when it ends in this step.
inline bool Advance(EditorClock& glide, float delta) {
    if (glide.IsClosed()) return false;
    glide.Advance(delta);
    if (glide.now < kTicks) return false;
    glide.Close();
    return true;
}

}  // namespace bex::cursor_glide
