#include "arena/hall/StagePanels.h"

namespace bex {

bool StagePanels::Init() {
    return true;
}

void StagePanels::SetColour(float, float, float, float) {}
void StagePanels::SetStates() {}
void StagePanels::DrawSign() {}
void StagePanels::DrawNets() {}
void StagePanels::Release() {}

}  // namespace bex
