/*
 * Runs a popup box's animation clock and draws the box as a four-vertex strip. An Open call stores
 * size and style and restarts the clock. A draw then asks its layout for size, place and alpha at
 * the current clock, scales alpha by the caller's factor, refills the quad's vertex buffer and
 * only afterwards advances the clock, so the first frame shows clock 0. The clock and its previous
 * value together tell when a mark is crossed, which decides looping and holding. CreateBuffers
 * comes before the first draw, since the draws fill the buffers it makes.
 */
#include "frontend/widgets/PopupBox.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kQuad3DFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
// Layout pixels to screen pixels.
constexpr float kScreenX = 640.0f / PopupBox::kLayoutWidth;
constexpr float kScreenY = 480.0f / PopupBox::kLayoutHeight;
constexpr float kStanding = 90.0f;
constexpr float kLoopBack = 30.0f;
constexpr float kFinalHold = 199.0f;

// The buffers are created with the header's byte counts but filled by sizeof, so a changed vertex
// struct has to stop the build here instead of overrunning a buffer.
static_assert(sizeof(ScreenVertex) * 4 == PopupBox::kQuad2DBytes);
static_assert(sizeof(QuadVertex) * 4 == PopupBox::kQuad3DBytes);

// White with the alpha as its byte; a factor above 1 cannot carry the byte past 255.
uint32_t White(float alpha) {
    // Clamped before the cast, because a negative float has no defined unsigned value. Alpha 0.5
    // gives 127.5, cut to 127, so the colour is 0x7FFFFFFF.
    const float byte = std::clamp(alpha * 255.0f, 0.0f, 255.0f);
    return static_cast<uint32_t>(byte) << 24 | 0x00FFFFFFu;
}

// Stage 0's alpha from the texture and the vertex colour, blended over the picture, no culling.
void SetBoxStates(RenderDevice& device) {
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    Engine().graphics.SetAlphaBlend();
    // A negative width or height reverses the winding of the corners; with culling on, a mirrored
    // box could vanish.
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
}

template <class Vertex>
void FillAndDraw(uint32_t handle, const std::array<Vertex, 4>& quad, uint32_t format) {
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    // A failed lock skips the box for this frame, while the calling draw still advances the clock.
    if (graphics.LockVertexBuffer(handle, 0, sizeof(quad), &data, 0) != DeviceResult::Ok) return;
    std::memcpy(data, quad.data(), sizeof(quad));
    graphics.UnlockVertexBuffer(handle, true);
    if (RenderDevice* device = Shell().app.Device()) device->SetVertexFormat(format);
    graphics.SetStreamSource(0, handle, sizeof(Vertex));
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

}  // namespace

bool PopupBox::CreateBuffers() {
    // Frees the handles of an earlier call first, so that making the buffers again does not leave
    // the old ones behind.
    ReleaseBuffers();
    GraphicsDevice& graphics = Engine().graphics;
    const std::array<uint8_t, kQuad2DBytes> empty{};
    graphics.bufferDefaults = {Usage::kWriteOnly, kScreenVertexFormat, StateValue(Pool::Default)};
    const bool made2D = graphics.CreateVertexBufferWithData(quad2D, empty.data(), kQuad2DBytes);
    // Set again because the two quads differ in vertex format. The second buffer is tried even
    // when the first failed; either failure makes the result false.
    graphics.bufferDefaults = {Usage::kWriteOnly, kQuad3DFormat, StateValue(Pool::Default)};
    const bool made3D = graphics.CreateVertexBufferWithData(quad3D, empty.data(), kQuad3DBytes);
    return made2D && made3D;
}

void PopupBox::ReleaseBuffers() {
    GraphicsDevice& graphics = Engine().graphics;
    if (quad2D) graphics.ReleaseVertexBuffer(quad2D);
    if (quad3D) graphics.ReleaseVertexBuffer(quad3D);
}

void PopupBox::Open2D(int32_t width, int32_t height, uint8_t newStyle) {
    width2D = width;
    height2D = height;
    style = newStyle;
    Restart();
}

void PopupBox::Open3D(float width, float height, uint8_t newStyle) {
    width3D = width;
    height3D = height;
    style = newStyle;
    Restart();
}

void PopupBox::Restart() {
    Start(0.0f);
}

void PopupBox::SkipToOpen() {
    // At 10 the openings of styles 1, 4 and 5 have reached full size.
    Start(10.0f);
}

void PopupBox::Close() {
    // The previous clock is already past 90, so AdvanceClock sees no crossing there and the clock
    // runs on from 100 through the closing to the hold at 199.
    clock = 100.0f;
    previousClock = 99.0f;
}

void PopupBox::Start(float at) {
    clock = at;
    // Half a tick behind, so a start exactly on a mark counts as crossing it at the next advance.
    previousClock = at - 0.5f;
}

void PopupBox::Draw2D(int32_t x, int32_t y, float alphaFactor, uint8_t linear) {
    Layout2D(static_cast<float>(x), static_cast<float>(y));
    // The layout has just rewritten alpha, so the factor does not build up from frame to frame.
    alpha *= alphaFactor;
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    if (device) {
        device->SetRenderState(RenderState::Lighting, 0);
        if (linear) {
            graphics.SetLinearFilter();
        } else {
            device->SetTextureStageState(0, TextureStageState::MagFilter,
                                         StateValue(TextureFilter::Point));
            device->SetTextureStageState(0, TextureStageState::MinFilter,
                                         StateValue(TextureFilter::Point));
        }
        graphics.ApplyWorldMatrix();
        SetBoxStates(*device);
        device->SetRenderState(RenderState::ZWriteEnable, 0);
    }
    // Layout x 288 of 576 becomes screen x 320 of 640. With a negative width r lies left of l,
    // which mirrors the texture.
    const float l = left * kScreenX;
    const float r = (left + currentWidth) * kScreenX;
    const float t = top * kScreenY;
    const float b = (top + currentHeight) * kScreenY;
    const uint32_t colour = White(alpha);
    const std::array<ScreenVertex, 4> quad{{
        {l, t, 0, 1, colour, 0, 0},
        {r, t, 0, 1, colour, 1, 0},
        {l, b, 0, 1, colour, 0, 1},
        {r, b, 0, 1, colour, 1, 1},
    }};
    FillAndDraw(quad2D, quad, kScreenVertexFormat);
    if (device) {
        device->SetRenderState(RenderState::ZWriteEnable, graphics.DepthSurfaceBound() ? 1 : 0);
        device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    }
    AdvanceClock(kLoopBack);
}

void PopupBox::Draw3D(Matrix world, float alphaFactor) {
    // Laid out at the origin because the world matrix places the box; the quad is built round its
    // own centre.
    Layout3D(0.0f, 0.0f, 0.0f);
    alpha *= alphaFactor;
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    if (device) {
        device->SetRenderState(RenderState::Lighting, 0);
        graphics.SetLinearFilter();
        graphics.ApplyWorldMatrix();
        device->SetTransform(TransformType::World, world);
        SetBoxStates(*device);
    }
    const float halfW = currentWidth / 2.0f;
    const float halfH = currentHeight / 2.0f;
    const uint32_t colour = White(alpha);
    const std::array<QuadVertex, 4> quad{{
        {-halfW, halfH, 0, colour, 0, 0},
        {halfW, halfH, 0, colour, 1, 0},
        {-halfW, -halfH, 0, colour, 0, 1},
        {halfW, -halfH, 0, colour, 1, 1},
    }};
    FillAndDraw(quad3D, quad, kQuad3DFormat);
    if (device) device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    AdvanceClock(kStanding);
}

void PopupBox::AdvanceClock(float at90) {
    // With a delta of 1, a clock of 89.6 moves to 90.6 and is drawn there; this test then sends a
    // 2D box to 30. A 3D box goes to 90 with 89.5 behind it, so the test succeeds again every
    // frame and the clock stays.
    if (clock >= kStanding && previousClock < kStanding) {
        Start(at90);
    } else if (clock >= kFinalHold && previousClock < kFinalHold) {
        Start(kFinalHold);
    } else {
        previousClock = clock;
        clock += Shell().frame.delta;
    }
}

}  // namespace bex
