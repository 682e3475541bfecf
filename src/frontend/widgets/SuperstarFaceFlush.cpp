/*
 * Draws the collected face quads over the finished scene, with at most one draw call for each
 * atlas. Flush reads the states in kSavedStates, switches to alpha-tested and blended drawing,
 * clears depth, submits the vertices and writes the saved states back. The quad counts are not
 * changed, so a second call would draw the same faces again.
 */
#include <array>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/SavedStates.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The size must equal the total length of the joined lists. Flush reads and writes back with this
// same list, so a state missing from it would keep the value Flush gave it.
constexpr std::array<SavedState, 24> kSavedStates = JoinSavedStates(
    kSceneSavedStates, std::array{Render(RenderState::StencilEnable)}, kBlendSavedStates,
    std::array{Render(RenderState::ZFunc), Render(RenderState::AlphaTestEnable),
               Render(RenderState::AlphaRef), Render(RenderState::AlphaFunc)},
    kStageZeroSavedStates, kStageOneSavedStates,
    std::array{Stage(0, TextureStageState::TextureTransformFlags)});

}  // namespace

void SuperstarFaceBatch::Flush() {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const auto saved = ReadSavedStates(*device, kSavedStates);

    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    device->SetRenderState(RenderState::AlphaRef, 128);
    // Alpha 128 fails and 129 passes. A failing pixel writes neither colour nor depth.
    device->SetRenderState(RenderState::AlphaFunc, StateValue(CompareFunc::Greater));
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    device->SetTransform(TransformType::World, Matrix::Identity());
    // The faces lie over everything the scene drew.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetVertexFormat(kVertexFormat);
    for (size_t i = 0; i < apVertices.size(); ++i) {
        if (anQuads[i] == 0 || !apVertices[i]) continue;
        device->SetTexture(0, TextureOf(apAtlas[i]));
        // A quad is two triangles with three vertices each, so 3 quads are drawn as 6 triangles
        // from 18 vertices.
        graphics.DrawPrimitiveUP(PrimitiveType::TriangleList, 2 * anQuads[i], apVertices[i].get(),
                                 sizeof(TextVertex));
    }

    WriteSavedStates(*device, graphics, kSavedStates, saved);
}

}  // namespace bex
