/*
 * Finds the items whose unlock bit is set now but not in unlockSnapshot, and shows their icons in
 * pages of a ten-column grid. CollectNewItems fills the list that paging and drawing read, so it
 * has to run before them. UpdateNewItemsPage starts a flip from the pad, draws, then advances the
 * flip. The sign of fFlipClock is the flip's direction, and zero means no flip, the only state in
 * which input is taken.
 */
#include <algorithm>
#include <cmath>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/results/ResultsDraw.h"
#include "frontend/results/ResultsScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr uint8_t kLeft = 4;
constexpr uint8_t kRight = 6;
constexpr int kSheetColumns = 16;
constexpr float kCell = 0.0625f;
constexpr int kGridColumns = 10;
constexpr float kIconScale = 1.75f;
constexpr float kIconDepth = -60.0f;

// Bits count from the low end of each byte: n = 10 reads bit 2 of byte 1.
bool BitSet(const uint8_t* bytes, int n) {
    return (bytes[n / 8] >> (n % 8) & 1) != 0;
}

}  // namespace

int ResultsScreen::LastPage() const {
    // A page that is exactly full opens no empty one after it, and page 2 is the highest whatever
    // the count.
    if (bNewItemCount <= kItemsPerPage) return 0;
    if (bNewItemCount <= 2 * kItemsPerPage) return 1;
    return 2;
}

void ResultsScreen::CollectNewItems() {
    std::array<uint8_t, kUnlockBytes> now{};
    Shell().settings.GetUnlockBits(now);
    bNewItemCount = 0;
    for (int n = 0; n < kItemBits; ++n) {
        if (BitSet(now.data(), n) && !BitSet(unlockSnapshot.data(), n))
            abNewItems[bNewItemCount++] = static_cast<uint8_t>(n);
    }
}

void ResultsScreen::UpdateNewItemsPage() {
    const int lastPage = LastPage();
    if (fFlipClock == 0.0f && clockTimeline.Crossed(370.0f)) {
        const uint32_t pressed = Shell().pads.Pressed(bActivePad) & kEdges;
        const uint8_t direction = Shell().pads.Pad(bActivePad).direction;
        // Confirm and start come before the direction, so pressing both moves the screen's clock
        // on and starts no flip.
        if ((pressed & (kConfirm | kStart)) != 0) {
            clockTimeline.Set(fClock + 1.0f);
        } else if (direction == kLeft && bPage > 0) {
            flipTimeline.Set(-1.0f);
        } else if (direction == kRight && bPage < lastPage) {
            flipTimeline.Set(1.0f);
        }
    }
    DrawNewItems();
    AdvanceFlip();
}

// A flip runs from +-1 to +-20 and turns the page as it passes +-10.
void ResultsScreen::AdvanceFlip() {
    if (fFlipClock == 0.0f) return;
    const float delta = Shell().frame.delta;
    const bool back = fFlipClock < 0.0f;
    flipTimeline.Advance(back ? -delta : delta);
    const float h = std::fabs(fFlipClock);
    // Testing the previous value as well turns the page once per flip. Going back to exactly 10
    // after a long frame, say from 8 to 23, keeps the fade-in from being skipped.
    if (std::fabs(flipTimeline.Previous()) < 10.0f && h >= 10.0f) {
        bPage =
            static_cast<int8_t>(back ? std::max(0, bPage - 1) : std::min(LastPage(), bPage + 1));
        flipTimeline.Set(back ? -10.0f : 10.0f);
    } else if (h >= 20.0f) {
        flipTimeline.Set(0.0f);
    }
}

void ResultsScreen::DrawNewItems() {
    RenderDevice* device = Shell().app.Device();
    TextureEntry* sheet = Frontend().lists.ItemIconSheet();
    if (!device || !hIconQuad) return;
    const float h = static_cast<float>(static_cast<int>(std::fabs(fFlipClock)));
    float f = 1.0f;
    // The old page fades out over ten ticks and the new one in over ten: 4 gives 0.6, 10 gives 0,
    // 15 gives 0.5.
    if (fFlipClock != 0.0f) f = h <= 10.0f ? 1.0f - h * 0.1f : (h - 10.0f) * 0.1f;
    const uint32_t colour = VertexColour(1.0f, 1.0f, 1.0f, f);
    BeginColouredQuad(false);
    device->SetTexture(0, TextureOf(sheet));
    const int first = bPage * kItemsPerPage;
    const int end = std::min(static_cast<int>(bNewItemCount), first + kItemsPerPage);
    for (int index = first; index < end; ++index) {
        const int n = abNewItems[static_cast<size_t>(index)];
        // The item number is its cell on the sheet: 35 is column 3 of row 2, so u = 0.1875 and v =
        // 0.125.
        const float u = static_cast<float>(n % kSheetColumns) * kCell;
        const float v = static_cast<float>(n / kSheetColumns) * kCell;
        WriteColouredQuad(hIconQuad, 1.0f, colour, {u, v, u + kCell, v + kCell});
        const int k = index - first;
        // Places count from the page's first item: k = 12 is column 2 of row 1, at x = -8.75 and y
        // = 5.35.
        const float x = -15.75f + 3.5f * static_cast<float>(k % kGridColumns);
        const float y = 9.0f - 3.65f * static_cast<float>(k / kGridColumns);
        DrawSheetQuad(
            hIconQuad, kMenuQuadFormat, kMenuQuadStride,
            Matrix::Scaling(kIconScale, kIconScale, 1.0f) * Matrix::Translation(x, y, kIconDepth));
    }
}

}  // namespace bex
