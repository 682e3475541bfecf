#pragma once

namespace bex {

// The match camera's shake as a move's impact asks for it. The match camera is not built yet;
// until it is, nothing shakes.
class CameraShake {
public:
    virtual ~CameraShake() = default;
    // Raises the shake time (ticks) and amplitude (world units) each to at least these values.
    virtual void ShakeAtLeast(float time, float amplitude) = 0;
};

}  // namespace bex
