/*
 * Draws the position windows and the rule window for the current phase and moves the cursor over
 * the rule rows. DrawRules picks the windows from fClock, with a second set of cases while the
 * back clock runs. A row change passes through three methods: RuleCursor sets fMenuFade to 1,
 * AdvanceMenuFade counts it up to 6, and DrawHandCursor uses it to slide the hand from the old row
 * to the new one.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PopupBox.h"
#include "frontend/widgets/RulePanel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/SheetQuads.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kRowCue = 9;
constexpr int kRows = 8;
constexpr float kSlideTicks = 6.0f;
constexpr float kCursorScale = 1.25f;
constexpr float kCursorDepth = -60.5f;
constexpr uint32_t kExhibitionRulesQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kExhibitionRulesQuadStride = 24;

// Row 0 lies at -1.25 and row 3 at -1.25 - 4.2 = -5.45. The step of 1.4 is the one DrawRuleRows
// uses, so the two have to change together or the hand drifts off the rows.
float RowCursorY(int row) {
    return -1.25f - 1.4f * static_cast<float>(row);
}

}  // namespace

int8_t ExhibitionScreen::MenuDirection(uint8_t pad) const {
    // Keeps the index below inside the array; a pad out of range simply gives no direction.
    if (pad >= kPads) return 0;
    const int8_t code = Frontend().menuInput.menuDirection[pad];
    return code == 8 || code == 2 ? code : 0;
}

bool ExhibitionScreen::AdvanceMenuFade() {
    if (fMenuFade == 0.0f) return false;
    // A finished slide stays at 6 until the next call, which clears it and returns true once. Zero
    // means that no slide is running.
    if (fMenuFade >= kSlideTicks) {
        fMenuFade = 0.0f;
        return true;
    }
    fMenuFade += Shell().frame.delta;
    // Without this cap the old row's weight in DrawHandCursor would turn negative and the hand
    // would overshoot its row.
    if (fMenuFade > kSlideTicks) fMenuFade = kSlideTicks;
    return false;
}

void ExhibitionScreen::DrawHandCursor(float x, float yFrom, float yTo, TextureEntry* texture) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !hMenuQuad || !texture) return;
    // A weighted mean of both heights: at a fade of 3 the hand is halfway between them.
    const float y = fMenuFade == 0.0f
                        ? yTo
                        : ((kSlideTicks - fMenuFade) * yFrom + fMenuFade * yTo) / kSlideTicks;
    // The pad assignment rewrites the menu quad with its sheet's cells.
    if (!WriteColouredQuad(hMenuQuad, 0.5f, 0xFFFFFFFFu, kWholePicture)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetLinearFilter();
    graphics.SetMaterial(material);
    device->SetTexture(0, texture->texture);
    device->SetTransform(TransformType::World, Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) *
                                                   Matrix::Translation(x, y, kCursorDepth));
    device->SetVertexFormat(kExhibitionRulesQuadFormat);
    graphics.SetStreamSource(0, hMenuQuad, kExhibitionRulesQuadStride);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

void ExhibitionScreen::DrawRules() {
    const float t = fClock;
    if (t <= -90.0f || !pRuleWindow || !pRulePanel) return;
    Matrix window;
    Matrix tab;
    // Only the hold at 0 passes true, so the panel takes no input while the window opens or
    // closes.
    auto drawPanel = [&](bool input) {
        DrawRuleRows();
        pRuleWindow->GetTabMatrix(tab);
        pRulePanel->DrawTabPicture(tab);
        pRuleWindow->GetMatrix(window);
        pRulePanel->Draw(window, input);
    };
    if (fBackClock == 0.0f) {
        if (t < -45.0f) {
            DrawPositionWindows();
        } else if (t == -45.0f) {
            DrawPositionWindows();
            RunPadAssignment();
        } else if (t < 0.0f) {
            if (clockTimeline.Crossed(-44.0f)) pRuleWindow->Reset();
            DrawPositionWindows();
            pRuleWindow->DrawOpening();
            drawPanel(false);
        } else if (t == 0.0f) {
            pRuleWindow->Draw();
            // Row and player are set before the panel is drawn with input on, and a pad that may
            // not act is passed as kNoPad. RuleCursor runs afterwards, so a row changed in this
            // frame reaches the panel in the next one.
            pRulePanel->SetRow(bRuleRow);
            pRulePanel->SetPlayer(PadMayAct(bActivePad) ? bActivePad : RulePanel::kNoPad);
            drawPanel(true);
            RuleCursor();
        } else if (t < 30.0f) {
            if (clockTimeline.Crossed(1.0f)) pRuleWindow->Reset();
            pRuleWindow->DrawClosing();
            // The contents go after 10 ticks, while the empty window keeps closing until 30.
            if (t <= 10.0f) drawPanel(false);
        }
        return;
    }
    // fClock rests at a hold while the back clock runs, so only the holds have cases here. At 0
    // the position windows are drawn again behind the closing rule window, since that is where the
    // way back leads.
    if (t == -45.0f) {
        DrawPositionWindows();
    } else if (t == 0.0f) {
        if (backTimeline.Crossed(2.0f)) pRuleWindow->Reset();
        DrawPositionWindows();
        pRuleWindow->DrawClosing();
        drawPanel(false);
    }
}

void ExhibitionScreen::DrawRuleRows() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !pRuleWindow) return;
    // A type beyond the eight bars draws none.
    if (bExhibitionType >= kTypes) return;
    TextureEntry* bar = apColourBar[bExhibitionType];
    // Bound once for all the rows; a bar that failed to load clears the texture, so none from an
    // earlier draw is used.
    device->SetTexture(0, bar ? bar->texture : nullptr);
    Matrix window;
    pRuleWindow->GetMatrix(window);
    for (int row = 0; row < kRows; ++row) {
        PopupBox* popup = apRowPopup[static_cast<size_t>(row)].get();
        if (!popup) continue;
        popup->Draw3D(
            window * Matrix::Translation(0.0f, 4.9f - 1.4f * static_cast<float>(row), -0.01f),
            0.5f);
    }
}

void ExhibitionScreen::RuleCursor() {
    uint8_t& origin = Frontend().cursorOriginRow;
    const int8_t direction = MenuDirection(bActivePad);
    // A new step waits until the last slide is over, so a held direction moves one row per slide.
    if (fMenuFade == 0.0f && PadMayAct(bActivePad) && direction != 0) {
        origin = bRuleRow;
        // Adding kRows - 1 steps up without going negative: row 0 gives 7 % 8 = 7, the last row.
        // Stepping down from 7 gives 8 % 8 = 0.
        bRuleRow = direction == 8 ? static_cast<uint8_t>((bRuleRow + kRows - 1) % kRows)
                                  : static_cast<uint8_t>((bRuleRow + 1) % kRows);
        fMenuFade = 1.0f;
        PlayMenuSound(kRowCue);
    } else if (AdvanceMenuFade()) {
        // With the slide over, the hand's starting row catches up with the chosen one.
        origin = bRuleRow;
    }
    DrawHandCursor(-15.0f, RowCursorY(origin), RowCursorY(bRuleRow), apCursorTexture[0]);
}

}  // namespace bex
