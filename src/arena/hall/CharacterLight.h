#pragma once
#include "match/flow/ArenaStage.h"

namespace bex {

struct ScenePerformer;

// The extra lights on a performer. Not built yet: the device lights stay as they are.
class CharacterLight : public CharacterLightStage {
public:
    void LightCharacter(const ScenePerformer& performer);
    void DisableExtraLights();
};

}  // namespace bex
