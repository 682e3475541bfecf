#pragma once
#include <cstdint>
#include <string>

#include "common/Matrix.h"

namespace bex {

// A line of a select's side window: a roster id's prepared name when the text is empty, else the
// text; drawn scaled vertically by height.
struct NameLine {
    uint8_t id = 255;
    std::string text;
    float height = 0.0f;
};

// The flip of a name line as the entry under a ring moves: it starts when `current` leaves
// `shown`; the old entry folds away over 0..3 of `flip` and the new one unfolds over 3..6, then
// `shown` follows. `flip` is 0 at rest and grows by `delta` a call while it runs.
NameLine FlipNameLine(float& flip, uint8_t& shown, uint8_t current, float delta);

// Draws the line in front of the window: a name's mesh or the text centred in a 6 x 0.8 box,
// `depth` before the window's face.
void DrawNameLine(const NameLine& line, const Matrix& window, float depth);

}  // namespace bex
