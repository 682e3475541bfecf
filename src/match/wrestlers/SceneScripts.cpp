#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

bool WrestlerSlots::LoadSceneScripts() {
    return true;
}
void WrestlerSlots::ResetSceneScriptState() {}
void WrestlerSlots::RewindSceneScripts() {}
void WrestlerSlots::SetInterSceneSlots() {}

}  // namespace bex
