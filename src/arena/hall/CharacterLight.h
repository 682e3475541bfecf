#pragma once
#include <array>
#include <cstdint>

#include "arena/hall/HallColours.h"
#include "arena/hall/LightKeyList.h"
#include "common/Vector.h"
#include "match/flow/ArenaStage.h"

namespace bex {

struct ScenePerformer;

// The light on an entrance performer: two key lights along the way from the stage to the ring,
// an ambient level, and up to two extra lights (device lights 6 and 7) from the rig above.
class CharacterLight : public CharacterLightStage {
public:
    static constexpr uint32_t kFirstExtraLight = 6;
    static constexpr uint32_t kSecondExtraLight = 7;

    CharacterLight();

    void Frame() override;
    void LightCharacter(const ScenePerformer& performer);
    // The same for a performer standing at (x, z) on the ground.
    void LightAt(float x, float z);
    void DisableExtraLights();
    void SetSlot(int slot, bool on);
    void SetColor(const HallColour& newColour);
    void SetMode(int newMode);
    void SetSpeed(int step);

    // The three curves: A key light in special scenes, B ambient, C the way along the lines.
    LightKeyList curveA;
    LightKeyList curveB;
    LightKeyList curveC;
    // Key-light lines 0 and 1: start and end.
    std::array<std::array<Vec3, 2>, 2> lines{};

    int flashCounter = 0;
    // 0 stage light, 1 ramp light, 2 ring light.
    std::array<uint8_t, 3> slots{};
    int mode = 0;
    HallColour colour;
    int speedStep = 0;
    float level = 1.0f;
    // What the last LightAt set: keys 0 and 1 and the ambient.
    float key0 = 0.0f;
    float key1 = 0.0f;
    float ambient = 0.0f;
};

}  // namespace bex
