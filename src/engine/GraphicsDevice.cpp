/*
 * Passes clears, presents and view and projection transforms to the app's render device, and skips
 * the device work when there is none. Clear and Present share the drawn flag: a frame is shown
 * only if a clear has reached the device since the last present.
 */
#include "engine/GraphicsDevice.h"

#include "platform/RenderDevice.h"
#include "shell/GameContext.h"

namespace bex {

namespace {
RenderDevice* Device() {
    return Ctx().app.Device();
}
}  // namespace

bool GraphicsDevice::HasDevice() const {
    return Device() != nullptr;
}

void GraphicsDevice::SaveViewProjection() {
    if (RenderDevice* device = Device()) {
        // There is one saved pair, so a second save before the restore replaces the first.
        savedView_ = device->GetTransform(TransformType::View);
        savedProjection_ = device->GetTransform(TransformType::Projection);
    }
}

void GraphicsDevice::RestoreViewProjection() {
    if (RenderDevice* device = Device()) {
        device->SetTransform(TransformType::View, savedView_);
        device->SetTransform(TransformType::Projection, savedProjection_);
    }
}

void GraphicsDevice::Clear(uint32_t colour, float depth, uint32_t stencil) {
    ++clearCount;
    RenderDevice* device = Device();
    if (!device) return;
    // No depth surface is bound by this layer yet, and stencil is never cleared.
    device->Clear(0, nullptr, ClearFlag::kTarget, colour, depth, stencil);
    frameDrawn_ = true;
}

void GraphicsDevice::Present() {
    ++presentCount;
    RenderDevice* device = Device();
    // The call has been counted by now even if nothing is shown.
    if (!device || !frameDrawn_) return;
    device->BeginScene();
    Ctx().app.DrawDebugOverlay();
    device->EndScene();
    device->Present();
    frameDrawn_ = false;
}

}  // namespace bex
