#include "arena/effects/EffectList.h"

namespace bex {

// Placeholder until the effects are built.
void EffectList::Clear() {}

}  // namespace bex
