#pragma once
#include <array>
#include <cstdint>

#include "match/flow/ArenaStage.h"

namespace bex {

struct SceneHeader;

// The hall around the ring. Only the scene switches exist yet.
class Hall : public HallStage {
public:
    static constexpr int kSwitches = 11;

    void SetSwitch(int hallSwitch, bool on);
    void ResetLights();

    std::array<uint8_t, kSwitches> switches{};
};

// Hands a scene's light record to the hall's lights; false when they cannot be set up.
bool HallLights(Hall& hall, const SceneHeader& header);

}  // namespace bex
