// The allies and sign-board pages: four slots on the left, each filled from the grid on the
// right; the allies' slots carry a relation that a confirm steps round.
#include "editor/WrestlerEditor.h"
#include "editor/profile/PageCursorPlace.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/menu/MenuSounds.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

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
    return slotCell >= kSlotGridPagesFirstSlotCell && slotCell < kFirstRelationCell
               ? slotCell - kSlotGridPagesFirstSlotCell
               : 0;
}

}  // namespace

// The shared screen of both pages; the page's input runs at the hold.
static void SlotGridPage(WrestlerEditor& editor, int page) {
    EditorClock& t = editor.ProfilePageClock(page);
    for (size_t window : {kSlotGridPagesLeftWindow, kSlotGridPagesGridWindow})
        editor.RunPageWindow(window, t,
                             {15.0f, kSlotGridPagesHold, kSlotGridPagesHold, kSlotGridPagesEnd});
    if (t.now >= 15.0f && t.now <= kSlotGridPagesEnd) {
        if (page == kAlliesPage) {
            editor.DrawPictureGrid(editor.listPage);
            editor.DrawGridPageCounter(WrestlerEditor::kAllyGridPages);
            editor.DrawAllySlots();
            editor.DrawRelationLabels();
        } else {
            editor.DrawSignCardGrid();
            editor.DrawGridPageCounter(WrestlerEditor::kSignGridPages);
            editor.DrawSignBoardSlots();
        }
    }
    if (t.Crossed(kSlotGridPagesHold)) {
        editor.GridCursor();
        if (page == kAlliesPage)
            editor.AlliesInput();
        else
            editor.SignBoardInput();
    }
    t.Step(Shell().frame.delta, kSlotGridPagesHolds, kSlotGridPagesHolds);
    if (t.now >= kSlotGridPagesEnd) {
        t.Close();
        editor.slotCursor = 0;
        editor.listPage = 0;
    }
}

void WrestlerEditor::AlliesPage() {
    SlotGridPage(*this, kAlliesPage);
}

void WrestlerEditor::SignBoardPage() {
    SlotGridPage(*this, kSignPage);
}

// What both pages' buttons share: a confirm on a grid cell goes to take(position), which says
// whether it took; on a slot cell the grid opens for it; back from the grid returns to the slot,
// back on a slot closes the page.
template <typename Take, typename Other>
static void SlotGridInput(WrestlerEditor& editor, int page, uint8_t& slotCell, Take take,
                          Other other, bool pendingOnGrid) {
    uint8_t& pending =
        editor.profilePendingConfirm[page == kAlliesPage ? WrestlerEditor::kAlliesScreen
                                                         : WrestlerEditor::kSignBoardScreen];
    if (editor.wrestler.cardFlipCounter != 0) return;
    EditorClock& t = editor.ProfilePageClock(page);
    const uint32_t pressed = editor.PressedEdges();
    const bool confirm = (pressed & (menu_keys::kConfirm | menu_keys::kStart)) != 0;
    const bool glideIdle = editor.cursorGlideClock.IsClosed();
    const bool resting = glideIdle && editor.pageTurnClock.IsClosed();
    const int cell = editor.slotCursor;
    const bool onGrid = cell >= 0 && cell < kSlotGridPagesGridCells;
    const int position = cell + kSlotGridPagesGridCells * editor.listPage;
    auto toSlot = [&](int cue) {
        editor.slotCursor = static_cast<int8_t>(kSlotGridPagesFirstSlotCell + SlotIndex(slotCell));
        editor.StartCursorGlide();
        PlayMenuSound(cue);
    };
    if (confirm && !resting) {
        if (!onGrid || pendingOnGrid || position < kSlotGridPagesSignCards) pending = 1;
    } else if ((confirm || pending) && resting) {
        pending = 0;
        if (onGrid) {
            if (take(position)) toSlot(kSlotGridPagesTakeCue);
        } else if (cell >= kSlotGridPagesFirstSlotCell && cell < kFirstRelationCell) {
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
            t.Set(t.now + 1.0f);
            editor.ClosePageToMenu();
            editor.ResetPageWindow(kSlotGridPagesLeftWindow);
            editor.ResetPageWindow(kSlotGridPagesGridWindow);
            editor.slotCursor = 0;
            PlayMenuSound(kSlotGridPagesBackCue);
        }
    }
}

void WrestlerEditor::AlliesInput() {
    auto take = [this](int position) {
        const uint8_t id = GridRosterId(position);
        if (position >= kSlotGridPagesRosterPositions || id >= kSlotGridPagesRosterPositions ||
            !GameMenu::IsSuperstarUnlocked(id))
            return false;
        wrestler.relatedIds[static_cast<size_t>(SlotIndex(wrestler.allySlotCell))] = id;
        return true;
    };
    auto relation = [this](int cell) {
        uint8_t& kind = wrestler.relationKinds[static_cast<size_t>(cell - kFirstRelationCell)];
        // A kind outside the three (a foreign record) starts again at "Ally".
        kind = kind < kRelationKinds ? static_cast<uint8_t>((kind + 1) % kRelationKinds) : 0;
    };
    SlotGridInput(*this, kAlliesPage, wrestler.allySlotCell, take, relation, true);
    StepPageTurn();
}

void WrestlerEditor::SignBoardInput() {
    auto take = [this](int position) {
        if (position >= kSlotGridPagesSignCards || IsSignCardLocked(position)) return false;
        wrestler.signBoards[static_cast<size_t>(SlotIndex(wrestler.signSlotCell))] =
            static_cast<uint16_t>(position);
        return true;
    };
    SlotGridInput(
        *this, kSignPage, wrestler.signSlotCell, take, [](int) {}, false);
    StepPageTurn();
}

}  // namespace bex
