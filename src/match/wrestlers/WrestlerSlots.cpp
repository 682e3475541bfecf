#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

WrestlerSlots::WrestlerSlots() = default;
WrestlerSlots::~WrestlerSlots() = default;

void WrestlerSlots::LoadWrestler() {}
void WrestlerSlots::UnloadWrestler(int) {}
void WrestlerSlots::UnloadAll() {}
void WrestlerSlots::LoadBloodTextures() {}
void WrestlerSlots::LoadDefaultMotions() {}
void WrestlerSlots::SetAbilities(int, AbilityBlock*) {}
void WrestlerSlots::LoadModel(int) {}
void WrestlerSlots::LoadTextures(int) {}
bool WrestlerSlots::LoadSceneScripts() {
    return true;
}
void WrestlerSlots::ResetSceneScriptState() {}
void WrestlerSlots::RewindSceneScripts() {}
void WrestlerSlots::SetInterSceneSlots() {}
void WrestlerSlots::PlaceWrestler(int, float, float, float) {}
void WrestlerSlots::PlaceAll() {}
void WrestlerSlots::SetItemSet(int, const ItemSet*) {}
void WrestlerSlots::PoseWrestler(int) {}
void WrestlerSlots::ResetForMatch() {}

}  // namespace bex
