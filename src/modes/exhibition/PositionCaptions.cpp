/*
 * Draws the text on a position's caption: the superstar's name, or the edited list's labels and
 * entries while that list is in use. DrawPositionCaption follows the main clock to open, hold and
 * close the caption, and passes to DrawSourceCaption when the position's pick clock shows the list
 * at work. A changed text is flipped by RunFlip, which keeps its progress in editViewTimelines and
 * the key last shown in abProfileId. Both methods use that pair, so the key is a superstar id in
 * one and a list index in the other.
 */
#include <string>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/shared/EditedSlotList.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kSourceTextSize = 0.8f;
constexpr float kFlipTurn = 3.0f;
constexpr float kFlipEnd = 6.0f;
constexpr float kSourceHold = 40.0f;

Matrix CaptionMatrix(float height, const Matrix& m) {
    // Height is scaled around the text's own origin, then the text is set 0.05 off the panel
    // before the position's matrix applies.
    return Matrix::Scaling(1.0f, height, 1.0f) * Matrix::Translation(0.0f, 0.0f, -0.05f) * m;
}

// What a caption shows this frame: the key of its text and the text's height.
struct FlipStep {
    uint8_t key = 0;
    float height = 1.0f;
};

// The caption's flip: it starts when the current key leaves the shown one; the shown text
// shrinks over flip values 0..3 and the current one grows over 3..6.
FlipStep RunFlip(MenuTimeline& flip, uint8_t current, uint8_t& shown) {
    if (flip.Now() == 0.0f && current != shown) flip.Set(1.0f);
    const float f = flip.Now();
    FlipStep step{current, 1.0f};
    if (f != 0.0f) {
        // At 1.5 the old text has height 0.5, at 3 it is 0, so the swap is not seen, and at 4.5
        // the new text is back at 0.5.
        step = f <= kFlipTurn ? FlipStep{shown, (kFlipTurn - f) / kFlipTurn}
                              : FlipStep{current, (f - kFlipTurn) / kFlipTurn};
        flip.Advance(Shell().frame.delta);
        if (flip.Crossed(kFlipEnd)) {
            flip.Set(0.0f);
            // Updated at the end of the flip; if the key changes again during the second half, the
            // growing text is already the newest.
            shown = current;
        }
    }
    return step;
}

// The text of an entry of the position's edited-superstar carousel; a slot's name comes from
// the position's own copy of the edit save.
std::string SourceEntryText(const ExhibitionScreen& screen, int position, int index) {
    const SuperstarCarousel* carousel = screen.apEditCarousel[static_cast<size_t>(position)].get();
    // The index can come from a stored key, so it is checked before it reaches the entry table.
    if (!carousel || index < 0 || index >= SuperstarCarousel::kEntries) return {};
    const EditedSuperstarBlock block(screen.aEditBlock[static_cast<size_t>(position)]);
    return std::string(EditedSlotText(block, carousel->abEntry[static_cast<size_t>(index)], index));
}

}  // namespace

void ExhibitionScreen::DrawPositionCaption(int position, const Matrix& matrix) {
    if (position < 0 || position >= kPositions) return;
    const size_t b = static_cast<size_t>(position);
    GameMenu& menu = Frontend().menu;
    const SuperstarCarousel* preset = apPresetCarousel[b].get();
    if (!menu.messageText || !preset) return;
    MessageText& text = *menu.messageText;
    // The seconds run through the same steps 120 ticks later, so their clock of 200 is treated as
    // 80.
    const float offset = position >= kMainPositions ? 120.0f : 0.0f;
    const float t = fClock - offset;
    const float source = afPickClock[b];
    const uint8_t current = preset->GetCurrentId();
    auto drawName = [&](uint8_t id, float height) {
        text.DrawTextMesh(Frontend().lists.GetNameText(id), CaptionMatrix(height, matrix));
    };

    if (menu.lights) menu.lights->EnablePanelLight();
    text.centred = 1;
    // One tick before the caption opens the shown key is made current, so no flip starts from an
    // old name.
    if (clockTimeline.Crossed(79.0f + offset)) abProfileId[b] = current;

    if (t >= 80.0f && t < 86.0f) {
        // Grows from nothing to full height over six ticks: 83 gives 0.5.
        drawName(current, (t - 80.0f) / 6.0f);
    } else if (t >= 86.0f && t < 121.0f) {
        if (source == 0.0f) {
            const FlipStep step = RunFlip(editViewTimelines[b], current, abProfileId[b]);
            // DrawSourceCaption has nothing to show from 60 up to 65, so the caption is blank
            // there.
            drawName(step.key, step.height);
        } else if (source < 65.0f) {
            DrawSourceCaption(position, matrix);
        } else if (source < 70.0f) {
            // The name returns at half height at 65 and reaches 0.9 at 69.
            drawName(current, (source - 60.0f) * 0.1f);
        }
    } else if (t >= 121.0f && t < 127.0f) {
        const float height = (127.0f - t) / 6.0f;
        if (source == 0.0f) {
            drawName(current, height);
        } else {
            // The closing height goes into the matrix, so it multiplies the height
            // DrawSourceCaption works out itself.
            DrawSourceCaption(position, CaptionMatrix(height, matrix));
        }
    }
    if (menu.lights) menu.lights->DisablePanelLight();
}

void ExhibitionScreen::DrawSourceCaption(int position, const Matrix& matrix) {
    if (position < 0 || position >= kPositions) return;
    const size_t b = static_cast<size_t>(position);
    GameMenu& menu = Frontend().menu;
    if (!menu.messageText || !menu.textRenderer) return;
    MenuTextRenderer& renderer = *menu.textRenderer;
    menu.messageText->SetBoxSize(6.0f, kSourceTextSize);
    renderer.SetBoxSize(6.0f, kSourceTextSize);
    auto add = [&](const std::string& text, float height) {
        if (text.empty()) return;
        renderer.AddString(text.c_str(), Matrix::Scaling(1.0f, height, 1.0f) * matrix,
                           kSourceTextSize, kWhite, MenuTextRenderer::kCentre);
    };

    const float p = afPickClock[b];
    if (p >= 21.0f && p < 30.0f) {
        // Shrinks as the list opens, from 0.9 at 21 to nothing at 30; the "Back" label does the
        // same from 51 to 60.
        add("EDITED SUPERSTAR", (30.0f - p) * 0.1f);
    } else if (p >= 51.0f && p < 60.0f) {
        add("Back", (60.0f - p) * 0.1f);
    } else if (p == kSourceHold && apEditCarousel[b]) {
        const int current = apEditCarousel[b]->GetCurrentIndex();
        const uint8_t currentKey = static_cast<uint8_t>(current);
        const FlipStep step = RunFlip(editViewTimelines[b], currentKey, abProfileId[b]);
        // Uses the step's key rather than the current index, so the old entry is still drawn while
        // it shrinks.
        add(SourceEntryText(*this, position, step.key), step.height);
    }
}

}  // namespace bex
