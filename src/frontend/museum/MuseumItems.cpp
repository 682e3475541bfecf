/*
 * Runs the item section along one timeline and keeps the unlocked and seen bits. Clock 1 to 50
 * opens the grid and 50 waits there; 51 to 100 opens the detail view and 100 waits there. From
 * 1001 the detail view closes back to 50, and from 1051 the section closes and ends at 0. RunItems
 * draws first, then reads input, then advances, and drawing code picks its phase from the clock.
 * The bits are worked on in a copy, fetched at the start and stored at the end.
 */
#include <algorithm>

#include "arena/ArenaObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kOpenCue = 13;
// The copy holds unlocked bits first and seen bits from byte 32, which leaves 32 bytes, or 256
// ids, for the first set.
constexpr size_t kSeenOffset = 32;

}  // namespace

int MuseumScreen::ItemCount() const {
    return std::min(Arena().items.HeaderCount(), kMaxItems);
}

bool MuseumScreen::IsItemUnlocked(int id) const {
    if (id < 0 || id >= kMaxItems) return false;
    // Eight ids to a byte, lowest bit first: id 19 is bit 3 of byte 2, and its seen bit is bit 3
    // of byte 34.
    return (unlockCopy[static_cast<size_t>(id / 8)] >> (id % 8)) & 1;
}

bool MuseumScreen::IsItemSeen(int id) const {
    if (id < 0 || id >= kMaxItems) return false;
    return (unlockCopy[kSeenOffset + static_cast<size_t>((id / 8) & 31)] >> (id % 8)) & 1;
}

// Changes only the copy. The mark reaches the settings when RunItems ends the section at 1100.
void MuseumScreen::MarkItemSeen(int id) {
    if (id < 0 || id >= kMaxItems) return;
    unlockCopy[kSeenOffset + static_cast<size_t>((id / 8) & 31)] |=
        static_cast<uint8_t>(1u << (id % 8));
}

// Each limit belongs to the next grade up: 119 is a C, 120 a B.
MuseumScreen::Grade MuseumScreen::AttackGrade(uint8_t value) {
    if (value < 20) return kGradeE;
    if (value < 60) return kGradeD;
    if (value < 120) return kGradeC;
    if (value < 170) return kGradeB;
    if (value < 230) return kGradeA;
    return kGradeS;
}

MuseumScreen::Grade MuseumScreen::EffectivenessGrade(uint8_t value) {
    // Here the limits are inclusive: 2 is still a D, 3 is a C.
    if (value == 0) return kGradeE;
    if (value <= 2) return kGradeD;
    if (value <= 4) return kGradeC;
    if (value <= 6) return kGradeB;
    if (value <= 9) return kGradeA;
    return kGradeS;
}

int MuseumScreen::NextUnlockedItem(int id, int direction) const {
    const int count = ItemCount();
    int next = id;
    for (int k = 0; k < count; ++k) {
        // Adding count keeps the remainder from going negative: id 0, direction -1 and count 10
        // give 9. The search ends back at id itself, and with a count of 0 the loop is skipped, so
        // there is no division by zero.
        next = (next + direction + count) % count;
        if (IsItemUnlocked(next)) return next;
    }
    return id;
}

void MuseumScreen::RunItems() {
    DrawItems();
    if (itemTimeline.Crossed(1.0f))
        Shell().settings.GetUnlockBits(std::span<uint8_t, kUnlockBytes>(unlockCopy));
    auto atStop = [&] {
        return (itemClock == 50.0f && itemTimeline.Crossed(50.0f)) ||
               (itemClock == 100.0f && itemTimeline.Crossed(100.0f));
    };
    if (atStop()) ItemInput();
    // Tested again because ItemInput may just have moved the timeline, which then starts in this
    // same frame. At a stop nothing advances, so the section waits for input.
    if (!atStop()) itemTimeline.Advance(Shell().frame.delta);
    // Overshoot such as 50.6 is pinned to exactly 50, since the stops are found by equality. The
    // upper limits keep a clock already set to a later phase, such as 1001, from being pulled
    // back.
    if (itemTimeline.Crossed(50.0f) && itemClock < 100.0f) itemClock = 50.0f;
    if (itemTimeline.Crossed(100.0f) && itemClock < 1000.0f) itemClock = 100.0f;
    if (itemTimeline.Crossed(1050.0f)) itemTimeline.Set(50.0f);
    if (itemTimeline.Crossed(1100.0f)) {
        itemTimeline.Set(0.0f);
        page = 0;
        slot = previousSlot = 0;
        itemCursor = 0;
        Shell().settings.SetUnlockBits(std::span<const uint8_t, kUnlockBytes>(unlockCopy));
    }
}

void MuseumScreen::ItemInput() {
    // Input waits until page turn and cursor glide are over, so page and slot cannot change under
    // a confirm.
    if (!PageMoveAtRest() || cursorMoveClock != 0.0f) return;
    const uint32_t pressed = Shell().pads.Pressed(activePad & 3) & kEdges;
    if (pressed & (kConfirm | kStart)) {
        const int id = Entry();
        if (itemClock == 50.0f && id < ItemCount() && IsItemUnlocked(id)) {
            itemTimeline.Set(51.0f);
            PlayMenuSound(kOpenCue);
        }
    } else if (pressed & kCancel) {
        if (itemClock == 50.0f) {
            // The grid closes while DrawMenu turns the plates back. turnClock keeps the menu from
            // reading buttons in the meantime.
            itemTimeline.Set(1051.0f);
            section = kMenu;
            backOutTimeline.Set(1.0f);
            turnClock = 1.0f;
        } else {
            itemTimeline.Set(1001.0f);
        }
    }
}

void MuseumScreen::StepItem() {
    const int direction = DetailStep();
    if (direction == 0) return;
    itemCursor = static_cast<uint8_t>(NextUnlockedItem(itemCursor, direction));
    // Page and slot follow the item, so closing the detail view shows the grid at the item last
    // viewed.
    page = static_cast<int8_t>(itemCursor / kPageCells);
    slot = previousSlot = static_cast<int8_t>(itemCursor % kPageCells);
}

void MuseumScreen::DrawItemWindows() {
    const float c = itemClock;
    MenuWindowFrame* list = windows[kListWindow].get();
    MenuWindowFrame* grid = windows[kGridWindow].get();
    MenuWindowFrame* detail = windows[kDetailWindow].get();
    if (!list || !grid || !detail) return;
    if (c >= 1.0f && c < 50.0f) {
        if (itemTimeline.Crossed(1.0f)) {
            list->Reset();
            grid->Reset();
        }
        list->DrawOpening();
        grid->DrawOpening();
    } else if (c == 50.0f) {
        list->Draw();
        grid->Draw();
    } else if (c > 50.0f && c < 100.0f) {
        // ItemInput sets 51 and RunItems advances in the same frame, so with a delta of 1 the
        // first frame drawn is 52. The windows are reset there, before their animations start;
        // 1002 and 1052 work the same way.
        if (itemTimeline.Crossed(52.0f)) {
            grid->Reset();
            detail->Reset();
        }
        list->Draw();
        grid->DrawClosing();
        detail->DrawOpening();
    } else if (c == 100.0f) {
        list->Draw();
        detail->Draw();
    } else if (c >= 1000.0f && c < 1050.0f) {
        if (itemTimeline.Crossed(1002.0f)) {
            grid->Reset();
            detail->Reset();
        }
        list->Draw();
        grid->DrawOpening();
        detail->DrawClosing();
    } else if (c > 1050.0f && c < 1100.0f) {
        if (itemTimeline.Crossed(1052.0f)) {
            list->Reset();
            grid->Reset();
        }
        list->DrawClosing();
        grid->DrawClosing();
    }
}

void MuseumScreen::DrawItems() {
    // The windows go first, because the contents are placed by the windows' matrices and drawn
    // over them.
    DrawItemWindows();
    const float c = itemClock;
    const int count = ItemCount();
    // Subtracting 1 avoids an empty extra page when the items exactly fill the last one; no items
    // still counts as page 0.
    const int lastPage = count > 0 ? (count - 1) / kPageCells : 0;
    if (c <= 100.0f || (c >= 1000.0f && c < 1100.0f)) DrawItemCard();
    if (c != 100.0f) DrawItemGrid(page);
    if (c <= 50.0f) DrawPageNumber(lastPage + 1);
    if (c == 50.0f) {
        DrawGridCursor(lastPage);
        itemCursor = static_cast<uint8_t>(std::clamp(Entry(), 0, kMaxItems - 1));
    }
    if (c == 100.0f) StepItem();
    if ((c > 50.0f && c <= 100.0f) || (c >= 1000.0f && c < 1050.0f)) DrawViewerKeys(false);
}

}  // namespace bex
