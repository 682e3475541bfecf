#pragma once
#include "arena/hall/HallColours.h"
#include "match/flow/ArenaStage.h"

namespace bex {

// The hall's fog: the default, a scene's coloured fog, a blend back to the default after a
// scene, and a flash-white hold of a few frames.
class HallFog : public HallFogStage {
public:
    static constexpr HallColour kDefaultColour{0.31f, 0.31f, 0.37f, 1.0f};
    static constexpr float kBlendStep = 0.01f;

    void Reset() { SetMode(0); }
    void SetMode(int newMode);
    void Apply() override;
    void Frame() override;
    // The fog's end as the ring's fog reads it.
    float EndDistance() const { return end; }
    // The colour, start and end Apply sets (before the device's caps decide).
    HallColour CurrentColour() const;
    float CurrentStart() const;
    float CurrentEnd() const;

    // Frames of flash-white left.
    int hold = 0;
    int mode = 0;
    HallColour colour = kDefaultColour;
    float start = 10.0f;
    float end = 800.0f;
    float progress = 0.0f;
};

}  // namespace bex
