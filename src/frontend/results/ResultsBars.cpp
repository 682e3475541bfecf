/*
 * Draws the bars of the results screen and what rides on them: the title or the new items heading
 * above, the entrants' labels and the turning VS model below. fClock chooses between moving in,
 * still and moving out, and crossing a stretch's start resets the bar before it is drawn. The
 * title bar runs twice, from 50 to 310 for the results and from 330 to 390 for the new items; the
 * bottom bar has only the first run. Labels and model take their place from the bar's matrix, read
 * after the bar is drawn.
 */
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/draw/VsLetters.h"
#include "frontend/results/ResultsLayout.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kResultTitleKind = 1;
constexpr uint8_t kNewItemsTitleKind = 0;
constexpr uint8_t kHelpLayout = 1;
constexpr char kNewItemsTitle[] = "NEW ITEMS AVAILABLE!";

// The upper end is left out, so neighbouring stretches such as 50 to 60 and 60 onwards never both
// match.
bool Within(float c, float from, float to) {
    return c >= from && c < to;
}

// Owners 0 to 3 are players, so 2 gives "3P"; any other value is shown as "CPU".
const char* OwnerLabel(uint8_t owner) {
    constexpr const char* kLabels[4] = {"1P", "2P", "3P", "4P"};
    return owner < 4 ? kLabels[owner] : "CPU";
}

}  // namespace

void ResultsScreen::DrawTitleBar() {
    if (!pTitleBar) return;
    MenuUnderBar& bar = *pTitleBar;
    const float c = fClock;
    if (Within(c, 50.0f, 60.0f)) {
        if (clockTimeline.Crossed(50.0f)) {
            bar.ResetMatrices();
            bar.SetKind(kResultTitleKind);
        }
        bar.DrawTitleIn();
    } else if (c >= 60.0f && c <= 300.0f) {
        bar.DrawTitle();
    } else if (c > 300.0f && c < 310.0f) {
        // 300 itself still belongs to the resting title, so the reset for moving out waits for
        // 301.
        if (clockTimeline.Crossed(301.0f)) bar.ResetMatrices();
        bar.DrawTitleOut();
    } else if (Within(c, 330.0f, 340.0f)) {
        if (clockTimeline.Crossed(330.0f)) {
            bar.ResetMatrices();
            // The same bar object serves both headings, so its kind is switched before the second
            // one moves in.
            bar.SetKind(kNewItemsTitleKind);
        }
        bar.DrawTitleIn();
    } else if (Within(c, 340.0f, 380.0f)) {
        bar.DrawTitle();
    } else if (Within(c, 380.0f, 390.0f)) {
        if (clockTimeline.Crossed(380.0f)) bar.ResetMatrices();
        bar.DrawTitleOut();
    }

    Matrix placement;
    bar.GetMatrix(placement);
    RenderDevice* device = Shell().app.Device();
    if (Within(c, 50.0f, 310.0f)) {
        if (device && pTitleTexture && hTitleQuad) {
            GraphicsDevice& graphics = Engine().graphics;
            graphics.SetAlphaBlend();
            // Lighting follows the graphics device's own setting here instead of being forced off.
            device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
            device->SetTexture(0, pTitleTexture->texture);
            DrawSheetQuad(hTitleQuad, kMenuQuadFormat, kMenuQuadStride,
                          Matrix::Scaling(12.8f, 2.0f, 1.0f) * placement *
                              Matrix::Translation(0.0f, 0.0f, -0.1f));
        }
        if (pHelpBar) {
            Matrix second;
            bar.GetSecondMatrix(second);
            pHelpBar->Draw(second, kHelpLayout);
        }
    } else if (c > 330.0f && c < 385.0f) {
        if (MessageText* text = Frontend().menu.messageText.get()) {
            text->SetBoxSize(30.0f, 3.0f);
            text->DrawString3D(kNewItemsTitle, Matrix::Translation(0.0f, -0.25f, -0.1f) * placement,
                               3.0f, 1.0f);
        }
    }
}

void ResultsScreen::DrawBottomBar() {
    if (!pBottomBar) return;
    MenuUnderBar& bar = *pBottomBar;
    const float c = fClock;
    if (Within(c, 50.0f, 60.0f)) {
        if (clockTimeline.Crossed(50.0f)) bar.ResetClock();
        bar.DrawSlideIn();
    } else if (c >= 60.0f && c <= 300.0f) {
        bar.Draw();
    } else if (c > 300.0f && c < 310.0f) {
        if (clockTimeline.Crossed(301.0f)) bar.ResetClock();
        bar.DrawSlideOut();
    }
    if (!Within(c, 50.0f, 310.0f)) return;
    DrawEntrantLabels();
    DrawVsLetters();
}

void ResultsScreen::DrawEntrantLabels() {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text || !pBottomBar) return;
    Matrix bar;
    pBottomBar->GetMatrix(bar);
    const uint8_t type = Match().rules.matchType;
    const int count = results_layout::SlotCount(type);
    for (int slot = 0; slot < count; ++slot) {
        // An absent slot is skipped but the others keep their places, since the position depends
        // on the slot number and not on how many were drawn.
        if (!SlotPresent(slot)) continue;
        const results_layout::LabelPlace place = results_layout::LabelPosition(type, slot);
        const size_t i = static_cast<size_t>(slot);
        text->SetBoxSize(15.5f, 2.0f);
        text->DrawString3D(OwnerLabel(owners[i]),
                           Matrix::Translation(place.labelX, place.y, -0.1f) * bar, 1.5f, 1.0f);
        // The box size is shared state of the text object, so it is set again for the name, whose
        // box is narrower than the label's.
        text->SetBoxSize(12.0f, 2.0f);
        text->DrawString3D(names[i].data(), Matrix::Translation(place.nameX, place.y, -0.1f) * bar,
                           1.5f, 1.0f);
    }
}

void ResultsScreen::DrawVsLetters() {
    float& spin = Frontend().results.vsSpin;
    // The angle is stepped before the checks, so the turn goes on even in frames that draw no
    // model.
    StepVsLettersAngle(spin, Shell().frame.delta);
    RenderDevice* device = Shell().app.Device();
    if (!device || !pVsModel || !pBottomBar) return;
    const float c = fClock;
    // The letters stay invisible until the bar has arrived at 60, then fade in over ten ticks: 65
    // gives 0.5.
    const float a = c < 60.0f ? 0.0f : (c < 70.0f ? (c - 60.0f) * 0.1f : 1.0f);
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    SetVsLettersMaterial(graphics, a);
    Matrix bar;
    pBottomBar->GetMatrix(bar);
    // Scaled and turned about its own centre first, then carried by the bar. The angle is doubled,
    // so 180 in spin is a full turn.
    const Matrix world = Matrix::Scaling(0.15f, 0.15f, 0.15f) *
                         Matrix::RotationY(2.0f * spin * kRadiansPerDegree) * bar;
    // Clearing depth lets the model show over what is already drawn; the second clear below keeps
    // its depth from hiding what follows.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    ModelManager& models = engine.models;
    models.model = pVsModel;
    models.worldMatrix = &world;
    // Keeps the model's own material from replacing the one set above, which carries the fade.
    models.skipMaterial = 1;
    models.DrawModel();
    // The model manager is shared, so its fields are put back; worldMatrix points at a local that
    // ends with this call.
    models.skipMaterial = 0;
    models.model = nullptr;
    models.worldMatrix = nullptr;
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
}

}  // namespace bex
