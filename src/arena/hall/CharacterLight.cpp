#include "arena/hall/CharacterLight.h"

#include <cstddef>

// Owner: character-light.
namespace bex {

CharacterLight::CharacterLight() = default;
void CharacterLight::Frame() {}
void CharacterLight::LightCharacter(const ScenePerformer&) {}
void CharacterLight::LightAt(float, float) {}
void CharacterLight::DisableExtraLights() {}

void CharacterLight::SetSlot(int slot, bool on) {
    if (slot >= 0 && slot < static_cast<int>(slots.size()))
        slots[static_cast<std::size_t>(slot)] = on;
}
void CharacterLight::SetColor(const HallColour& newColour) {
    colour = newColour;
}
void CharacterLight::SetMode(int newMode) {
    if (newMode >= 0 && newMode < 3) mode = newMode;
}
void CharacterLight::SetSpeed(int step) {
    if (step >= 0 && step < 5) speedStep = step;
}

}  // namespace bex
