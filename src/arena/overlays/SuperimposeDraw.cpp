/*
 * Turns caption texts into vertex buffers and draws two overlays: the caption plate with its
 * texts, and the blinking run-in prompt. BuildCaption lays a text out once and stores it as a
 * strip; Draw then places plate quads and strips with the piece matrices that the animation moves.
 * The prompt works differently: SetRunInPrompt decides whether it is wanted, and DrawRunInPrompt
 * rewrites its screen-space quads on each draw. Both draws share SetOverlayStates and run without
 * a depth test, so what is drawn later lies on top.
 */
#include <array>
#include <cstring>

#include "arena/ArenaObjects.h"
#include "arena/overlays/BitmapFont.h"
#include "arena/overlays/Superimpose.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kSuperimposeDrawPlateFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kSuperimposeDrawPromptFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kVerticesPerGlyph = 6;
constexpr int kFactionPiece = 7;
// This piece has no plate quad of its own in Draw; its matrix carries the name and the second
// line.
constexpr int kNamePiece = 9;
constexpr int kPlateOnlyPieces = 7;

// Sizes are in the piece's own space with y upwards, so a line reaches from top down to top -
// lineHeight. boxWidth is the widest a text may get before it is squeezed.
struct StripStyle {
    int fontType;
    uint32_t colour;
    float boxWidth;
    float top;
    float lineHeight;
    bool centred;
};
constexpr float kNameTop = 16.0f;
// With a second line the name moves down to -4..-36, below the second line at 36..4; alone it is
// centred on the piece at 16..-16.
constexpr float kNameTopUnderSecondLine = -4.0f;
constexpr StripStyle kStyles[Superimpose::kStrips] = {
    {BitmapFont::kFaction, 0xFFFF0000u, 137.0f, 28.0f, 56.0f, false},
    {BitmapFont::kCaptionName, 0xFFFFFFFFu, 300.0f, kNameTop, 32.0f, true},
    {BitmapFont::kNickName, 0xFFFFFFFFu, 300.0f, 36.0f, 32.0f, true},
};

// The run-in prompt: its label row by the pad mask (masks 1, 2, 4, 8, any other), its width
// below and from the mask of all four pads.
constexpr float kLabelTop[5] = {0.00390625f, 0.10546875f, 0.20703125f, 0.30859375f, 0.41015625f};
constexpr float kLabelBottom[5] = {0.09765625f, 0.19921875f, 0.30078125f, 0.40234375f, 0.50390625f};
constexpr uint8_t kAllPads = 15;
constexpr uint8_t kSecondMarker = 0x02;
constexpr uint8_t kCpuController = 5;
// Taken off every prompt corner at the end, so the label's left top corner of 64, 40 ends up at
// 16, 32.
constexpr float kShiftX = 48.0f;
constexpr float kShiftY = 8.0f;

// Both passes: no lighting, fog, culling or depth; alpha blended, texture alpha times vertex
// alpha, bilinear without mipmaps.
void SetOverlayStates(RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    device.SetRenderState(RenderState::Lighting, 0);
    graphics.SetFogState(RenderState::FogEnable, 0);
    device.SetRenderState(RenderState::SpecularEnable, 0);
    device.SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device.SetRenderState(RenderState::ZEnable, 0);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    device.SetTextureStageState(0, TextureStageState::MagFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(0, TextureStageState::MinFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(0, TextureStageState::MipFilter, StateValue(TextureFilter::None));
    device.SetTextureStageState(0, TextureStageState::TextureTransformFlags,
                                TextureTransform::kDisable);
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
}

// Corners run clockwise from the top left, the order a two-triangle fan needs. Only x and y are
// written; texture coordinates and colour stay as they are in the buffer.
void SetCorners(PromptVertex* quad, float left, float top, float right, float bottom) {
    quad[0].x = left, quad[0].y = top;
    quad[1].x = right, quad[1].y = top;
    quad[2].x = right, quad[2].y = bottom;
    quad[3].x = left, quad[3].y = bottom;
}
}  // namespace

// Replaces one strip. The old buffer goes first, so a null text, a missing font or an empty layout
// leaves the strip empty, and Draw passes over it.
void Superimpose::BuildCaption(int stripNumber, const char* text) {
    if (stripNumber < 0 || stripNumber >= kStrips) return;
    Strip& strip = strips[stripNumber];
    GraphicsDevice& graphics = Engine().graphics;
    if (strip.buffer) graphics.ReleaseVertexBuffer(strip.buffer);
    strip = {};
    if (!font || !text) return;

    StripStyle style = kStyles[stripNumber];
    // The name's height depends on secondLine, so secondLine must be settled before this strip is
    // built; a later change needs a rebuild.
    if (stripNumber == kNameStrip && secondLine) style.top = kNameTopUnderSecondLine;
    // Scene texts are 64-byte fields that need not end inside it.
    char bounded[kMaxGlyphs + 1] = {};
    // The array is zeroed and one longer than the copy limit, so the text is closed even when it
    // fills all kMaxGlyphs places.
    std::memcpy(bounded, text, strnlen(text, kMaxGlyphs));
    std::array<GlyphRow, kMaxGlyphs + 1> layout{};
    if (!font->Load(style.fontType)) {
        font->Release();
        return;
    }
    font->Layout(layout, bounded);
    strip.glyphCount = font->glyphCount;
    strip.width = font->totalWidth;
    font->Release();
    if (strip.glyphCount <= 0) return;

    const float total = static_cast<float>(strip.width);
    // Only the width shrinks, never the height. A name 400 wide in its box of 300 gets scale 0.75,
    // so a glyph 20 wide takes 15, and the centred line starts at x = -150.
    const float scale = total > style.boxWidth ? style.boxWidth / total : 1.0f;
    float x = style.centred ? -(total * scale) / 2.0f : 0.0f;
    const float bottom = style.top - style.lineHeight;
    std::vector<PlateVertex> vertices;
    vertices.reserve(size_t{kVerticesPerGlyph} * strip.glyphCount);
    for (int g = 0; g < strip.glyphCount; ++g) {
        const GlyphRow& glyph = layout[g];
        const float x1 = x + static_cast<float>(glyph.width) * scale;
        const GlyphTexRect t = GlyphTexCoords(glyph, kFontPage);
        const PlateVertex corners[4] = {{x, style.top, 0.0f, style.colour, t.u0, t.v0},
                                        {x1, style.top, 0.0f, style.colour, t.u1, t.v0},
                                        {x1, bottom, 0.0f, style.colour, t.u1, t.v1},
                                        {x, bottom, 0.0f, style.colour, t.u0, t.v1}};
        // Two separate triangles per glyph, written out without an index buffer, let Draw send the
        // whole strip in one call of 2 * glyphCount triangles.
        for (int corner : {0, 1, 2, 0, 2, 3})
            vertices.push_back(corners[corner]);
        x = x1;
    }
    const auto bytes = static_cast<uint32_t>(vertices.size() * sizeof(PlateVertex));
    if (graphics.CreateVertexBuffer(bytes, 0, kSuperimposeDrawPlateFormat,
                                    StateValue(Pool::Default), strip.buffer) != DeviceResult::Ok) {
        strip.buffer = 0;
        return;
    }
    void* data = nullptr;
    if (graphics.LockVertexBuffer(strip.buffer, 0, 0, &data, 0) == DeviceResult::Ok) {
        std::memcpy(data, vertices.data(), bytes);
        graphics.UnlockVertexBuffer(strip.buffer, true);
    }
}

void Superimpose::Draw() {
    if (!(flags & CaptionFlag::kShown)) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetOverlayStates(*device);
    device->SetTransform(TransformType::View, view);
    device->SetTransform(TransformType::Projection, projection);
    device->SetVertexFormat(kSuperimposeDrawPlateFormat);

    // Binds the plate's texture and vertex stream together. A strip replaces both, so this must
    // run again before any plate quad that follows text.
    const auto usePlate = [&] {
        device->SetTexture(0, TextureOf(plateTexture));
        return plateBuffer &&
               graphics.SetStreamSource(0, plateBuffer, sizeof(PlateVertex)) == DeviceResult::Ok;
    };
    // Each quad has four vertices of its own, so quad 7 starts at vertex 28.
    const auto drawQuad = [&](int piece, int quad) {
        device->SetTransform(TransformType::World, pieces[piece]);
        graphics.DrawPrimitive(PrimitiveType::TriangleFan, 4 * quad, 2);
    };
    const auto drawStrip = [&](const Strip& strip) {
        if (!strip.buffer || strip.glyphCount <= 0) return;
        if (graphics.SetStreamSource(0, strip.buffer, sizeof(PlateVertex)) != DeviceResult::Ok) {
            return;
        }
        graphics.DrawPrimitive(PrimitiveType::TriangleList, 0, 2 * strip.glyphCount);
    };

    // Without a plate buffer the quads are left out, but the texts below are still drawn.
    bool plate = usePlate();
    for (int p = 0; p < kPlateOnlyPieces && plate; ++p)
        drawQuad(p, p);
    const Strip& factionStrip = strips[kFactionStrip];
    // The faction text takes the place of quad 7. If its strip could not be built, the plate's own
    // quad is drawn there instead.
    if (faction && factionStrip.buffer) {
        device->SetTransform(TransformType::World, pieces[kFactionPiece]);
        device->SetTexture(0, TextureOf(fontTexture));
        drawStrip(factionStrip);
        plate = usePlate();
    } else if (plate) {
        drawQuad(kFactionPiece, kFactionPiece);
    }
    if (plate) drawQuad(8, 8);

    device->SetTexture(0, TextureOf(fontTexture));
    // One matrix serves both lines; their different heights are already in the vertices.
    device->SetTransform(TransformType::World, pieces[kNamePiece]);
    drawStrip(strips[kNameStrip]);
    if (secondLine) drawStrip(strips[kSecondLineStrip]);

    // The overlay's matrices went straight to the device, so the graphics object sets its own view
    // and projection again for whatever is drawn next.
    graphics.SetView();
    graphics.SetProjection();
}

void Superimpose::SetRunInPrompt(int on) {
    const MatchRules& rules = Match().rules;
    // With run-ins ruled out the call changes nothing, not even a prompt that is already up.
    if (!(rules.ruleWord & RuleFlag::kRunIns)) return;
    // Cleared before the search, so each early return below leaves the prompt off.
    prompt = 0;
    if (!on) return;
    const SceneRecord* record = Arena().scenePlayer.Current();
    if (!record) return;
    const uint8_t performer = record->performers[0];
    // A scene without a performing slot has no team to run in against.
    if (performer >= MatchRules::kSlots) return;
    const auto& slots = Match().wrestlers.slots;
    for (int i = 0; i < MatchRules::kSlots; ++i) {
        // One slot is enough: it must be shown, on another team than the scene's first performer,
        // and not run by the CPU. A team mate of the performer does not raise the prompt.
        if (rules.perSlot[i].shown && rules.team[i] != rules.team[performer] &&
            slots[i].controller != kCpuController) {
            prompt = 1;
            return;
        }
    }
}

void Superimpose::DrawRunInPrompt() {
    if (!prompt) return;
    RenderDevice* device = Shell().app.Device();
    if (!device || !promptBuffer) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetOverlayStates(*device);
    // SetOverlayStates sets up alpha only. The colour stage must multiply too, or the grey level
    // in the vertices would not dim the picture.
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device->SetTransform(TransformType::View, view);
    device->SetTransform(TransformType::Projection, projection);

    // The level drops by 15 per draw and wraps in its eight bits: 30, 15, 0, then 241. The prompt
    // therefore fades to black and jumps back to bright.
    blink = static_cast<uint8_t>(blink - 15);
    const SceneRecord* record = Arena().scenePlayer.Current();
    const uint8_t padMask = record ? record->padMask : 0;
    int row = 4;
    for (int r = 0; r < 4; ++r) {
        // Only a mask with a single pad picks its own row: 4 gives row 2, while 3 or 0 stays at
        // row 4.
        if (padMask == 1u << r) row = r;
    }
    const bool wide = padMask >= kAllPads;
    const float labelRight = wide ? 102.0f : 88.0f;
    const float labelU = wide ? 0.65625f : 0.619140625f;
    const uint8_t performer = record ? record->performers[0] : SceneRecord::kNoSlot;
    const bool marker = performer < MatchRules::kSlots &&
                        (Match().wrestlers.slots[performer].stageStart & kSecondMarker);

    void* data = nullptr;
    if (graphics.LockVertexBuffer(promptBuffer, 0, kPromptRows * sizeof(PromptVertex), &data, 0) !=
        DeviceResult::Ok) {
        return;
    }
    auto* v = static_cast<PromptVertex*>(data);
    const uint32_t level = blink;
    for (int i = 0; i < kPromptRows; ++i)
        v[i].colour = 0xFF000000u | level << 16 | level << 8 | level;
    // Vertices 0 to 3 are the text beside the label, 4 to 7 the line below, 8 to 11 the label and
    // 12 to 15 the marker. The marker comes last so that a prompt without it just uses three
    // quads.
    SetCorners(v + 8, 64.0f, 40.0f, labelRight, 56.0f);
    v[9].u = v[10].u = labelU;
    v[8].v = v[9].v = kLabelTop[row];
    v[10].v = v[11].v = kLabelBottom[row];
    if (marker) SetCorners(v + 12, labelRight + 8.0f, 41.0f, labelRight + 38.0f, 57.0f);
    // The text moves right to make room for the marker. With the label ending at 88, the marker
    // covers 96 to 126 and the text starts at 134; without a marker it starts at 96.
    const float start = labelRight + (marker ? 46.0f : 8.0f);
    SetCorners(v, start, 40.0f, start + 169.0f, 56.0f);
    SetCorners(v + 4, 64.0f, 60.0f, 300.0f, 76.0f);
    const int quads = marker ? 4 : 3;
    // Only quads whose corners were set in this call are shifted. Shifting an unused marker too
    // would move its old corners further on each draw.
    for (int i = 0; i < 4 * quads; ++i) {
        v[i].x -= kShiftX;
        v[i].y -= kShiftY;
    }
    graphics.UnlockVertexBuffer(promptBuffer, true);

    device->SetTexture(0, TextureOf(plateTexture));
    device->SetVertexFormat(kSuperimposeDrawPromptFormat);
    if (graphics.SetStreamSource(0, promptBuffer, sizeof(PromptVertex)) == DeviceResult::Ok) {
        for (int q = 0; q < quads; ++q)
            graphics.DrawPrimitive(PrimitiveType::TriangleFan, 4 * q, 2);
    }
    graphics.SetView();
    graphics.SetProjection();
}

}  // namespace bex
