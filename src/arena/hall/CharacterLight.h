#pragma once
#include <array>
#include <cstdint>

#include "arena/hall/HallColours.h"
#include "match/flow/ArenaStage.h"

namespace bex {

struct ScenePerformer;

// The extra lights on a performer. Not built yet: the device lights stay as they are and only
// what the hall's lighting sets is kept.
class CharacterLight : public CharacterLightStage {
public:
    void LightCharacter(const ScenePerformer& performer);
    void DisableExtraLights();
    void SetSlot(int slot, bool on);
    void SetColor(const HallColour& newColour);
    void SetMode(int newMode);
    void SetSpeed(int step);

    std::array<uint8_t, 3> slots{};
    HallColour colour;
    int mode = 0;
    int speedStep = 0;
};

}  // namespace bex
