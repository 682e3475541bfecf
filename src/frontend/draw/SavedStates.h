#pragma once
#include <cstdint>

#include "platform/RenderDevice.h"

namespace bex {

// One state a draw saves and puts back: a render state, or a texture-stage state of a stage.
struct SavedState {
    int stage;  // -1: a render state
    uint32_t state;
};

constexpr SavedState Render(RenderState state) {
    return {-1, static_cast<uint32_t>(state)};
}
constexpr SavedState Stage(int stage, TextureStageState state) {
    return {stage, static_cast<uint32_t>(state)};
}

inline uint32_t ReadSavedState(const RenderDevice& device, const SavedState& saved) {
    if (saved.stage < 0) return device.GetRenderState(static_cast<RenderState>(saved.state));
    return device.GetTextureStageState(static_cast<uint32_t>(saved.stage),
                                       static_cast<TextureStageState>(saved.state));
}

}  // namespace bex
