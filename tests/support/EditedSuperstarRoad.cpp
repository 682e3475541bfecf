/*
 * Drives the superstar editor by pad presses to create or rename a superstar, save it into a slot
 * and play an exhibition with it. The steps chain Press and Walk with conditions on the screens'
 * own clocks, pages and cursors, so that a button goes in once the screen has settled.
 * CreateAndSave and EditAndSaveAs both enter through EnterEditor and finish in SaveInto, which
 * ends at the main menu, where PlayEditedExhibition can start. The helpers share the editor's
 * slotCursor, which is a keyboard cell, a list row or a grid slot depending on the open page, so
 * each one must leave its page before another takes over.
 */
#include "support/EditedSuperstarRoad.h"

#include <cstring>
#include <ostream>

#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityCategory.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "match/rules/MatchRules.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/SelectionLayout.h"
#include "shell/loop/GameRoot.h"
#include "shell/messages/SystemMessages.h"

namespace bex::test {

namespace {

// Plate numbers are zero-based positions in one menu's carousel, so equal numbers mean different
// things in different menus: 0 is create, the name and the points panel.
constexpr int kEditorPlate = 3;
constexpr int kCreatePlate = 0;
constexpr int kEditPlate = 1;
constexpr int kNamePlate = 0;
constexpr int kVoicePlate = 8;
constexpr int kPointsPlate = 0;
constexpr int kMusicPlate = 5;
// EntrancePage gives 5 for plate 5, while the profile pages and the ability panel count as plate +
// 1, so this page can't be derived from its plate in their way.
constexpr uint8_t kMusicPage = 5;
constexpr int kStriking = 0;
// The holds below are compared with ==, so a wait succeeds only when the clock stands at exactly
// that value on a check.
constexpr float kKeyboardHold = 60.0f;
constexpr float kVoiceHold = 60.0f;
constexpr float kPanelHold = 60.0f;
constexpr float kEntranceListHold = 45.0f;
constexpr float kSlotGrid = 240.0f;
// This value and the next are both read on saveMenuTimeline: the slot grid holds at 60, the
// question about leaving at 120.
constexpr float kSaveGrid = 60.0f;
constexpr float kLeaveQuestion = 120.0f;
// The 26 letters fill two rows of 13, so the digits begin at cell 26, the first cell of the third
// row.
constexpr int kColumns = 13;
constexpr int kLetters = 26;
constexpr int kRowsPerPage = 8;
constexpr int kSlotsPerRow = 8;
constexpr int kSaveAnswers = 5;
// The keys under the keyboard's columns 0, 3, 6 and 9.
constexpr int kKeyColumns[] = {0, 3, 6, 9};

// 'N' gives cell 13, which is row 1, column 0; '7' gives 26 + 7 = 33, row 2, column 7. Lower-case
// letters, spaces and other characters give -1, which TypeName turns into a failure.
int KeyboardCell(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '0' && c <= '9') return kLetters + (c - '0');
    return -1;
}

}  // namespace

// Looked up anew on each call, and valid only while the menu holds a WrestlerEditor under kEditor.
WrestlerEditor& EditedSuperstarRoad::Editor() {
    return *dynamic_cast<WrestlerEditor*>(Game().menu.Screen(GameMenu::kEditor));
}

// Adds the editor's state to the base class's text, for the editor screen alone. The int{}
// conversions make 8-bit values print as numbers, where a stream would write them as characters.
void EditedSuperstarRoad::DescribeScreen(std::ostream& out, int screen) {
    TitleMatchRoad::DescribeScreen(out, screen);
    if (screen != GameMenu::kEditor) return;
    WrestlerEditor& e = Editor();
    out << ", editor clock " << e.mainTimeline.now << " (category "
        << static_cast<int>(e.activeCategory) << " at " << e.CategoryClock(e.activeCategory).now
        << ", save " << e.saveMenuTimeline.now << ", profile page "
        << int{e.Profile().ProfilePage()} << ", entrance page " << int{e.EntrancePage()}
        << ", cursor " << int{e.slotCursor} << ", list page " << int{e.listPage} << ")";
}

::testing::AssertionResult EditedSuperstarRoad::ToPlate(const char* step, PlateCarousel& plates,
                                                        int plate) {
    // A scroll left over from an earlier step has to end first, or the plate read below could
    // still be changing.
    ROAD_STEP(Walk(
        step, [&] { return plates.scrollClock == 0.0f; }, 100));
    // The direction is chosen again after each press, and a press counts only when the plate has
    // changed and the scroll has stopped. There is no wrapping round: from plate 0 to plate 8 the
    // presses all go down.
    while (plates.GetCurrent() != plate) {
        const int8_t from = plates.GetCurrent();
        ROAD_STEP(Press(
            step, from < plate ? kDown : kUp,
            [&] { return plates.GetCurrent() != from && plates.scrollClock == 0.0f; }, 60));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EditedSuperstarRoad::EnterEditor(int plate) {
    // Returns as soon as the choice registers, before the next screen is up. The callers wait for
    // that themselves: the profile menu after create, the slot grid after edit.
    ROAD_STEP(ChoosePlate("editor on the main menu", kEditorPlate, GameMenu::kEditor));
    WrestlerEditor& e = Editor();
    ROAD_STEP(Walk(
        "create or edit",
        [&] { return e.MainHeldAt(120) && e.pageClock.IsClosed() && e.inputLockClock.IsClosed(); },
        400));
    ROAD_STEP(ToPlate("create or edit plate", *e.menus[WrestlerEditor::kCreateOrEditMenu], plate));
    return Press("create or edit chosen", kConfirm, [&] { return e.createOrEditChoice != 0; });
}

::testing::AssertionResult EditedSuperstarRoad::ProfileMenuAtRest() {
    // All the conditions have to hold in the same check. Page 0 alone isn't enough, because the
    // page number can be back at 0 while the page clock, the input lock or the carousel is still
    // running.
    WrestlerEditor& e = Editor();
    return Walk(
        "profile menu at rest",
        [&] {
            return e.activeCategory == EditorCategory::kProfile &&
                   e.CategoryClock(EditorCategory::kProfile).now == 20.0f &&
                   e.Profile().ProfilePage() == 0 && e.pageClock.IsClosed() &&
                   e.inputLockClock.IsClosed() &&
                   e.menus[WrestlerEditor::kProfileMenu]->scrollClock == 0.0f;
        },
        600);
}

::testing::AssertionResult EditedSuperstarRoad::ChooseProfilePlate(int plate) {
    WrestlerEditor& e = Editor();
    ROAD_STEP(ToPlate("along the profile plates", *e.menus[WrestlerEditor::kProfileMenu], plate));
    // Page 0 is the menu itself, so plate n opens page n + 1: the name plate 0 opens page 1, the
    // voice plate 8 opens page 9.
    return Press("profile plate chosen", kConfirm,
                 [&] { return e.Profile().ProfilePage() == plate + 1; });
}

::testing::AssertionResult EditedSuperstarRoad::KeyboardTo(int cell) {
    WrestlerEditor& e = Editor();
    // Read as unsigned, so that a cursor value with its top bit set compares as a high cell and
    // not as a negative one.
    const auto at = [&] { return static_cast<uint8_t>(e.slotCursor); };
    // The starting cell is taken by value when the condition is built, before the press, and
    // copied into the inner lambda because the parameter is gone by the time the condition runs.
    const auto glided = [&](uint8_t from) {
        return [&, from] { return at() != from && e.cursorGlideClock.IsClosed(); };
    };
    // A key is reached by way of the letter grid: the cursor first goes to the top-row cell at the
    // key's column, then one Up takes it onto the key. The second key, kCaseKey + 1, uses cell 3.
    // There are four columns, so the cell may be at most kCaseKey + 3.
    const bool key = cell >= ProfileCategory::kCaseKey;
    const int gridCell = key ? kKeyColumns[cell - ProfileCategory::kCaseKey] : cell;
    // The row and column sums below hold only for grid cells, so a cursor resting on a key is
    // brought down into the grid first.
    if (at() >= ProfileCategory::kCaseKey)
        ROAD_STEP(Press("keyboard cursor off the keys", kDown, glided(at()), 20));
    // Rows are settled before columns, one press at a time, with the position read afresh each
    // time. From 'B' at cell 1 to '7' at cell 33 that is Down to 14, Down to 27 and six times
    // Right. The limit of 26 moves stops a cursor that never arrives.
    for (int moves = 0; at() != gridCell; ++moves) {
        if (moves == 2 * kColumns)
            return ::testing::AssertionFailure()
                   << "the keyboard cursor never reached cell " << gridCell << ": " << Where();
        const int row = at() / kColumns;
        const int column = at() % kColumns;
        // Right is what remains when the row matches and the column is too small; an equal column
        // can't occur here, as the loop would have ended.
        uint8_t direction = kRight;
        if (row != gridCell / kColumns)
            direction = row < gridCell / kColumns ? kDown : kUp;
        else if (column > gridCell % kColumns)
            direction = kLeft;
        ROAD_STEP(Press("keyboard cursor", direction, glided(at()), 20));
    }
    if (key) ROAD_STEP(Press("keyboard cursor onto the key", kUp, glided(at()), 20));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EditedSuperstarRoad::TypeName(const std::string& name) {
    // Expects the profile menu at rest and leaves it so. A repeated letter needs no cursor move,
    // since KeyboardTo returns at once on the right cell, and the changed editPosition shows that
    // the second press typed too.
    WrestlerEditor& e = Editor();
    ROAD_STEP(ChooseProfilePlate(kNamePlate));
    ROAD_STEP(Walk(
        "name keyboard",
        [&] {
            return e.Profile().ProfilePageClock(ProfileCategory::kNamePage).now == kKeyboardHold;
        },
        200));
    for (const char c : name) {
        const int cell = KeyboardCell(c);
        // The case is checked for every character, because KeyboardCell knows only the upper-case
        // layout and digits.
        if (cell < 0 || e.Profile().KeyboardCase() != 1)
            return ::testing::AssertionFailure() << "no upper-case key for '" << c << "'";
        ROAD_STEP(KeyboardTo(cell));
        const uint8_t position = e.wrestler.editPosition;
        ROAD_STEP(Press("character typed", kConfirm,
                        [&] { return e.wrestler.editPosition != position; }));
    }
    ROAD_STEP(KeyboardTo(ProfileCategory::kDecisionKey));
    ROAD_STEP(Press("name decided", kConfirm, [&] { return e.Profile().ProfilePage() == 0; }));
    return ProfileMenuAtRest();
}

::testing::AssertionResult EditedSuperstarRoad::ChooseVoice(int voice) {
    WrestlerEditor& e = Editor();
    ROAD_STEP(ChooseProfilePlate(kVoicePlate));
    ROAD_STEP(Walk(
        "voice list",
        [&] { return e.Profile().ProfilePageClock(ProfileCategory::kVoicePage).now == kVoiceHold; },
        200));
    // Only the cursor is moved here, never the page, so the list must open on the page that holds
    // the voice. With eight rows to a page, voice 3 needs page 0 and voice 10 needs page 1.
    if (e.listPage != voice / kRowsPerPage)
        return ::testing::AssertionFailure() << "the voice list opened on page " << int{e.listPage};
    while (e.ListRowIndex() != voice) {
        const int8_t from = e.slotCursor;
        ROAD_STEP(Press(
            "voice cursor", e.ListRowIndex() < voice ? kDown : kUp,
            [&] { return e.slotCursor != from && e.cursorGlideClock.IsClosed(); }, 20));
    }
    // The wrestler stores the voice counted from 1, so list row 3 is stored as 4.
    ROAD_STEP(Press("voice chosen", kConfirm, [&] { return e.wrestler.voice == voice + 1; }));
    return ProfileMenuAtRest();
}

::testing::AssertionResult EditedSuperstarRoad::NextCategory(EditorCategory next) {
    // Presses Right once, so next has to be the direct right-hand neighbour of the active
    // category. The category switches before its menu is ready, hence the second wait for its
    // clock to reach 20.
    WrestlerEditor& e = Editor();
    ROAD_STEP(Press(
        "right to the next category", kRight, [&] { return e.activeCategory == next; }, 100));
    return Walk(
        "next category's menu",
        [&] {
            return e.CategoryClock(next).now == 20.0f && e.inputLockClock.IsClosed() &&
                   e.pageClock.IsClosed();
        },
        400);
}

::testing::AssertionResult EditedSuperstarRoad::RaiseStriking() {
    WrestlerEditor& e = Editor();
    PlateCarousel& plates = *e.menus[WrestlerEditor::kAbilityMenu];
    ROAD_STEP(ToPlate("ability plates", plates, kPointsPlate));
    ROAD_STEP(
        Press("points panel", kConfirm, [&] { return e.AbilityPanel() == kPointsPlate + 1; }));
    ROAD_STEP(Walk(
        "points panel open", [&] { return e.Ability().PointsPanelTimeline().now == kPanelHold; },
        100));
    Pass();
    // Right changes the row under the cursor, so the cursor must be on Striking before the press,
    // or another ability would be raised.
    if (e.slotCursor != kStriking)
        return ::testing::AssertionFailure() << "the panel opened on row " << int{e.slotCursor};
    const uint8_t striking = e.wrestler.abilities[kStriking];
    ROAD_STEP(Press("Striking raised", kRight,
                    [&] { return e.wrestler.abilities[kStriking] != striking; }));
    ROAD_STEP(Press("points panel closed", kConfirm, [&] { return e.AbilityPanel() == 0; }));
    // The panel number drops to 0 on the confirm while the panel's timeline may still be closing,
    // and NextCategory's press must not come before that has ended.
    return Walk(
        "ability menu at rest",
        [&] {
            return e.Ability().PointsPanelTimeline().IsClosed() && e.inputLockClock.IsClosed() &&
                   e.pageClock.IsClosed() && plates.scrollClock == 0.0f;
        },
        200);
}

::testing::AssertionResult EditedSuperstarRoad::ChooseEntranceMusic(int item) {
    WrestlerEditor& e = Editor();
    PlateCarousel& plates = *e.menus[WrestlerEditor::kEntranceMenu];
    ROAD_STEP(ToPlate("entrance plates", plates, kMusicPlate));
    ROAD_STEP(Press("music page", kConfirm, [&] { return e.EntrancePage() == kMusicPage; }));
    ROAD_STEP(Walk(
        "music list", [&] { return e.entrancePageTimeline.now == kEntranceListHold; }, 200));
    // The page is set first, then the row. Item 19 is on page 19 / 8 = 2 and ends at list index
    // 19, the fourth row there; item 1 needs no page turn and one step at most from a cursor at
    // the top.
    while (e.listPage != item / kRowsPerPage) {
        const uint8_t from = e.listPage;
        ROAD_STEP(Press(
            "music list page", from < item / kRowsPerPage ? kRight : kLeft,
            [&] { return e.listPage != from && e.pageTurnClock.IsClosed(); }, 40));
    }
    while (e.ListRowIndex() != item) {
        const int8_t from = e.slotCursor;
        ROAD_STEP(Press(
            "music cursor", e.ListRowIndex() < item ? kDown : kUp,
            [&] { return e.slotCursor != from && e.cursorGlideClock.IsClosed(); }, 20));
    }
    ROAD_STEP(Press(
        "music chosen", kConfirm, [&] { return e.EntrancePage() == 0; }, 200));
    return Walk(
        "entrance menu at rest",
        [&] {
            return e.CategoryClock(EditorCategory::kEntrance).now == 20.0f &&
                   e.inputLockClock.IsClosed() && e.pageClock.IsClosed() &&
                   plates.scrollClock == 0.0f;
        },
        300);
}

::testing::AssertionResult EditedSuperstarRoad::GridCursorTo(const char* step, int slot) {
    // Matches the column with Right, then presses Down at most once, so the slot must be in the
    // cursor's row or one Down away. From 0 to slot 11 the column is 11 % 8 = 3: three times Right
    // to 3, then Down to 11.
    WrestlerEditor& e = Editor();
    const auto moved = [&](int8_t from) {
        return [&, from] { return e.slotCursor != from && e.cursorGlideClock.IsClosed(); };
    };
    while (e.slotCursor % kSlotsPerRow != slot % kSlotsPerRow)
        ROAD_STEP(Press(step, kRight, moved(e.slotCursor), 20));
    if (e.slotCursor != slot) ROAD_STEP(Press(step, kDown, moved(e.slotCursor), 20));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EditedSuperstarRoad::SaveInto(int slot) {
    WrestlerEditor& e = Editor();
    EditorClock& save = e.saveMenuTimeline;
    ROAD_STEP(Press(
        "start to the save menu", kStart, [&] { return save.now > 0.0f; }, 100));
    ROAD_STEP(Walk(
        "save slots", [&] { return save.now == kSaveGrid; }, 600));
    ROAD_STEP(GridCursorTo("save slot cursor", slot));
    // The clock rests at 60 while a slot is being chosen; its moving past 60 shows that the
    // confirm was taken.
    ROAD_STEP(Press("save slot chosen", kConfirm, [&] { return save.now > kSaveGrid; }));
    SystemMessages& messages = Game().systemMessages;
    // Each question of the save is answered once; a question stays up after its answer until
    // the screen moves on.
    int answered = -1;
    // Comparing with the last answered number keeps a message that is still up from being answered
    // twice. The variable is captured by reference, so each new answer counts in the next check.
    const auto asking = [&] {
        const MessageDef* top = messages.Top();
        return messages.state == 1 && top && top->number != answered;
    };
    for (int answers = 0; save.now != kLeaveQuestion; ++answers) {
        if (answers == kSaveAnswers)
            return ::testing::AssertionFailure()
                   << "the save asked more than " << kSaveAnswers << " questions: " << Where();
        ROAD_STEP(Walk(
            "save written", [&] { return asking() || save.now == kLeaveQuestion; }, 1500));
        // The wait ends on a question or on the leave hold. At the hold there may be no message on
        // top, so the loop has to end before Top() is read.
        if (save.now == kLeaveQuestion) break;
        answered = messages.Top()->number;
        ROAD_STEP(AnswerYes("save question"));
    }
    // Answer 0 is Yes; nothing is pressed if the cursor is there already.
    while (e.slotCursor != 0) {
        ROAD_STEP(Press(
            "Yes to leave", kUp, [&] { return e.slotCursor == 0 && e.cursorGlideClock.IsClosed(); },
            20));
    }
    WatchReturn();
    ROAD_STEP(Press("editor left", kConfirm, [&] { return save.now > kLeaveQuestion; }));
    return Walk(
        "editor back to the main menu",
        [&] { return Game().menu.GetScreen() == GameMenu::kMainMenu; }, 600);
}

::testing::AssertionResult EditedSuperstarRoad::CreateAndSave(const std::string& name, int voice,
                                                              int slot) {
    // Each NextCategory goes one step to the right, so the calls must follow the ring's order.
    // Appearance is passed through unchanged, only to reach the abilities.
    ROAD_STEP(EnterEditor(kCreatePlate));
    ROAD_STEP(ProfileMenuAtRest());
    ROAD_STEP(TypeName(name));
    ROAD_STEP(ChooseVoice(voice));
    ROAD_STEP(NextCategory(EditorCategory::kAppearance));
    ROAD_STEP(NextCategory(EditorCategory::kAbilities));
    ROAD_STEP(RaiseStriking());
    ROAD_STEP(NextCategory(EditorCategory::kEntrance));
    ROAD_STEP(ChooseEntranceMusic(1));
    ROAD_STEP(NextCategory(EditorCategory::kMoves));
    ROAD_STEP(AssignFirstMove());
    return SaveInto(slot);
}

::testing::AssertionResult EditedSuperstarRoad::EditAndSaveAs(int from, const std::string& name,
                                                              int slot) {
    // Only the name is changed. SaveInto works from the profile menu as well, so the other
    // categories aren't visited.
    WrestlerEditor& e = Editor();
    ROAD_STEP(EnterEditor(kEditPlate));
    ROAD_STEP(Walk(
        "edit slots", [&] { return e.mainTimeline.now == kSlotGrid; }, 600));
    ROAD_STEP(GridCursorTo("edit slot cursor", from));
    ROAD_STEP(Press("slot opened", kConfirm, [&] { return e.mainTimeline.now != kSlotGrid; }));
    ROAD_STEP(ProfileMenuAtRest());
    ROAD_STEP(TypeName(name));
    return SaveInto(slot);
}

::testing::AssertionResult EditedSuperstarRoad::PlayEditedExhibition(int slot, int matchPasses,
                                                                     bool& decided) {
    GameContext& game = Game();
    ROAD_STEP(ChoosePlate("exhibition on the main menu", 0, GameMenu::kExhibition));
    auto& x = *dynamic_cast<ExhibitionScreen*>(game.menu.Screen(GameMenu::kExhibition));
    // Builds a condition for an exact clock value; t is copied because the condition runs after
    // this lambda has returned.
    const auto at = [&](float t) { return [&, t] { return x.fClock == t; }; };
    ROAD_STEP(OneOnOneToRules(x));
    ROAD_STEP(Press("rules accepted", kConfirm, [&] { return x.fClock > 0.0f; }));
    ROAD_STEP(Walk("selection of the mains", at(120.0f), 300));
    for (int i = 0; i < 10; ++i)
        Pass();

    // TurnRing takes a position in the ring, not an entry's value, so the ring is searched for the
    // first entry of value 100. A result still at -1 means that the ring offers no edited
    // superstars.
    SuperstarCarousel& ring = *x.apPresetCarousel[0];
    int edited = -1;
    for (int e = 0; e < ring.nCount && edited < 0; ++e)
        if (ring.abEntry[static_cast<size_t>(e)] == 100) edited = e;
    if (edited < 0) return ::testing::AssertionFailure() << "no edited entry: " << Where();
    ROAD_STEP(TurnRing("ring to the edited entry", ring, edited));
    ROAD_STEP(Press("edited list chosen", kConfirm, [&] { return x.afPickClock[0] > 0.0f; }));
    ROAD_STEP(Walk(
        "edited list open", [&] { return x.afPickClock[0] == selection::kListHold; }, 100));
    // Slot n is at index n + 1 of the edited list, so slot 0 is index 1.
    ROAD_STEP(TurnRing("edited list to the slot", *x.apEditCarousel[0], slot + 1));
    ROAD_STEP(Press("edited superstar picked", kConfirm,
                    [&] { return x.abParticipant[0] == ExhibitionScreen::kEdited; }));
    ROAD_STEP(Walk(
        "stamp of position 0", [&] { return x.bSelectCursor == 1 && x.fSelectFade == 0.0f; }, 60));
    ROAD_STEP(Press("pick of position 1", kConfirm, [&] {
        return x.abParticipant[1] != ExhibitionScreen::kNoParticipant && x.abStamp[1] != 0;
    }));
    // After the first pick the moved cursor shows that the stamp is done; the last pick has no
    // next position, so the stamp itself is watched.
    ROAD_STEP(Walk(
        "stamp of position 1", [&] { return x.abStamp[1] == ExhibitionScreen::kStampDown; }, 60));
    ROAD_STEP(Press("mains confirmed", kConfirm, [&] { return x.fClock > 120.0f; }));
    ROAD_STEP(Walk("selection of the seconds", at(240.0f), 300));
    ROAD_STEP(Press("no second at position 4", kConfirm, [&] { return x.abStamp[4] != 0; }));
    ROAD_STEP(Walk(
        "stamp of position 4", [&] { return x.bSelectCursor == 1 && x.fSelectFade == 0.0f; }, 60));
    ROAD_STEP(Press("no second at position 5", kConfirm, [&] { return x.abStamp[5] != 0; }));
    ROAD_STEP(Walk(
        "stamp of position 5", [&] { return x.abStamp[5] == ExhibitionScreen::kStampDown; }, 60));
    ROAD_STEP(Press("seconds confirmed", kConfirm, [&] { return x.fConfirmClock != 0.0f; }));
    ROAD_STEP(Walk(
        "start question", [&] { return x.fConfirmClock == 30.0f && x.fMenuFade == 0.0f; }, 100));
    ROAD_STEP(Press(
        "answer Yes", kUp, [&] { return x.bConfirmAnswer == 1 && x.fMenuFade == 0.0f; }, 30));
    ROAD_STEP(Press("start the match", kConfirm, [&] { return x.fConfirmClock > 30.0f; }));
    ROAD_STEP(Walk(
        "loading screen and entrances", [&] { return game.root.state == RootState::kPlayHall; },
        6000));
    ROAD_STEP(Walk(
        "match under way", [&] { return game.rules.running != 0; }, 4000));
    // Running out of passes is no failure, it only leaves decided false. With matchPasses at 0 the
    // match is left from the pause menu straight away, unless it is already decided.
    for (int passes = 0; passes < matchPasses && !game.rules.decided; ++passes)
        Pass();
    // Set before the way back starts, so decided is valid even if a later step fails; a failure
    // before this point leaves the caller's value untouched.
    decided = game.rules.decided != 0;
    if (!decided) return QuitFromPause();
    ROAD_STEP(Walk(
        "to the results", [&] { return game.menu.GetScreen() == GameMenu::kResults; }, 6000));
    ResultsScreen& results = *game.menu.Results();
    ROAD_STEP(Walk(
        "results to the stop", [&] { return results.fClock == 300.0f; }, 600));
    WatchReturn();
    ROAD_STEP(Press("confirm at the results", kConfirm, [&] { return results.fClock > 300.0f; }));
    ROAD_STEP(Walk(
        "results to the exhibition", [&] { return game.menu.GetScreen() != GameMenu::kResults; },
        400));
    // The results lead back to the exhibition's pads; back from there to the main menu.
    for (int backs = 0; game.menu.GetScreen() != GameMenu::kMainMenu; ++backs) {
        // Up to six backs are tried, each followed by at most 60 passes for the screen to change.
        // Press gets a condition that is true at once and its result is dropped, since only
        // reaching the main menu counts.
        if (backs == 6) return ::testing::AssertionFailure() << "no way back: " << Where();
        (void)Press("back", kCancel, [] { return true; });
        for (int i = 0; i < 60 && game.menu.GetScreen() != GameMenu::kMainMenu; ++i)
            Pass();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bex::test
