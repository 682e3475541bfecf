/*
 * Passes draws, scenes, clears and presents to the render device, and sets blend and filter
 * presets. Draws, Clear and Present first wait for the device to become usable, while scene and
 * state calls take it as it is. Clear marks the frame as drawn and Present consumes that mark, so
 * draws without a clear do not get a frame presented. SetRenderTarget records whether a depth
 * surface is bound, which Clear and SetOpaqueBlend then consult.
 */
#include <utility>

#include "engine/device/GraphicsDevice.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
RenderDevice* DrawDevice() {
    return Shell().app.Device();
}

// The device once it is usable; none when there is no device at all.
RenderDevice* ReadyDrawDevice() {
    AppShell& app = Shell().app;
    app.WaitForDevice();
    return app.Device();
}

}  // namespace

DeviceResult GraphicsDevice::DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                                           uint32_t count) {
    RenderDevice* device = ReadyDrawDevice();
    return device ? device->DrawPrimitive(type, startVertex, count) : DeviceResult::Failed;
}

DeviceResult GraphicsDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t count,
                                             const void* vertices, uint32_t stride) {
    RenderDevice* device = ReadyDrawDevice();
    return device ? device->DrawPrimitiveUP(type, count, vertices, stride) : DeviceResult::Failed;
}

DeviceResult GraphicsDevice::DrawIndexedPrimitive(PrimitiveType type, uint32_t minIndex,
                                                  uint32_t vertexCount, uint32_t startIndex,
                                                  uint32_t primitiveCount) {
    RenderDevice* device = ReadyDrawDevice();
    if (!device) return DeviceResult::Failed;
    return device->DrawIndexedPrimitive(type, minIndex, vertexCount, startIndex, primitiveCount);
}

// Only the outermost pair reaches the device: two begins and two ends give one device begin and
// one device end. The depth is counted even without a device, so the pairs still balance.
void GraphicsDevice::BeginScene() {
    if (sceneDepth_++ == 0) {
        if (RenderDevice* device = DrawDevice()) device->BeginScene();
    }
}

void GraphicsDevice::EndScene() {
    // An end without a begin changes nothing.
    if (sceneDepth_ == 0) return;
    if (--sceneDepth_ == 0) {
        if (RenderDevice* device = DrawDevice()) device->EndScene();
    }
}

DeviceResult GraphicsDevice::SetRenderTarget(std::shared_ptr<Surface> colour,
                                             std::shared_ptr<Surface> depth) {
    // Must be read before the move below, which leaves depth null. It is recorded even when there
    // is no device to take the target.
    depthBound_ = depth != nullptr;
    RenderDevice* device = DrawDevice();
    if (!device) return DeviceResult::Failed;
    return device->SetRenderTarget(std::move(colour), std::move(depth));
}

DeviceResult GraphicsDevice::Clear(uint32_t rectCount, const Rect* rects, uint32_t flags,
                                   uint32_t colour, float depth, uint32_t stencil) {
    // Depth is dropped when no depth surface is bound, and stencil is dropped from every request.
    // If nothing remains, the call succeeds without touching the device or marking the frame as
    // drawn.
    if (!depthBound_) flags &= ~ClearFlag::kZBuffer;
    flags &= ~ClearFlag::kStencil;
    if (flags == 0) return DeviceResult::Ok;
    RenderDevice* device = ReadyDrawDevice();
    if (!device) return DeviceResult::Failed;
    frameDrawn_ = true;
    return device->Clear(rectCount, rects, flags, colour, depth, stencil);
}

DeviceResult GraphicsDevice::Clear(uint32_t colour, float depth, uint32_t stencil) {
    return Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer | ClearFlag::kStencil, colour,
                 depth, stencil);
}

DeviceResult GraphicsDevice::Present() {
    ++presentCount;
    // Taken and reset before any return, so the permission covers one call only, even if that call
    // has nothing to present.
    const bool mayDrop = std::exchange(mayDropFrame, false);
    if (!frameDrawn_) return DeviceResult::Ok;
    // An open scene is closed for the present and reopened afterwards directly on the device.
    // Going through BeginScene and EndScene would change sceneDepth_ and upset the caller's own
    // pairing.
    const bool sceneOpen = sceneDepth_ > 0;
    if (sceneOpen) {
        if (RenderDevice* device = DrawDevice()) device->EndScene();
    }
    RenderDevice* device = ReadyDrawDevice();
    if (!device) return DeviceResult::Failed;
    // DropFrame is asked only when the caller allowed it. A dropped frame counts as finished: the
    // mark is cleared, no overlay is drawn and the result is Ok.
    if (mayDrop && device->DropFrame()) {
        frameDrawn_ = false;
        if (sceneOpen) device->BeginScene();
        return DeviceResult::Ok;
    }
    device->BeginScene();
    Shell().app.DrawDebugOverlay();
    device->EndScene();
    const DeviceResult result = device->Present();
    // Cleared even when the device's Present failed, so the same frame is not presented again; the
    // failure goes back in the result.
    frameDrawn_ = false;
    if (sceneOpen) device->BeginScene();
    return result;
}

void GraphicsDevice::SetOpaqueBlend() {
    RenderDevice* device = DrawDevice();
    if (!device) return;
    // Depth writes need a depth surface. The alpha and additive presets leave both depth states as
    // they find them.
    device->SetRenderState(RenderState::ZWriteEnable, depthBound_ ? 1 : 0);
    device->SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::LessEqual));
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
}

void GraphicsDevice::SetAlphaBlend() {
    RenderDevice* device = DrawDevice();
    if (!device) return;
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // Gives source * alpha + target * (1 - alpha): a source of 200 over 100 at alpha 0.25 becomes
    // 50 + 75 = 125.
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
}

void GraphicsDevice::SetAdditiveBlend() {
    RenderDevice* device = DrawDevice();
    if (!device) return;
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // Adds source and target unscaled, so 100 over 60 gives 160 and source alpha plays no part.
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
}

void GraphicsDevice::SetLinearFilter() {
    RenderDevice* device = DrawDevice();
    if (!device) return;
    device->SetTextureStageState(0, TextureStageState::MagFilter,
                                 StateValue(TextureFilter::Linear));
    device->SetTextureStageState(0, TextureStageState::MinFilter,
                                 StateValue(TextureFilter::Linear));
}

}  // namespace bex
