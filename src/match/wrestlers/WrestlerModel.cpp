#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

void WrestlerSlots::LoadModel(int) {}
void WrestlerSlots::LoadTextures(int) {}

}  // namespace bex
