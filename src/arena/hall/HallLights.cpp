#include "arena/hall/Hall.h"
#include "arena/scenes/SceneFiles.h"

namespace bex {

void Hall::SetSwitch(int hallSwitch, bool on) {
    if (hallSwitch < 0 || hallSwitch >= kSwitches) return;
    switches[static_cast<size_t>(hallSwitch)] = on ? 1 : 0;
}

void Hall::ResetLights() {
    switches = {};
}

void Hall::OnInterSceneStart() {}
void Hall::OnInterSceneEnd() {}
void Hall::FadeStep() {}
void Hall::ReleaseSweepLights() {}

bool HallLights(Hall&, const HallLightRecord&) {
    return true;
}

bool HallLights(Hall& hall, const SceneHeader& header) {
    return HallLights(hall, ReadHallLightRecord(header.light));
}

}  // namespace bex
