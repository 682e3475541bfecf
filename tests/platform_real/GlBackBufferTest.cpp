#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "GlOffscreen.h"
#include "platform/real/GlDevice.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/SdlWindowSystem.h"

namespace bex::test {
namespace {

constexpr uint32_t kBackWidth = 160;
constexpr uint32_t kBackHeight = 120;

struct Vertex {
    float x, y, z;
    uint32_t colour;
};

// What one frame left: the back buffer, and a texture it was copied into.
struct Pictures {
    std::vector<uint32_t> backBuffer;
    std::vector<uint32_t> copy;
    bool inWindow = false;
};

// One frame of a back buffer of kBackWidth x kBackHeight in a window of the given size (a window
// is at least 100 pixels each way): depth-tested and culled triangles under a viewport, a
// rectangle clear, a screen quad cut to the viewport, and copies out of and into the back
// buffer. The window of the back buffer's size holds the back buffer itself; a larger one shows
// it through a copy.
Pictures DrawFrame(int windowWidth, int windowHeight) {
    OffscreenWithoutDisplay offscreen;
    SdlWindowSystem window;
    WindowDesc desc;
    desc.title = "GL back buffer test";
    desc.width = windowWidth;
    desc.height = windowHeight;
    desc.windowed = true;
    Pictures out;
    EXPECT_TRUE(window.CreateWindow(desc));
    GlGraphicsSystem graphics(window);
    EXPECT_TRUE(graphics.Open());
    PresentParams params;
    params.backBufferWidth = kBackWidth;
    params.backBufferHeight = kBackHeight;
    params.backBufferFormat = Format::X8R8G8B8;
    std::unique_ptr<RenderDevice> device;
    EXPECT_EQ(
        graphics.CreateDevice(0, DeviceType::Hardware, VertexProcessing::kHardware, params, device),
        DeviceResult::Ok);
    if (!device) return out;
    RenderDevice& d = *device;
    out.inWindow = dynamic_cast<GlDevice&>(d).BackBufferInWindow();

    std::shared_ptr<Surface> depth;
    EXPECT_EQ(d.CreateDepthStencilSurface(kBackWidth, kBackHeight, Format::D24S8, depth),
              DeviceResult::Ok);
    EXPECT_EQ(d.SetRenderTarget(d.GetBackBuffer(), depth), DeviceResult::Ok);
    d.Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer, 0xFF000000u, 1.0f, 0);
    d.SetViewport(Viewport{6, 4, 44, 36, 0, 1});
    const Rect rect{0, 0, 20, 14};
    d.Clear(1, &rect, ClearFlag::kTarget, 0xFF336699u, 1.0f, 0);

    d.SetRenderState(RenderState::Lighting, 0);
    d.SetRenderState(RenderState::ZEnable, 1);
    d.SetRenderState(RenderState::ZWriteEnable, 1);
    d.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::CounterClockwise));
    d.SetVertexFormat(Fvf::kXyz | Fvf::kDiffuse);
    // Far and near overlapping, then one turned away, which is culled.
    const Vertex triangles[9] = {
        {-0.9f, 0.8f, 0.6f, 0xFFFF0000u},  {0.7f, 0.7f, 0.6f, 0xFFFF0000u},
        {-0.6f, -0.9f, 0.6f, 0xFFFF0000u}, {-0.3f, 0.9f, 0.3f, 0xFF00FF00u},
        {0.9f, -0.2f, 0.3f, 0xFF00FF00u},  {-0.8f, -0.5f, 0.3f, 0xFF00FF00u},
        {0.1f, 0.1f, 0.1f, 0xFFFFFFFFu},   {0.9f, 0.1f, 0.1f, 0xFFFFFFFFu},
        {0.9f, 0.9f, 0.1f, 0xFFFFFFFFu}};
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleList, 2, triangles, sizeof(Vertex)),
              DeviceResult::Ok);
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, triangles + 6, sizeof(Vertex)),
              DeviceResult::Ok);
    // Far behind what is drawn: only where the depth buffer was left clear.
    const Vertex behind[3] = {{0.2f, -1.0f, 0.9f, 0xFF0000FFu},
                              {1.0f, -0.2f, 0.9f, 0xFF0000FFu},
                              {1.0f, -1.0f, 0.9f, 0xFF0000FFu}};
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, behind, sizeof(Vertex)),
              DeviceResult::Ok);

    d.SetRenderState(RenderState::ZEnable, 0);
    d.SetVertexFormat(kScreenVertexFormat);
    const std::array<ScreenVertex, 4> quad = {{{30.5f, 2.5f, 0.5f, 1, 0xFFFFFF00u, 0, 0},
                                               {60.5f, 2.5f, 0.5f, 1, 0xFFFFFF00u, 1, 0},
                                               {30.5f, 12.5f, 0.5f, 1, 0xFFFFFF00u, 0, 1},
                                               {60.5f, 12.5f, 0.5f, 1, 0xFFFFFF00u, 1, 1}}};
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data(), sizeof(ScreenVertex)),
              DeviceResult::Ok);

    // Out of the back buffer into a texture, and from there back into another corner.
    std::shared_ptr<Texture> image;
    EXPECT_EQ(
        d.CreateTexture(kBackWidth, kBackHeight, 1, 0, Format::X8R8G8B8, Pool::Managed, image),
        DeviceResult::Ok);
    const Rect from{4, 2, 36, 22};
    const Point to{10, 20};
    EXPECT_EQ(d.CopyRects(*d.GetBackBuffer(), &from, 1, *image->GetSurfaceLevel(0), &to),
              DeviceResult::Ok);
    const Rect back{10, 20, 30, 30};
    const Point corner{40, 36};
    EXPECT_EQ(d.CopyRects(*image->GetSurfaceLevel(0), &back, 1, *d.GetBackBuffer(), &corner),
              DeviceResult::Ok);

    EXPECT_EQ(d.ReadSurface(*d.GetBackBuffer(), out.backBuffer), DeviceResult::Ok);
    EXPECT_EQ(d.ReadSurface(*image->GetSurfaceLevel(0), out.copy), DeviceResult::Ok);
    return out;
}

// The back buffer held by the window and the one shown through a copy give the same pixels.
TEST(GlBackBufferTest, TheWindowsOwnBackBufferDrawsAsTheCopiedOne) {
    const Pictures window = DrawFrame(kBackWidth, kBackHeight);
    const Pictures copied = DrawFrame(kBackWidth + 16, kBackHeight + 12);
    ASSERT_FALSE(copied.inWindow);
    if (!window.inWindow) GTEST_SKIP() << "no window framebuffer with the back buffer's bits";
    ASSERT_EQ(window.backBuffer.size(), size_t{kBackWidth} * kBackHeight);
    ASSERT_EQ(copied.backBuffer.size(), window.backBuffer.size());
    // Each part of the frame shows: the clear, the rectangle, the near and far triangles, the
    // triangle behind them, the screen quad and the copy back.
    for (const uint32_t colour :
         {0xFF000000u, 0xFF336699u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u}) {
        EXPECT_NE(std::count(copied.backBuffer.begin(), copied.backBuffer.end(), colour), 0)
            << std::hex << colour;
    }
    EXPECT_EQ(std::count(copied.backBuffer.begin(), copied.backBuffer.end(), 0xFFFFFFFFu), 0)
        << "the culled triangle";
    for (size_t i = 0; i < window.backBuffer.size(); ++i) {
        ASSERT_EQ(window.backBuffer[i], copied.backBuffer[i])
            << "back buffer pixel (" << i % kBackWidth << ", " << i / kBackWidth << ")";
        ASSERT_EQ(window.copy[i], copied.copy[i])
            << "copied pixel (" << i % kBackWidth << ", " << i / kBackWidth << ")";
    }
}

}  // namespace
}  // namespace bex::test
