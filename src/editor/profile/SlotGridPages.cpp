// The allies and sign-board pages: four slots on the left, each filled from the grid on the
// right; the allies' slots carry a relation that a confirm steps round.
#include "editor/profile/PageCursorPlace.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/menu/MenuSounds.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Both pages run through one frame function: the windows open from 15 to 45, input runs at the
// hold at 45, and the page closes itself at 90. A single cell number holds the cursor: 0 to 19 is
// the grid, 20 to 23 the slots and, on the allies page, 24 to 27 the relations. The shared button
// code decides what a press means and calls back into the page to store a grid choice in the
// working wrestler. Cursor and list page are shared editor state, so a closing page sets both back
// to zero.
constexpr int kAlliesPage = 6;
constexpr int kSignPage = 8;
constexpr size_t kSlotGridPagesLeftWindow = 2;
constexpr size_t kSlotGridPagesGridWindow = 3;
constexpr float kSlotGridPagesHolds[] = {45};
constexpr float kSlotGridPagesHold = 45.0f;
constexpr float kSlotGridPagesEnd = 90.0f;
constexpr int kSlotGridPagesGridCells = 20;
constexpr int kSlotGridPagesFirstSlotCell = 20;
constexpr int kFirstRelationCell = 24;
constexpr int kLastCell = 27;
constexpr int kSlotGridPagesRosterPositions = 47;
constexpr int kSlotGridPagesSignCards = 230;
constexpr uint8_t kRelationKinds = 3;
constexpr int kSlotGridPagesTakeCue = 13;
constexpr int kSlotGridPagesBackCue = 14;

// A slot cell kept outside 20..23 (a fresh wrestler's zero) means the first slot.
int SlotIndex(uint8_t slotCell) {
    // Cell 22 gives 2, while 0 and 24 both give 0, so the result stays within 0 to 3 and can index
    // the slot arrays directly.
    return slotCell >= kSlotGridPagesFirstSlotCell && slotCell < kFirstRelationCell
               ? slotCell - kSlotGridPagesFirstSlotCell
               : 0;
}

}  // namespace

// The shared screen of both pages; the page's input runs at the hold.
static void SlotGridPage(WrestlerEditor& editor, int page) {
    EditorClock& t = editor.Profile().ProfilePageClock(page);
    for (size_t window : {kSlotGridPagesLeftWindow, kSlotGridPagesGridWindow})
        editor.Profile().RunPageWindow(
            window, t, {15.0f, kSlotGridPagesHold, kSlotGridPagesHold, kSlotGridPagesEnd});
    // The list page is cleared only at 90, so a closing page still shows the grid page the player
    // was on.
    if (t.now >= 15.0f && t.now <= kSlotGridPagesEnd) {
        if (page == kAlliesPage) {
            editor.Profile().DrawPictureGrid(editor.listPage);
            editor.Profile().DrawGridPageCounter(ProfileCategory::kAllyGridPages);
            editor.Profile().DrawAllySlots();
            editor.Profile().DrawRelationLabels();
        } else {
            editor.Profile().DrawSignCardGrid();
            editor.Profile().DrawGridPageCounter(ProfileCategory::kSignGridPages);
            editor.Profile().DrawSignBoardSlots();
        }
    }
    // Input comes after the drawing, so a slot changed here shows its new content on the next
    // frame.
    if (t.Crossed(kSlotGridPagesHold)) {
        editor.Profile().GridCursor();
        if (page == kAlliesPage)
            editor.Profile().AlliesInput();
        else
            editor.Profile().SignBoardInput();
    }
    t.Step(Shell().frame.delta, kSlotGridPagesHolds, kSlotGridPagesHolds);
    if (t.now >= kSlotGridPagesEnd) {
        t.Close();
        editor.slotCursor = 0;
        editor.listPage = 0;
    }
}

void ProfileCategory::AlliesPage() {
    SlotGridPage(editor, kAlliesPage);
}

void ProfileCategory::SignBoardPage() {
    SlotGridPage(editor, kSignPage);
}

// What both pages' buttons share: a confirm on a grid cell goes to take(position), which says
// whether it took; on a slot cell the grid opens for it; back from the grid returns to the slot,
// back on a slot closes the page.
template <typename Take, typename Other>
static void SlotGridInput(WrestlerEditor& editor, int page, uint8_t& slotCell, Take take,
                          Other other, bool pendingOnGrid) {
    // A reference to the screen's own flag, so a confirm noted in one frame is still there when
    // the glide has ended.
    uint8_t& pending = editor.Profile().PendingConfirm(
        page == kAlliesPage ? ProfileCategory::kAlliesScreen : ProfileCategory::kSignBoardScreen);
    if (editor.wrestler.cardFlipCounter != 0) return;
    EditorClock& t = editor.Profile().ProfilePageClock(page);
    const uint32_t pressed = editor.PressedEdges();
    const bool confirm = (pressed & (menu_keys::kConfirm | menu_keys::kStart)) != 0;
    const bool glideIdle = editor.cursorGlideClock.IsClosed();
    const bool resting = glideIdle && editor.pageTurnClock.IsClosed();
    const int cell = editor.slotCursor;
    const bool onGrid = cell >= 0 && cell < kSlotGridPagesGridCells;
    // Cell 6 on list page 2 is position 46, the last the allies accept; cell 9 on page 11 is 229,
    // the last sign card.
    const int position = cell + kSlotGridPagesGridCells * editor.listPage;
    auto toSlot = [&](int cue) {
        editor.slotCursor = static_cast<int8_t>(kSlotGridPagesFirstSlotCell + SlotIndex(slotCell));
        editor.StartCursorGlide();
        PlayMenuSound(cue);
    };
    // A confirm during a glide or page turn is kept and carried out once both clocks are closed.
    // On the sign grid it is kept only for a position that has a card.
    if (confirm && !resting) {
        if (!onGrid || pendingOnGrid || position < kSlotGridPagesSignCards) pending = 1;
    } else if ((confirm || pending) && resting) {
        // The flag is spent before the cell is looked at, so a refused choice is not tried again
        // on every following frame.
        pending = 0;
        if (onGrid) {
            // A refused position leaves the cursor on the grid and plays no sound.
            if (take(position)) toSlot(kSlotGridPagesTakeCue);
        } else if (cell >= kSlotGridPagesFirstSlotCell && cell < kFirstRelationCell) {
            // The slot is remembered before the cursor moves to the grid; take and the way back
            // both read it through SlotIndex.
            slotCell = static_cast<uint8_t>(cell);
            editor.slotCursor = 0;
            editor.StartCursorGlide();
            PlayMenuSound(kSlotGridPagesTakeCue);
        } else if (cell >= kFirstRelationCell && cell <= kLastCell) {
            other(cell);
        }
    } else if (!pending && glideIdle && (pressed & menu_keys::kCancel)) {
        if (onGrid) {
            toSlot(kSlotGridPagesBackCue);
        } else {
            // One tick past the hold, 45 to 46, lets the clock run on to 90, where SlotGridPage
            // closes it.
            t.Set(t.now + 1.0f);
            editor.Profile().ClosePageToMenu();
            editor.ResetPageWindow(kSlotGridPagesLeftWindow);
            editor.ResetPageWindow(kSlotGridPagesGridWindow);
            editor.slotCursor = 0;
            PlayMenuSound(kSlotGridPagesBackCue);
        }
    }
}

void ProfileCategory::AlliesInput() {
    auto take = [this](int position) {
        const uint8_t id = GridRosterId(position);
        // The range tests come first, so the unlock test is asked only about ids below 47. Other
        // slots are not compared, so one id may stand in several.
        if (position >= kSlotGridPagesRosterPositions || id >= kSlotGridPagesRosterPositions ||
            !GameMenu::IsSuperstarUnlocked(id))
            return false;
        editor.wrestler.relatedIds[static_cast<size_t>(SlotIndex(editor.wrestler.allySlotCell))] =
            id;
        return true;
    };
    auto relation = [this](int cell) {
        // Cell 25 is index 1; its kind steps 0, 1, 2 and back to 0.
        uint8_t& kind =
            editor.wrestler.relationKinds[static_cast<size_t>(cell - kFirstRelationCell)];
        // A kind outside the three (a foreign record) starts again at "Ally".
        kind = kind < kRelationKinds ? static_cast<uint8_t>((kind + 1) % kRelationKinds) : 0;
    };
    SlotGridInput(editor, kAlliesPage, editor.wrestler.allySlotCell, take, relation, true);
    editor.StepPageTurn();
}

void ProfileCategory::SignBoardInput() {
    auto take = [this](int position) {
        // The position itself is stored as the card number, where the allies store a roster id
        // looked up from it.
        if (position >= kSlotGridPagesSignCards || IsSignCardLocked(position)) return false;
        editor.wrestler.signBoards[static_cast<size_t>(SlotIndex(editor.wrestler.signSlotCell))] =
            static_cast<uint16_t>(position);
        return true;
    };
    SlotGridInput(
        editor, kSignPage, editor.wrestler.signSlotCell, take, [](int) {}, false);
    // The turn steps after the buttons, and also on frames where SlotGridInput returned early.
    editor.StepPageTurn();
}

}  // namespace bex
