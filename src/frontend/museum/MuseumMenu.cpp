/*
 * Runs the museum's section menu and draws what surrounds the sections: title, help bar and side
 * arrows. The main clock plays an intro up to 120, rests there while the menu and sections are in
 * use, and goes on to 121 when the player leaves. Choosing a plate starts the profile or item
 * timeline, and from then on the title, help and arrows take their fades from that section's
 * clock. When a section backs out, backOutTimeline turns the plates back and the menu takes input
 * again.
 */
#include <cmath>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr float kMuseumMenuStop = 120.0f;
constexpr float kTurnEnd = 45.0f;
constexpr float kBackOutEnd = 45.0f;
constexpr float kReturnTurn = 15.0f;
constexpr int kLeaveMovie = 0;
constexpr MuseumScreen::Cell kMuseumMenuWhole{0.0f, 0.0f, 1.0f, 1.0f};
constexpr MuseumScreen::Cell kLeftArrow{0.0f, 0.0f, 0.5f, 1.0f};
constexpr MuseumScreen::Cell kRightArrow{0.5f, 0.0f, 1.0f, 1.0f};

// Alpha is already on the 0 to 255 scale here, unlike the 0 to 1 that CardColour takes.
uint32_t Argb(float alpha, uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint32_t>(alpha) << 24 | r << 16 | g << 8 | b;
}

// The help bar's alpha over the fade spans of a section clock c.
float SectionHelpAlpha(float c) {
    // 80 gives 0.5 on the way in and 1020 gives 0.5 on the way out. Only clocks from 75 to 1025
    // keep the result within 0 to 1, and the caller selects that span.
    if (c < 85.0f) return (c - 75.0f) * 0.1f;
    if (c <= 1015.0f) return 1.0f;
    return (1025.0f - c) * 0.1f;
}

}  // namespace

void MuseumScreen::ChooseSection() {
    // Plates count from 0 and sections follow kMenu, so the plate order must match the section
    // numbers.
    section = static_cast<int8_t>(plates->GetCurrent() + 1);
    plates->Reset();
    // A stored confirm is spent here, so it cannot open a section again after the player backs
    // out.
    Frontend().museum.pendingConfirm = 0;
    turnClock = 1.0f;
    (section == kProfiles ? profileTimeline : itemTimeline).Set(1.0f);
}

void MuseumScreen::DrawMenu() {
    if (!plates) return;
    // Plates take input only while the main clock rests at the stop; the branch below turns it
    // back on.
    plates->SetInputEnabled(0);
    if (mainClock < kMuseumMenuStop) {
        if (mainTimeline.Crossed(0.0f)) plates->Reset();
        plates->DrawIntro();
        plates->EndDraw();
    } else if (mainClock > kMuseumMenuStop) {
        plates->Frame();
        plates->EndDraw();
    } else {
        plates->SetInputEnabled(1);
        uint8_t& pending = Frontend().museum.pendingConfirm;
        const bool still = plates->scrollClock == 0.0f;
        const bool backOutAtRest = AtRest(backOutTimeline);
        if (turnClock != 0.0f) {
            // No buttons are read while this runs, from 1 up to 45, so a press during the turn is
            // dropped and not stored.
            turnClock += Shell().frame.delta;
            if (turnClock >= kTurnEnd) turnClock = 0.0f;
        } else if (section == kMenu) {
            const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
            if (pressed & (kConfirm | kStart)) {
                // A confirm made while the plates still scroll is remembered, and the last branch
                // acts on it once they stand still.
                if (!still && backOutAtRest) pending = 1;
                if (still && backOutAtRest) ChooseSection();
            } else if (pressed & kCancel) {
                if (backOutAtRest) {
                    // 121 lies past the stop, so from the next frame the menu takes the leaving
                    // branch.
                    mainTimeline.Set(121.0f);
                    Frontend().menuMovies.PlayEntry(kLeaveMovie);
                    UnloadPreview();
                }
            } else if (pending && still && backOutAtRest) {
                ChooseSection();
            }
        }
        if (section != kMenu) {
            // ChooseSection may have changed the section just above, so the turn starts in the
            // same frame as the press.
            plates->DrawChosenTurn();
        } else if (AtRest(backOutTimeline)) {
            plates->Frame();
        } else if (backOutClock < kReturnTurn) {
            plates->DrawChosenTurn();
        } else {
            // The first 15 ticks still show the chosen plate's turn; the plates are then reset
            // once, before the return turn plays.
            if (backOutTimeline.Crossed(kReturnTurn)) plates->Reset();
            plates->DrawReturnTurn();
        }
        plates->EndDraw();
    }
    // Stands outside the branches above, so a turn back that has begun runs to its end whatever
    // the main clock does.
    if (backOutClock != 0.0f) {
        backOutTimeline.Advance(Shell().frame.delta);
        if (backOutClock > kBackOutEnd) backOutTimeline.Set(0.0f);
    }
}

void MuseumScreen::DrawTitleAndHelp() {
    if (!titleBar) return;
    const float c = mainClock;
    const float p = profileClock;
    if (c >= 70.0f && c < kMuseumMenuStop) {
        if (mainTimeline.Crossed(70.0f)) titleBar->ResetMatrices();
        titleBar->DrawTitleIn();
    } else if (c == kMuseumMenuStop) {
        // For profiles the title leaves after 100, stays away until 250 and then returns. The item
        // section has no such gap and keeps its title.
        if (p > 100.0f && p <= 120.0f) {
            if (profileTimeline.Crossed(102.0f)) titleBar->ResetMatrices();
            titleBar->DrawTitleOut();
        } else if (p > 250.0f && p <= 265.0f) {
            if (profileTimeline.Crossed(251.0f)) titleBar->ResetMatrices();
            titleBar->DrawTitleIn();
        } else if (!(p > 120.0f && p <= 250.0f)) {
            titleBar->DrawTitle();
        }
    } else if (c > kMuseumMenuStop && c < 130.0f) {
        if (mainTimeline.Crossed(121.0f)) titleBar->ResetMatrices();
        titleBar->DrawTitleOut();
    }
    if (c < 70.0f || c >= 130.0f) return;

    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    Matrix bar;
    titleBar->GetMatrix(bar);
    SetFlatStates(false);
    graphics.SetMaterial(material);
    DrawUnit(pictures[kTitlePicture], kMuseumMenuWhole, 0xFFFFFFFFu,
             Matrix::Scaling(19.2f, 2.0f, 1.0f) * bar * Matrix::Translation(0.0f, 0.0f, -0.1f));
    if (device) device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);

    if (!helpBar) return;
    // ChooseSection starts one of the two timelines, so while the other is at 0 the sum is the
    // running section's clock.
    const float t = profileClock + itemClock;
    uint8_t layout = 0;
    float alpha = 1.0f;
    if (profileClock > 50.0f || itemClock > 50.0f) {
        if (t < 65.0f) {
        } else if (t < 75.0f) {
            // The menu's layout 0 fades out from 65 to 75, so 70 gives 0.5. The section's layout
            // takes over at 75 and gives way at 1025, both points where alpha is 0, so the change
            // is not seen.
            alpha = (75.0f - t) * 0.1f;
        } else if (t < 1025.0f) {
            layout = profileClock > 50.0f ? 6 : 7;
            alpha = SectionHelpAlpha(profileClock > 50.0f ? profileClock : itemClock);
        } else if (t < 1100.0f) {
            alpha = t < 1035.0f ? (t - 1025.0f) * 0.1f : 1.0f;
        }
    }
    Matrix second;
    titleBar->GetSecondMatrix(second);
    helpBar->SetAlpha(alpha);
    helpBar->Draw(second, layout);
    if (device) device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

void MuseumScreen::DrawSideArrows() {
    if (mainClock != kMuseumMenuStop || (profileClock == 0.0f && itemClock == 0.0f)) return;
    MuseumStatics& statics = Frontend().museum;
    statics.arrowAngle += 4.0f * Shell().frame.delta;
    if (statics.arrowAngle >= 360.0f) statics.arrowAngle -= 360.0f;
    // One angle drives both arrows. The left one uses -b and the right one 18 + b, so they move
    // apart and together in step.
    const float b = 0.25f * std::sin(statics.arrowAngle * kRadiansPerDegree);

    const bool profiles = profileClock != 0.0f;
    const float c = profiles ? profileClock : itemClock;
    // Alpha stays 0 below 40 and from 1065 on. The arrows fade in over 40 to 50, so 45 gives 0.5,
    // and out over 1055 to 1065.
    float a = 0.0f;
    if (c >= 50.0f && c < 1055.0f) a = 1.0f;
    if (c >= 40.0f && c < 50.0f) a = (c - 40.0f) * 0.1f;
    if (c >= 1055.0f && c < 1065.0f) a = (1065.0f - c) * 0.1f;
    // These spans come after the general ones and override them, hiding the arrows while a profile
    // is open.
    if (profiles) {
        if (c > 100.0f && c < 110.0f) a = (110.0f - c) * 0.1f;
        if (c >= 110.0f && c <= 250.0f) a = 0.0f;
        if (c > 250.0f && c < 260.0f) a = (c - 250.0f) * 0.1f;
    }

    SetFlatStates(false);
    const Matrix scale = Matrix::Scaling(2.0f, 2.0f, 2.0f);
    const uint32_t white = Argb(std::trunc(255.0f * a), 255, 255, 255);
    DrawUnit(pictures[kArrowPicture], kLeftArrow, white,
             scale * Matrix::Translation(-b, 0.0f, -60.0f));
    DrawUnit(pictures[kArrowPicture], kRightArrow, white,
             scale * Matrix::Translation(18.0f + b, 0.0f, -60.0f));
    if (PageMoveAtRest()) return;

    const auto m = static_cast<float>(PageMoveStep());
    // The flash for a turn fades as it grows: step 4 gives v = 0.6 and a scale of 2.4. A detail
    // turn runs on to 20, so without the floor of 0 v would go negative and could not be converted
    // to a colour.
    const float v = std::fmax(0.0f, 1.0f - 0.1f * m);
    // The sign of the clock picks the arrow: positive is a step to the right.
    const bool right = pageMoveClock > 0.0f;
    const uint32_t r = profiles ? 57 : 133, g = profiles ? 181 : 96, bl = profiles ? 74 : 168;
    const uint32_t flash = Argb(std::trunc(255.0f * v), static_cast<uint32_t>(r * v),
                                static_cast<uint32_t>(g * v), static_cast<uint32_t>(bl * v));
    SetFlatStates(true);
    const float grow = 2.0f + 0.1f * m;
    DrawUnit(pictures[kArrowPicture], right ? kRightArrow : kLeftArrow, flash,
             Matrix::Scaling(grow, grow, 2.0f) *
                 Matrix::Translation(right ? 18.0f + b : -b, 0.0f, -60.0f));
    Engine().graphics.SetAlphaBlend();
}

}  // namespace bex
