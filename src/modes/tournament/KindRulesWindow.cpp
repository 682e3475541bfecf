// The rules window of the chosen kind: a read-only rule panel with a row cursor.
#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/PopupBox.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kCursorCue = 9;
constexpr float kKindRulesWindowGlideTicks = 6.0f;
constexpr float kKindRulesWindowRulesHold = 135.0f;
constexpr int8_t kKindRulesWindowUp = 8;
constexpr int8_t kKindRulesWindowDown = 2;

// Rows go down by 1.4, the same pitch as the boxes in DrawRuleRows: row 0 is at -1.25, row 1 at
// -2.65.
float RowY(int row) {
    return -1.25f - 1.4f * static_cast<float>(row);
}

}  // namespace

// Picks the window's phase from the main clock and the leave timer, then draws rows, panel and
// cursor on top of it. Each phase resets the window on its first frame, so that opening and
// closing start from the beginning. Outside the phases it returns before anything is drawn.
void TournamentScreen::DrawRulesWindow() {
    const float t = fMainClock;
    if (t <= 90.0f || !pRulesWindow) return;
    MenuWindowFrame& window = *pRulesWindow;
    const bool idle = LeaveTimerIdle();
    const bool held =
        t == kKindRulesWindowRulesHold && mainClock.Crossed(kKindRulesWindowRulesHold);
    bool highlight = false;
    if (idle && t < kKindRulesWindowRulesHold) {
        if (mainClock.Crossed(91.0f)) window.Reset();
        window.DrawOpening();
    } else if (idle && held) {
        window.Draw();
        highlight = true;
    } else if (idle && t > kKindRulesWindowRulesHold && t < 165.0f) {
        if (mainClock.Crossed(136.0f)) window.Reset();
        window.DrawClosing();
    } else if (idle && t >= 1000.0f && t <= 1035.0f) {
        if (mainClock.Crossed(1000.0f)) window.Reset();
        window.DrawOpening();
    } else if (!idle) {
        // Reset belongs to the one frame in which the timer passes 1; on later frames it would
        // start the closing over again.
        if (fLeaveTimer >= 1.0f && fLeaveTimerPrevious < 1.0f) window.Reset();
        window.DrawClosing();
    } else {
        return;
    }
    DrawRuleRows();
    if (!pRulePanel) return;
    // The row is handed over before RuleRowCursor reads the pad, so a move made in this frame
    // reaches the panel on the next one.
    if (highlight) pRulePanel->SetRow(cRuleRow);
    Matrix tab;
    window.GetTabMatrix(tab);
    pRulePanel->DrawTabPicture(tab);
    Matrix placement;
    window.GetMatrix(placement);
    pRulePanel->Draw(placement, highlight);
    if (highlight) RuleRowCursor();
}

void TournamentScreen::DrawRuleRows() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !pRulesWindow || !pKindPlates) return;
    // The colour follows the plate in front, so an index outside the kinds draws no rows. A
    // missing bar picture just leaves the texture unset.
    const int plate = pKindPlates->GetCurrent();
    if (plate < 0 || plate >= kKinds) return;
    TextureEntry* bar = apColourBar[static_cast<size_t>(plate)];
    device->SetTexture(0, bar ? bar->texture : nullptr);
    Matrix window;
    pRulesWindow->GetMatrix(window);
    for (int row = 0; row < kRuleRows; ++row) {
        PopupBox* box = apRuleRowBox[static_cast<size_t>(row)].get();
        if (!box) continue;
        // Box heights run 4.9, 3.5, 2.1 and so on; the small negative depth sets the boxes apart
        // from the window's own plane.
        box->Draw3D(
            window * Matrix::Translation(0.0f, 4.9f - 1.4f * static_cast<float>(row), -0.01f),
            0.5f);
    }
}

void TournamentScreen::RuleRowCursor() {
    const int8_t code =
        bMenuPad < PadState::kPads ? Frontend().menuInput.menuDirection[bMenuPad] : 5;
    if (fDialogCursorMove == 0.0f) {
        // The start row is noted before the step, so the glide runs from the old row to the new
        // one.
        bRuleGlideFrom = static_cast<uint8_t>(cRuleRow);
        if (code == kKindRulesWindowUp || code == kKindRulesWindowDown) {
            // Up adds kRuleRows - 1 instead of taking 1 away, which keeps the sum from going
            // negative before the remainder. With 8 rows, up from row 0 gives 7 % 8, the last row.
            const int step = code == kKindRulesWindowUp ? kRuleRows - 1 : 1;
            cRuleRow = static_cast<int8_t>((cRuleRow + step) % kRuleRows);
            fDialogCursorMove = 1.0f;
            PlayMenuSound(kCursorCue);
        }
    } else if (fDialogCursorMove >= kKindRulesWindowGlideTicks) {
        // The glide has already been drawn at its end. Setting the start row to the current one
        // along with the zero keeps the cursor there, and the next call can read the pad again.
        fDialogCursorMove = 0.0f;
        bRuleGlideFrom = static_cast<uint8_t>(cRuleRow);
    } else {
        fDialogCursorMove =
            std::min(fDialogCursorMove + Shell().frame.delta, kKindRulesWindowGlideTicks);
    }
    const float m = fDialogCursorMove;
    // A straight blend over six ticks. From row 0 to row 1 at m 3 this is (-1.25 * 3 + 3 * -2.65)
    // / 6 = -1.95. It is worked out before the checks below, so the position is kept up even when
    // the cursor cannot be drawn.
    fRuleCursorY = (RowY(bRuleGlideFrom) * (kKindRulesWindowGlideTicks - m) + m * RowY(cRuleRow)) /
                   kKindRulesWindowGlideTicks;

    RenderDevice* device = Shell().app.Device();
    if (!device || !nRuleCursorQuad || !pRuleCursorTexture) return;
    if (!WriteMenuQuad(nRuleCursorQuad, kWholePicture, 0xFFFFFFFFu)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetTexture(0, pRuleCursorTexture->texture);
    DrawSheetQuad(
        nRuleCursorQuad, kMenuQuadFormat, kMenuQuadStride,
        Matrix::Scaling(1.25f, 1.25f, 1.25f) * Matrix::Translation(-15.0f, fRuleCursorY, -60.5f));
    // Lighting was turned off for the cursor and goes back to what the graphics settings ask for,
    // not simply to on.
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

}  // namespace bex
