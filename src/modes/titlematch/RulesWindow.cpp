/*
 * Draws the rules window with its belt-coloured row bars, tab picture and rule panel. The main
 * clock decides whether the window opens, stands or closes, in two separate showings, and the
 * contents are placed by the window's matrices once it has been drawn. The hold at 180 is where
 * the rules are confirmed.
 */
#include "engine/EngineObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/PopupBox.h"
#include "frontend/widgets/RulePanel.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kDrawnRows = 8;

}  // namespace

void TitleMatchScreen::DrawRulesWindow() {
    ClearMenuDepth();
    if (!rulesWindow) return;
    MenuWindowFrame& window = *rulesWindow;
    const float t = clock;
    if (t >= 135.0f && t < 180.0f) {
        if (TitleClock.Crossed(135.0f)) window.Reset();
        window.DrawOpening();
    } else if (t == 180.0f) {
        window.Draw();
    } else if (t > 180.0f && t < 210.0f) {
        if (TitleClock.Crossed(182.0f)) window.Reset();
        window.DrawClosing();
    } else if (t >= 830.0f && t <= 870.0f) {
        if (TitleClock.Crossed(830.0f)) window.Reset();
        window.DrawOpening();
    } else if (t >= 900.0f && t < 950.0f) {
        if (t < 920.0f) {
            window.Draw();
        } else {
            if (TitleClock.Crossed(920.0f)) window.Reset();
            window.DrawClosing();
        }
    } else {
        // Outside the window's stretches the rows, the panel and the confirmation are all skipped.
        return;
    }
    if (rulePanel) {
        DrawRuleRows();
        Matrix tab;
        window.GetTabMatrix(tab);
        rulePanel->DrawTabPicture(tab);
        Matrix placement;
        window.GetMatrix(placement);
        rulePanel->Draw(placement, false);
    }
    // Kept outside the panel test, so the hold at 180 can still be confirmed when there is no rule
    // panel.
    if (t == 180.0f && TitleClock.Crossed(180.0f)) ConfirmRules();
}

void TitleMatchScreen::DrawRuleRows() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !rulesWindow || !beltPlates) return;
    const int plate = beltPlates->GetCurrent();
    // The current plate picks the bar's colour, and a number outside the belts would index past
    // beltColourBars.
    if (plate < 0 || plate >= kBelts) return;
    TextureEntry* bar = beltColourBars[static_cast<size_t>(plate)];
    device->SetTexture(0, bar ? bar->texture : nullptr);
    Matrix window;
    rulesWindow->GetMatrix(window);
    for (int row = 0; row < kDrawnRows; ++row) {
        PopupBox* box = ruleRowBoxes[static_cast<size_t>(row)].get();
        if (!box) continue;
        // Eight rows 1.4 apart lie evenly about the middle, from 4.9 for the first to -4.9 for the
        // last.
        box->Draw3D(
            window * Matrix::Translation(0.0f, 4.9f - 1.4f * static_cast<float>(row), -0.01f),
            0.5f);
    }
}

}  // namespace bex
