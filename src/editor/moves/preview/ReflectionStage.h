#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

class RenderDevice;

// Texture stage 1 adding a second texture looked up by the camera-space reflection vector, for
// the time of a draw: the stage's earlier states are put back at its end.
class ReflectionStage {
public:
    explicit ReflectionStage(RenderDevice& device);
    ~ReflectionStage();
    ReflectionStage(const ReflectionStage&) = delete;
    ReflectionStage& operator=(const ReflectionStage&) = delete;

private:
    RenderDevice& device_;
    std::array<uint32_t, 5> saved_{};
    Matrix savedMatrix_;
};

}  // namespace bex
