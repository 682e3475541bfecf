/*
 * Draws the manager's current model along one of two paths, chosen by the kSkinned flag. A rigid
 * model gets one world transform and a plain walk over its frames; a skinned one needs a pose and
 * puts the device states back after every frame it enters. Both paths skip a frame with flag bit 0
 * together with its subtree, and both end in DrawMesh. DrawModel has to run first, because
 * DrawMesh takes the stage 1 operations for environment mapping from the values captured there.
 */
#include <array>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/PoseBlock.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr std::array kSavedStates = {
    RenderState::VertexBlend,
    RenderState::Lighting,
    RenderState::FogEnable,
    RenderState::ZEnable,
    RenderState::ZWriteEnable,
    RenderState::AlphaBlendEnable,
    RenderState::SrcBlend,
    RenderState::DestBlend,
    RenderState::ZFunc,
    // Set by the meshes too; saved so that they do not leak to the caller.
    RenderState::AlphaTestEnable,
    RenderState::SpecularEnable,
};
constexpr std::array kSavedStage0 = {
    TSS::ColorOp,   TSS::ColorArg1,     TSS::ColorArg2,
    TSS::AlphaOp,   TSS::AlphaArg1,     TSS::AlphaArg2,
    TSS::MipFilter, TSS::TexCoordIndex, TSS::TextureTransformFlags};

// Each value sits at the index of its state in the two lists above, so a state added to a list is
// saved and restored without further changes.
struct SavedStates {
    std::array<uint32_t, kSavedStates.size()> states{};
    std::array<uint32_t, kSavedStage0.size()> stage0{};
    uint32_t stage1Colour = 0;
    uint32_t stage1Alpha = 0;

    void Save(const RenderDevice& device) {
        for (size_t i = 0; i < kSavedStates.size(); ++i)
            states[i] = device.GetRenderState(kSavedStates[i]);
        for (size_t i = 0; i < kSavedStage0.size(); ++i)
            stage0[i] = device.GetTextureStageState(0, kSavedStage0[i]);
        stage1Colour = device.GetTextureStageState(1, TSS::ColorOp);
        stage1Alpha = device.GetTextureStageState(1, TSS::AlphaOp);
    }

    // Saved values are fitted to the present setup: a ZEnable saved as 1 goes back as 0 when no
    // depth surface is bound, and Lighting goes back as 0 while graphics.lighting is off.
    void Restore(RenderDevice& device, GraphicsDevice& graphics) const {
        const bool depth = graphics.DepthSurfaceBound();
        for (size_t i = 0; i < kSavedStates.size(); ++i) {
            const RenderState state = kSavedStates[i];
            uint32_t value = states[i];
            if (state == RenderState::FogEnable) {
                graphics.SetFogState(state, value);
                continue;
            }
            if (state == RenderState::Lighting && !graphics.lighting) value = 0;
            if ((state == RenderState::ZEnable || state == RenderState::ZWriteEnable) && !depth) {
                value = 0;
            }
            device.SetRenderState(state, value);
        }
        for (size_t i = 0; i < kSavedStage0.size(); ++i)
            device.SetTextureStageState(0, kSavedStage0[i], stage0[i]);
        device.SetTextureStageState(1, TSS::ColorOp, stage1Colour);
        device.SetTextureStageState(1, TSS::AlphaOp, stage1Alpha);
    }
};

}  // namespace

void ModelManager::DrawModel() {
    if (!model) return;
    if (RenderDevice* device = Shell().app.Device()) {
        savedStageStates[0] = device->GetTextureStageState(0, TSS::ColorOp);
        savedStageStates[1] = device->GetTextureStageState(0, TSS::AlphaOp);
        // Captured before any mesh is drawn: DrawMesh disables stage 1 for meshes without an
        // environment map and needs these two values to switch it on again.
        savedStageStates[2] = device->GetTextureStageState(1, TSS::ColorOp);
        savedStageStates[3] = device->GetTextureStageState(1, TSS::AlphaOp);
    }
    if (!(model->flags & ModelFlag::kSkinned)) {
        DrawModelRigid();
        return;
    }
    if (!pose || !pose->motion) return;
    for (auto& root : model->frames)
        DrawFrame(root.get());
}

// Children are drawn between Save and Restore, so each level keeps its own copy of the states on
// the stack until its whole subtree is done.
void ModelManager::DrawFrame(FrameNode* frame) {
    RenderDevice* device = Shell().app.Device();
    if (!frame || (frame->flags & 1) || !device) return;
    SavedStates saved;
    saved.Save(*device);
    DrawFrameMeshes(frame);
    for (auto& child : frame->children)
        DrawFrame(child.get());
    saved.Restore(*device, Engine().graphics);
}

void ModelManager::DrawFrameMeshes(FrameNode* frame) {
    // DrawMesh indexes boneMatrices without a check of its own, so a pose without matrices has to
    // stop here.
    if (!frame || !pose || !pose->boneMatrices) return;
    for (const ModelMesh& mesh : frame->meshes)
        DrawMesh(mesh, false);
}

void ModelManager::DrawModelRigid() {
    RenderDevice* device = Shell().app.Device();
    if (!model || !device) return;
    // Frame matrices are not applied on this path. Without a worldMatrix the transform already set
    // on the device stays in force.
    if (worldMatrix) device->SetTransform(TransformType::World, *worldMatrix);
    for (auto& root : model->frames)
        DrawFrameRigid(root.get());
}

void ModelManager::DrawFrameRigid(FrameNode* frame) {
    if (!frame || (frame->flags & 1)) return;
    for (const ModelMesh& mesh : frame->meshes)
        DrawMesh(mesh, true);
    for (auto& child : frame->children)
        DrawFrameRigid(child.get());
}

void ModelManager::DrawMesh(const ModelMesh& mesh, bool rigid) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const ModelMaterial* material = mesh.material;
    // A mesh without a material counts as flags 0: opaque, untextured, unlit and with stage 1 off,
    // as far as the skip switches let those states be set.
    const uint8_t flags = material ? material->flags : 0;

    if (!skipMaterial && material && material->material) graphics.SetMaterial(*material->material);
    // skipAlphaStates counts for rigid meshes only; skinned ones set both states regardless.
    if (!rigid || !skipAlphaStates) {
        const uint32_t alpha = (flags & MaterialFlag::kAlpha) ? 1 : 0;
        device->SetRenderState(RenderState::AlphaBlendEnable, alpha);
        device->SetRenderState(RenderState::AlphaTestEnable, alpha);
    }
    if (!skipTextures) {
        TextureEntry* texture = nullptr;
        // The material points at a slot in the model's texture table, not at the texture, and the
        // slot is null when the texture did not load. Only the first texture is drawn.
        if (material && material->textureCount > 0 && !material->textures.empty() &&
            material->textures[0]) {
            texture = *material->textures[0];
        }
        device->SetTexture(0, texture ? texture->texture : nullptr);
    }
    if ((flags & MaterialFlag::kEnvironment) && environmentTexture) {
        device->SetTexture(1, environmentTexture->texture);
        device->SetTextureStageState(1, TSS::ColorOp, savedStageStates[2]);
        device->SetTextureStageState(1, TSS::AlphaOp, savedStageStates[3]);
    } else {
        device->SetTexture(1, nullptr);
        device->SetTextureStageState(1, TSS::ColorOp, static_cast<uint32_t>(TextureOp::Disable));
        device->SetTextureStageState(1, TSS::AlphaOp, static_cast<uint32_t>(TextureOp::Disable));
    }
    if (!skipLightingStates) {
        if (flags & MaterialFlag::kLit) {
            device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
            const bool specular = (flags & MaterialFlag::kSpecular) != 0;
            // A rigid mesh without specular leaves SpecularEnable as it stands, while a skinned
            // one writes 0.
            if (!rigid || specular) {
                device->SetRenderState(RenderState::SpecularEnable,
                                       specular && graphics.specular ? 1 : 0);
            }
        } else {
            device->SetRenderState(RenderState::Lighting, 0);
        }
    }

    for (const ModelPart& part : mesh.parts) {
        graphics.SetStreamSource(0, part.vertexBuffer, part.stride);
        device->SetVertexFormat(part.vertexFormat);
        graphics.SetIndices(part.indexBuffer, 0);
        if (!rigid) {
            const int count = part.boneCount > 0 ? part.boneCount : 1;
            for (int i = 0; i < count && i < 4; ++i) {
                if (!part.bones[i]) continue;
                device->SetTransform(WorldMatrix(static_cast<uint32_t>(i)),
                                     pose->boneMatrices[part.bones[i]->index]);
            }
            // The state counts stored weights, one fewer than the bones: 3 bones give 2, and a
            // single bone gives 0, which turns blending off.
            device->SetRenderState(RenderState::VertexBlend,
                                   part.boneCount > 1 ? part.boneCount - 1u : 0u);
        }
        uint32_t start = 0;
        for (uint16_t i = 0; i < part.stripCount; ++i) {
            // Strips lie end to end in the index buffer. Lengths 5 and 4 draw 3 triangles from
            // index 0, then 2 from index 5. The loader refuses lengths below 3, so length - 2
            // cannot wrap.
            const uint32_t length = part.strips[i];
            graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0, part.vertexCount, start,
                                          length - 2);
            start += length;
        }
    }
}

}  // namespace bex
