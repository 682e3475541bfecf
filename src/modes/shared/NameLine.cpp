/*
 * Steps and draws a name line that folds flat and opens again when its entry changes. FlipNameLine
 * turns the caller's flip state into a line with a height, and DrawNameLine applies that height as
 * a vertical scale.
 */
#include "modes/shared/NameLine.h"

#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"

namespace bex {

namespace {

constexpr float kFlipTurn = 3.0f;
constexpr float kFlipEnd = 6.0f;
constexpr float kNameLineTextSize = 0.8f;
constexpr float kNameLineBoxWidth = 6.0f;
constexpr uint32_t kNameLineWhite = 0xFFFFFFFFu;

}  // namespace

NameLine FlipNameLine(float& flip, uint8_t& shown, uint8_t current, float delta) {
    // A flip starts only from rest. If `current` changes while one runs, the unfolding half shows
    // the newest entry and no second flip follows.
    if (flip == 0.0f && current != shown) flip = 1.0f;
    const float f = flip;
    if (f == 0.0f) return NameLine{current, {}, 1.0f};
    // At 1 the old entry stands at 2/3 height, at 3 it is flat, and at 4.5 the new one is at half
    // height.
    const NameLine line = f <= kFlipTurn ? NameLine{shown, {}, (kFlipTurn - f) / kFlipTurn}
                                         : NameLine{current, {}, (f - kFlipTurn) / kFlipTurn};
    flip += delta;
    if (flip >= kFlipEnd) {
        flip = 0.0f;
        shown = current;
    }
    return line;
}

void DrawNameLine(const NameLine& line, const Matrix& window, float depth) {
    const Matrix world =
        Matrix::Scaling(1.0f, line.height, 1.0f) * Matrix::Translation(0.0f, 0.0f, depth) * window;
    GameMenu& menu = Frontend().menu;
    if (line.text.empty()) {
        // Id 255 stands for no superstar, so nothing is drawn.
        if (line.id == 255 || !menu.messageText) return;
        menu.messageText->centred = 1;
        menu.messageText->DrawTextMesh(Frontend().lists.GetNameText(line.id), world);
        return;
    }
    if (!menu.textRenderer) return;
    menu.textRenderer->SetBoxSize(kNameLineBoxWidth, kNameLineTextSize);
    menu.textRenderer->AddString(line.text.c_str(), world, kNameLineTextSize, kNameLineWhite,
                                 MenuTextRenderer::kCentre);
}

}  // namespace bex
