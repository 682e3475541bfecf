/*
 * Draws the pictures and texts of the superstar profiles: a page of the picture grid, the card of
 * facts, and the biography with its scrolling. The grid and the card turn a museum entry into a
 * roster id through MuseumOrder, while the biography uses the entry itself as its message number.
 * SetPictureCell leaves its choice in pictureSheet, pictureU and pictureV, which DrawPictureGrid
 * reads right after the call. DrawBioText also draws the compact card, with the same fade as its
 * text.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kMuseumProfileCardColumns = 4;
constexpr int kSheetCells = 25;
constexpr int kSheetColumns = 5;
constexpr float kCellSize = 0.2f;
constexpr float kPanelHeight = 12.0f;
constexpr uint32_t kViewerHolds = 0x800 | 0x1000;

// The second pictures of the superstars that wait for progress, shown while they do.
struct LockedPicture {
    uint8_t rosterId;
    // The cell's top left corner on kSheet3.
    float u, v;
};
constexpr LockedPicture kLockedPictures[] = {
    {11, 0.0f, 0.8f}, {21, 0.2f, 0.8f}, {39, 0.6f, 0.8f}, {40, 0.4f, 0.8f}};

// Clamping first keeps an alpha outside 0 to 1 from overflowing the top byte. 0.5 gives 127, so
// 0x7FFFFFFF.
uint32_t White(float alpha) {
    return static_cast<uint32_t>(std::trunc(255.0f * std::clamp(alpha, 0.0f, 1.0f))) << 24 |
           0x00FFFFFFu;
}

}  // namespace

std::string MuseumScreen::CardName(uint8_t rosterId) {
    if (!GameMenu::IsSuperstarUnlocked(rosterId)) return "????";
    return std::string(Frontend().menu.Header(rosterId).DisplayName());
}

// Ids 0 to 24 lie on the first sheet and later ones on the second, five to a row: id 32 is cell 7,
// column 2, row 1, so u 0.4 and v 0.2. A locked superstar without an entry in kLockedPictures
// falls through to its ordinary picture.
void MuseumScreen::SetPictureCell(uint8_t rosterId) {
    if (!GameMenu::IsSuperstarUnlocked(rosterId)) {
        for (const LockedPicture& locked : kLockedPictures) {
            if (locked.rosterId != rosterId) continue;
            pictureSheet = kSheet3;
            pictureU = locked.u;
            pictureV = locked.v;
            return;
        }
    }
    pictureSheet = rosterId < kSheetCells ? kSheet1 : kSheet2;
    const int cell = rosterId % kSheetCells;
    pictureU = kCellSize * static_cast<float>(cell % kSheetColumns);
    pictureV = kCellSize * static_cast<float>(cell / kSheetColumns);
}

void MuseumScreen::DrawPictureGrid(int pageNumber) {
    const Matrix grid = WindowMatrix(kGridWindow);
    const uint32_t colour = White(PageFadeAlpha());
    SetFlatStates(false);
    for (int i = 0; i < kPageCells; ++i) {
        const int entry = kPageCells * pageNumber + i;
        // The last page is short: page 2 starts at entry 40 and ends after seven pictures.
        if (entry >= kEntries) break;
        SetPictureCell(FrontEndLists::MuseumOrder(entry));
        // Cell 6 is column 2, row 1, so x 1.75 and y 4.35. A picture is 3.5 wide and high, as the
        // unit quad spans 2, so columns touch and rows stay 0.15 apart.
        const float x = 3.5f * static_cast<float>(i % kMuseumProfileCardColumns) - 5.25f;
        const float y = 8.0f - 3.65f * static_cast<float>(i / kMuseumProfileCardColumns);
        DrawUnit(pictures[pictureSheet],
                 {pictureU, pictureV, pictureU + kCellSize, pictureV + kCellSize}, colour,
                 Matrix::Scaling(1.75f, 1.75f, 1.0f) * Matrix::Translation(x, y, 0.0f) * grid);
    }
}

// Entry() must name a real entry; DrawProfiles tests this before it asks for the full card. The
// compact form narrows the gap between name and first row from 3.5 to 1.5, with rows 1.5 apart in
// both.
void MuseumScreen::DrawProfileCard(const Matrix& window, bool compact, float alpha) {
    const uint8_t rosterId = FrontEndLists::MuseumOrder(Entry());
    const float nameY = compact ? 3.0f : 4.0f;
    const float rows[4] = {compact ? 1.5f : 0.5f, compact ? 0.0f : -1.0f, compact ? -1.5f : -2.5f,
                           compact ? -3.0f : -4.0f};
    // The bars lie at -0.005 and the text at -0.01, since at equal depth they would flicker
    // through each other.
    DrawCardBar(13.0f, 1.0f, Matrix::Translation(0.0f, nameY, -0.005f) * window, alpha);
    for (float y : rows)
        DrawCardBar(13.0f, 0.8f, Matrix::Translation(0.0f, y, -0.005f) * window, alpha);

    MenuTextRenderer* labels = Frontend().menu.textRenderer.get();
    // Without a text renderer the bars still stand, just empty.
    if (!labels) return;
    const FrontEndLists& lists = Frontend().lists;
    const uint32_t colour = White(alpha);
    // Held in a local so that the pointer from c_str stays valid for the call below.
    const std::string name = CardName(rosterId);
    auto text = [&](const char* s, float x, float y, float size, uint32_t flags) {
        labels->AddString(s, Matrix::Translation(x, y, -0.01f) * window, size, colour, flags);
    };
    text(name.c_str(), 0.0f, nameY, 1.5f, MenuTextRenderer::kCentre);
    text("HEIGHT", -4.15f, rows[0], 1.2f, 0);
    text(lists.GetHeightText(rosterId), 0.5f, rows[0], 1.2f, 0);
    text("WEIGHT", -4.0f, rows[1], 1.2f, 0);
    text(lists.GetWeightText(rosterId), 0.5f, rows[1], 1.2f, 0);
    text("FINISHING MOVE", -1.3f, rows[2], 1.2f, 0);
    text(lists.GetFinisherName(rosterId), 0.0f, rows[3], 1.2f, 0);
}

void MuseumScreen::DrawBioText() {
    const Matrix window = WindowMatrix(kTextWindow);
    const int m = PageMoveStep();
    // Fades out and back in around step 10: 1 at step 0, 0.5 at 5, 0 at 10, 1 again at 20. The
    // entry changes while the text is invisible.
    const float alpha =
        m <= 9 ? static_cast<float>(10 - m) * 0.1f : static_cast<float>(m - 10) * 0.1f;
    GameMenu& menu = Frontend().menu;
    const int entry = Entry();
    // Messages 0 .. count - 2 were loaded; a short file leaves later entries without one.
    const bool shown = bioText && entry < bioText->Count() - 1;
    if (shown) {
        bioText->SetBoxSize(13.5f, 14.0f);
        if (menu.videoWall)
            menu.videoWall->ClipToPanel({13.6f, kPanelHeight},
                                        Matrix::Translation(0.5f, -4.0f, -0.1f) * window);
        if (menu.lights) menu.lights->EnablePanelLight();
        // Left alignment is for this one draw; the flag is put back to 1 after it.
        bioText->centred = 0;
        bioText->DrawMessage3D(
            entry, Matrix::Translation(-6.7f, textScroll + 1.8f, -0.11f) * window, alpha);
        bioText->centred = 1;
        if (menu.lights) menu.lights->DisablePanelLight();
    }

    const PadState& pads = Shell().pads;
    // While a viewer button is held the directions steer the preview's camera, so the text must
    // stay still.
    if (!(pads.Held(activePad & 3) & kViewerHolds)) {
        const uint8_t code = pads.Pad(activePad & 3).direction;
        const float step = 0.1f * Shell().frame.delta;
        if (code == 2) textScroll += step;
        if (code == 8) textScroll -= step;
    }
    // Read after the draw, so it belongs to the message now shown. A text 20 high scrolls from 0
    // to 8; one that fits in 12, or none, stays at 0. The inner max keeps the clamp's bounds in
    // order.
    const float height = shown ? bioText->lastHeight : 0.0f;
    textScroll = std::clamp(textScroll, 0.0f, std::max(0.0f, height - kPanelHeight));

    DrawProfileCard(Matrix::Translation(0.0f, 6.0f, 0.0f) * window, true, alpha);
}

}  // namespace bex
