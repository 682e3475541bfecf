/*
 * Draws the title bar and the bottom bar of the title match screen, with the text that rides on
 * them. The title clock drives both: crossing a mark sets a bar's kind or restarts its own clock,
 * and the range the clock lies in picks slide in, rest or slide out. The bar is drawn first, then
 * its matrix is read and the title, help line or message is placed on it. The bottom bar names the
 * round, which RoundTitleOf works out from the wins and the ladder's length.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "modes/titlematch/RoundTitle.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kModeTitleKind = 1;
constexpr uint8_t kSelectTitleKind = 0;
constexpr uint8_t kRoundBarKind = 4;
constexpr uint8_t kHelpLayout = 0;
constexpr char kNewItems[] = "NEW ITEMS AVAILABLE!";

// The end is left out, so at 120 the slide in is over and the resting bar takes that tick.
bool Within(float t, float from, float to) {
    return t >= from && t < to;
}

// kNone stands for the stretches of the clock in which no title bar is drawn.
enum class Slide { kNone, kIn, kShown, kOut };

}  // namespace

// The match about to be played is number wins + 1. On a ladder of 10, 9 wins give the final and 8
// the semifinal; 3 wins give the strip's cell from 75/256 to 99/256. Cells are 24 wide and start
// 25 apart, which leaves a gap of one between them. The final is tested first, so a ladder of one
// match is a final at once.
RoundTitle RoundTitleOf(int wins, int ladderLength) {
    if (wins + 1 == ladderLength) return {TitleMatchScreen::kFinalTitle, kWholePicture};
    if (wins + 2 == ladderLength) return {TitleMatchScreen::kSemifinalTitle, kWholePicture};
    const float w = static_cast<float>(wins);
    return {TitleMatchScreen::kMatchStrip,
            {25.0f * w / 256.0f, 0.0f, (25.0f * w + 24.0f) / 256.0f, 1.0f}};
}

void TitleMatchScreen::DrawTitleBar() {
    if (!titleBar) return;
    MenuUnderBar& bar = *titleBar;
    // The bar's own clock restarts around the start of each slide, so the slide plays from its
    // beginning instead of where the last one stopped.
    for (float t :
         {70.0f, 211.0f, 491.0f, 540.0f, 570.0f, 680.0f, 800.0f, 970.0f, 1131.0f, 1410.0f}) {
        if (TitleClock.Crossed(t)) bar.ResetClock();
    }
    // The kind is settled before the drawing below, so the first frame of a slide already has the
    // right bar.
    if (TitleClock.Crossed(70.0f) || TitleClock.Crossed(850.0f)) {
        bar.SetKind(kModeTitleKind);
        bar.ResetClock();
    }
    if (TitleClock.Crossed(250.0f) || TitleClock.Crossed(1031.0f)) {
        bar.SetKind(kSelectTitleKind);
        bar.ResetClock();
    }
    const float t = clock;
    Slide slide = Slide::kNone;
    // The mode's title is the default; only the select's ranges replace it. The ranges that set
    // just the slide, such as 540 to 580, keep this one.
    TextureEntry* title = textures[kTitleMatchTitle];
    bool withHelp = false;
    bool newItems = false;
    // The help line goes only with the mode's title in these early ranges and in their repeats
    // from 850 to 980.
    if (Within(t, 70.0f, 120.0f) || Within(t, 850.0f, 870.0f)) {
        slide = Slide::kIn;
        withHelp = true;
    } else if (Within(t, 120.0f, 210.0f) || Within(t, 900.0f, 970.0f)) {
        slide = Slide::kShown;
        withHelp = true;
    } else if (Within(t, 210.0f, 220.0f) || Within(t, 970.0f, 980.0f)) {
        slide = Slide::kOut;
        withHelp = true;
    } else if (Within(t, 250.0f, 270.0f)) {
        slide = Slide::kIn;
        title = textures[kSelectTitle];
    } else if (Within(t, 270.0f, 490.0f)) {
        slide = Slide::kShown;
        title = textures[kSelectTitle];
    } else if (Within(t, 490.0f, 500.0f) || Within(t, 800.0f, 810.0f)) {
        slide = Slide::kOut;
        title = textures[kSelectTitle];
    } else if (Within(t, 540.0f, 550.0f) || Within(t, 680.0f, 700.0f) ||
               Within(t, 1410.0f, 1430.0f)) {
        slide = Slide::kIn;
    } else if (Within(t, 550.0f, 570.0f)) {
        slide = Slide::kShown;
    } else if (Within(t, 570.0f, 580.0f)) {
        slide = Slide::kOut;
    } else if (Within(t, 1030.0f, 1040.0f)) {
        slide = Slide::kIn;
        newItems = true;
    } else if (Within(t, 1040.0f, 1130.0f)) {
        slide = Slide::kShown;
        newItems = true;
    } else if (Within(t, 1130.0f, 1140.0f)) {
        slide = Slide::kOut;
        newItems = true;
    }
    // Without new unlocks the belt's auto-save passes here with no bar.
    if (newItems && newUnlockCount == 0) return;
    switch (slide) {
        case Slide::kNone:
            return;
        case Slide::kIn:
            bar.DrawTitleIn();
            break;
        case Slide::kShown:
            bar.DrawTitle();
            break;
        case Slide::kOut:
            bar.DrawTitleOut();
            break;
    }
    Matrix placement;
    // Read after the bar has been drawn, so the title is placed with the matrix of the same frame
    // and travels with the slide.
    bar.GetMatrix(placement);
    GameMenu& menu = Frontend().menu;
    if (newItems) {
        // The message takes the place of the title picture and the help line, so this branch
        // returns on its own. The offset on the left of the product applies in the bar's own
        // space, before the bar's placement.
        if (!menu.messageText) return;
        menu.messageText->SetBoxSize(30.0f, 3.0f);
        if (menu.lights) menu.lights->EnablePanelLight();
        menu.messageText->DrawString3D(
            kNewItems, Matrix::Translation(0.0f, -0.25f, -0.1f) * placement, 1.0f, 1.0f);
        if (menu.lights) menu.lights->DisablePanelLight();
        return;
    }
    DrawBarTitle(title, placement);
    if (withHelp && helpBar) {
        Matrix second;
        bar.GetSecondMatrix(second);
        helpBar->SetAlpha(1.0f);
        helpBar->Draw(second, kHelpLayout);
    }
}

// Shares its quad buffer with DrawRoundTitle, which may have left the corners of one strip cell in
// it. The whole picture is therefore written again each time, and if the write fails nothing is
// drawn.
void TitleMatchScreen::DrawBarTitle(TextureEntry* title, const Matrix& bar) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kTitleQuad];
    if (!device || !quad || !title) return;
    if (!WriteMenuQuad(quad, kWholePicture, 0xFFFFFFFFu)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetTexture(0, title->texture);
    DrawSheetQuad(
        quad, kMenuQuadFormat, kMenuQuadStride,
        Matrix::Scaling(16.0f, 2.0f, 1.0f) * Matrix::Translation(0.0f, 0.0f, -0.1f) * bar);
}

// The kind is set only at 540. The later returns at 680 and 1410 restart the slide but rely on the
// bar having kept that kind.
void TitleMatchScreen::DrawBottomBar() {
    if (!bottomBar) return;
    MenuUnderBar& bar = *bottomBar;
    if (TitleClock.Crossed(540.0f)) {
        bar.SetKind(kRoundBarKind);
        bar.ResetClock();
    }
    for (float t : {570.0f, 680.0f, 1410.0f}) {
        if (TitleClock.Crossed(t)) bar.ResetClock();
    }
    const float t = clock;
    if (Within(t, 540.0f, 550.0f) || (t >= 680.0f && t <= 700.0f) || Within(t, 1410.0f, 1430.0f)) {
        bar.DrawSlideIn();
    } else if (Within(t, 550.0f, 570.0f)) {
        bar.Draw();
    } else if (Within(t, 570.0f, 580.0f)) {
        bar.DrawSlideOut();
    } else {
        // Outside the ranges neither the bar nor its round title is drawn.
        return;
    }
    DrawRoundTitle();
}

// Works like DrawBarTitle, but the part of the picture comes from RoundTitleOf: all of it for the
// final and semifinal, one cell of the strip for the earlier matches.
void TitleMatchScreen::DrawRoundTitle() {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kTitleQuad];
    const RoundTitle round = RoundTitleOf(wins, ladderLength);
    TextureEntry* title = textures[round.texture];
    if (!device || !quad || !title || !bottomBar) return;
    // Writing the cell into the shared quad has to come before the draw, because the draw takes
    // its picture coordinates from the buffer.
    if (!WriteMenuQuad(quad, round.cell, 0xFFFFFFFFu)) return;
    Matrix bar;
    bottomBar->GetMatrix(bar);
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetTexture(0, title->texture);
    DrawSheetQuad(
        quad, kMenuQuadFormat, kMenuQuadStride,
        Matrix::Scaling(16.0f, 2.0f, 1.0f) * Matrix::Translation(0.0f, 0.0f, -0.1f) * bar);
}

}  // namespace bex
