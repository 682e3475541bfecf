#include "arena/ring/Ring.h"

namespace bex {

// Not built yet.
void Ring::BuildMatGrid() {}

void Ring::BuildSkirt() {}

void Ring::BuildRopes() {}

}  // namespace bex
