#include "arena/ring/Ring.h"

namespace bex {

// Not built yet: the ring draws nothing.
void Ring::Draw() {}

void Ring::DrawModels() {}

}  // namespace bex
