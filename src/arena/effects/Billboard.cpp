// Owner: parts
#include "arena/effects/Billboard.h"

namespace bex {

void ComputeBillboard(bool, bool) {}

}  // namespace bex
