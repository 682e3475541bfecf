/*
 * Checks the GL device's drawing rules pixel by pixel, with small shapes given directly in screen
 * coordinates. Helpers build a quad, submit it and paint the expected image on the CPU, which is
 * then compared with the back buffer or with single pixels of it. Device states persist from one
 * draw to the next, so within a test the order of state calls and draws is part of what is
 * checked. Several expected colours also rest on default states that the test does not set, and
 * the last test compares those defaults with a fresh DeviceState.
 */
#include <array>
#include <cstring>

#include "GlTestDevice.h"
#include "platform/DeviceState.h"
#include "platform/real/GlHeaders.h"

namespace bex::test {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;

std::vector<uint32_t> Filled(uint32_t colour) {
    return std::vector<uint32_t>(GlDeviceTest::kWidth * GlDeviceTest::kHeight, colour);
}

// A screen quad whose pixel rectangle is [x, x + w) x [y, y + h), with the given coordinates.
std::array<ScreenVertex, 4> Quad(float x, float y, float w, float h, uint32_t colour, float u0 = 0,
                                 float v0 = 0, float u1 = 1, float v1 = 1) {
    // Pixel centres lie on whole coordinates, so the edges move back by half a pixel. For x = 10
    // and w = 2 they are 9.5 and 11.5, which takes in pixels 10 and 11 and no others. The corners
    // come in strip order: top-left, top-right, bottom-left, bottom-right.
    const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    return {{{l, t, 0.5f, 1, colour, u0, v0},
             {r, t, 0.5f, 1, colour, u1, v0},
             {l, b, 0.5f, 1, colour, u0, v1},
             {r, b, 0.5f, 1, colour, u1, v1}}};
}

// A failed ASSERT here leaves only this helper; the calling test goes on with its next line.
void DrawQuad(RenderDevice& device, const std::array<ScreenVertex, 4>& quad) {
    device.SetVertexFormat(kScreenVertexFormat);
    ASSERT_EQ(
        device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data(), sizeof(ScreenVertex)),
        DeviceResult::Ok);
}

// Paints columns x to x + w - 1 and rows y to y + h - 1. Nothing is cut off, so the rectangle must
// lie within the image.
void Fill(std::vector<uint32_t>& image, uint32_t x, uint32_t y, uint32_t w, uint32_t h,
          uint32_t colour) {
    for (uint32_t j = y; j < y + h; ++j) {
        for (uint32_t i = x; i < x + w; ++i)
            image[j * GlDeviceTest::kWidth + i] = colour;
    }
}

TEST_F(GlDeviceTest, ClearedFrameReadsOpaqueBlackAndRectanglesStayInTheViewport) {
    RenderDevice& d = Device();
    ASSERT_EQ(d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0), DeviceResult::Ok);
    ASSERT_EQ(d.Present(), DeviceResult::Ok);
    ExpectImage("cleared", ReadBackBuffer(), Filled(kBlack), kWidth, kHeight);

    // A rectangle clear is cut to the viewport.
    d.SetViewport(Viewport{8, 8, 16, 16, 0, 1});
    // Left, top, right, bottom. Cut to the viewport, which spans 8 to 24 both ways, it leaves x 8
    // to 12 and y 8 to 24: the 4 x 16 block expected below.
    const Rect rect{0, 0, 12, 40};
    d.Clear(1, &rect, ClearFlag::kTarget, 0xFF336699u, 1.0f, 0);
    std::vector<uint32_t> expected = Filled(kBlack);
    Fill(expected, 8, 8, 4, 16, 0xFF336699u);
    ExpectImage("clear_rect", ReadBackBuffer(), expected, kWidth, kHeight);
}

TEST_F(GlDeviceTest, CheckerQuadAtHalfPixelOffsetIsTexelExact) {
    RenderDevice& d = Device();
    // Row by row: red and green on top, blue and white below.
    const std::vector<uint32_t> texels{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    auto texture = MakeTexture(d, 2, 2, texels);
    d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
    d.SetTexture(0, texture);
    // One texel per pixel, filtered linearly: exact only when texel and pixel centres meet.
    d.SetTextureStageState(0, TextureStageState::MagFilter, U(TextureFilter::Linear));
    d.SetTextureStageState(0, TextureStageState::MinFilter, U(TextureFilter::Linear));
    // Pixel 10 samples u = 0.5 / 2 = 0.25, the centre of the left texel, so linear filtering gives
    // that texel its full weight. A shift of half a pixel would mix the neighbours.
    DrawQuad(d, Quad(10, 10, 2, 2, 0xFFFFFFFFu));
    // Scaled up with point sampling: 8 x 8 blocks.
    d.SetTextureStageState(0, TextureStageState::MagFilter, U(TextureFilter::Point));
    d.SetTextureStageState(0, TextureStageState::MinFilter, U(TextureFilter::Point));
    // Pixels 20 to 27 sample u from 0.5 / 16 to 7.5 / 16, all below one half and so the left
    // texel; pixel 28 is the first to take the right one.
    DrawQuad(d, Quad(20, 20, 16, 16, 0xFFFFFFFFu));

    std::vector<uint32_t> expected = Filled(kBlack);
    Fill(expected, 10, 10, 1, 1, texels[0]);
    Fill(expected, 11, 10, 1, 1, texels[1]);
    Fill(expected, 10, 11, 1, 1, texels[2]);
    Fill(expected, 11, 11, 1, 1, texels[3]);
    Fill(expected, 20, 20, 8, 8, texels[0]);
    Fill(expected, 28, 20, 8, 8, texels[1]);
    Fill(expected, 20, 28, 8, 8, texels[2]);
    Fill(expected, 28, 28, 8, 8, texels[3]);
    ExpectImage("checker", ReadBackBuffer(), expected, kWidth, kHeight);
}

TEST_F(GlDeviceTest, CullingFollowsScreenWinding) {
    RenderDevice& d = Device();
    d.SetVertexFormat(kScreenVertexFormat);
    // Clockwise on screen: top-left, top-right, bottom-left.
    const ScreenVertex clockwise[3] = {{4, 4, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                       {40, 4, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                       {4, 40, 0.5f, 1, 0xFFFFFFFFu, 0, 0}};
    // Swapping the last two corners turns the winding round but covers the same area.
    const ScreenVertex counter[3] = {clockwise[0], clockwise[2], clockwise[1]};
    const struct {
        // The mode names the winding that is dropped, not the one that is kept.
        CullMode mode;
        const ScreenVertex* triangle;
        bool drawn;
    } cases[] = {
        {CullMode::CounterClockwise, clockwise, true},
        {CullMode::CounterClockwise, counter, false},
        {CullMode::Clockwise, clockwise, false},
        {CullMode::Clockwise, counter, true},
        {CullMode::None, counter, true},
    };
    for (const auto& c : cases) {
        d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
        d.SetRenderState(RenderState::CullMode, U(c.mode));
        d.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, c.triangle, sizeof(ScreenVertex));
        // The slanted edge runs along x + y = 44, so (10, 10) is well inside the triangle.
        const uint32_t pixel = ReadBackBuffer()[10 * kWidth + 10];
        EXPECT_EQ(pixel, c.drawn ? 0xFFFFFFFFu : kBlack) << "cull mode " << U(c.mode);
    }
}

TEST_F(GlDeviceTest, RenderTargetTextureIsDrawnThenSampledAndCopied) {
    RenderDevice& d = Device();
    std::shared_ptr<Texture> target;
    ASSERT_EQ(
        d.CreateTexture(512, 512, 1, Usage::kRenderTarget, Format::A8R8G8B8, Pool::Default, target),
        DeviceResult::Ok);
    auto targetSurface = target->GetSurfaceLevel(0);
    // Held so that the back buffer can be bound again after drawing into the texture.
    std::shared_ptr<Surface> back = d.GetRenderTarget();
    ASSERT_EQ(d.SetRenderTarget(targetSurface, nullptr), DeviceResult::Ok);
    // Binding a target resets the viewport to the whole of it; the quad at 504 below relies on
    // that.
    EXPECT_EQ(d.GetViewport(), (Viewport{0, 0, 512, 512, 0, 1}));
    d.Clear(0, nullptr, ClearFlag::kTarget, 0xFF204080u, 1.0f, 0);
    DrawQuad(d, Quad(0, 0, 8, 8, 0xFFC0C000u));
    DrawQuad(d, Quad(504, 504, 8, 8, 0xFF00C0C0u));

    std::vector<uint32_t> targetPixels;
    ASSERT_EQ(d.ReadSurface(*targetSurface, targetPixels), DeviceResult::Ok);
    // Index 0 is the top-left pixel, 8 the first one to the right of the small quad, and the last
    // index the bottom-right corner. Were the rows stored upside down, index 0 would show the
    // clear colour instead.
    EXPECT_EQ(targetPixels[0], 0xFFC0C000u);
    EXPECT_EQ(targetPixels[8], 0xFF204080u);
    EXPECT_EQ(targetPixels[511 * 512 + 511], 0xFF00C0C0u);

    // Sampled one texel per pixel on the back buffer.
    ASSERT_EQ(d.SetRenderTarget(back, nullptr), DeviceResult::Ok);
    d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
    d.SetTexture(0, target);
    // 16 / 512 of the texture over 16 pixels is one texel per pixel, so the 8 x 8 quad keeps its
    // size.
    DrawQuad(d, Quad(4, 4, 16, 16, 0xFFFFFFFFu, 0, 0, 16.0f / 512, 16.0f / 512));
    std::vector<uint32_t> expected = Filled(kBlack);
    Fill(expected, 4, 4, 16, 16, 0xFF204080u);
    Fill(expected, 4, 4, 8, 8, 0xFFC0C000u);
    ExpectImage("render_target", ReadBackBuffer(), expected, kWidth, kHeight);

    // Copied into a lockable texture, the pixels can be read on the CPU.
    std::shared_ptr<Texture> image;
    ASSERT_EQ(d.CreateTexture(512, 512, 1, 0, Format::A8R8G8B8, Pool::Managed, image),
              DeviceResult::Ok);
    // Null rectangle and point copy the whole surface, which needs both to have the same size.
    ASSERT_EQ(d.CopyRects(*targetSurface, nullptr, 0, *image->GetSurfaceLevel(0), nullptr),
              DeviceResult::Ok);
    LockedRect locked;
    ASSERT_EQ(image->LockRect(0, locked, LockFlag::kReadOnly), DeviceResult::Ok);
    const auto* row0 = static_cast<const uint32_t*>(locked.bits);
    EXPECT_EQ(row0[0], 0xFFC0C000u);
    EXPECT_EQ(row0[8], 0xFF204080u);
    image->UnlockRect(0);
}

TEST_F(GlDeviceTest, DrawsOutsideTheirBuffersAreRefused) {
    RenderDevice& d = Device();
    std::shared_ptr<VertexBuffer> vb;
    ASSERT_EQ(d.CreateVertexBuffer(4 * sizeof(ScreenVertex), Usage::kWriteOnly, kScreenVertexFormat,
                                   Pool::Default, vb),
              DeviceResult::Ok);
    std::shared_ptr<IndexBuffer> ib;
    ASSERT_EQ(d.CreateIndexBuffer(6 * 2, Usage::kWriteOnly, Format::Index16, Pool::Default, ib),
              DeviceResult::Ok);
    void* data = nullptr;
    // 200 bytes reach past the four vertices the buffer holds, so the lock must fail.
    EXPECT_EQ(vb->Lock(0, 200, &data, 0), DeviceResult::InvalidCall);
    // A size of 0 locks the whole buffer, which the copy of all six indices depends on.
    ASSERT_EQ(ib->Lock(0, 0, &data, 0), DeviceResult::Ok);
    // The buffer has vertices 0 to 3; index 9 is out of range and belongs to the second triangle
    // only.
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 9};
    std::memcpy(data, indices, sizeof indices);
    ib->Unlock();
    d.SetVertexFormat(kScreenVertexFormat);
    d.SetStreamSource(0, vb, sizeof(ScreenVertex));
    d.SetIndices(ib, 0);
    // Two strip triangles starting at vertex 1 need vertices 1 to 4, one more than there is.
    EXPECT_EQ(d.DrawPrimitive(PrimitiveType::TriangleStrip, 1, 2), DeviceResult::InvalidCall);
    // Two triangles read all six indices, the 9 among them.
    EXPECT_EQ(d.DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 4, 0, 2),
              DeviceResult::InvalidCall);
    // One triangle reads just 0, 1 and 2, so the bad index further on in the buffer must not cause
    // a refusal.
    EXPECT_EQ(d.DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 4, 0, 1), DeviceResult::Ok);
}

// Each draw changes only a little of the state left by the one before, so a state change that is
// not passed on shows as the previous quad's colour.
TEST_F(GlDeviceTest, StateChangedBetweenTwoDrawsTakesEffectOnTheSecond) {
    RenderDevice& d = Device();
    auto red = MakeTexture(d, 1, 1, {0xFFFF0000u});
    auto blue = MakeTexture(d, 1, 1, {0xFF0000FFu});
    d.Clear(0, nullptr, ClearFlag::kTarget, 0xFF000000u, 1.0f, 0);
    d.SetTexture(0, red);
    DrawQuad(d, Quad(0, 0, 4, 4, 0xFF00FF00u));  // red x green = black
    d.SetTextureStageState(0, TextureStageState::ColorOp, U(TextureOp::SelectArg1));
    DrawQuad(d, Quad(4, 0, 4, 4, 0xFF00FF00u));  // red
    d.SetTexture(0, blue);
    DrawQuad(d, Quad(8, 0, 4, 4, 0xFF00FF00u));  // blue
    d.SetTextureStageState(0, TextureStageState::ColorOp, U(TextureOp::Add));
    DrawQuad(d, Quad(12, 0, 4, 4, 0xFF00FF00u));  // blue + green
    d.SetRenderState(RenderState::TextureFactor, 0xFFFF0000u);
    // The second argument is now the constant factor instead of the vertex colour, so blue + red
    // gives magenta, 0xFFFF00FF.
    d.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kTFactor);
    DrawQuad(d, Quad(16, 0, 4, 4, 0xFF00FF00u));  // blue + factor red
    d.SetRenderState(RenderState::AlphaBlendEnable, 1);
    // Source times zero plus target times one is the target itself.
    d.SetRenderState(RenderState::SrcBlend, U(BlendFactor::Zero));
    d.SetRenderState(RenderState::DestBlend, U(BlendFactor::One));
    DrawQuad(d, Quad(20, 0, 4, 4, 0xFF00FF00u));  // leaves the target as it was

    // There is no rectangle at x = 0 or x = 20: the first quad multiplies out to black and the
    // last one leaves the black beneath it.
    std::vector<uint32_t> expected = Filled(kBlack);
    Fill(expected, 4, 0, 4, 4, 0xFFFF0000u);
    Fill(expected, 8, 0, 4, 4, 0xFF0000FFu);
    Fill(expected, 12, 0, 4, 4, 0xFF00FFFFu);
    Fill(expected, 16, 0, 4, 4, 0xFFFF00FFu);
    ExpectImage("state_changes", ReadBackBuffer(), expected, kWidth, kHeight);
}

// The rows of a read land end to end in the buffer whatever pixel-pack state the GL was left
// in: with another row length they would land elsewhere, or past the buffer's end.
TEST_F(GlDeviceTest, ReadsBackPackTheirRowsEndToEndWhateverPackStateWasLeft) {
    RenderDevice& d = Device();
    d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
    DrawQuad(d, Quad(4, 2, 8, 6, 0xFF00FF00u));
    DrawQuad(d, Quad(40, 30, 8, 6, 0xFFFF0000u));
    std::vector<uint32_t> expected = Filled(kBlack);
    Fill(expected, 4, 2, 8, 6, 0xFF00FF00u);
    Fill(expected, 40, 30, 8, 6, 0xFFFF0000u);
    std::shared_ptr<Texture> image;
    ASSERT_EQ(d.CreateTexture(kWidth, kHeight, 1, 0, Format::X8R8G8B8, Pool::Managed, image),
              DeviceResult::Ok);
    ASSERT_EQ(d.CopyRects(*d.GetBackBuffer(), nullptr, 0, *image->GetSurfaceLevel(0), nullptr),
              DeviceResult::Ok);

    // With this row length each row would start half a row after the one before and overwrite its
    // second half.
    glPixelStorei(GL_PACK_ROW_LENGTH, kWidth / 2);
    ExpectImage("pack_state_read", ReadBackBuffer(), expected, kWidth, kHeight);
    // Set again because the read before it may have left its own value behind.
    glPixelStorei(GL_PACK_ROW_LENGTH, kWidth / 2);
    LockedRect locked;
    ASSERT_EQ(image->LockRect(0, locked, LockFlag::kReadOnly), DeviceResult::Ok);
    // Without padding between the rows, one memcpy can take the whole image.
    ASSERT_EQ(locked.pitch, static_cast<int32_t>(kWidth * 4));
    std::vector<uint32_t> texels(kWidth * kHeight);
    std::memcpy(texels.data(), locked.bits, texels.size() * 4);
    image->UnlockRect(0);
    ExpectImage("pack_state_lock", texels, expected, kWidth, kHeight);
    // Zero is GL's default, under which the row length follows the width being read.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

TEST_F(GlDeviceTest, TextureLockedAgainKeepsTheTexelsItDoesNotWrite) {
    RenderDevice& d = Device();
    const uint32_t a = 0xFFFF0000u, b = 0xFF00FF00u, c = 0xFF0000FFu;
    auto texture = MakeTexture(d, 2, 1, {a, b});
    d.SetTexture(0, texture);
    // Each lock writes one texel; a read-only lock in between writes nothing back.
    const struct {
        uint32_t flags;
        // A texel of -1 means that nothing is written under the lock.
        int texel;
        uint32_t colour;
        // What the texture holds after this lock. The rounds build on each other: {a, b} becomes
        // {a, c}, stays so through the read-only lock, then becomes {b, c}.
        std::array<uint32_t, 2> row;
    } locks[] = {
        {0, 1, c, {a, c}},
        {LockFlag::kReadOnly, -1, 0, {a, c}},
        {0, 0, b, {b, c}},
    };
    for (const auto& lock : locks) {
        LockedRect locked;
        ASSERT_EQ(texture->LockRect(0, locked, lock.flags), DeviceResult::Ok);
        auto* texels = static_cast<uint32_t*>(locked.bits);
        if (lock.texel >= 0) texels[lock.texel] = lock.colour;
        texture->UnlockRect(0);
        d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
        // One texel per pixel, so pixels 0 and 1 show the texture's two texels.
        DrawQuad(d, Quad(0, 0, 2, 1, 0xFFFFFFFFu));
        const std::vector<uint32_t> frame = ReadBackBuffer();
        EXPECT_EQ(frame[0], lock.row[0]) << "after writing texel " << lock.texel;
        EXPECT_EQ(frame[1], lock.row[1]) << "after writing texel " << lock.texel;
    }
}

// Settings made on a disabled stage must be remembered without showing. If they were lost, the
// last quad would come out in the old blue instead of green.
TEST_F(GlDeviceTest, StageSwitchedOnAgainDrawsWithWhatWasSetWhileItWasOff) {
    RenderDevice& d = Device();
    const uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u, blue = 0xFF0000FFu;
    d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
    d.SetTexture(0, MakeTexture(d, 1, 1, {red}));
    d.SetTextureStageState(0, TextureStageState::ColorOp, U(TextureOp::SelectArg1));
    d.SetTexture(1, MakeTexture(d, 1, 1, {blue}));
    d.SetTextureStageState(1, TextureStageState::ColorOp, U(TextureOp::SelectArg1));
    d.SetTextureStageState(1, TextureStageState::ColorArg1, TextureArg::kTexture);
    DrawQuad(d, Quad(0, 0, 4, 4, 0xFFFFFFFFu));  // the second stage's blue
    // Disabling stage 1 ends the chain there, so the result of stage 0 reaches the screen.
    d.SetTextureStageState(1, TextureStageState::ColorOp, U(TextureOp::Disable));
    DrawQuad(d, Quad(4, 0, 4, 4, 0xFFFFFFFFu));  // the first stage's red
    d.SetTexture(1, MakeTexture(d, 1, 1, {green}));
    d.SetTextureStageState(1, TextureStageState::ColorArg1, TextureArg::kDiffuse);
    DrawQuad(d, Quad(8, 0, 4, 4, 0xFFFFFFFFu));  // still red: the stage is off
    // Only the argument is set back; the green texture bound while the stage was off is left in
    // place.
    d.SetTextureStageState(1, TextureStageState::ColorArg1, TextureArg::kTexture);
    d.SetTextureStageState(1, TextureStageState::ColorOp, U(TextureOp::SelectArg1));
    DrawQuad(d, Quad(12, 0, 4, 4, 0xFFFFFFFFu));  // the texture set while it was off

    std::vector<uint32_t> expected = Filled(kBlack);
    Fill(expected, 0, 0, 4, 4, blue);
    // Eight pixels wide, for the two red quads at x = 4 and x = 8.
    Fill(expected, 4, 0, 8, 4, red);
    Fill(expected, 12, 0, 4, 4, green);
    ExpectImage("stage_switched_on_again", ReadBackBuffer(), expected, kWidth, kHeight);
}

TEST_F(GlDeviceTest, AddressModesDecideTexelsOutsideZeroToOne) {
    RenderDevice& d = Device();
    const uint32_t a = 0xFFFF0000u, b = 0xFF00FF00u, border = 0xFF123456u;
    d.SetTexture(0, MakeTexture(d, 2, 1, {a, b}));
    d.SetTextureStageState(0, TextureStageState::BorderColor, border);
    // Six pixels from u = -1 to 2: pixel centres at -0.75, -0.25, 0.25, 0.75, 1.25, 1.75.
    const struct {
        TextureAddress mode;
        // Expected colours from left to right. For Mirror, u = -0.75 folds to 0.75 and gives b,
        // -0.25 folds to 0.25 and gives a, 1.25 folds to 0.75 and 1.75 to 0.25, hence b, a, a, b,
        // b, a.
        std::array<uint32_t, 6> row;
    } cases[] = {
        {TextureAddress::Wrap, {a, b, a, b, a, b}},
        {TextureAddress::Mirror, {b, a, a, b, b, a}},
        {TextureAddress::Clamp, {a, a, a, b, b, b}},
        {TextureAddress::Border, {border, border, a, b, border, border}},
    };
    for (const auto& c : cases) {
        d.Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
        // Only U needs the mode, because v stays between 0 and 1.
        d.SetTextureStageState(0, TextureStageState::AddressU, U(c.mode));
        // u runs over 3 units in 6 pixels, half a unit each, so every pixel centre meets a texel
        // centre and filtering cannot mix colours.
        DrawQuad(d, Quad(0, 0, 6, 1, 0xFFFFFFFFu, -1, 0, 2, 1));
        const std::vector<uint32_t> frame = ReadBackBuffer();
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(frame[x], c.row[x]) << "mode " << U(c.mode) << " pixel " << x;
        }
    }
}

}  // namespace
}  // namespace bex::test

namespace bex::test {
namespace {

// A blended quad whose every fragment is opaque, or fully transparent, is drawn without the
// blend (or without its colour); the pixels and the depth it writes must be what the blend gives.
TEST_F(GlDeviceTest, BlendedQuadsOfFullOrNoAlphaGiveWhatTheBlendGives) {
    // A quad is blended at depth 0.5, then an opaque green one is drawn over everything at 0.75.
    // Where the first wrote depth, the green fails the depth test and the blend's result stays
    // visible; where it did not, green covers it. One pixel thus tells both the colour and whether
    // depth was written.
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    ASSERT_EQ(d.CreateDepthStencilSurface(kWidth, kHeight, Format::D24S8, depth), DeviceResult::Ok);
    constexpr uint32_t kBackground = 0x80336699u;  // alpha the blend must keep or replace
    constexpr uint32_t kGreen = 0xFF00FF00u;
    const struct {
        const char* name;
        BlendFactor dest;
        uint32_t alphaOp, alphaArg1;
        uint32_t colour;
        bool depthWrite;
        // With alpha 0 the blend gives source * 0 + target * 1, the background with its own alpha
        // 0x80. With alpha 1 it gives the source alone. In the last case the unbound texture reads
        // as white, so its alpha of 1 counts and the 0x10 of the vertex colour does not.
        uint32_t inside;  // the quad's pixels after it and a farther green quad over all
    } cases[] = {
        {"over, alpha 0, depth written", BlendFactor::InvSrcAlpha, U(TextureOp::SelectArg1),
         TextureArg::kDiffuse, 0x00FF0000u, true, kBackground},
        {"over, alpha 0, no depth", BlendFactor::InvSrcAlpha, U(TextureOp::SelectArg1),
         TextureArg::kDiffuse, 0x00FF0000u, false, kGreen},
        {"added, alpha 0 by the texture stage", BlendFactor::One, U(TextureOp::Modulate),
         TextureArg::kTexture, 0x00FF0000u, true, kBackground},
        {"over, alpha 1", BlendFactor::InvSrcAlpha, U(TextureOp::SelectArg1), TextureArg::kDiffuse,
         0xFFFF0000u, true, 0xFFFF0000u},
        {"over, alpha 1 from the white of no texture", BlendFactor::InvSrcAlpha,
         U(TextureOp::SelectArg1), TextureArg::kTexture, 0x10FF0000u, true, 0xFFFF0000u},
    };
    for (const auto& c : cases) {
        // Done in every round, since each starts with its own colour and depth clear on this pair
        // of surfaces.
        d.SetRenderTarget(d.GetBackBuffer(), depth);
        d.Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer, kBackground, 1.0f, 0);
        d.SetRenderState(RenderState::ZEnable, 1);
        d.SetRenderState(RenderState::ZFunc, U(CompareFunc::LessEqual));
        d.SetRenderState(RenderState::ZWriteEnable, c.depthWrite ? 1 : 0);
        d.SetRenderState(RenderState::AlphaBlendEnable, 1);
        d.SetRenderState(RenderState::SrcBlend, U(BlendFactor::SrcAlpha));
        d.SetRenderState(RenderState::DestBlend, U(c.dest));
        d.SetTextureStageState(0, TextureStageState::AlphaOp, c.alphaOp);
        d.SetTextureStageState(0, TextureStageState::AlphaArg1, c.alphaArg1);
        d.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
        DrawQuad(d, Quad(8, 8, 16, 16, c.colour));
        // The green quad must be opaque and pass or fail by depth alone, so the case's blend is
        // switched off for it.
        d.SetRenderState(RenderState::AlphaBlendEnable, 0);
        d.SetRenderState(RenderState::ZWriteEnable, 1);
        std::array<ScreenVertex, 4> behind = Quad(0, 0, kWidth, kHeight, kGreen);
        // Quad gives every corner a depth of 0.5; 0.75 is farther, so LessEqual rejects it
        // wherever 0.5 was written.
        for (ScreenVertex& v : behind)
            v.z = 0.75f;
        DrawQuad(d, behind);
        const std::vector<uint32_t> frame = ReadBackBuffer();
        EXPECT_EQ(frame[12 * kWidth + 12], c.inside) << c.name;
        // (40, 30) lies outside the 16 x 16 quad. Green there proves the farther quad was drawn,
        // so an unchanged background inside really comes from the depth test.
        EXPECT_EQ(frame[30 * kWidth + 40], kGreen) << c.name;
    }
    // Takes the depth surface made by this test off the device again.
    d.SetRenderTarget(d.GetBackBuffer(), nullptr);
}

TEST_F(GlDeviceTest, StartsFromTheSameDefaultStateAsEveryDevice) {
    const DeviceState defaults;
    RenderDevice& d = Device();
    // Walks every value below Count, so a state added to the enumeration is compared as well.
    for (uint32_t s = 0; s < U(RenderState::Count); ++s) {
        const auto state = static_cast<RenderState>(s);
        EXPECT_EQ(d.GetRenderState(state), defaults[state]) << "render state " << s;
    }
    for (uint32_t stage = 0; stage < kMaxTextureStages; ++stage) {
        for (uint32_t s = 0; s < U(TextureStageState::Count); ++s) {
            const auto state = static_cast<TextureStageState>(s);
            EXPECT_EQ(d.GetTextureStageState(stage, state), defaults.Stage(stage, state))
                << "stage " << stage << " state " << s;
        }
    }
    // The starting viewport covers the whole back buffer with the full depth range.
    EXPECT_EQ(d.GetViewport(), (Viewport{0, 0, kWidth, kHeight, 0, 1}));
}

}  // namespace
}  // namespace bex::test
