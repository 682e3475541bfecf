// The cursor of the picture, allies and sign-board pages: its moves over the 4 x 5 grid, turned
// page by page, and over the slot cells beside it; where it starts on the picture page.
#include <array>

#include "editor/profile/PageCursorPlace.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Moves one cursor for three pages that share a cell numbering: 0 to 19 are the grid cells of the
// current list page, 20 and up the slot cells beside it. GridCursor finds the open page, turns a
// direction into a new cell, starts a glide or a page turn, and then has DrawGridCursor place it.
// No move here crosses between grid and slots. The cursor, its previous cell and the list page
// live in the editor, and input waits until both the glide and the page turn have finished.
constexpr float kGridCursorHold = 45.0f;
constexpr int kGridCells = 20;
constexpr int kColumns = 4;
constexpr int kRosterPositions = 47;
constexpr int kLastPicture = 79;
constexpr uint8_t kNoPicture = 255;
constexpr int kGridCursorMoveCue = 12;
constexpr float kCursorDepth = -60.0f;

struct CellPlace {
    float x, y;
};
// Slot cells 20..27.
constexpr std::array<CellPlace, 8> kSlotCells = {{{-17.3f, -9.0f},
                                                  {-10.5f, -9.0f},
                                                  {-17.3f, -14.6f},
                                                  {-10.5f, -14.6f},
                                                  {-17.3f, -11.4f},
                                                  {-10.5f, -11.4f},
                                                  {-17.3f, -17.0f},
                                                  {-10.5f, -17.0f}}};

// Grid cells are laid out by row and column: cell 6 is column 2 of row 1, at (7, -3.65). A number
// outside grid and slots falls back to cell 0 instead of reading past the table.
CellPlace PlaceOf(int cell) {
    if (cell >= kGridCells && cell < kGridCells + static_cast<int>(kSlotCells.size()))
        return kSlotCells[static_cast<size_t>(cell - kGridCells)];
    const int grid = cell >= 0 && cell < kGridCells ? cell : 0;
    return {static_cast<float>(grid % kColumns) * 3.5f,
            -static_cast<float>(grid / kColumns) * 3.65f};
}

// The eight cells are not numbered from top to bottom: by height the rows are 20/21, 24/25, 22/23,
// 26/27. Moving down from 20 therefore goes to 24, 22 and 26, and up runs the same way back. A
// diagonal moves one row and picks the column, left for 1 and 7, right for 3 and 9; past the top
// or bottom row it changes the column alone.
int AlliesSlotMove(int cell, int direction) {
    switch (direction) {
        case 2:
            if (cell < 24) return cell + 4;
            return cell == 24 || cell == 25 ? cell - 2 : cell;
        case 8:
            if (cell >= 24) return cell - 4;
            return cell == 22 || cell == 23 ? cell + 2 : cell;
        case 4:
            return cell % 2 == 1 ? cell - 1 : cell;
        case 6:
            return cell % 2 == 0 ? cell + 1 : cell;
        case 1:
            return cell <= 21 ? 24 : (cell == 24 || cell == 25 ? 22 : 26);
        case 3:
            return cell <= 21 ? 25 : (cell == 24 || cell == 25 ? 23 : 27);
        case 7:
            return cell == 22 || cell == 23 ? 24 : (cell >= 26 ? 22 : 20);
        case 9:
            return cell == 22 || cell == 23 ? 25 : (cell >= 26 ? 23 : 21);
        default:
            return cell;
    }
}

// The sign cells form a square, 20 and 21 above 22 and 23. A diagonal goes straight to its corner
// from whichever cell it starts, so 1 gives 22 from 20 as well as from 21.
int SignSlotMove(int cell, int direction) {
    switch (direction) {
        case 2:
            return cell <= 21 ? cell + 2 : cell;
        case 8:
            return cell >= 22 ? cell - 2 : cell;
        case 4:
            return cell % 2 == 1 ? cell - 1 : cell;
        case 6:
            return cell % 2 == 0 ? cell + 1 : cell;
        case 1:
            return 22;
        case 3:
            return 23;
        case 7:
            return 20;
        case 9:
            return 21;
        default:
            return cell;
    }
}

}  // namespace

uint8_t ProfileCategory::GridRosterId(int position) {
    if (position < 0 || position >= kRosterPositions) return kNoPicture;
    const uint8_t id = Frontend().lists.RosterAt(position);
    // An id outside 0 to 46 also counts as no picture, so callers get a valid roster id or 255.
    return id < kRosterPositions ? id : kNoPicture;
}

void ProfileCategory::PlacePictureCursor() {
    const int id = editor.wrestler.pictureCopy;
    int position = 0;
    // Pictures 47 to 79 stand at the position of their own number: 63 is page 3, cell 3. Roster
    // ids follow the list order and must be searched for; one found at position 25 gives page 1,
    // cell 5. If an id occurs twice the last place wins, and one not found, or above 79, starts at
    // position 0.
    if (id >= kRosterPositions && id <= kLastPicture) {
        position = id;
    } else if (id < kRosterPositions) {
        for (int p = 0; p < kRosterPositions; ++p)
            if (GridRosterId(p) == id) position = p;
    }
    editor.slotCursor = static_cast<int8_t>(position % kGridCells);
    // Matching the previous cell makes the cursor appear in place without a glide.
    editor.previousSlotCursor = editor.slotCursor;
    editor.listPage = static_cast<uint8_t>(position / kGridCells);
    LoadBigPicture(position, 0);
}

void ProfileCategory::GridCursor() {
    // 0 stands for no open page, so none of the three page kinds may have that value. If more than
    // one clock is open, the last in the list counts.
    int page = 0;
    for (ProfilePageKind p : {kPicturePage, kAlliesPage, kSignBoardPage})
        if (!ProfilePageClock(p).IsClosed()) page = p;
    if (page == 0) return;
    const int lastPage = page == kPicturePage  ? kPictureGridPages - 1
                         : page == kAlliesPage ? kAllyGridPages - 1
                                               : kSignGridPages - 1;
    const int8_t direction = profile_page::FreeDirection(editor);
    const bool takesInput = ProfilePageClock(page).Crossed(kGridCursorHold) &&
                            editor.cursorGlideClock.IsClosed() && editor.pageTurnClock.IsClosed();
    const int cell = editor.slotCursor;
    int moved = cell;
    bool turned = false;
    // Grid moves stop while the card is turned or turning; the slot moves further down have no
    // such condition.
    if (takesInput && cell < kGridCells && editor.wrestler.cardView == 0 &&
        editor.wrestler.cardFlipCounter == 0) {
        const int column = cell % kColumns;
        switch (direction) {
            case 2:
                if (cell < 16) moved = cell + 4;
                break;
            case 8:
                if (cell > 3) moved = cell - 4;
                break;
            case 4:
                if (column != 0) {
                    moved = cell - 1;
                } else if (editor.listPage > 0) {
                    // Leaving by the left edge enters the previous page at the right end of the
                    // same row: cell 8 becomes 11. The right edge mirrors this, 11 becoming 8 on
                    // the next page. listPage changes at once, before the turn has played.
                    moved = cell + 3;
                    --editor.listPage;
                    editor.StartPageTurn(-1);
                    turned = true;
                }
                break;
            case 6:
                if (column != kColumns - 1) {
                    moved = cell + 1;
                } else if (editor.listPage < lastPage) {
                    moved = cell - 3;
                    ++editor.listPage;
                    editor.StartPageTurn(1);
                    turned = true;
                }
                break;
            case 1:
            case 3:
            case 7:
            case 9: {
                // A diagonal is two separate steps, and one blocked by an edge is left out: from
                // cell 5, direction 3 goes by 6 to 10, but from cell 4, direction 1 just goes down
                // to 8. Diagonals do not turn the page.
                const bool leftward = direction == 1 || direction == 7;
                if (leftward && column != 0) moved = cell - 1;
                if (!leftward && column != kColumns - 1) moved = cell + 1;
                if (direction <= 3 && moved < 16) moved += 4;
                if (direction >= 7 && moved > 3) moved -= 4;
                break;
            }
            default:
                break;
        }
    } else if (takesInput && cell >= kGridCells && page == kAlliesPage) {
        moved = AlliesSlotMove(cell, direction);
    } else if (takesInput && cell >= kGridCells && page == kSignBoardPage) {
        moved = SignSlotMove(cell, direction);
    }
    if (moved != cell) {
        editor.slotCursor = static_cast<int8_t>(moved);
        // After a page turn the cursor jumps, since a glide would cross the whole grid; other
        // moves glide from the old cell.
        if (turned)
            editor.previousSlotCursor = editor.slotCursor;
        else
            editor.StartCursorGlide();
        PlayMenuSound(kGridCursorMoveCue);
    }
    DrawGridCursor();
}

void ProfileCategory::DrawGridCursor() {
    const bool onSlot = editor.slotCursor >= kGridCells;
    const CellPlace to = PlaceOf(editor.slotCursor);
    const CellPlace from = PlaceOf(editor.previousSlotCursor);
    const float x = profile_page::GlideBetween(editor, from.x, to.x);
    const float y = profile_page::GlideBetween(editor, from.y, to.y);
    // The glide is stepped before the return below, so it runs out even while the cursor is
    // hidden; otherwise GridCursor would go on refusing input.
    editor.StepCursorGlide();
    // A turned or turning card hides the cursor on grid cells, but not on slot cells.
    if (!onSlot && (editor.wrestler.cardView != 0 || editor.wrestler.cardFlipCounter != 0)) return;
    const EditorClock& picture = ProfilePageClock(kPicturePage);
    const WrestlerEditor::Texture texture =
        picture.IsClosed() ? WrestlerEditor::kCursor1
                           : PageCursorTexture(picture.now, kGridCursorHold, 50.0f, false);
    // Cell places are relative to the first grid cell, which this offset puts at (2, 8); cell 6
    // comes out at (9, 4.35).
    DrawPageCursor(Matrix::Translation(x + 2.0f, y + 8.0f, kCursorDepth), texture);
}

}  // namespace bex
