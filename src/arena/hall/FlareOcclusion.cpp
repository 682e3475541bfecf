/*
 * Decides whether camera flashes and light glows show by shrinking the drawn scene into a 64 x 48
 * mask and looking up one pixel for each of them. RenderMask fills the mask and copies it to an
 * image that can be locked; TestFlashes and TestLights then read that copy through a MaskReading,
 * so they see what the last RenderMask left there. Both place their points with the view,
 * projection and viewport set on the device at that moment, which have to match the picture in the
 * mask. A pixel value of zero means visible.
 */
#include "arena/hall/FlareOcclusion.h"

#include <cmath>
#include <cstring>

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The mask copy locked for reading, with the projection the tests place points by; not
// usable when the lock fails or the copy is smaller than the mask.
class MaskReading {
public:
    MaskReading() {
        AppShell& app = Shell().app;
        RenderDevice* device = app.Device();
        texture_ = app.Targets().Image64;
        if (!device || !texture_) return;
        const Viewport viewport = device->GetViewport();
        cx = static_cast<float>(viewport.x) + FlareOcclusion::kMaskWidth / 2;
        cy = static_cast<float>(viewport.y) + FlareOcclusion::kMaskHeight / 2;
        viewProjection = device->GetTransform(TransformType::View) *
                         device->GetTransform(TransformType::Projection);
        mask.bytesPerPixel = static_cast<int>(app.RenderTargetFormat().bytesPerPixel);
        SurfaceDesc desc;
        // PixelValue reads 2, 3 or 4 bytes at a time, so other pixel sizes are turned away before
        // anything is locked.
        if (mask.bytesPerPixel < 2 || mask.bytesPerPixel > 4 ||
            texture_->GetLevelDesc(0, desc) != DeviceResult::Ok ||
            desc.width < uint32_t{FlareOcclusion::kMaskWidth} ||
            desc.height < uint32_t{FlareOcclusion::kMaskHeight}) {
            return;
        }
        LockedRect locked;
        if (texture_->LockRect(0, locked, LockFlag::kReadOnly) != DeviceResult::Ok) return;
        // Noted before the checks below, so the destructor unlocks the texture even when the
        // reading turns out unusable.
        locked_ = true;
        // A row shorter than the mask would be read past its end.
        if (!locked.bits || locked.pitch < FlareOcclusion::kMaskWidth * mask.bytesPerPixel) return;
        // Set only once every check has passed, because Usable looks at this pointer alone.
        mask.bits = static_cast<const uint8_t*>(locked.bits);
        mask.pitch = locked.pitch;
    }
    ~MaskReading() {
        if (locked_) texture_->UnlockRect(0);
    }
    // A copy would unlock the same texture a second time.
    MaskReading(const MaskReading&) = delete;
    MaskReading& operator=(const MaskReading&) = delete;

    bool Usable() const { return mask.bits != nullptr; }
    int Visibility(const Vec3& p) const {
        return FlareOcclusion::Visibility(mask, viewProjection, cx, cy, p.x, p.y, p.z);
    }

    FlareOcclusion::Mask mask;
    Matrix viewProjection;
    float cx = 0.0f, cy = 0.0f;

private:
    std::shared_ptr<Texture> texture_;
    bool locked_ = false;
};
}  // namespace

// Needs both small surfaces and returns early if one is absent. The render target and viewport are
// put back at the end, but the render states set here are not, so a later pass has to set its own.
void FlareOcclusion::RenderMask() {
    AppShell& app = Shell().app;
    RenderDevice* device = app.Device();
    const RenderTargetSet& targets = app.Targets();
    if (!device || !targets.Target64Surface || !targets.Image64Surface) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::Zero));

    // Both are read before EndScene and the change of target, which can alter them.
    const bool sceneOpen = graphics.SceneDepth() > 0;
    const Viewport sceneViewport = device->GetViewport();
    graphics.EndScene();
    app.WaitForDeviceReady();
    graphics.SetRenderTarget(targets.Target64Surface, nullptr);
    device->SetTexture(0, targets.Target512);
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device->SetVertexFormat(kScreenVertexFormat);
    graphics.Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer, 0, 1.0f, 0);
    graphics.BeginScene();
    constexpr float w = kMaskWidth, h = kMaskHeight;
    // Screen coordinates in mask pixels with texture coordinates from 0 to 1 squeeze the whole
    // scene texture into 64 x 48. White vertices modulate the texture by 1 and leave its colours
    // unchanged.
    const ScreenVertex strip[4] = {{0, 0, 0, 1, 0xFFFFFFFFu, 0, 0},
                                   {w, 0, 0, 1, 0xFFFFFFFFu, 1, 0},
                                   {0, h, 0, 1, 0xFFFFFFFFu, 0, 1},
                                   {w, h, 0, 1, 0xFFFFFFFFu, 1, 1}};
    graphics.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, strip, sizeof(ScreenVertex));
    graphics.EndScene();
    // The scene texture is the render target again from here on; it must not be read too.
    device->SetTexture(0, nullptr);

    graphics.SetRenderTarget(targets.Target512Surface, targets.DepthSurface512);
    device->SetViewport(sceneViewport);
    // Only a scene that was open is opened again, so the caller's begin and end still pair.
    if (sceneOpen) graphics.BeginScene();
    // Null rectangles copy the whole surface. CopyRects does not convert formats, so the reader
    // can take the copy's pixel size from the render target format.
    device->CopyRects(*targets.Target64Surface, nullptr, 0, *targets.Image64Surface, nullptr);
}

void FlareOcclusion::TestFlashes() {
    CameraFlashes& flashes = Arena().flashes;
    if (!flashes.enabled) return;
    const MaskReading reading;
    if (!reading.Usable()) return;
    for (CameraFlashes::Slot& slot : flashes.slots) {
        if (!slot.live) continue;
        const int visible = reading.Visibility(slot.position);
        if (visible >= 0) slot.visible = static_cast<uint8_t>(visible);
    }
}

// When the mask can't be read, no light is changed. Unlike for flashes, a result of -1 counts as
// hidden here, so a depth-tested light outside the depth range loses its glow.
void FlareOcclusion::TestLights() {
    LightSet& lights = Engine().lights;
    if (!lights.First()) return;
    const MaskReading reading;
    if (!reading.Usable()) return;
    for (LightNode* light = lights.First(); light; light = light->next) {
        // A light drawn without the depth test shows over whatever hides it.
        if (!light->depthTest) {
            light->glowStrength = 1.0f;
            continue;
        }
        light->glowStrength = reading.Visibility(light->position) == 1 ? 1.0f : 0.0f;
    }
}

int FlareOcclusion::Visibility(const Mask& mask, const Matrix& viewProjection, float cx, float cy,
                               float x, float y, float z) {
    if (!mask.bits) return -1;
    const Vec3 p = TransformCoord(Vec3{x, y, z}, viewProjection);
    if (p.z < 0.0f || p.z > 1.0f) return -1;
    // With cx = 32, x = 0.5 and z = 1 this gives 32 + 16 = column 48; below, y is subtracted
    // because rows count downwards.
    const float column = cx + 32.0f * p.x / p.z;
    const float row = cy - 24.0f * p.y / p.z;
    // A depth of 0 (or a NaN) gives no place at all: never an index into the mask.
    if (!std::isfinite(column) || !std::isfinite(row)) return 0;
    // Tested before the conversion to int, which cuts towards zero: a column of -0.5 would
    // otherwise become column 0.
    if (column < 0.0f || column >= float(kMaskWidth) || row < 0.0f || row >= float(kMaskHeight)) {
        return 0;
    }
    return PixelValue(mask, static_cast<int>(column), static_cast<int>(row)) == 0 ? 1 : 0;
}

uint32_t FlareOcclusion::PixelValue(const Mask& mask, int column, int row) {
    const uint8_t* at = mask.bits + static_cast<size_t>(row) * static_cast<size_t>(mask.pitch) +
                        static_cast<size_t>(column) * static_cast<size_t>(mask.bytesPerPixel);
    switch (mask.bytesPerPixel) {
        case 2: {
            uint16_t value;
            std::memcpy(&value, at, 2);
            return value & 0x7FFFu;
        }
        case 3:
            return uint32_t{at[0]} << 16 | uint32_t{at[1]} << 8 | at[2];
        default: {
            uint32_t value;
            std::memcpy(&value, at, 4);
            // The top byte is dropped, so 0xFF000000 counts as zero and the point as visible.
            return value & 0xFFFFFFu;
        }
    }
}

}  // namespace bex
