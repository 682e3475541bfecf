/*
 * Puts back one saved value through the path its kind needs. The stage is tested first because it
 * decides which enumeration the state number belongs to.
 */
#include "frontend/draw/SavedStates.h"

#include "engine/device/GraphicsDevice.h"

namespace bex {

void WriteSavedState(RenderDevice& device, GraphicsDevice& graphics, const SavedState& saved,
                     uint32_t value) {
    if (saved.stage >= 0) {
        device.SetTextureStageState(static_cast<uint32_t>(saved.stage),
                                    static_cast<TextureStageState>(saved.state), value);
        return;
    }
    const auto state = static_cast<RenderState>(saved.state);
    if (state == RenderState::FogEnable) {
        graphics.SetFogState(state, value);
        return;
    }
    // A saved 1 is written as 0 while the layer's lighting is off.
    if (state == RenderState::Lighting && !graphics.lighting) value = 0;
    device.SetRenderState(state, value);
}

}  // namespace bex
