#include "arena/hall/CharacterLight.h"

namespace bex {

// Placeholders until the character light is built.
void CharacterLight::LightCharacter(const ScenePerformer&) {}
void CharacterLight::DisableExtraLights() {}

}  // namespace bex
