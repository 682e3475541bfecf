#include "arena/ring/Ring.h"

namespace bex {

// Not built yet: the ring stands still.
void Ring::Frame() {}

void Ring::RopeStep() {}

void Ring::UpdateChains() {}

void Ring::AnimateScreens() {}

}  // namespace bex
