/*
 * Sets up texture stage 1 so that generated normals, passed through a texture matrix, pick the
 * environment texel that is added to the surface colour.
 */
#include "engine/models/EnvironmentStage.h"

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "platform/RenderDevice.h"

namespace bex {

namespace {

using TSS = TextureStageState;

Matrix EnvironmentTransform() {
    Matrix m = Matrix::Identity();
    m(0, 0) = 0.5f;
    m(1, 1) = -0.5f;
    m(3, 0) = 0.5f;
    m(3, 1) = 0.5f;
    return m;
}

}  // namespace

void SetEnvironmentStage(RenderDevice& device) {
    const TextureEntry* environment = Engine().models.environmentTexture;
    // Without an environment entry a null texture is bound, but the other states are still set.
    device.SetTexture(1, environment ? environment->texture : nullptr);
    device.SetTextureStageState(1, TSS::MinFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(1, TSS::MagFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(1, TSS::ColorOp, StateValue(TextureOp::Add));
    device.SetTextureStageState(1, TSS::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(1, TSS::ColorArg2, TextureArg::kCurrent);
    device.SetTextureStageState(1, TSS::TexCoordIndex, TexCoordGen::kCameraSpaceNormal);
    device.SetTextureStageState(1, TSS::TextureTransformFlags, TextureTransform::kCount2);
    device.SetTransform(TextureMatrix(1), EnvironmentTransform());
}

}  // namespace bex
