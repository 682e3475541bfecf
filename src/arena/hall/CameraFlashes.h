#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"
#include "match/events/CrowdFlashes.h"
#include "match/flow/ArenaStage.h"

namespace bex {

// The crowd's photo flashes: how often they start, up to 40 live ones fading out, and their
// glows drawn in screen space over the composed frame.
class CameraFlashes : public CameraFlashesStage, public CrowdFlashes {
public:
    static constexpr int kSlots = 40;
    static constexpr int kPresets = 6;
    static constexpr int kIntervals[kPresets] = {0, 4000, 1000, 600, 400, 300};
    static constexpr int kBurstTicks[kPresets] = {0, 120, 90, 90, 90, 120};
    // More than this many glows end the pass.
    static constexpr int kMaxGlows = 8;
    static constexpr float kFade = 0.08f;

    struct Slot {
        Vec3 position;
        // From the flash toward the arena's origin.
        Vec3 direction;
        float level = 1.0f;
        uint8_t live = 0;
        // Set each frame by the occlusion test.
        uint8_t visible = 0;
    };

    CameraFlashes() { Reset(); }

    void Reset();
    // 0 for a preset outside 0..5 (the scene's value + 1 may wrap): no flashes.
    static int IntervalOf(int preset);
    void SetPreset(int preset);
    void SetBurst(int preset);
    void StartBurst(int interval, int ticks) override;
    bool ShouldFlash();
    void Add(float x, float y, float z);
    void Frame() override;
    void DrawGlows() override;
    // True when the glow was drawn.
    bool DrawGlow(const Slot& slot);

    uint8_t enabled = 0;
    int baseInterval = 0;
    int burstInterval = 0;
    int burstTicks = 0;
    int threshold = 0;
    float density = 1.0f;
    std::array<Slot, kSlots> slots{};
    int nextSlot = 0;
};

}  // namespace bex
