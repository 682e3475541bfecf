/*
 * Draws text as textured quads from a glyph sheet it builds in memory. InitDeviceObjects paints
 * the glyphs into a texture and records where each one lies; RestoreDeviceObjects then makes the
 * vertex buffer, and DrawText needs both. DrawText saves the device states it is about to change,
 * turns the characters into triangles, sends them in batches through Flush and puts the states
 * back. Around a device reset only the vertex buffer is dropped and made again, while the texture
 * stays until DeleteDeviceObjects.
 */
#include "shell/debug/DebugFont.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "shell/debug/DebugFontGlyphs.h"

namespace bex {

namespace {
// A multiple of 6, so a full batch is exactly 50 glyphs of two triangles each.
constexpr uint32_t kMaxVertices = 300;
constexpr uint32_t kVertexFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kStride = 28;
constexpr float kDepth = 0.9f;
// A glyph's cell in the texture: the glyph, one empty column and an empty row above and below.
constexpr int kCellWidth = kDebugGlyphWidth + 1;
// With 5 by 7 glyphs a cell is 6 by 9 texels. The empty edges keep linear filtering from picking
// up a neighbour's pixels.
constexpr int kCellHeight = kDebugGlyphRows + 2;

// The field order is the one kVertexFormat announces: transformed position, diffuse colour, one
// pair of texture coordinates. That is 16 + 4 + 8 = 28 bytes, and the assertion below stops the
// build if the struct and kStride part ways.
struct Vertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(Vertex) == kStride);

// The states the font changes while it draws, put back afterwards.
constexpr RenderState kSavedStates[] = {
    RenderState::AlphaBlendEnable, RenderState::SrcBlend,    RenderState::DestBlend,
    RenderState::AlphaTestEnable,  RenderState::AlphaRef,    RenderState::AlphaFunc,
    RenderState::CullMode,         RenderState::ZEnable,     RenderState::StencilEnable,
    RenderState::FogEnable,        RenderState::VertexBlend, RenderState::Lighting,
};
// DrawText saves and restores exactly what these two lists name, so a further state set there has
// to be added here or it stays changed for whatever is drawn next.
constexpr TextureStageState kSavedStage0[] = {
    TextureStageState::ColorOp,
    TextureStageState::ColorArg1,
    TextureStageState::ColorArg2,
    TextureStageState::AlphaOp,
    TextureStageState::AlphaArg1,
    TextureStageState::AlphaArg2,
    TextureStageState::MinFilter,
    TextureStageState::MagFilter,
    TextureStageState::MipFilter,
    TextureStageState::TexCoordIndex,
    TextureStageState::TextureTransformFlags,
};
}  // namespace

bool DebugFont::InitDeviceObjects(RenderDevice& device) {
    device_ = &device;
    // The height picks only the sheet size: 20 gives 256, 21 gives 512, 41 gives 1024. The glyphs
    // painted into it stay 5 by 7.
    textureSize_ = height_ > 40 ? 1024 : height_ > 20 ? 512 : 256;
    scale_ = 1.0f;
    const uint32_t maxWidth = device.GetCaps().maxTextureWidth;
    uint32_t size = textureSize_;
    // A reported limit of 0 is taken as no limit.
    if (maxWidth != 0 && maxWidth < size) {
        scale_ = static_cast<float>(maxWidth) / static_cast<float>(size);
        size = maxWidth;
    }
    textureSize_ = size;
    if (!Succeeded(
            device.CreateTexture(size, size, 1, 0, Format::A4R4G4B4, Pool::Managed, texture_))) {
        return false;
    }
    LockedRect locked;
    if (!Succeeded(texture_->LockRect(0, locked, 0))) return false;
    auto* base = static_cast<uint8_t*>(locked.bits);
    // Cleared row by row because the pitch may be larger than the row's own size * 2 bytes (two
    // bytes per texel). Texels left at zero are fully transparent.
    for (uint32_t row = 0; row < size; ++row) {
        std::memset(base + row * locked.pitch, 0, size * 2);
    }
    // Glyphs left to right, wrapping to a new row; alpha carries the glyph, colour is white.
    int x = 0, y = 0;
    for (int c = 0; c < kDebugGlyphCount; ++c) {
        // On a 256 texel sheet 42 cells fit in a row (252 texels), so the 95 glyphs take three
        // rows.
        if (x + kCellWidth > static_cast<int>(size)) {
            x = 0;
            y += kCellHeight;
        }
        // Glyphs that no longer fit keep the coordinates they had, which are zero after
        // construction, so they draw with no width.
        if (y + kCellHeight > static_cast<int>(size)) break;
        for (int r = 0; r < kDebugGlyphRows; ++r) {
            for (int col = 0; col < kDebugGlyphWidth; ++col) {
                // Bit 4 is the leftmost of the five columns: column 0 tests 0x10 and column 4
                // tests 0x01.
                if (!(kDebugGlyphs[c][r] & (0x10 >> col))) continue;
                uint16_t texel = 0xFFFF;
                // The extra 1 skips the empty row at the top of the cell. For the second glyph (x
                // = 6, y = 0) the top left texel lies in row 1 at byte 12.
                std::memcpy(base + (y + 1 + r) * locked.pitch + (x + col) * 2, &texel, 2);
            }
        }
        // The coordinates span the whole cell, gaps included, so DrawText gets letter and line
        // spacing from them without further constants.
        glyphs_[c] = GlyphCoords{static_cast<float>(x) / size, static_cast<float>(y) / size,
                                 static_cast<float>(x + kCellWidth) / size,
                                 static_cast<float>(y + kCellHeight) / size};
        x += kCellWidth;
    }
    texture_->UnlockRect(0);
    return true;
}

// Needs the device kept by InitDeviceObjects. The buffer lives in Pool::Default, which Direct3D
// requires to be released before a reset; that is why it is made here and not together with the
// managed texture.
bool DebugFont::RestoreDeviceObjects() {
    if (!device_) return false;
    return Succeeded(device_->CreateVertexBuffer(kMaxVertices * kStride,
                                                 Usage::kWriteOnly | Usage::kDynamic, kVertexFormat,
                                                 Pool::Default, vertices_));
}

void DebugFont::InvalidateDeviceObjects() {
    vertices_.reset();
}

// Forgetting the device makes later DrawText and RestoreDeviceObjects calls return early until
// InitDeviceObjects runs again. The vertex buffer is left to InvalidateDeviceObjects.
void DebugFont::DeleteDeviceObjects() {
    texture_.reset();
    device_ = nullptr;
}

// Takes whole triangles, at most kMaxVertices vertices, and relies on the states and stream
// DrawText has set. If the lock fails, the batch is dropped and the text goes on without it.
void DebugFont::Flush(const uint8_t* vertices, uint32_t count) {
    if (count == 0) return;
    void* data = nullptr;
    // Each batch is written from offset 0; discarding the old contents lets the device finish
    // drawing the previous batch from its own copy.
    if (!Succeeded(vertices_->Lock(0, count * kStride, &data, LockFlag::kDiscard))) return;
    std::memcpy(data, vertices, count * kStride);
    vertices_->Unlock();
    device_->DrawPrimitive(PrimitiveType::TriangleList, 0, count / 3);
}

void DebugFont::DrawText(float x, float y, uint32_t colour, const std::string& text,
                         uint32_t flags) {
    if (!device_ || !texture_ || !vertices_) return;
    RenderDevice& d = *device_;
    char marker[64];
    std::snprintf(marker, sizeof marker, "DrawText %g,%g %08X ", static_cast<double>(x),
                  static_cast<double>(y), colour);
    d.DebugMarker(marker + text);

    uint32_t savedStates[std::size(kSavedStates)];
    for (size_t i = 0; i < std::size(kSavedStates); ++i) {
        savedStates[i] = d.GetRenderState(kSavedStates[i]);
    }
    uint32_t savedStage[std::size(kSavedStage0)];
    for (size_t i = 0; i < std::size(kSavedStage0); ++i) {
        savedStage[i] = d.GetTextureStageState(0, kSavedStage0[i]);
    }
    const uint32_t savedStage1 = d.GetTextureStageState(1, TextureStageState::ColorOp);
    const uint32_t savedFormat = d.GetVertexFormat();
    // Holding a reference keeps the previous texture alive while the font's own is bound.
    std::shared_ptr<BaseTexture> savedTexture = d.GetTexture(0);

    d.SetRenderState(RenderState::AlphaBlendEnable, 1);
    d.SetRenderState(RenderState::SrcBlend, static_cast<uint32_t>(BlendFactor::SrcAlpha));
    d.SetRenderState(RenderState::DestBlend, static_cast<uint32_t>(BlendFactor::InvSrcAlpha));
    d.SetRenderState(RenderState::AlphaTestEnable, 1);
    // Texels with an alpha below 8 are rejected, so the empty part of a cell writes nothing.
    d.SetRenderState(RenderState::AlphaRef, 0x08);
    d.SetRenderState(RenderState::AlphaFunc, static_cast<uint32_t>(CompareFunc::GreaterEqual));
    d.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    d.SetRenderState(RenderState::ZEnable, 0);
    d.SetRenderState(RenderState::StencilEnable, 0);
    d.SetRenderState(RenderState::FogEnable, 0);
    d.SetRenderState(RenderState::VertexBlend, 0);
    d.SetRenderState(RenderState::Lighting, 0);
    // Texture times vertex colour: the glyph texels are white, so the text takes the caller's
    // colour, and the caller's alpha scales the glyph's.
    const uint32_t modulate = static_cast<uint32_t>(TextureOp::Modulate);
    const uint32_t filter = static_cast<uint32_t>((flags & kFilterLinear) ? TextureFilter::Linear
                                                                          : TextureFilter::Point);
    d.SetTextureStageState(0, TextureStageState::ColorOp, modulate);
    d.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    d.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    d.SetTextureStageState(0, TextureStageState::AlphaOp, modulate);
    d.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    d.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    d.SetTextureStageState(0, TextureStageState::MinFilter, filter);
    d.SetTextureStageState(0, TextureStageState::MagFilter, filter);
    d.SetTextureStageState(0, TextureStageState::MipFilter,
                           static_cast<uint32_t>(TextureFilter::None));
    d.SetTextureStageState(0, TextureStageState::TexCoordIndex, 0);
    d.SetTextureStageState(0, TextureStageState::TextureTransformFlags, TextureTransform::kDisable);
    d.SetTextureStageState(1, TextureStageState::ColorOp,
                           static_cast<uint32_t>(TextureOp::Disable));
    d.SetTexture(0, texture_);
    d.SetVertexFormat(kVertexFormat);
    d.SetStreamSource(0, vertices_, kStride);

    std::vector<Vertex> batch;
    batch.reserve(kMaxVertices);
    // Direct3D up to version 9 puts pixel centres on whole coordinates; moving the quad by half a
    // pixel lines texels up with pixels, which keeps point-filtered text sharp.
    const float startX = x - 0.5f;
    float penX = startX, penY = y - 0.5f;
    const float size = static_cast<float>(textureSize_);
    for (unsigned char c : text) {
        if (c == '\n') {
            penX = startX;
            // All cells have the same height, so the first glyph serves for the line step: 9
            // pixels at scale 1.
            penY += (glyphs_[0].v1 - glyphs_[0].v0) * size / scale_;
            continue;
        }
        // Characters outside 32 to 126 are dropped without moving the pen.
        if (c < kDebugGlyphFirst || c >= kDebugGlyphFirst + kDebugGlyphCount) continue;
        const GlyphCoords& g = glyphs_[c - kDebugGlyphFirst];
        const float w = (g.u1 - g.u0) * size / scale_;
        const float h = (g.v1 - g.v0) * size / scale_;
        // A space only moves the pen and costs no vertices.
        if (c != ' ') {
            const Vertex v0{penX, penY + h, kDepth, 1, colour, g.u0, g.v1};
            const Vertex v1{penX, penY, kDepth, 1, colour, g.u0, g.v0};
            const Vertex v2{penX + w, penY + h, kDepth, 1, colour, g.u1, g.v1};
            const Vertex v3{penX + w, penY, kDepth, 1, colour, g.u1, g.v0};
            // Two triangles that share the edge v1 to v2. Culling is off, so their winding does
            // not matter.
            for (const Vertex& v : {v0, v1, v2, v3, v2, v1})
                batch.push_back(v);
            // Sent as soon as another quad would not fit: at 294 vertices there is still room, at
            // 300 there is not. A text of exactly 50 visible glyphs leaves the last Flush with a
            // count of 0, which it ignores.
            if (batch.size() + 6 > kMaxVertices) {
                Flush(reinterpret_cast<const uint8_t*>(batch.data()),
                      static_cast<uint32_t>(batch.size()));
                batch.clear();
            }
        }
        penX += w;
    }
    Flush(reinterpret_cast<const uint8_t*>(batch.data()), static_cast<uint32_t>(batch.size()));

    for (size_t i = 0; i < std::size(kSavedStates); ++i) {
        d.SetRenderState(kSavedStates[i], savedStates[i]);
    }
    for (size_t i = 0; i < std::size(kSavedStage0); ++i) {
        d.SetTextureStageState(0, kSavedStage0[i], savedStage[i]);
    }
    d.SetTextureStageState(1, TextureStageState::ColorOp, savedStage1);
    d.SetTexture(0, savedTexture);
    d.SetVertexFormat(savedFormat);
}

}  // namespace bex
