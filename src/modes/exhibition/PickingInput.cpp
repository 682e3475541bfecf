/*
 * Turns the active pad's presses into participant picks, for the main positions and for the
 * seconds. The public methods pass a Phase to shared handlers: PresetInput works on the preset
 * carousel, and EditListInput on the list of edited superstars that a preset entry opens. A pick
 * writes abParticipant and sets abStamp to 1; a position's stamp is 0 while free and kStampDown
 * once the stamp has landed. Both handlers ask MayAct before touching a position, and both send
 * cancel to Cancel, which undoes picks from the last one backwards.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/SelectionLayout.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
using X = ExhibitionScreen;

constexpr uint8_t kEditedEntry = 100;
constexpr uint8_t kNoneEntry = 101;
constexpr uint8_t kBackEntry = 119;
constexpr float kListOpens = 21.0f;
using selection::kListHold;
constexpr float kListCloses = 51.0f;
constexpr float kSecondsBack = 241.0f;
constexpr int kEditSlots = 16;

// One selection phase: the main participants (positions 0..n-1) or the seconds (4 and 5).
struct Phase {
    // bSelectCursor counts from here, so cursor 1 of the seconds is position 5.
    int first;
    int count;
    bool seconds;
};

Phase MainPhase(const X& x) {
    return {0, MainPositionCount(x.bExhibitionType), false};
}
constexpr Phase kSecondsPhase = {X::kMainPositions, 2, true};

struct Buttons {
    bool confirm;
    bool cancel;
};

Buttons Read(const X& x) {
    const uint32_t pressed = Shell().pads.Pressed(x.bActivePad) & kEdges;
    // Start counts as confirm.
    return {(pressed & (kConfirm | kStart)) != 0, (pressed & kCancel) != 0};
}

size_t At(int position) {
    return static_cast<size_t>(position);
}

void AllInputOff(X& x) {
    for (int p = 0; p < X::kPositions; ++p)
        x.PositionInputOff(At(p));
}

void SetIdEverywhere(X& x, uint8_t id, uint8_t disabled, int except) {
    // Covers both phases, so a main pick is also disabled for the seconds; an except of -1 matches
    // no position.
    for (int p = 0; p < X::kPositions; ++p) {
        if (p == except) continue;
        if (SuperstarCarousel* c = x.apPresetCarousel[At(p)].get())
            c->SetDisabledById(id, disabled);
    }
}

// Only ids a pick disabled elsewhere are enabled again; "none" and edited picks disabled none.
void Lift(X& x, int position) {
    // Read before the position is emptied, since it tells which entries to enable again.
    const uint8_t id = x.abParticipant[At(position)];
    if (id < X::kNoParticipant && id != X::kEdited) SetIdEverywhere(x, id, 0, -1);
    x.abParticipant[At(position)] = X::kEmpty;
    x.abStamp[At(position)] = X::kStampLifting;
}

// The marker moves on from a stamped position; false when the position is neither free nor
// the last one stamped.
bool MayAct(X& x, const Phase& phase) {
    const int c = x.bSelectCursor;
    const uint8_t stamp = x.abStamp[At(phase.first + c)];
    // Moving on uses up this call, so input reaches the new position on a later one. The changed
    // cursor is also what makes the marker start its slide.
    if (stamp == X::kStampDown && c < phase.count - 1) {
        x.bPreviousCursor = x.bSelectCursor;
        x.bSelectCursor = static_cast<uint8_t>(c + 1);
        return false;
    }
    // The last position stays open when stamped, so that its pick can still be cancelled; a second
    // confirm there fails the handlers' own test for stamp 0.
    return stamp == 0 || (c == phase.count - 1 && stamp == X::kStampDown);
}

void Cancel(X& x, const Phase& phase, bool fromList) {
    const int c = x.bSelectCursor;
    const int position = phase.first + c;
    if (x.abStamp[At(position)] == X::kStampDown) {
        Lift(x, position);
    } else if (c > 0) {
        x.bPreviousCursor = x.bSelectCursor;
        x.bSelectCursor = static_cast<uint8_t>(c - 1);
        // The marker steps back and the pick it lands on is undone in the same press: from a free
        // position 2, position 1 is lifted.
        Lift(x, position - 1);
    } else if (!phase.seconds) {
        if (fromList) AllInputOff(x);
        x.confirmTimeline.Set(1.0f);
        x.bBackRequest = 1;
    } else {
        // Back to the main participants without a question; the marker starts on the last.
        x.clockTimeline.Set(kSecondsBack);
        // Positions with a stamp of 0 are left alone, as they have nothing to lift.
        for (int p = X::kMainPositions; p < X::kPositions; ++p) {
            if (x.abStamp[At(p)] != 0) x.abStamp[At(p)] = X::kStampLifting;
        }
        x.bBackRequest = 1;
        if (BackgroundCamera* camera = Frontend().menu.backgroundCamera.get())
            camera->RestartMove();
        // ResetMainCursor reads this flag and clears it.
        x.bSecondsFlag = 1;
    }
}

void NoSpinPads(X& x) {
    x.abSpinPad.fill(X::kNoPad);
}

void PresetInput(X& x, const Phase& phase) {
    // Done before the early returns, so no mark from an earlier call outlives this one.
    NoSpinPads(x);
    // The range test must come first, because MayAct indexes abStamp with the cursor.
    if (x.bSelectCursor >= phase.count || !MayAct(x, phase)) return;
    const int position = phase.first + x.bSelectCursor;
    const Buttons buttons = Read(x);
    SuperstarCarousel* carousel = x.apPresetCarousel[At(position)].get();
    // A pick clock of 0 means the position's edited list is closed.
    if (buttons.confirm && carousel && !carousel->IsCurrentDisabled() &&
        x.abStamp[At(position)] == 0 && x.afPickClock[At(position)] == 0.0f) {
        uint8_t id = carousel->GetCurrentId();
        // Opens the list without picking: the participant and the stamp stay as they are until an
        // entry of the list is confirmed.
        if (id == kEditedEntry) {
            AllInputOff(x);
            x.LoadEditedSuperstarBlock(position);
            x.pickTimelines[At(position)].Set(kListOpens);
        } else {
            if (phase.seconds && id >= kNoneEntry) id = X::kNoParticipant;
            x.abParticipant[At(position)] = id;
            // A second's "none" is not disabled elsewhere, so both seconds can be left empty. The
            // position's own carousel is excepted, which keeps its current entry enabled.
            if (!phase.seconds || id <= X::kLastPresetId) SetIdEverywhere(x, id, 1, position);
            x.abStamp[At(position)] = 1;
        }
    }
    if (buttons.cancel) Cancel(x, phase, false);
}

void EditListInput(X& x, const Phase& phase) {
    NoSpinPads(x);
    if (x.bSelectCursor >= phase.count || !MayAct(x, phase)) return;
    const int position = phase.first + x.bSelectCursor;
    const Buttons buttons = Read(x);
    SuperstarCarousel* list = x.apEditCarousel[At(position)].get();
    if (buttons.confirm) {
        // While the list is still opening or closing the clock is off its hold, and a confirm is
        // dropped.
        if (!list || x.afPickClock[At(position)] != kListHold || list->IsCurrentDisabled()) return;
        const int index = list->GetCurrentIndex();
        if (list->GetCurrentId() == kBackEntry) {
            x.pickTimelines[At(position)].Set(kListCloses);
            AllInputOff(x);
        } else if (x.abStamp[At(position)] == 0 && index >= 1 && index <= kEditSlots) {
            // Only a real slot of the save becomes an edited pick.
            x.abParticipant[At(position)] = X::kEdited;
            x.abStamp[At(position)] = 1;
            // Entry 0 is no slot, so entries 1 to 16 become slots 0 to 15.
            x.abEditSlot[At(position)] = static_cast<uint8_t>(index - 1);
        }
        // A confirm ends the call whether or not it was used, so a cancel pressed with it is
        // ignored.
        return;
    }
    if (buttons.cancel) Cancel(x, phase, true);
}

void AssignSpinPad(X& x, int position) {
    const MenuInput& input = Frontend().menuInput;
    for (int8_t direction : input.menuDirection) {
        if (direction != MenuInput::kUp && direction != MenuInput::kDown) continue;
        // Up or down from any pad counts, but the mark stored is the active pad; a stamped
        // position takes none.
        if (x.abStamp[At(position)] == 0) x.abSpinPad[At(position)] = x.bActivePad;
    }
}

}  // namespace

void ExhibitionScreen::PositionInputOff(size_t position) {
    for (auto* carousels : {&apPresetCarousel, &apEditCarousel}) {
        if (SuperstarCarousel* c = (*carousels)[position].get()) c->SetInputEnabled(0);
    }
    for (auto* panels : {&apPreviewPanel, &apEditPanel}) {
        if (RosterPicturePanel* panel = (*panels)[position].get()) panel->SetInputEnabled(0);
    }
}

void ExhibitionScreen::PresetInputMain() {
    PresetInput(*this, MainPhase(*this));
}

void ExhibitionScreen::PresetInputSeconds() {
    PresetInput(*this, kSecondsPhase);
}

void ExhibitionScreen::EditListInputMain() {
    EditListInput(*this, MainPhase(*this));
}

void ExhibitionScreen::EditListInputSeconds() {
    EditListInput(*this, kSecondsPhase);
}

void ExhibitionScreen::AssignSpinPadMain() {
    if (bSelectCursor >= kMainPositions) return;
    AssignSpinPad(*this, bSelectCursor);
}

void ExhibitionScreen::AssignSpinPadSeconds() {
    // Cleared here as well, while AssignSpinPadMain leaves existing marks in place.
    abSpinPad.fill(kNoPad);
    if (bSelectCursor >= 2) return;
    AssignSpinPad(*this, bSelectCursor + kMainPositions);
}

}  // namespace bex
