/*
 * Draws the pause screen over the scene: first a black layer that dims the view, then the panel,
 * whose quads share one vertex buffer filled from the layout file. DrawOverlay has PoseOf turn the
 * menu's state and countdown into position, scale and alpha, then lets PanelDrawer rewrite each
 * quad in place and draw it at once. The edits stay in the buffer, and what no draw rewrites keeps
 * the file's values. Apart from the buffers, drawing advances the phase of the bobbing badge.
 */
#include <cmath>
#include <cstring>

#include "arena/hud/PauseMenu.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

struct PanelVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
// The rows of the layout file are used as PanelVertex records, so the size must match the row size
// that LoadTable accepts.
static_assert(sizeof(PanelVertex) == PauseMenu::kVertexSize);

struct DimVertex {
    float x, y, z, rhw;
    uint32_t colour;
};
static_assert(sizeof(DimVertex) == PauseMenu::kDimVertexSize);

constexpr uint32_t kPauseMenuDrawPanelFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kPauseMenuDrawDimFormat = Fvf::kXyzRhw | Fvf::kDiffuse;
constexpr uint32_t kPauseMenuDrawWhite = 0x00FFFFFFu;
constexpr uint32_t kPauseMenuDrawGrey = 0x007F7F7Fu;
constexpr uint32_t kOrange = 0x00FF7F3Fu;

// First vertices of the panel's quads.
namespace PanelQuad {
constexpr uint32_t kBase = 0;
constexpr uint32_t kFirstFrame = 4;
constexpr uint32_t kLastFrame = 36;
constexpr uint32_t kLeftCap = 40;
constexpr uint32_t kRightCap = 44;
constexpr uint32_t kLeftBar = 48;
constexpr uint32_t kRightBar = 52;
constexpr uint32_t kTitle = 56;
constexpr uint32_t kContinue = 60;
constexpr uint32_t kQuit = 64;
constexpr uint32_t kGiveUp = 68;
constexpr uint32_t kFirstSwitchLabel = 72;
constexpr uint32_t kTeamGiveUpA = 96;
constexpr uint32_t kTeamGiveUpB = 100;
constexpr uint32_t kOn = 104;
constexpr uint32_t kOff = 108;
constexpr uint32_t kFirstBadge = 120;
constexpr uint32_t kFirstPadNumber = 136;
constexpr uint32_t kCursor = 152;
}  // namespace PanelQuad

// Right ends of the five switch labels (times k).
constexpr float kSwitchLabelRight[5] = {158, 166, 176, 154, 166};

// Where the panel stands: slide of the left caps, offset of the right caps, left edge, scale
// and alpha.
struct PanelPose {
    float s = 0, t = 0, left = 176, k = 1, alpha = 255;
};

// c is the menu's countdown, from 30 down to 0. In states other than opening and closing the
// defaults stand: left edge at 176, full size, opaque.
PanelPose PoseOf(int32_t state, int32_t c) {
    PanelPose p;
    const auto cf = static_cast<float>(c);
    if (state == PauseMenu::kOpening) {
        if (c >= 10) {
            // 0.0785 times 20 is about a quarter turn, so the offset goes from -174 at c = 30 to
            // about 0 at c = 10. Scale and alpha are 0 in this stretch.
            p.s = -174.0f * (1.0f - std::sin(0.0785f * (30.0f - cf)));
            p.left = 0;
            p.k = 0;
            p.alpha = 0;
        } else {
            p.s = 0;
            // The last ten ticks unfold the panel from its left edge: c = 4 gives scale 0.6 and
            // alpha 153.
            p.k = 0.1f * (10.0f - cf);
            p.alpha = 25.5f * (10.0f - cf);
        }
        p.t = p.s;
    } else if (state == PauseMenu::kClosing) {
        // h runs from 0 at c = 30 to about 1 at c = 10. The left caps thus move 288 to the right,
        // up against the right caps at 464, while the panel's left edge goes from 176 to -464.
        const float h = 1.0f - std::cos(0.0785f * (30.0f - cf));
        if (c >= 10) {
            p.s = 288.0f * h;
            p.t = 0;
            p.left = 176.0f - 640.0f * h;
        } else {
            // Both caps now move on together, 22 per tick; the 288 joins up with the end of the
            // branch above.
            p.s = 22.0f * (10.0f - cf) + 288.0f;
            p.t = 22.0f * (10.0f - cf);
            p.left = -464.0f;
        }
        // The fade ends well before the motion: alpha is 255 at 30, 127.5 at 25 and 0 from 20 on.
        p.alpha = c > 20 ? 25.5f * (cf - 20.0f) : 0.0f;
    }
    return p;
}

// The alpha is or-ed in, so rgb must have a zero top byte. Clamping comes first because a value
// outside 0 to 255 would not fit that byte.
uint32_t WithPanelAlpha(uint32_t rgb, float alpha) {
    const float a = alpha < 0.0f ? 0.0f : (alpha > 255.0f ? 255.0f : alpha);
    return rgb | static_cast<uint32_t>(a) << 24;
}

// Rewrites and draws the panel's quads: corners left-top, right-top, right-bottom, left-bottom.
class PanelDrawer {
public:
    PanelDrawer(uint32_t buffer, float offsetX, uint32_t colour)
        : buffer_(buffer), ox_(offsetX), colour_(colour) {}

    void Rect(uint32_t quad, float x0, float x1, float y0, float y1) {
        Rect(quad, x0, x1, y0, y1, colour_);
    }
    void Rect(uint32_t quad, float x0, float x1, float y0, float y1, uint32_t colour) {
        Edit(quad, [&](PanelVertex* v) {
            Place(v, x0, x1, y0, y1);
            for (int i = 0; i < 4; ++i)
                v[i].colour = colour;
        });
    }
    // Only x and the colour: the file keeps the quad's y.
    void Span(uint32_t quad, float x0, float x1) {
        Edit(quad, [&](PanelVertex* v) {
            v[0].x = v[3].x = ox_ + x0;
            v[1].x = v[2].x = ox_ + x1;
            for (int i = 0; i < 4; ++i)
                v[i].colour = colour_;
        });
    }
    // Only the colour: the file keeps the quad's place.
    void Tint(uint32_t quad) {
        Edit(quad, [&](PanelVertex* v) {
            for (int i = 0; i < 4; ++i)
                v[i].colour = colour_;
        });
    }
    // A row bar: the inner edge takes the colour, the outer edge keeps the file's colours.
    void Bar(uint32_t quad, float x0, float x1, float y0, float y1, bool innerRight,
             uint32_t inner) {
        Edit(quad, [&](PanelVertex* v) {
            Place(v, x0, x1, y0, y1);
            // Corners 1 and 2 form the right edge, 0 and 3 the left. The two bars of a row meet at
            // unit 144, so the inner colour is the same on both sides of the joint.
            const int a = innerRight ? 1 : 0, b = innerRight ? 2 : 3;
            v[a].colour = v[b].colour = inner;
        });
    }

private:
    void Place(PanelVertex* v, float x0, float x1, float y0, float y1) const {
        v[0].x = v[3].x = ox_ + x0;
        v[1].x = v[2].x = ox_ + x1;
        v[0].y = v[1].y = y0;
        v[2].y = v[3].y = y1;
    }
    // Changes one quad in the buffer and draws it straight away. DrawOverlay can therefore use the
    // same quad several times in a frame, as it does for the caps and row bars; with the draws put
    // off, only the last placement would show.
    template <class F>
    void Edit(uint32_t quad, F&& change) {
        GraphicsDevice& graphics = Engine().graphics;
        void* data = nullptr;
        // Vertex 152 starts at byte 4256 and its quad's 112 bytes end at 4368, the size of
        // kMinVertices rows.
        const uint32_t bytes = 4 * PauseMenu::kVertexSize;
        if (graphics.LockVertexBuffer(buffer_, quad * PauseMenu::kVertexSize, bytes, &data, 0) !=
            DeviceResult::Ok)
            return;
        PanelVertex v[4];
        // Copied out whole, so that the fields a change leaves alone go back as they were.
        std::memcpy(v, data, sizeof(v));
        change(v);
        std::memcpy(data, v, sizeof(v));
        graphics.UnlockVertexBuffer(buffer_, true);
        graphics.SetStreamSource(0, buffer_, PauseMenu::kVertexSize);
        graphics.DrawPrimitive(PrimitiveType::TriangleFan, quad, 2);
    }

    uint32_t buffer_;
    float ox_;
    uint32_t colour_;
};

}  // namespace

void PauseMenu::DrawOverlay() {
    if (!open || !panelBuffer || !dimBuffer) return;
    // CheckPadRemoved sets open for its message as well; savedOpen tells whether a panel was up
    // before it.
    if (state == kPadMessage && !savedOpen) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    const Camera& camera = engine.camera;

    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    // A screen overlay: whatever depth the scene left must not hide it.
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    // The dim quad has no texture coordinates, so colour and alpha come from the vertices alone.
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kDiffuse);
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kDiffuse);
    device->SetTextureStageState(0, TextureStageState::MagFilter,
                                 StateValue(TextureFilter::Linear));
    device->SetTextureStageState(0, TextureStageState::MinFilter,
                                 StateValue(TextureFilter::Linear));
    device->SetTexture(0, nullptr);
    device->SetVertexFormat(kPauseMenuDrawDimFormat);

    // The dim layer darkens to black over the last ten ticks before a result.
    float dim = 127.0f;
    // Alpha is 127 down to countdown 10; then 5 gives 127 + 64 = 191 and 0 gives 255. Closing
    // without a result keeps 127.
    if (result != kNoResult && countdown < 10)
        dim = 127.0f + std::floor(12.8f * static_cast<float>(10 - countdown));
    const Viewport& screen = camera.secondViewport;
    const auto l = static_cast<float>(screen.x), t = static_cast<float>(screen.y);
    const float r = l + static_cast<float>(screen.width);
    const float b = t + static_cast<float>(screen.height);
    const uint32_t black = WithPanelAlpha(0, dim);
    const DimVertex corners[4] = {
        {l, t, 0, 1, black}, {r, t, 0, 1, black}, {r, b, 0, 1, black}, {l, b, 0, 1, black}};
    void* data = nullptr;
    if (graphics.LockVertexBuffer(dimBuffer, 0, 0, &data, 0) == DeviceResult::Ok) {
        std::memcpy(data, corners, sizeof(corners));
        graphics.UnlockVertexBuffer(dimBuffer, true);
        graphics.SetStreamSource(0, dimBuffer, kDimVertexSize);
        graphics.DrawPrimitive(PrimitiveType::TriangleFan, 0, 2);
    }

    // The panel's pieces are modulated by their vertex colours, so that the fade and the grey
    // labels show.
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    device->SetVertexFormat(kPauseMenuDrawPanelFormat);

    const PanelPose p = PoseOf(state, countdown);
    const float k = p.k, L = p.left;
    const uint32_t white = WithPanelAlpha(kPauseMenuDrawWhite, p.alpha);
    const uint32_t grey = WithPanelAlpha(kPauseMenuDrawGrey, p.alpha);
    // Screen offset of the live view (0 on this screen).
    PanelDrawer panel(panelBuffer, static_cast<float>(camera.modeA), white);
    // Maps panel units to screen x, scaling from the left edge: with k = 0.6 and L = 176, unit 284
    // lands at 346.4. With k = 0 the quads placed through it have no width.
    auto X = [&](float units) { return L + units * k; };
    const bool giveUp = (kind & kHasGiveUp) != 0;
    const int rowCount = RowCount();

    panel.Span(PanelQuad::kBase, X(4), X(284));
    for (uint32_t q = PanelQuad::kFirstFrame; q <= PanelQuad::kLastFrame; q += 4)
        panel.Tint(q);
    // The caps reach down to 353 with the give-up row and to 324 without it, past the last row
    // bar, which ends at 341 or 317.
    const int capRows = giveUp ? 7 : 6;
    const float capHeight = giveUp ? 35.0f : 36.0f;
    for (int i = 0; i < capRows; ++i) {
        const float y = 108.0f + capHeight * static_cast<float>(i);
        // The caps follow s and t rather than X, so they keep their width while the panel scales.
        panel.Rect(PanelQuad::kLeftCap, p.s + 158, p.s + 176, y, y + capHeight);
        panel.Rect(PanelQuad::kRightCap, p.t + 464, p.t + 482, y, y + capHeight);
    }
    const uint32_t orange = WithPanelAlpha(kOrange, p.alpha);
    for (int i = 0; i < rowCount; ++i) {
        const float y = 151.0f + 24.0f * static_cast<float>(i);
        panel.Bar(PanelQuad::kLeftBar, X(4), X(144), y, y + 22, true, orange);
        panel.Bar(PanelQuad::kRightBar, X(144), X(284), y, y + 22, false, orange);
    }
    panel.Rect(PanelQuad::kTitle, X(100), X(188), 114, 136);
    panel.Rect(PanelQuad::kContinue, X(104), X(184), 154, 170);
    panel.Rect(PanelQuad::kQuit, X(60), X(228), 178, 194);
    if (giveUp) {
        if (kind & kWholeTeamGivesUp) {
            panel.Rect(PanelQuad::kTeamGiveUpA, X(117), X(121), 202, 218);
            panel.Rect(PanelQuad::kTeamGiveUpB, X(126), X(173), 202, 218);
        } else {
            panel.Rect(PanelQuad::kGiveUp, X(76), X(212), 202, 223);
        }
    }
    // With the give-up row present the switches sit one row lower, in step with SetupRows.
    const float shift = giveUp ? 24.0f : 0.0f;
    constexpr float kLabelTop[5] = {202, 226, 250, 274, 298};
    constexpr float kLabelBottom[5] = {224, 242, 272, 290, 314};
    const uint32_t display = Match().rules.displayFlags;
    for (int i = 0; i < 5; ++i) {
        panel.Rect(PanelQuad::kFirstSwitchLabel + 4 * static_cast<uint32_t>(i), X(10),
                   X(kSwitchLabelRight[i]), kLabelTop[i] + shift, kLabelBottom[i] + shift);
    }
    for (int i = 0; i < 5; ++i) {
        const float bottom = 218.0f + 24.0f * static_cast<float>(i) + shift;
        // The active word is white and 16 high, the other grey and 12 high. Both sizes share the
        // bottom line and the centre, at units 217.5 for on and 259 for off, so the words stay in
        // place when a switch changes.
        if (display & kSwitchBits[i]) {
            panel.Rect(PanelQuad::kOn, X(204), X(231), bottom - 16, bottom, white);
            panel.Rect(PanelQuad::kOff, X(248), X(270), bottom - 12, bottom, grey);
        } else {
            panel.Rect(PanelQuad::kOn, X(208), X(227), bottom - 12, bottom, grey);
            panel.Rect(PanelQuad::kOff, X(244), X(274), bottom - 16, bottom, white);
        }
    }

    const float d = 5.0f * std::sin(bobPhase);
    bobPhase += 0.15f;
    // The phase steps per draw, not by time: 42 steps of 0.15 make 6.3, just past a full turn, and
    // it starts over at 0.
    if (bobPhase > 6.28f) bobPhase = 0.0f;
    panel.Rect(PanelQuad::kFirstBadge, 180, 183, 64 + d, 110 + d);
    panel.Rect(PanelQuad::kFirstBadge + 4, 183, 221, 64 + d, 74 + d);
    panel.Rect(PanelQuad::kFirstBadge + 8, 221, 224, 64 + d, 110 + d);
    panel.Rect(PanelQuad::kFirstBadge + 12, 183, 221, 86 + d, 110 + d);
    // The mask keeps the index in 0 to 3, matching the four number quads at vertices 136 to 148.
    panel.Rect(PanelQuad::kFirstPadNumber + 4 * static_cast<uint32_t>(controllingPad & 3), 183, 221,
               73 + d, 87 + d);
    // The step of 24 is the row pitch of the bars: cursor 2 puts the top at 207, within the third
    // bar, which spans 199 to 221.
    const float cursorTop = 159.0f + 24.0f * static_cast<float>(cursor);
    panel.Rect(PanelQuad::kCursor, 154, 184, cursorTop, cursorTop + 24);

    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
}

}  // namespace bex
