#include "arena/crowd/Audience.h"

// Owner: crowd-core.
namespace bex {

Audience::Audience() = default;
Audience::~Audience() = default;
bool Audience::Init() {
    return true;
}
void Audience::Release() {}
void Audience::SetColour(const HallColour& newColour) {
    colour = newColour;
}
void Audience::SetZoneColour(int preset) {
    zoneColour = preset;
}
void Audience::SetZoneMode(int mode) {
    zoneMode = static_cast<uint16_t>(mode);
}
void Audience::SetZoneSpeed(int step) {
    zoneSpeed = static_cast<uint16_t>(step);
}
void Audience::SetCrowdPreset(int) {}
uint32_t Audience::ColourAt(float, float) const {
    return packedColour;
}

}  // namespace bex
