#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/RenderDevice.h"

namespace bex {

class GraphicsDevice;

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

// Joins pieces of a saved-state list in their order: the order is the order they are put back in.
template <size_t... N>
constexpr auto JoinSavedStates(const std::array<SavedState, N>&... pieces) {
    std::array<SavedState, (N + ...)> list{};
    size_t at = 0;
    ((std::copy(pieces.begin(), pieces.end(), list.begin() + at), at += N), ...);
    return list;
}

// The pieces the front end's draws save: what a 3D draw leaves set (vertex blending, lighting,
// fog and depth), the blend, and the texture stages a flat picture changes.
constexpr std::array<SavedState, 5> kSceneSavedStates{{
    Render(RenderState::VertexBlend),
    Render(RenderState::Lighting),
    Render(RenderState::FogEnable),
    Render(RenderState::ZEnable),
    Render(RenderState::ZWriteEnable),
}};
constexpr std::array<SavedState, 3> kBlendSavedStates{{
    Render(RenderState::AlphaBlendEnable),
    Render(RenderState::SrcBlend),
    Render(RenderState::DestBlend),
}};
constexpr std::array<SavedState, 8> kStageZeroSavedStates{{
    Stage(0, TextureStageState::ColorOp),
    Stage(0, TextureStageState::ColorArg1),
    Stage(0, TextureStageState::ColorArg2),
    Stage(0, TextureStageState::AlphaOp),
    Stage(0, TextureStageState::AlphaArg1),
    Stage(0, TextureStageState::AlphaArg2),
    Stage(0, TextureStageState::MipFilter),
    Stage(0, TextureStageState::TexCoordIndex),
}};
constexpr std::array<SavedState, 2> kStageOneSavedStates{{
    Stage(1, TextureStageState::ColorOp),
    Stage(1, TextureStageState::AlphaOp),
}};

inline uint32_t ReadSavedState(const RenderDevice& device, const SavedState& saved) {
    if (saved.stage < 0) return device.GetRenderState(static_cast<RenderState>(saved.state));
    return device.GetTextureStageState(static_cast<uint32_t>(saved.stage),
                                       static_cast<TextureStageState>(saved.state));
}

// Puts one saved state back: fog through the layer's fog state, and lighting stays off while
// the layer's lighting is off whatever it was.
void WriteSavedState(RenderDevice& device, GraphicsDevice& graphics, const SavedState& saved,
                     uint32_t value);

template <size_t N>
std::array<uint32_t, N> ReadSavedStates(const RenderDevice& device,
                                        const std::array<SavedState, N>& list) {
    std::array<uint32_t, N> values{};
    for (size_t i = 0; i < N; ++i)
        values[i] = ReadSavedState(device, list[i]);
    return values;
}

template <size_t N>
void WriteSavedStates(RenderDevice& device, GraphicsDevice& graphics,
                      const std::array<SavedState, N>& list,
                      const std::array<uint32_t, N>& values) {
    for (size_t i = 0; i < N; ++i)
        WriteSavedState(device, graphics, list[i], values[i]);
}

}  // namespace bex
