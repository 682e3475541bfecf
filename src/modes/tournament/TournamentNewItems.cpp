// The champion's new items: the icon grid, its pages and their arrows.
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/shared/NewItemPages.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
using new_item_pages::kPerPage;
constexpr int kColumns = 10;
constexpr int kTournamentNewItemsConfirmCue = 8;
constexpr int8_t kTournamentNewItemsLeft = 4;
constexpr int8_t kTournamentNewItemsRight = 6;
constexpr float kItemsHold = 710.0f;

}  // namespace

// Runs only while the main clock is strictly between 680 and 750. Input counts only at the 710
// hold and while no page turn is running, so a second press cannot restart a turn halfway.
void TournamentScreen::NewItemsFrame() {
    const float t = fMainClock;
    if (!(t > 680.0f && t < 750.0f)) return;
    if (bNewItemCount > 0) DrawNewItems();
    if (new_item_pages::TurnIdle(fPageTurn, fPageTurnPrevious) && HeldAt(kItemsHold)) {
        // A pad number outside the table reads as no buttons and no direction, which keeps both
        // array accesses in range.
        const uint32_t pressed =
            bMenuPad < PadState::kPads ? Shell().pads.Pressed(bMenuPad) & kEdges : 0;
        const int8_t code =
            bMenuPad < PadState::kPads ? Frontend().menuInput.menuDirection[bMenuPad] : 0;
        if (pressed & (kConfirm | kStart)) {
            // One tick takes the clock off its hold, and the script runs on from 711. Confirm is
            // tested first, so it wins over a direction given in the same frame.
            mainClock.Advance(1.0f);
            PlayMenuSound(kTournamentNewItemsConfirmCue);
        } else if (code == kTournamentNewItemsLeft && bNewItemPage > 0) {
            // The sign carries the direction, below 0 for back and above 0 for forward, and
            // DrawPageArrows reads it to choose the arrow that glows. The page number is not
            // touched here; it goes to StepTurn together with the turn.
            fPageTurn = -1.0f;
            fPageTurnPrevious = -0.5f;
        } else if (code == kTournamentNewItemsRight &&
                   bNewItemPage < new_item_pages::LastPage(bNewItemCount)) {
            fPageTurn = 1.0f;
            fPageTurnPrevious = 0.5f;
        }
    }
    new_item_pages::StepTurn(fPageTurn, fPageTurnPrevious, bNewItemPage, Shell().frame.delta);
}

void TournamentScreen::DrawNewItems() {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kItemQuad];
    if (!device || !quad) return;
    TextureEntry* sheet = Frontend().lists.ItemIconSheet();
    GraphicsDevice& graphics = Engine().graphics;
    // Only depth is cleared: the icons are not hidden by what was drawn before, and the picture
    // behind them stays.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(aMaterial[kWhite]);
    device->SetTexture(0, sheet ? sheet->texture : nullptr);
    const uint32_t colour = WhiteWithAlpha(new_item_pages::TurnAlpha(fPageTurn, fPageTurnPrevious));
    const int first = kPerPage * bNewItemPage;
    // The last page may be partly filled, so the end is cut at the item count.
    const int end = std::min<int>(bNewItemCount, first + kPerPage);
    for (int k = first; k < end; ++k) {
        const int j = k - first;
        if (!WriteMenuQuad(quad, NewItemIconCell(abNewItem[static_cast<size_t>(k)]), colour))
            return;
        // The place on the page, not in the whole list, sets the cell, so each page starts at the
        // top left. For j = 13 the column is 3 and the row 1, giving x = -5.25 and y = 5.35.
        // Columns 0 and 9 lie at -15.75 and 15.75, which centres the grid.
        const float x = static_cast<float>(j % kColumns) * 3.5f - 15.75f;
        const float y = 9.0f - static_cast<float>(j / kColumns) * 3.65f;
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                      Matrix::Scaling(1.75f, 1.75f, 1.0f) * Matrix::Translation(x, y, -60.0f));
    }
}

void TournamentScreen::DrawPageArrows() {
    // Four degrees per tick make one bob last 90 ticks. The angle moves on before the early
    // returns, so the bob keeps its pace even in a frame that draws nothing.
    fArrowAngle += 4.0f * Shell().frame.delta;
    if (fArrowAngle >= 360.0f) fArrowAngle -= 360.0f;
    if (bNewItemCount == 0) return;
    const float t = fMainClock;
    float alpha = 0.0f;
    // The arrows fade in over ten ticks, stay full from 700 to 710 and fade out over the next ten:
    // 695 and 715 both give 0.5.
    if (t > 690.0f && t < 700.0f) {
        alpha = (t - 690.0f) * 0.1f;
    } else if (t >= 700.0f && t <= 710.0f) {
        alpha = 1.0f;
    } else if (t > 710.0f && t < 720.0f) {
        alpha = (720.0f - t) * 0.1f;
    }
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = anQuad[kFlatQuad];
    TextureEntry* arrows = apTexture[kPageArrows];
    if (!device || !quad || !arrows) return;
    GraphicsDevice& graphics = Engine().graphics;
    // Depth test and depth writing are switched on only when a depth surface is bound.
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetAlphaBlend();
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    graphics.SetMaterial(aMaterial[kWhite]);
    device->SetTexture(0, arrows->texture);
    // The arrows swing apart and together in mirror image: at 90 degrees b is 0.25 and they stand
    // at -19.25 and 19.25.
    const float b = 0.25f * std::sin(fArrowAngle * kPi / 180.0f);
    const auto arrow = [&](float x, float scale) {
        return Matrix::Scaling(scale, scale, scale) * Matrix::Translation(x, 0.0f, -60.0f);
    };
    // The picture holds both arrows, the left one in its left half; each on a quad of half
    // size 1, as the results screen draws them.
    constexpr SheetCell kLeftHalf{0.0f, 0.0f, 0.5f, 1.0f};
    constexpr SheetCell kRightHalf{0.5f, 0.0f, 1.0f, 1.0f};
    if (WriteColouredQuad(quad, 1.0f, WhiteWithAlpha(alpha), kLeftHalf))
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, arrow(-19.0f - b, 2.0f));
    if (WriteColouredQuad(quad, 1.0f, WhiteWithAlpha(alpha), kRightHalf))
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, arrow(19.0f + b, 2.0f));
    if (!new_item_pages::TurnIdle(fPageTurn, fPageTurnPrevious)) {
        // The glow over the pressed arrow grows and fades in whole ticks of the turn. At a turn of
        // -3.6, n is 3, so the left arrow is drawn at scale 2.3 with strength 0.7; from n = 10 on
        // the strength stays 0.
        const float n = std::fabs(std::trunc(fPageTurn));
        const float f = std::max(0.0f, 1.0f - 0.1f * n);
        const bool back = fPageTurn < 0.0f;
        graphics.SetAdditiveBlend();
        const uint32_t glow =
            VertexColour(200.0f / 255.0f * f, 218.0f / 255.0f * f, 218.0f / 255.0f * f, f);
        if (WriteColouredQuad(quad, 1.0f, glow, back ? kLeftHalf : kRightHalf))
            DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                          arrow(back ? -19.0f - b : 19.0f + b, 2.0f + 0.1f * n));
        graphics.SetAlphaBlend();
    }
    // The flat quad now holds one half of the arrow picture, so it is put back to the whole
    // picture in opaque white for the next use of the buffer.
    WriteMenuQuad(quad, kWholePicture, 0xFFFFFFFFu);
}

}  // namespace bex
