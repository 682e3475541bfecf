// The name plate in the side window: the ring superstar's name, flipping as the ring turns, or
// the slot list's line while the slot list is out.
#include <string>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MenuTextRenderer.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/tournament/PickerStage.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kLineDepth = -0.05f;

NameLine Name(uint8_t id, float height) {
    return NameLine{id, {}, height};
}

}  // namespace

// Chooses the plate's line from the main clock and the picker's stage. The plate unfolds from 240
// to 260, follows the ring up to 280 and folds away by 290; at 250 and again at 285 it is half
// open.
void TournamentScreen::DrawEditedSuperstarSlots(const Matrix& window) {
    const SuperstarCarousel* ring = picker::KindRing(*this);
    if (!ring) return;
    // One step before the plate appears the shown id is matched to the ring and the flip cleared,
    // so the plate does not open in the middle of a flip.
    if (mainClock.Crossed(239.0f)) {
        bPanelRosterId = ring->GetCurrentId();
        fNameFlip = 0.0f;
    }
    const float t = fMainClock;
    if (t < 240.0f || t >= 290.0f) return;
    GameMenu& menu = Frontend().menu;
    if (menu.lights) menu.lights->EnablePanelLight();
    if (menu.textRenderer) menu.textRenderer->Clear();
    const uint8_t current = ring->GetCurrentId();
    const float s = fPickerStage;
    const bool ringStage = s == picker::kRingStage;
    if (t < 260.0f) {
        plateLine = Name(current, (t - 240.0f) * 0.05f);
    } else if (t <= 280.0f && ringStage) {
        plateLine = FlipNameLine(fNameFlip, bPanelRosterId, current, Shell().frame.delta);
    } else if (t <= 280.0f && s < 10.0f) {
        // Height follows the same slope as the ring's alpha in DrawHeldRing, so name and ring go
        // and come back together.
        plateLine = Name(current, (10.0f - s) * 0.1f);
    } else if (t <= 280.0f && s >= 60.0f && s < 70.0f) {
        plateLine = Name(current, (s - 60.0f) * 0.1f);
    } else if (t > 280.0f && ringStage) {
        plateLine = Name(current, (290.0f - t) * 0.1f);
    } else {
        plateLine = NameLine{};
    }
    // Id 255 stands for a line without a roster name. Away from the ring stage the overload below
    // then supplies its own text.
    if (plateLine.id != 255) {
        DrawNameLine(plateLine, window, kLineDepth);
    } else if (!ringStage) {
        // The slot list's line stands in for the name, folding with the plate after 280.
        DrawEditedSuperstarSlots(window, t > 280.0f ? (290.0f - t) * 0.1f : 1.0f);
    }
    if (menu.textRenderer) menu.textRenderer->Flush();
    // Turned off at the end because the light was enabled above; the early returns all come before
    // that point.
    if (menu.lights) menu.lights->DisablePanelLight();
}

// Draws the line for the list stages and scales it by fold, which the caller lowers after 280. At
// stage 25 the heading is at half height; with fold 0.5 that leaves a quarter.
void TournamentScreen::DrawEditedSuperstarSlots(const Matrix& window, float fold) {
    const SuperstarCarousel* list = picker::KindSlotList(*this);
    if (!list) return;
    const float s = fPickerStage;
    NameLine line{};
    if (s >= 21.0f && s < 30.0f) {
        line = NameLine{255, "EDITED SUPERSTAR", (30.0f - s) * 0.1f};
    } else if (s == picker::kListStage) {
        const auto index = static_cast<uint8_t>(list->GetCurrentIndex());
        // At this stage bPanelRosterId and the flip work on list indices, not roster ids.
        line = FlipNameLine(fNameFlip, bPanelRosterId, index, Shell().frame.delta);
        const int shown = line.id;
        // The text belongs to the index the flip returned, which need not be the list's current
        // one. An index past the entries reads as a slot not in use.
        const uint8_t id = shown < SuperstarCarousel::kEntries
                               ? list->abEntry[static_cast<size_t>(shown)]
                               : edited_slots::kNotInUse;
        line.text = std::string(EditedSlotText(EditedSuperstarBlock(sEditBlock), id, shown));
        // The id was only the index for the lookup; 255 makes the line count as text, not as a
        // superstar's name.
        line.id = 255;
    } else if (s >= 30.0f && s < 60.0f) {
        line = NameLine{255, "Back", picker::ListsAlpha(s)};
    } else {
        return;
    }
    line.height *= fold;
    plateLine = line;
    DrawNameLine(line, window, kLineDepth);
}

}  // namespace bex
