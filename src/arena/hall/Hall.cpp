#include "arena/hall/Hall.h"

#include "arena/scenes/SceneFiles.h"

namespace bex {

void Hall::SetSwitch(int hallSwitch, bool on) {
    if (hallSwitch < 0 || hallSwitch >= kSwitches) return;
    switches[static_cast<size_t>(hallSwitch)] = on ? 1 : 0;
}

// Placeholder until the hall's scene lighting is built: the switches go back off.
void Hall::ResetLights() {
    switches = {};
}

// Placeholder until the hall's scene lighting is built: every record is taken.
bool HallLights(Hall&, const SceneHeader&) {
    return true;
}

}  // namespace bex
