// The moves category's part of the edited-superstar road, driven as a player does it: down the
// move tree to the first group's leaf, the move list opened on its first slot, record 1 chosen,
// and back up the tree to the top plates.
#include "editor/WrestlerEditor.h"
#include "editor/moves/MoveCategory.h"
#include "frontend/widgets/PlateCarousel.h"
#include "support/EditedSuperstarRoad.h"

namespace bex::test {

namespace {

constexpr int kAssignPlate = 1;
constexpr int kFirstGroupPlate = 0;
constexpr int kRecord = 1;
// Readings of the moves clock at which the top plates, the two lower levels and the leaf come to
// rest.
constexpr float kTop = 20.0f;
constexpr float kLevel2 = 50.0f;
constexpr float kLevel3 = 80.0f;
constexpr float kLeaf = 140.0f;
// The list window takes input while its clock holds here.
constexpr float kListInput = 45.0f;

}  // namespace

::testing::AssertionResult EditedSuperstarRoad::AssignFirstMove() {
    WrestlerEditor& e = Editor();
    EditorClock& moves = e.CategoryClock(EditorCategory::kMoves);
    // Builds a condition for one reading of the clock. t is copied because it ends with this call,
    // while the clock is held by reference and read anew each time. The comparison is exact, so
    // the clock has to stop on the very value.
    const auto at = [&](float t) { return [&, t] { return moves.now == t; }; };

    ROAD_STEP(ToPlate("moves top plates", *e.menus[WrestlerEditor::kMovesModeMenu], kAssignPlate));
    // The clock leaving 20 shows that the press was taken; the next step then waits for it to
    // reach 50. The levels below follow the same pair of steps.
    ROAD_STEP(Press("assign moves", kConfirm, [&] { return moves.now > kTop; }));
    ROAD_STEP(Walk("move plates of level 2", at(kLevel2), 200));
    ROAD_STEP(
        ToPlate("level-2 move plates", *e.menus[WrestlerEditor::kMovesTopMenu], kFirstGroupPlate));
    ROAD_STEP(Press("level-2 plate chosen", kConfirm, [&] { return moves.now > kLevel2; }));
    ROAD_STEP(Walk("move plates of level 3", at(kLevel3), 200));
    ROAD_STEP(Press("level-3 plate chosen", kConfirm, [&] { return moves.now > kLevel3; }));
    ROAD_STEP(Walk("leaf of the first group", at(kLeaf), 200));
    // Level 3 was confirmed on whatever plate its cursor stood, so the leaf is checked here. A
    // different group or slot would make the later look at moveIds[0] meaningless.
    if (e.Moves().CurrentMoveGroup() != 0 || e.Moves().CurrentMoveSlot() != 0)
        return ::testing::AssertionFailure()
               << "the leaf stands on group " << int{e.Moves().CurrentMoveGroup()} << ", slot "
               << e.Moves().CurrentMoveSlot() << ": " << Where();

    ROAD_STEP(Press("move list opened", kConfirm, [&] { return e.Moves().MoveListOpen() != 0; }));
    ROAD_STEP(Walk(
        "move list open", [&] { return e.Moves().MoveListWindowClock().now == kListInput; }, 200));
    // Moves one row at a time toward record 1: from row 0 that is a single press down, and on row
    // 1 already there is none. Each press waits for the cursor to change and its glide to end, so
    // the next is not made in mid-glide.
    while (e.ListRowIndex() != kRecord) {
        const int8_t from = e.slotCursor;
        ROAD_STEP(Press(
            "move list cursor", e.ListRowIndex() < kRecord ? kDown : kUp,
            [&] { return e.slotCursor != from && e.cursorGlideClock.IsClosed(); }, 20));
    }
    ROAD_STEP(
        Press("move record chosen", kConfirm, [&] { return e.wrestler.moveIds[0] == kRecord; }));
    ROAD_STEP(Walk(
        "move list closed", [&] { return e.Moves().MoveListOpen() == 0; }, 200));

    // Going back also drives the clock upward first: it passes 140 here and only then has to read
    // 80 for level 3. That is why the way up tests for greater, as the way down does.
    ROAD_STEP(Press("back from the leaf", kCancel, [&] { return moves.now > kLeaf; }));
    ROAD_STEP(Walk("back at level 3", at(kLevel3), 200));
    ROAD_STEP(Press("back from level 3", kCancel, [&] { return moves.now > kLevel3; }));
    ROAD_STEP(Walk("back at level 2", at(kLevel2), 200));
    ROAD_STEP(Press("back from level 2", kCancel, [&] { return moves.now > kLevel2; }));
    ROAD_STEP(Walk("back at the top plates", at(kTop), 200));
    // The clock can read 20 while input is still locked, so the road ends only when the lock has
    // closed and the next press can count.
    return Walk(
        "moves top plates at rest", [&] { return e.inputLockClock.IsClosed(); }, 100);
}

}  // namespace bex::test
