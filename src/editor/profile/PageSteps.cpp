// What the profile's list and grid pages share: their clocks, input, windows, cursor glide and
// quad, and the page turn with its fade.
#include <cmath>

#include "editor/WrestlerEditor.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs the motion the profile pages share on two editor clocks: a glide goes from 1 to 6 and a
// page turn from 1 to 10, the turn's sign carrying its direction. A closed clock means at rest.
// The start methods arm a clock, the step methods move it by the frame's delta, and the drawing
// side reads it for a position or an alpha. Quads go through one dynamic buffer that is rewritten
// for each draw, with the texture bound beforehand.
constexpr uint32_t kCameraBits = PadBit::kButton6 | PadBit::kButton7;
constexpr int8_t kNoDirection = 5;
constexpr float kGlideEnd = 6.0f;
constexpr float kTurnMiddle = 5.0f;
constexpr float kTurnEnd = 10.0f;
constexpr float kCursorScale = 1.25f;

}  // namespace

EditorClock& WrestlerEditor::ProfilePageClock(int page) {
    return categoryClocks[static_cast<size_t>(kProfileClock + page)];
}

bool WrestlerEditor::CameraButtonHeld() const {
    // The range test comes first so that a pad number outside the table never reaches the pad
    // lookup.
    return controllingPad < PadState::kPads &&
           (Shell().pads.Held(controllingPad) & kCameraBits) != 0;
}

int8_t WrestlerEditor::PageDirection() const {
    if (controllingPad >= PadState::kPads || CameraButtonHeld()) return kNoDirection;
    return Frontend().menuInput.menuDirection[controllingPad];
}

void WrestlerEditor::CloseProfilePageToMenu() {
    pageBytes[0] = 0;
    inputLockClock.Set(1);
    // The menu takes no input until this clock has run from 1 to 60. pageBytes[1] keeps its value,
    // because the menu picks the plate's return style from it.
    pageClock.Set(1);
}

void WrestlerEditor::StartCursorGlide() {
    cursorGlideClock.Set(1);
}

void WrestlerEditor::StepCursorGlide() {
    EditorClock& g = cursorGlideClock;
    if (g.IsClosed()) return;
    if (g.now >= kGlideEnd) {
        g.Close();
        // The start cell is given up only when the glide closes, one step after the clock reached
        // 6, so a cross-fade can still read it during the whole glide.
        previousSlotCursor = slotCursor;
        return;
    }
    g.Advance(Shell().frame.delta);
    if (g.now >= kGlideEnd) g.Set(kGlideEnd);
}

float WrestlerEditor::GlideBetween(float from, float to) const {
    if (cursorGlideClock.IsClosed()) return to;
    // The clock starts at 1, so a glide from 0 to 12 stands at 2 in its first frame and at 6 when
    // the clock reads 3.
    return from + (to - from) * cursorGlideClock.now / kGlideEnd;
}

void WrestlerEditor::DrawProfileQuad(const SheetCell& cell, uint32_t colour, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = buffers[kDynamicQuad];
    if (!device || !quad || !WriteColouredQuad(quad, 1.0f, colour, cell)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(material);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, world);
}

void WrestlerEditor::DrawPageCursor(int texture, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    const TextureEntry* entry = textures[static_cast<size_t>(texture)];
    if (!device || !entry) return;
    ClearMenuDepth();
    device->SetTexture(0, entry->texture);
    DrawProfileQuad(kWholePicture, 0xFFFFFFFFu,
                    Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) * world);
}

void WrestlerEditor::StartPageTurn(int direction) {
    // A direction of 0 counts as backward.
    pageTurnClock.Set(direction > 0 ? 1.0f : -1.0f);
    pageTurnClock.previous = direction > 0 ? 0.5f : -0.5f;
}

int WrestlerEditor::StepPageTurn() {
    EditorClock& c = pageTurnClock;
    if (c.IsClosed()) return 0;
    const float sign = c.now > 0.0f ? 1.0f : -1.0f;
    const float at = std::fabs(c.now);
    float next = at + Shell().frame.delta;
    if (at >= kTurnEnd) {
        c.Close();
        return 0;
    }
    // The middle is held for one frame whatever the frame's length.
    if (at < kTurnMiddle && next >= kTurnMiddle) {
        // From 4 with a delta of 3 the clock stops at 5 instead of 7 and the direction is returned
        // this once; the next step starts at 5 and runs on.
        c.now = sign * kTurnMiddle;
        c.previous = sign * (kTurnMiddle - 0.5f);
        return static_cast<int>(sign);
    }
    if (next >= kTurnEnd) next = kTurnEnd;
    c.previous = c.now;
    c.now = sign * next;
    return 0;
}

float WrestlerEditor::PageTurnAlpha() const {
    if (pageTurnClock.IsClosed()) return 1.0f;
    const float n = std::floor(std::fabs(pageTurnClock.now));
    // Whole steps fade out to 0 at 5 and back in: 3 gives 0.4, 8 gives 0.6, 10 gives 1.
    return n <= kTurnMiddle ? 1.0f - 0.2f * n : 0.2f * (n - kTurnMiddle);
}

Matrix WrestlerEditor::PanelMatrix(size_t window) const {
    Matrix placement = Matrix::Identity();
    if (window < panelWindows.size() && panelWindows[window])
        panelWindows[window]->GetMatrix(placement);
    return placement;
}

void WrestlerEditor::DrawPanelWindow(size_t window, const EditorClock& clock, float openFrom,
                                     float openTo, float closeFrom) {
    MenuWindowFrame* frame = window < panelWindows.size() ? panelWindows[window].get() : nullptr;
    if (!frame) return;
    const float t = clock.now;
    if (t < openFrom) return;
    if (t < openTo) {
        if (clock.Crossed(openFrom)) frame->Reset();
        frame->DrawOpening();
    } else if (t <= closeFrom) {
        frame->Draw();
    } else {
        // There is no upper limit here, so the caller decides when the closing window is no longer
        // drawn.
        frame->DrawClosing();
    }
}

}  // namespace bex
