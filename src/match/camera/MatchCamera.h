#pragma once
#include <array>
#include <cstdint>

#include "match/camera/CameraRecord.h"

namespace bex {

// The one camera of the match, the inter-scenes and the menus. Each match tick Update runs the
// active record's mode; each frame ApplyView hands eye, target and up to the graphics layer with
// the shake added. Menus write eye and target themselves and only call ApplyView.
class MatchCamera {
public:
    static constexpr int kPresetViews = 24;

    MatchCamera();
    virtual ~MatchCamera() = default;

    // One tick.
    virtual void Update();
    // Every frame before the 3D scene is drawn.
    virtual void ApplyView();
    // Raises the shake time (ticks) and amplitude (world units) each to at least these values.
    // The motion events of moves ask for (20, 1.4), (15, 1.0) and (10, 0.6).
    virtual void ShakeAtLeast(float time, float amplitude);
    // Type 32 on the two wrestlers from a preset eye drawn at random.
    void SetPresetView(int slotA, int slotB);

    float shakeTime = 0.0f;
    float shakeAmplitude = 0.0f;
    uint8_t shakePhase = 0;
    CameraRecord record;
    // The menus keep their own values in these; the update never runs them.
    std::array<CameraRecord, 2> spareRecords{};

private:
    // One run of the active record's mode.
    void Step();
};

}  // namespace bex
