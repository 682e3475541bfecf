#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"
#include "match/events/CameraShake.h"

namespace bex {

// The match camera as the match states drive it: its mode, how fast it catches up, the two
// preset points of a brawl shot and the shake. The camera itself is not built yet: until it is,
// Update and ApplyView do nothing and the shake only keeps the larger values.
class MatchCamera : public CameraShake {
public:
    void ShakeAtLeast(float time, float amplitude) override;
    virtual void Update() {}
    virtual void ApplyView() {}
    // Puts the camera into a mode with the catch-up count it starts with.
    void SetMode(uint8_t newMode, int catchUpCount);

    uint8_t mode = 0;
    int catchUp = 0;
    uint8_t mirror = 0;
    std::array<Vec3, 2> presetPoints{};
    float shakeDuration = 0.0f;
    float shakeAmplitude = 0.0f;
};

}  // namespace bex
