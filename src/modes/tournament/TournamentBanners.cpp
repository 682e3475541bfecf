// The title bar and the bottom bar over the whole visit: the mode title, the match titles, the
// kind strip, the new-items caption and the help bar.
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Draws the two bars of the tournament screen and what sits on them, all chosen from the main
// clock. DrawBanners first picks a Bar state for each bar by clock range, restarting a bar's
// motion when the clock crosses the start of a move, and Show turns that state into a draw call.
// The new-items caption, kind strip, position labels, title pictures and help bar follow, with the
// caption, strip, titles and help bar placed by matrices read from the bars.
constexpr uint8_t kItemsTitleKind = 0;
constexpr uint8_t kModeTitleKind = 1;
constexpr uint8_t kLabelsBarKind = 2;
constexpr uint8_t kMatchTitleBarKind = 4;
constexpr char kNewItemsCaption[] = "NEW ITEMS AVAILABLE!";

enum class Bar { kNone, kIn, kShown, kOut, kTitleIn, kTitle, kTitleOut };

// Includes from and leaves out to, so neighbouring ranges can share a bound without both matching:
// 165 belongs to the range that starts there.
bool Within(float t, float from, float to) {
    return t >= from && t < to;
}

// Match m's title by kind; kTextureCount past the kind's matches.
TournamentScreen::Texture MatchTitle(uint8_t kind, int m) {
    using S = TournamentScreen;
    // The first three matches are titled alike in every kind. The sum relies on kMatchTitle1 to
    // kMatchTitle3 being consecutive in the enum.
    if (m >= 0 && m <= 2) return static_cast<S::Texture>(S::kMatchTitle1 + m);
    switch (kind) {
        case 0:
        case 1:
            // Kinds 0 and 1 have titles for seven matches: 0 to 3 are numbered, 4 and 5 are
            // semifinals and 6 is the final.
            if (m == 3) return S::kMatchTitle4;
            if (m == 4 || m == 5) return S::kSemifinalTitle;
            if (m == 6) return S::kFinalTitle;
            break;
        case 2:
            if (m == 3) return S::kFinalTitle;
            break;
        case 3:
            if (m == 3) return S::kMatchTitle4;
            if (m == 4) return S::kFinalTitle;
            break;
        default:
            break;
    }
    // Stands for no title. It is not a valid index into apTexture, so callers must compare against
    // it first.
    return S::kTextureCount;
}

void Show(MenuUnderBar& bar, Bar how) {
    switch (how) {
        case Bar::kNone:
            break;
        case Bar::kIn:
            bar.DrawSlideIn();
            break;
        case Bar::kShown:
            bar.Draw();
            break;
        case Bar::kOut:
            bar.DrawSlideOut();
            break;
        case Bar::kTitleIn:
            bar.DrawTitleIn();
            break;
        case Bar::kTitle:
            bar.DrawTitle();
            break;
        case Bar::kTitleOut:
            bar.DrawTitleOut();
            break;
    }
}

struct HelpStep {
    float alpha;
    uint8_t layout;
    bool drawn;
};

// Gives the help bar's opacity and layout for a clock value. A layout change fades the old one out
// before the new one fades in: layout 0 at 160 has alpha (165 - 160) * 0.1 = 0.5, reaches zero at
// 165, and layout 2 then rises from there. Clock values outside the ranges return drawn as false.
HelpStep HelpBarStep(float t) {
    if (Within(t, 45.0f, 155.0f)) return {1.0f, 0, true};
    if (Within(t, 155.0f, 165.0f)) return {(165.0f - t) * 0.1f, 0, true};
    if (Within(t, 165.0f, 175.0f)) return {(t - 165.0f) * 0.1f, 2, true};
    if (Within(t, 175.0f, 290.0f)) return {1.0f, 2, true};
    if (Within(t, 290.0f, 300.0f)) return {(300.0f - t) * 0.1f, 2, true};
    if (Within(t, 380.0f, 390.0f)) return {(t - 380.0f) * 0.1f, 2, true};
    if (Within(t, 390.0f, 430.0f)) return {1.0f, 2, true};
    if (Within(t, 1000.0f, 1010.0f)) return {1.0f, 2, true};
    if (Within(t, 1010.0f, 1020.0f)) return {(1020.0f - t) * 0.1f, 2, true};
    if (Within(t, 1020.0f, 1030.0f)) return {(t - 1020.0f) * 0.1f, 0, true};
    if (Within(t, 1030.0f, 1035.0f) || Within(t, 2000.0f, 2035.0f)) return {1.0f, 0, true};
    if (Within(t, 3000.0f, 3120.0f)) return {1.0f, 2, true};
    return {0.0f, 0, false};
}

}  // namespace

// Picks the picture for the bottom bar: the current match's title before the match, the result
// title after it, then the title of what comes next. Between these ranges it returns kTextureCount
// and the bar carries no title picture.
TournamentScreen::Texture TournamentScreen::BottomBarTitle() const {
    const float t = fMainClock;
    if (t > 290.0f && t <= 340.0f) return MatchTitle(bKind, cMatch);
    if (t > 490.0f && t < 610.0f) return kResultTitle;
    // NextMatch raises cMatch only when there is a winner, so the title looks one ahead here. With
    // match 2 of kind 0 won it shows kMatchTitle4; without a winner it shows the same match again.
    if (Within(t, 640.0f, 650.0f) && !IsFinalMatch())
        return MatchTitle(bKind, cWinner < kNobody ? cMatch + 1 : cMatch);
    return kTextureCount;
}

void TournamentScreen::DrawBanners() {
    if (!pTitleBar || !pBottomBar) return;
    MenuUnderBar& title = *pTitleBar;
    MenuUnderBar& bottom = *pBottomBar;
    const float t = fMainClock;
    const auto at = [this](float c) { return mainClock.Crossed(c); };
    // A final without a winner does not count as won, so the bars then announce the final again
    // instead of leaving.
    const bool wonFinal = IsFinalMatch() && cWinner < kNobody;
    // A tournament that ends without new items passes 680..730 with no title bar.
    const bool withItems = bNewItemCount > 0;

    // Stays kNone between the ranges, for example from 650 to 680, and then no title bar is drawn.
    Bar top = Bar::kNone;
    bool caption = false;
    if (Within(t, 45.0f, 60.0f)) {
        if (at(45.0f)) {
            title.ResetMatrices();
            title.SetKind(kModeTitleKind);
        }
        top = Bar::kTitleIn;
    } else if (Within(t, 60.0f, 410.0f)) {
        top = Bar::kTitle;
    } else if (t >= 410.0f && t <= 430.0f) {
        if (at(410.0f)) title.ResetMatrices();
        top = Bar::kTitleOut;
    } else if (t >= 490.0f && t <= 500.0f) {
        if (at(490.0f)) title.ResetMatrices();
        top = Bar::kTitleIn;
    } else if (t > 500.0f && t < 640.0f) {
        top = Bar::kTitle;
    } else if (Within(t, 640.0f, 650.0f)) {
        if (wonFinal) {
            if (at(640.0f)) title.ResetMatrices();
            top = Bar::kTitleOut;
        } else {
            top = Bar::kTitle;
        }
    } else if (Within(t, 680.0f, 690.0f) && withItems) {
        if (at(680.0f)) {
            title.ResetMatrices();
            title.SetKind(kItemsTitleKind);
        }
        top = Bar::kTitleIn;
        caption = true;
    } else if (t >= 690.0f && t <= 720.0f && withItems) {
        top = Bar::kTitle;
        caption = true;
    } else if (t > 720.0f && t <= 730.0f && withItems) {
        // The range opens just past 720, where the bar is still drawn at rest, so the restart is
        // tied to 721, the next whole value. The bottom bar does the same at 271, 291, 331 and
        // 601.
        if (at(721.0f)) title.ResetMatrices();
        top = Bar::kTitleOut;
        caption = true;
    } else if (t >= 1000.0f && t <= 1035.0f) {
        top = Bar::kTitle;
    } else if (t >= 2000.0f && t <= 2035.0f) {
        if (at(2000.0f)) title.ResetMatrices();
        top = Bar::kTitleOut;
    } else if (Within(t, 3000.0f, 3100.0f)) {
        top = Bar::kTitle;
    } else if (t >= 3100.0f && t <= 3110.0f) {
        if (at(3100.0f)) title.ResetMatrices();
        top = Bar::kTitleOut;
    }
    // Puts back the kind that was changed at 680 for the new items. It stands outside the chain
    // above, so it runs whether or not there were any.
    if (at(730.0f)) title.SetKind(kModeTitleKind);

    Bar low = Bar::kNone;
    bool strip = false;
    bool labels = false;
    // The bar makes two trips here. It brings the kind strip in from 260 and takes it away from
    // 270, then returns from 290 with the match title that BottomBarTitle starts to give just past
    // 290.
    if (t >= 260.0f && t <= 270.0f) {
        if (at(260.0f)) {
            bottom.ResetClock();
            bottom.SetKind(kMatchTitleBarKind);
        }
        low = Bar::kIn;
        strip = true;
    } else if (t > 270.0f && t <= 290.0f) {
        if (at(271.0f)) bottom.ResetClock();
        low = Bar::kOut;
        strip = true;
    } else if (t > 290.0f && t <= 300.0f) {
        if (at(291.0f)) bottom.ResetClock();
        low = Bar::kIn;
    } else if (t > 300.0f && t <= 330.0f) {
        low = Bar::kShown;
    } else if (t > 330.0f && t <= 340.0f) {
        if (at(331.0f)) bottom.ResetClock();
        low = Bar::kOut;
    } else if (Within(t, 380.0f, 410.0f)) {
        if (at(380.0f)) {
            bottom.ResetClock();
            bottom.SetKind(kLabelsBarKind);
        }
        low = Bar::kIn;
        labels = true;
    } else if (t >= 410.0f && t <= 430.0f) {
        if (at(410.0f)) bottom.ResetClock();
        low = Bar::kOut;
        labels = true;
    } else if (t >= 490.0f && t <= 500.0f) {
        if (at(490.0f)) {
            bottom.SetKind(kMatchTitleBarKind);
            bottom.ResetClock();
        }
        low = Bar::kIn;
    } else if (t > 500.0f && t <= 600.0f) {
        low = Bar::kShown;
    } else if (t > 600.0f && t <= 610.0f) {
        if (at(601.0f)) bottom.ResetClock();
        low = Bar::kOut;
    } else if (Within(t, 640.0f, 650.0f) && !wonFinal) {
        if (at(640.0f)) bottom.ResetClock();
        low = Bar::kIn;
    } else if (t >= 1000.0f && t <= 1035.0f) {
        if (at(1000.0f)) bottom.ResetClock();
        low = Bar::kOut;
        strip = true;
    } else if (Within(t, 3000.0f, 3100.0f)) {
        low = Bar::kShown;
        labels = true;
    } else if (t >= 3100.0f && t <= 3110.0f) {
        if (at(3100.0f)) bottom.ResetClock();
        low = Bar::kOut;
        labels = true;
    }

    Show(title, top);
    GameMenu& menu = Frontend().menu;
    // The caption's matrix is multiplied by the title bar's own, so the text moves with the bar.
    // The panel light is switched on for this string alone and must be switched off again after
    // it.
    if (caption && menu.messageText) {
        Matrix placement;
        title.GetMatrix(placement);
        menu.messageText->SetBoxSize(30.0f, 3.0f);
        if (menu.lights) menu.lights->EnablePanelLight();
        menu.messageText->DrawString3D(
            kNewItemsCaption, Matrix::Translation(0.0f, -0.25f, -0.1f) * placement, 3.0f, 1.0f);
        if (menu.lights) menu.lights->DisablePanelLight();
    }
    Show(bottom, low);
    if (strip) DrawKindStrip();
    if (labels) DrawPositionLabels();

    // Gate for the title pictures and also for the help bar. Each range in HelpBarStep lies inside
    // one of these, and a new help bar range outside them would not be drawn.
    const bool titled = Within(t, 45.0f, 430.0f) || Within(t, 490.0f, 650.0f) ||
                        Within(t, 1000.0f, 1035.0f) || Within(t, 2000.0f, 2035.0f) ||
                        Within(t, 3000.0f, 3120.0f);
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kTitleQuad];
    if (!titled || !device || !quad) return;
    GraphicsDevice& graphics = Engine().graphics;
    // Depth test and depth writing are turned on only while a depth surface is bound.
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetLinearFilter();
    // Draws one whole title picture on a bar: scaled first, then moved by -0.1 in z, then carried
    // by the bar's matrix. Lighting is off for the picture and then set from graphics.lighting. A
    // missing texture or a failed quad write skips the picture before any state is changed.
    const auto drawTitle = [&](Texture index, const Matrix& bar) {
        TextureEntry* texture = apTexture[index];
        if (!texture || !WriteMenuQuad(quad, kWholePicture, 0xFFFFFFFFu)) return;
        device->SetRenderState(RenderState::Lighting, 0);
        device->SetTexture(0, texture->texture);
        DrawSheetQuad(
            quad, kMenuQuadFormat, kMenuQuadStride,
            Matrix::Scaling(12.8f, 2.0f, 1.0f) * Matrix::Translation(0.0f, 0.0f, -0.1f) * bar);
        device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    };
    Matrix bar;
    title.GetMatrix(bar);
    drawTitle(kModeTitle, bar);
    if (const Texture match = BottomBarTitle(); match != kTextureCount) {
        bottom.GetMatrix(bar);
        drawTitle(match, bar);
    }
    const HelpStep help = HelpBarStep(t);
    if (!help.drawn || !pHelpBar) return;
    // The help bar hangs on the title bar's second matrix, not the one that places the mode title.
    title.GetSecondMatrix(bar);
    pHelpBar->SetAlpha(help.alpha);
    pHelpBar->Draw(bar, help.layout);
}

void TournamentScreen::DrawKindStrip() {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kTitleQuad];
    TextureEntry* strip = apTexture[kKindStrip];
    if (!device || !quad || !strip || !pBottomBar || bKind >= kKinds) return;
    // The strip holds four pictures side by side, each a quarter of its width. Kind 2 takes u from
    // 0.5 to 0.75. The check on kKinds above keeps an unknown kind from reaching this.
    const float u = 0.25f * static_cast<float>(bKind);
    // The same quad also carries the title pictures, so its corners are written anew before each
    // draw.
    if (!WriteMenuQuad(quad, {u, 0.0f, u + 0.25f, 1.0f}, 0xFFFFFFFFu)) return;
    GraphicsDevice& graphics = Engine().graphics;
    Matrix bar;
    pBottomBar->GetMatrix(bar);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(aMaterial[kWhite]);
    device->SetTexture(0, strip->texture);
    DrawSheetQuad(
        quad, kMenuQuadFormat, kMenuQuadStride,
        Matrix::Scaling(16.0f, 2.0f, 1.0f) * Matrix::Translation(0.0f, 0.0f, -0.1f) * bar);
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

}  // namespace bex
