#pragma once

namespace bex {

class RenderDevice;

// Stage 1 adds the model manager's environment texture to the current colour, looked up by the
// camera-space normal (mapped from -1..1 to 0..1, v down) with linear filters.
void SetEnvironmentStage(RenderDevice& device);

}  // namespace bex
