#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

void WrestlerSlots::LoadWrestler() {}
void WrestlerSlots::UnloadWrestler(int) {}
void WrestlerSlots::UnloadAll() {}
void WrestlerSlots::LoadBloodTextures() {}
void WrestlerSlots::LoadDefaultMotions() {}
void WrestlerSlots::SetAbilities(int, AbilityBlock*) {}
void WrestlerSlots::ResetForMatch() {}

}  // namespace bex
