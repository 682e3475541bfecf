/*
 * Programs texture stage 0 of the device for two ways of combining a texture with the vertex
 * colour. Both functions write through SetTextureStageState and touch stage 0 alone, so the other
 * stages keep what they held.
 */
#include "engine/device/TextureStages.h"

#include "platform/RenderDevice.h"

namespace bex {

void SetColourModulateStage(RenderDevice& device, uint32_t alphaArg) {
    device.SetTextureStageState(0, TextureStageState::ColorOp,
                                static_cast<uint32_t>(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    // SelectArg1 ignores the second argument, so AlphaArg2 is not written and keeps its earlier
    // value. SetModulateStage does not depend on that value, because it writes AlphaArg2 itself.
    device.SetTextureStageState(0, TextureStageState::AlphaOp,
                                static_cast<uint32_t>(TextureOp::SelectArg1));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, alphaArg);
}

void SetModulateStage(RenderDevice& device) {
    for (TextureStageState op : {TextureStageState::ColorOp, TextureStageState::AlphaOp})
        device.SetTextureStageState(0, op, static_cast<uint32_t>(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
}

}  // namespace bex
