// The new items of the visit, sixty to a page, their page arrows and the unlock banner.
#include <cmath>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/shared/NewItemPages.h"
#include "modes/titlematch/BeltRewards.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
// A full page is six rows of kColumns icons.
constexpr int kPage = 60;
constexpr int kColumns = 10;
constexpr int kConfirmCue = 8;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;
constexpr int kBannerFrames = 180;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// The belt's own superstar flags after the all-belts one.
constexpr size_t kAllBeltsFlag = 0;

void SetLineDefaults(RenderDevice* device) {
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
}

}  // namespace

// Draws the current page, then takes input at the 1070 hold: confirm leaves the list, left and
// right turn pages. The banner and the page turn are stepped on each call, whether or not input
// was taken.
void TitleMatchScreen::NewItemsInput() {
    const float t = clock;
    if (t > 1000.0f && t < 1160.0f && newUnlockCount > 0) DrawNewItems();
    // Input waits until the page turn has settled, so neither a second turn nor a confirm can
    // start in the middle of one.
    const bool atRest = pageTurn >= 0.0f && pageTurnPrevious < 0.0f;
    if (atRest && t == 1070.0f && TitleClock.Crossed(1070.0f)) {
        const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
        // A pad number of 4 or more would index past menuDirection; it yields 0 instead, which is
        // neither left nor right.
        const int8_t code = activePad < 4 ? Frontend().menuInput.menuDirection[activePad] : 0;
        const int lastPage = new_item_pages::LastPage(newUnlockCount);
        if (pressed & (kConfirm | kStart)) {
            bool anyFlag = false;
            for (uint8_t flag : unlockedFlags)
                anyFlag = anyFlag || flag != 0;
            // With a superstar to announce the clock steps to 1071, where DrawUnlockBanner begins.
            // Without one it jumps to 1130, past the whole banner, where AutoSaveStep takes over.
            if (anyFlag) {
                TitleClock.Advance(1.0f);
            } else {
                TitleClock.Set(1130.0f);
            }
            PlayMenuSound(kConfirmCue);
        } else if (code == kLeft && newItemsPage > 0) {
            // The page number is not changed here. The turn is only pushed off its rest value, and
            // StepTurn at the end of the method is given both the turn and the page to carry it
            // out.
            pageTurn -= 1.0f;
        } else if (code == kRight && newItemsPage < lastPage) {
            pageTurn += 1.0f;
        }
    }
    DrawUnlockBanner();
    new_item_pages::StepTurn(pageTurn, pageTurnPrevious, newItemsPage, Shell().frame.delta);
}

void TitleMatchScreen::DrawNewItems() {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kFlatQuad];
    TextureEntry* sheet = Frontend().lists.ItemIconSheet();
    if (!device || !quad) return;
    const float alpha = new_item_pages::TurnAlpha(pageTurn, pageTurnPrevious);
    SetLineDefaults(device);
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetAlphaBlend();
    graphics.SetLinearFilter();
    graphics.SetMaterial(material);
    device->SetTexture(0, sheet ? sheet->texture : nullptr);
    for (int k = 0; k < kPage; ++k) {
        // The list runs on across pages: on page 1, k = 5 is entry 65. The last page may be partly
        // filled, hence the stop at newUnlockCount.
        const int entry = newItemsPage * kPage + k;
        if (entry >= newUnlockCount) break;
        const uint8_t n = newUnlocks[static_cast<size_t>(entry)];
        // The icons share one quad buffer, so each cell's texture coordinates and alpha must be
        // written right before its own draw.
        if (!WriteMenuQuad(quad, NewItemIconCell(n), WhiteWithAlpha(alpha))) return;
        // Ten columns 3.5 apart are centred on zero, from -15.75 to 15.75. Rows go down by 3.65,
        // from 9.0 for the first to -9.25 for the sixth.
        const float x = 3.5f * static_cast<float>(k % kColumns) - 15.75f;
        const float y = 9.0f - 3.65f * static_cast<float>(k / kColumns);
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                      Matrix::Scaling(3.5f, 3.5f, 1.0f) * Matrix::Translation(x, y, -60.0f));
    }
}

void TitleMatchScreen::DrawPageArrows() {
    // The angle runs on even while the arrows are invisible. It is in degrees, 4 per unit of frame
    // delta, so one full bob takes 90 units.
    arrowAngle += 4.0f * Shell().frame.delta;
    if (arrowAngle >= 360.0f) arrowAngle -= 360.0f;
    const float t = clock;
    // The arrows fade in over 1050 to 1060, stay full through the hold at 1070 and fade out by
    // 1080; at 1055 the alpha is 0.5.
    float alpha = 0.0f;
    if (t >= 1050.0f && t < 1060.0f) {
        alpha = (t - 1050.0f) * 0.1f;
    } else if (t >= 1060.0f && t <= 1070.0f) {
        alpha = 1.0f;
    } else if (t > 1070.0f && t < 1080.0f) {
        alpha = (1080.0f - t) * 0.1f;
    }
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kFlatQuad];
    TextureEntry* arrows = textures[kLr];
    if (alpha <= 0.0f || !device || !quad || !arrows) return;
    if (!WriteMenuQuad(quad, kWholePicture, WhiteWithAlpha(alpha))) return;
    SetLineDefaults(device);
    Engine().graphics.SetAlphaBlend();
    device->SetTexture(0, arrows->texture);
    const float bob = 0.25f * std::sin(arrowAngle * kDegrees);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Scaling(38.0f, 4.0f, 1.0f) * Matrix::Translation(0.0f, bob, -60.0f));
}

void TitleMatchScreen::DrawUnlockBanner() {
    const float t = clock;
    if (!(t > 1070.0f && t < 1130.0f) || !dialogWindow) return;
    // The frame count starts afresh with the window, so a banner in a later visit gets its full
    // waiting time.
    if (TitleClock.Crossed(1071.0f)) {
        dialogWindow->Reset();
        bannerFrames = 0;
    }
    // The icons are still drawn up to 1160, before the banner. Clearing depth keeps them from
    // hiding the window.
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    if (t < 1100.0f) {
        dialogWindow->DrawOpening();
    } else if (t == 1100.0f) {
        dialogWindow->Draw();
    } else {
        dialogWindow->DrawClosing();
    }
    bannerNames = {};
    const bool allBelts = unlockedFlags[kAllBeltsFlag] != 0;
    size_t shown = 0;
    // The all-belts superstar takes the upper line at -1 and pushes the belt's own down to -3;
    // alone, the belt's own stands at -1.
    if (allBelts) bannerNames[shown++] = {kAllBeltsSuperstar, -1.0f};
    if (belt < kBeltRewards.size()) {
        const uint8_t own = kBeltRewards[belt].superstar;
        bool ownFlag = false;
        // Starts at 1 to leave out the all-belts flag. The flags tell only that there is a belt
        // superstar to announce; the name comes from the belt's reward row.
        for (size_t f = 1; f < unlockedFlags.size(); ++f)
            ownFlag = ownFlag || unlockedFlags[f] != 0;
        if (own != kNone && ownFlag) bannerNames[shown++] = {own, allBelts ? -3.0f : -1.0f};
    }
    GameMenu& menu = Frontend().menu;
    if (menu.messageText) {
        MessageText& text = *menu.messageText;
        Matrix window;
        dialogWindow->GetMatrix(window);
        text.centred = 1;
        text.SetBoxSize(13.0f, 1.5f);
        text.DrawString3D("Superstar unlocked!", Matrix::Translation(0.0f, 3.0f, -0.1f) * window,
                          1.5f, 1.0f);
        if (menu.lights) menu.lights->EnablePanelLight();
        for (const BannerName& name : bannerNames) {
            if (name.id == kNone) continue;
            text.DrawTextMesh(Frontend().lists.GetNameText(name.id),
                              Matrix::Scaling(2.0f, 2.0f, 1.0f) *
                                  Matrix::Translation(0.0f, name.y, -0.1f) * window);
        }
        if (menu.lights) menu.lights->DisablePanelLight();
    }
    if (t == 1100.0f && TitleClock.Crossed(1100.0f)) {
        // Counts calls during the hold, not clock time: after 180 of them the banner closes
        // without a button.
        ++bannerFrames;
        const bool confirm = Shell().pads.Pressed(activePad) & kEdges & (kConfirm | kStart);
        if (confirm || bannerFrames >= kBannerFrames) {
            TitleClock.Advance(1.0f);
            // Puts the window back to its start so that DrawClosing, which takes over past 1100,
            // runs from the beginning.
            dialogWindow->Reset();
        }
    }
}

}  // namespace bex
