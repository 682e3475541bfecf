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
constexpr size_t kLeftWindow = 2;
constexpr size_t kGridWindow = 3;
constexpr float kHolds[] = {45};
constexpr float kHold = 45.0f;
constexpr float kEnd = 90.0f;
constexpr int kGridCells = 20;
constexpr int kFirstSlotCell = 20;
constexpr int kFirstRelationCell = 24;
constexpr int kLastCell = 27;
constexpr int kRosterPositions = 47;
constexpr int kSignCards = 230;
constexpr uint8_t kRelationKinds = 3;
constexpr int kTakeCue = 13;
constexpr int kBackCue = 14;

// A slot cell kept outside 20..23 (a fresh wrestler's zero) means the first slot.
int SlotIndex(uint8_t slotCell) {
    return slotCell >= kFirstSlotCell && slotCell < kFirstRelationCell ? slotCell - kFirstSlotCell
                                                                       : 0;
}

}  // namespace

// The shared screen of both pages; the page's input runs at the hold.
static void SlotGridPage(WrestlerEditor& editor, int page) {
    EditorClock& t = editor.ProfilePageClock(page);
    for (size_t window : {kLeftWindow, kGridWindow})
        editor.RunPageWindow(window, t, {15.0f, kHold, kHold, kEnd});
    if (t.now >= 15.0f && t.now <= kEnd) {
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
    if (t.Crossed(kHold)) {
        editor.GridCursor();
        if (page == kAlliesPage)
            editor.AlliesInput();
        else
            editor.SignBoardInput();
    }
    t.Step(Shell().frame.delta, kHolds, kHolds);
    if (t.now >= kEnd) {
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
    const bool onGrid = cell >= 0 && cell < kGridCells;
    const int position = cell + kGridCells * editor.listPage;
    auto toSlot = [&](int cue) {
        editor.slotCursor = static_cast<int8_t>(kFirstSlotCell + SlotIndex(slotCell));
        editor.StartCursorGlide();
        PlayMenuSound(cue);
    };
    if (confirm && !resting) {
        if (!onGrid || pendingOnGrid || position < kSignCards) pending = 1;
    } else if ((confirm || pending) && resting) {
        pending = 0;
        if (onGrid) {
            if (take(position)) toSlot(kTakeCue);
        } else if (cell >= kFirstSlotCell && cell < kFirstRelationCell) {
            slotCell = static_cast<uint8_t>(cell);
            editor.slotCursor = 0;
            editor.StartCursorGlide();
            PlayMenuSound(kTakeCue);
        } else if (cell >= kFirstRelationCell && cell <= kLastCell) {
            other(cell);
        }
    } else if (!pending && glideIdle && (pressed & menu_keys::kCancel)) {
        if (onGrid) {
            toSlot(kBackCue);
        } else {
            t.Set(t.now + 1.0f);
            editor.ClosePageToMenu();
            editor.ResetPageWindow(kLeftWindow);
            editor.ResetPageWindow(kGridWindow);
            editor.slotCursor = 0;
            PlayMenuSound(kBackCue);
        }
    }
}

void WrestlerEditor::AlliesInput() {
    auto take = [this](int position) {
        const uint8_t id = GridRosterId(position);
        if (position >= kRosterPositions || id >= kRosterPositions ||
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
        if (position >= kSignCards || IsSignCardLocked(position)) return false;
        wrestler.signBoards[static_cast<size_t>(SlotIndex(wrestler.signSlotCell))] =
            static_cast<uint16_t>(position);
        return true;
    };
    SlotGridInput(
        *this, kSignPage, wrestler.signSlotCell, take, [](int) {}, false);
    StepPageTurn();
}

}  // namespace bex
