#include "arena/overlays/DoubleFeature.h"

namespace bex {

// Not built yet: nothing is loaded or drawn.
bool DoubleFeature::Load() {
    return true;
}

void DoubleFeature::Start() {
    phase = 0;
}

void DoubleFeature::Draw() {}

}  // namespace bex
