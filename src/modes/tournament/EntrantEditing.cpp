// The entrant editing at the 270 hold: the cursor over the slots, the picker's confirm, the
// random fill behind the start button and the first round it leads to.
#include <algorithm>

#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/shared/RandomPick.h"
#include "modes/tournament/PickerStage.h"
#include "modes/tournament/TournamentKinds.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kMoveCue = 9;
constexpr int kLeaveAskedCue = 11;
constexpr int kPlacedCue = 13;
constexpr int8_t kDown = 2;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;
constexpr int8_t kUp = 8;
constexpr uint8_t kEditedEntry = 100;
constexpr float kEntrantEditingPickerHold = 10.0f;
constexpr int kRosterIds = 47;
// Draws for one byte before the fill takes the first free id in order.
constexpr int kFillDraws = 1000;

// A pad index at or past PadState::kPads reads as no press, so the pad state is not indexed out of
// range. The mask keeps just the kEdges bits.
uint32_t EntrantPadPresses(uint8_t pad) {
    return pad < PadState::kPads ? Shell().pads.Pressed(pad) & kEdges : 0;
}

// The codes lie as on a numeric keypad: 2 down, 4 left, 6 right, 8 up. A pad index out of range
// gives 5, which no branch of MoveCursor matches, so the cursor stays where it is.
int8_t MenuDirection(uint8_t pad) {
    return pad < PadState::kPads ? Frontend().menuInput.menuDirection[pad] : 5;
}

// Rest at zero is judged from two readings: now at or past 0 with previous still below it, as with
// 0 and -0.5. A clock sent off to 1 with previous 0.5 fails the test.
bool Idle(float now, float previous) {
    return now >= 0.0f && previous < 0.0f;
}

// Same pair test at any hold. With hold 10, readings 10 and 9.5 pass, while 11 and 10.5 fail,
// which is how a pick or a cancel stops the picker from taking a second press.
bool AtHold(float now, float previous, float hold) {
    return now >= hold && previous < hold;
}

// The cursor moves of one kind: c the entrant byte, s the first board row kept in view.
void MoveCursor(uint8_t kind, int8_t code, int& c, int& s) {
    // A move changes the row by at most one, so one step of s is enough to follow it. Starting in
    // range, c stays within 0 to 15 for kinds 0 and 3, 0 to 23 for kind 1 and 0 to 8 for kind 2.
    switch (kind) {
        case 0:
        case 3: {
            // Kind 0 shows five rows and kind 3 four. In kind 0 with s at 0, going down from byte
            // 8 gives c 10, row 5; 0 is less than 5 - 4, so s becomes 1.
            const int rowsAbove = kind == 0 ? 4 : 3;
            if (code == kDown && c < 14) {
                c += 2;
                if (s < c / 2 - rowsAbove) ++s;
            } else if (code == kUp && c > 1) {
                c -= 2;
                if (s > c / 2) --s;
            } else if (code == kLeft && c % 2 == (kind == 0 ? 1 : 0)) {
                // Kind 3 is mirrored: EntrantSlot puts even bytes at x 4 and odd ones at x 0, so
                // left leads from an even byte to the next odd one. In kind 0 the odd byte is the
                // right one.
                c += kind == 0 ? -1 : 1;
            } else if (code == kRight && c % 2 == (kind == 0 ? 0 : 1)) {
                c += kind == 0 ? 1 : -1;
            }
            break;
        }
        case 1:
            // Three bytes to a row. From byte 20 down leads to 23, the last one; from 21 on there
            // is no row below.
            if (code == kDown && c < 21) {
                c += 3;
                if (s < c / 3 - 4) ++s;
            } else if (code == kUp && c > 2) {
                c -= 3;
                if (s > c / 3) --s;
            } else if (code == kLeft && c % 3 != 0) {
                --c;
            } else if (code == kRight && c % 3 != 2) {
                ++c;
            }
            break;
        case 2:
            if (code == kDown && c != 8) {
                ++c;
                if (s < c - 4) ++s;
            } else if (code == kUp && c != 0) {
                --c;
                if (c < s) --s;
            }
            break;
        default:
            break;
    }
}

}  // namespace

void TournamentScreen::EditInput() {
    // While the cursor is still gliding no input is read at all, neither moves nor buttons.
    if (fCursorMove != 0.0f) return;
    const bool dialogIdle = dialogClock.Crossed(0.0f);
    const uint32_t pressed = EntrantPadPresses(bMenuPad);
    if (bPickerOpen) {
        // The picker answers only while its clock rests at 10 and no dialog is running; during its
        // way in and out presses are dropped.
        if (!dialogIdle || !AtHold(fPickerClock, fPickerClockPrevious, kEntrantEditingPickerHold))
            return;
        if (pressed & kConfirm) {
            PickEntrant();
        } else if (pressed & kCancel) {
            // Both readings must move: 11 with previous 10.5 lies past the hold, so the picker
            // goes on closing and the entrant byte keeps its old value.
            fPickerClock += 1.0f;
            fPickerClockPrevious = fPickerClock - 0.5f;
            PlayMenuSound(kMoveCue);
        }
        return;
    }
    if (!dialogIdle || !LeaveTimerIdle() || !Idle(fPickerClock, fPickerClockPrevious)) return;
    if (pressed & kCancel) {
        // Cancel does not leave at once. It starts the dialog clock and marks the question as the
        // leaving one, and the return keeps the cursor still for this frame.
        dialogClock.Set(1.0f);
        bDialogLeave = 1;
        PlayMenuSound(kLeaveAskedCue);
        return;
    }
    if (pressed & kConfirm) {
        bPickerOpen = 1;
        PlayMenuSound(kMoveCue);
    }
    int c = cCursor;
    int s = nScrollRow;
    MoveCursor(bKind, MenuDirection(bMenuPad), c, s);
    cCursor = static_cast<int8_t>(c);
    nScrollRow = s;
    // cCursorPrev is only compared here, not brought up to date; the difference starts the glide,
    // and fCursorMove then blocks input until it is back at 0.
    if (cCursor != cCursorPrev) {
        fCursorMove = 1.0f;
        PlayMenuSound(kMoveCue);
    }
}

// Places the picker's current choice in the entrant byte under the cursor. The picker's stage
// decides whether the ring or the slot list is read; between the two stages nothing is placed. An
// unknown kind, a missing ring or a cursor outside the kind's bytes ends it without change.
void TournamentScreen::PickEntrant() {
    const TournamentKind* kind = FindTournamentKind(bKind);
    SuperstarCarousel* ring = picker::KindRing(*this);
    if (!kind || !ring || cCursor < 0 || cCursor >= kind->entrantBytes) return;
    const size_t byte = static_cast<size_t>(cCursor);
    const uint8_t old = abEntrant[byte];
    // An edited superstar was never disabled on the ring; nothing to give back for it.
    const auto giveBack = [&] {
        if (old != kEmpty && old != kEdited) ring->SetDisabledById(old, 0);
    };
    if (AtHold(fPickerStage, fPickerStagePrevious, picker::kRingStage)) {
        const uint8_t id = ring->GetCurrentId();
        // The ring's edited entry is a way into the slot list, not an entrant. The block is loaded
        // first, then input goes off and the stage jumps to 21; the picker clock stays at its
        // hold, so the next confirm can land here again.
        if (id == kEditedEntry) {
            LoadEditedSuperstarBlock();
            picker::InputOff(*this);
            fPickerStage = 21.0f;
            fPickerStagePrevious = 20.5f;
            return;
        }
        if (ring->IsCurrentDisabled()) return;
        // The former superstar is freed before the byte is overwritten, so that it can be picked
        // elsewhere; the new one is then barred to keep it from standing twice.
        giveBack();
        abEntrant[byte] = id;
        ring->SetDisabledById(id, 1);
    } else if (AtHold(fPickerStage, fPickerStagePrevious, picker::kListStage)) {
        SuperstarCarousel* list = picker::KindSlotList(*this);
        if (!list || list->IsCurrentDisabled()) return;
        // Back returns to the ring by way of stage 51, leaving the entrant and the picker clock
        // alone.
        if (list->GetCurrentId() == edited_slots::kBack) {
            picker::InputOff(*this);
            fPickerStage = 51.0f;
            fPickerStagePrevious = 50.5f;
            return;
        }
        const int slot = list->GetCurrentIndex() - edited_slots::kFirstSlotEntry;
        // The index must be a real slot before it is used, since RecordOffset turns it into a
        // position in the save block.
        if (slot < 0 || slot >= EditedSuperstarBlock::kSlots) return;
        giveBack();
        abEntrant[byte] = kEdited;
        const auto from = sEditBlock.begin() +
                          static_cast<std::ptrdiff_t>(EditedSuperstarBlock::RecordOffset(slot));
        // The byte says only that the entrant is edited, so the record itself is copied per
        // entrant. Loading the block again later leaves this copy as it is.
        std::copy_n(from, EditedSuperstarRecord::kBytes, aEditedEntrant[byte].begin());
    } else {
        return;
    }
    afEntrantPop[byte] = 1.0f;
    PlayMenuSound(kPlacedCue);
    fPickerClock += 1.0f;
    fPickerClockPrevious = fPickerClock - 0.5f;
}

void TournamentScreen::BracketRandomFill() {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return;
    SuperstarCarousel* ring = picker::KindRing(*this);
    const auto begin = abEntrant.begin();
    const auto end = begin + kind->entrantBytes;
    // The ring marks the superstars placed by hand and the locked ones; an id it does not hold
    // must still not stand twice.
    const auto free = [&](uint8_t id) {
        return !(ring && ring->GetDisabledById(id)) && std::find(begin, end, id) == end;
    };
    bool filled = false;
    int left = 0;
    for (auto byte = begin; byte != end; ++byte) {
        if (*byte != kEmpty) continue;
        uint8_t id = kEmpty;
        // Random draws over ids 0 to 46 stop at the first free one. With few ids free the draws
        // may all miss, so the ordered pass below settles whether one is left.
        for (int draw = 0; draw < kFillDraws && id == kEmpty; ++draw) {
            const auto r = static_cast<uint8_t>(Shell().random.Next() % kRosterIds);
            if (free(r)) id = r;
        }
        for (uint8_t r = 0; r < kRosterIds && id == kEmpty; ++r)
            if (free(r)) id = r;
        const size_t i = static_cast<size_t>(byte - begin);
        if (id == kEmpty) {
            // With no id free the byte stays empty, and EntrantsFilled goes on returning false.
            ++left;
            continue;
        }
        *byte = id;
        if (ring) ring->SetDisabledById(id, 1);
        afEntrantPop[i] += 1.0f;
        filled = true;
    }
    if (left > 0)
        DebugLine("TournamentScreen::BracketRandomFill: no superstar left for %d entrants", left);
    if (filled) PlayMenuSound(kPlacedCue);
}

// Looks only at the bytes the kind uses; empty bytes behind them do not count. An unknown kind is
// never filled.
bool TournamentScreen::EntrantsFilled() const {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return false;
    const auto begin = abEntrant.begin();
    return std::find(begin, begin + kind->entrantBytes, kEmpty) == begin + kind->entrantBytes;
}

void TournamentScreen::ResolveRandomEntrants() {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return;
    SuperstarCarousel* ring = picker::KindRing(*this);
    const auto begin = abEntrant.begin();
    const auto end = begin + kind->entrantBytes;
    for (auto byte = begin; byte != end; ++byte) {
        if (*byte != random_pick::kRandomId) continue;
        const auto placed = [&](uint8_t id) { return std::find(begin, end, id) != end; };
        // Each result is written back before the next byte is looked at, so placed also sees the
        // superstars drawn earlier in this loop. On kNone the random marker stays in the byte.
        const uint8_t id = ResolveRandomPick(ring, Shell().random, placed);
        if (id == random_pick::kNone) continue;
        *byte = id;
        if (ring) ring->SetDisabledById(id, 1);
    }
}

void TournamentScreen::SeedFirstRound() {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return;
    // Each first-round node gets its own index: with a base of 8, nodes 0 to 7 hold 0 to 7. Nodes
    // from base on are not touched.
    for (uint8_t node = 0; node < kind->base; ++node)
        abNode[node] = node;
}

}  // namespace bex
