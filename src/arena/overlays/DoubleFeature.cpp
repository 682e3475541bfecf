#include "arena/overlays/DoubleFeature.h"

namespace bex {

// Draws nothing until the finisher presentation is built.
void DoubleFeature::Draw() {}

}  // namespace bex
