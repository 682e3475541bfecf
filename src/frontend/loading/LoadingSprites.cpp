/*
 * Turns a row number and a slide amount f into a textured quad on the screen. DrawSprite looks the
 * row up with Row, has Place work out the four corners from the home position, slide, offsets and
 * viewport, and passes them to DrawScreenFan. None of these binds a texture or sets blending, so
 * SetQuadStates has to run first, and again after other drawing has changed the device.
 */
#include "frontend/loading/LoadingSprites.h"

#include <algorithm>
#include <cstdlib>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/loading/LoadingScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Longer than the layout is wide, so a sprite that comes in sideways lies wholly outside it at f =
// 1: row 12 has its home at x = -32 and is then at 768, past 640.
constexpr float kLoadingSpritesSlide = 800.0f;
constexpr float kLoadingSpritesSheet = 512.0f;
constexpr float kLayoutWidth = 640.0f;
constexpr float kWidthFactor = 0.9f;
constexpr float kHeightFactor = 1.0714285f;

// Indexed by row; the unused rows stay empty.
constexpr std::array<LoadingSprite, LoadingSprites::kRows> kTable = [] {
    // Rows not assigned below stay all zero. Row goes by kNoSprite and not by the content, so a
    // row added or dropped here needs the same change in that list.
    std::array<LoadingSprite, LoadingSprites::kRows> t{};
    t[0] = {0, 0, 343, 45, 184, 302, 3};
    t[1] = {0, 45, 343, 44, 184, 302, 3};
    t[2] = {0, 89, 343, 44, 184, 302, 3};
    t[3] = {0, 133, 343, 43, 184, 302, 3};
    t[4] = {0, 176, 343, 43, 184, 302, 3};
    t[5] = {0, 219, 343, 44, 184, 302, 3};
    t[6] = {0, 401, 352, 47, 180, 302, 3};
    t[7] = {0, 263, 343, 46, 182, 344, 2};
    t[9] = {0, 355, 141, 46, 180, 344, 2};
    t[10] = {155, 355, 152, 46, 180, 344, 2};
    t[11] = {157, 309, 192, 46, 338, 344, 2};
    t[12] = {0, 448, 319, 64, -32, 360, 3};
    t[13] = {354, 7, 153, 116, 24, 302, 3};
    t[14] = {365, 129, 134, 37, 156, 394, 2};
    t[15] = {365, 167, 134, 37, 25, 394, 2};
    t[16] = {365, 211, 89, 186, -48, 178, 0};
    // Rows 21 to 23 show the texels of rows 12, 14 and 15 mirrored: u starts at the right edge and
    // the negative width runs back, here from 319 to 0.
    t[21] = {319, 448, -319, 64, 284, 360, 3};
    t[22] = {499, 129, -134, 37, 287, 394, 2};
    t[23] = {499, 167, -134, 37, 418, 394, 2};
    t[24] = {365, 395, 89, -183, -48, -5, 0};
    return t;
}();

// Slide directions 0..3: up, down, left, right.
constexpr float kSlideX[] = {0.0f, 0.0f, -kLoadingSpritesSlide, kLoadingSpritesSlide};
constexpr float kSlideY[] = {-kLoadingSpritesSlide, kLoadingSpritesSlide, 0.0f, 0.0f};

}  // namespace

const LoadingSprite* LoadingSprites::Row(int row) {
    if (row < 0 || row >= kRows) return nullptr;
    if (std::find(std::begin(kNoSprite), std::end(kNoSprite), row) != std::end(kNoSprite))
        return nullptr;
    // Negative rows have been turned away by now, so the cast cannot wrap to a huge index.
    return &kTable[static_cast<size_t>(row)];
}

std::array<ScreenVertex, 4> LoadingSprites::Place(const LoadingSprite& s, float f,
                                                  const SpriteOffsets& o, const Viewport& vp) {
    const float x0 = static_cast<float>(vp.x);
    const float y0 = static_cast<float>(vp.y);
    const float width = static_cast<float>(vp.width);
    const size_t d = s.direction & 3u;
    const float ax = x0 + static_cast<float>(s.x + o.dx) + f * kSlideX[d] - 0.5f;
    const float ay = y0 + static_cast<float>(s.y + o.dy) + f * kSlideY[d] - 0.5f;
    // Row 0 at home, without offsets and in a 640 wide viewport at 0,0: ax is 183.5, left is 183.5
    // * 0.9 = 165.15 and right is (183.5 + 343) * 0.9 = 473.85. Only x follows the viewport's
    // width; y has just its fixed factor.
    const float left = (ax * width / kLayoutWidth - x0) * kWidthFactor;
    const float right =
        ((ax + static_cast<float>(std::abs(s.w + o.dw))) * width / kLayoutWidth - x0) *
        kWidthFactor;
    const float top = ay * kHeightFactor;
    const float bottom =
        (ay + static_cast<float>(std::abs(s.h)) + static_cast<float>(o.dh)) * kHeightFactor;
    const float u0 = static_cast<float>(s.u) / kLoadingSpritesSheet;
    // The signed size is added here while the corners use its absolute value, so mirroring happens
    // in the texels alone and the quad keeps its left and right edges in order.
    const float u1 = static_cast<float>(s.u + s.w) / kLoadingSpritesSheet;
    const float v0 = static_cast<float>(s.v) / kLoadingSpritesSheet;
    const float v1 = static_cast<float>(s.v + s.h) / kLoadingSpritesSheet;
    return WhiteScreenFan(left, top, right, bottom, u0, v0, u1, v1);
}

void LoadingScreen::DrawSprite(int row, float f) {
    const LoadingSprite* sprite = LoadingSprites::Row(row);
    if (!sprite) return;
    const std::array<ScreenVertex, 4> quad =
        LoadingSprites::Place(*sprite, f, spriteOffsets, Engine().camera.mainViewport);
    DrawScreenFan(quad);
}

void LoadingScreen::DrawScreenFan(const std::array<ScreenVertex, 4>& quad) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetVertexFormat(kScreenVertexFormat);
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, quad.data(),
                                      sizeof(ScreenVertex));
}

// The stages take the colour from the texture alone and multiply its alpha by the texture
// factor's. Only the alpha byte of the argument therefore shows: 0x80FFFFFF draws the sheet at
// about half its own opacity.
void LoadingScreen::SetQuadStates(uint32_t colour) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    auto set = [device](RenderState state, uint32_t value) {
        device->SetRenderState(state, value);
    };
    auto stage = [device](uint32_t s, TextureStageState state, uint32_t value) {
        device->SetTextureStageState(s, state, value);
    };
    set(RenderState::Lighting, 0);
    set(RenderState::AlphaTestEnable, 0);
    set(RenderState::AlphaBlendEnable, 1);
    set(RenderState::SrcBlend, static_cast<uint32_t>(BlendFactor::SrcAlpha));
    set(RenderState::DestBlend, static_cast<uint32_t>(BlendFactor::InvSrcAlpha));
    set(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    set(RenderState::ZFunc, static_cast<uint32_t>(CompareFunc::Always));
    set(RenderState::ZEnable, 0);
    set(RenderState::ZWriteEnable, 0);
    set(RenderState::TextureFactor, colour);
    stage(0, TextureStageState::AddressU, static_cast<uint32_t>(TextureAddress::Wrap));
    stage(0, TextureStageState::AddressV, static_cast<uint32_t>(TextureAddress::Wrap));
    stage(0, TextureStageState::ColorOp, static_cast<uint32_t>(TextureOp::SelectArg1));
    stage(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    stage(0, TextureStageState::AlphaOp, static_cast<uint32_t>(TextureOp::Modulate));
    stage(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    stage(0, TextureStageState::AlphaArg2, TextureArg::kTFactor);
    device->SetTexture(0, TextureOf(apTexture[1]));
    device->SetTexture(1, nullptr);
    device->SetVertexFormat(kScreenVertexFormat);
}

}  // namespace bex
