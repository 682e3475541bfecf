// The profile category's menu: the preview beside the nine plates, the choice of a plate and
// the page it opens, the way to the other categories and the quit question, and the plate's
// return once its page has closed.
#include "editor/preview/PreviewWrestler.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs the profile menu on the category's timeline: the plates slide in up to 20, the timeline
// holds there for input, and leaving for another category sends it through 21 to 40. A chosen
// plate sets the page byte and starts that page's clock, while the menu keeps drawing the plate's
// exit. When the byte is 0 again, inputLockClock times the plate's return and pageClock keeps
// input shut. Input is handled before the plates are drawn, so a choice shows in the same frame.
constexpr float kProfileMenuHold = 20.0f;
constexpr float kExit = 21.0f;
constexpr float kProfileMenuEnd = 40.0f;
constexpr float kMenuLockEnd = 60.0f;
// The plate of a page that turns comes back sooner than one that flies out.
constexpr float kOutReturn = 60.0f;
constexpr float kTurnReturn = 45.0f;
constexpr float kReturnStyleFrom = 15.0f;
constexpr uint8_t kFirstSlotCell = 20;
constexpr int kChosenCue = 6;
constexpr int kQuitCue = 7;

bool TurnsOnChoice(uint8_t page) {
    return page == ProfileCategory::kPicturePage || page == ProfileCategory::kAlliesPage ||
           page == ProfileCategory::kSignBoardPage;
}

float PreviewSlideAt(float t) {
    // The slide reaches 30 at 15, rests there until 25 and then grows by 2 per unit again, to 60
    // at 40. The pieces meet at 15 and 25, so the preview doesn't jump.
    if (t < 15.0f) return 2.0f * t;
    if (t <= 25.0f) return 30.0f;
    return 30.0f + 2.0f * (t - 25.0f);
}

}  // namespace

void ProfileCategory::DrawProfile() {
    EditorClock& timeline = editor.CategoryClock(EditorCategory::kProfile);
    PlateCarousel* carousel = editor.menus[WrestlerEditor::kProfileMenu].get();
    if (timeline.now <= kProfileMenuEnd) {
        editor.Preview().SetSlide(PreviewSlideAt(timeline.now));
        editor.Preview().Draw();
    }
    if (!carousel) return;

    if (timeline.now < kProfileMenuHold) {
        if (timeline.Crossed(2)) carousel->Reset();
        carousel->DrawSlideIn();
    } else if (timeline.Crossed(kProfileMenuHold)) {
        ProfileMenuInput();
    }
    // The timeline is tested again, not joined to the branch above, because ProfileMenuInput may
    // just have opened a page or moved the timeline to the exit.
    if (timeline.Crossed(kProfileMenuHold)) {
        const uint8_t page = ProfilePage();
        if (page != 0) {
            if (TurnsOnChoice(page)) {
                carousel->DrawChosenTurn();
            } else {
                carousel->DrawChosen();
            }
            // Remembered while the page is open, since the page byte is already 0 when the return
            // has to choose between turning and flying.
            LastProfilePage() = page;
        } else if (editor.inputLockClock.IsClosed()) {
            carousel->Frame();
        } else {
            const bool turn = TurnsOnChoice(LastProfilePage());
            // Up to 15 the plate stays in its chosen animation; crossing 15 resets the carousel so
            // that the return starts from its beginning.
            if (editor.inputLockClock.now < kReturnStyleFrom) {
                if (turn) {
                    carousel->DrawChosenTurn();
                } else {
                    carousel->DrawChosen();
                }
            } else {
                if (editor.inputLockClock.Crossed(kReturnStyleFrom)) carousel->Reset();
                if (turn) {
                    carousel->DrawReturnTurn();
                } else {
                    carousel->DrawReturn();
                }
            }
        }
    } else if (timeline.now > kProfileMenuHold && timeline.now < kProfileMenuEnd) {
        carousel->DrawSlideOut();
    }
    DrawProfilePlateTexts();
    carousel->EndDraw();

    if (!editor.inputLockClock.IsClosed()) {
        // Advanced after drawing, so the plates and this frame's input saw the same lock time.
        editor.inputLockClock.Advance(Shell().frame.delta);
        const float end = TurnsOnChoice(LastProfilePage()) ? kTurnReturn : kOutReturn;
        if (editor.inputLockClock.now > end) editor.inputLockClock.Close();
    }
}

void ProfileCategory::ProfileMenuInput() {
    if (!editor.quitDialogTimeline.IsClosed()) return;
    if (!editor.pageClock.IsClosed()) {
        // The lock runs down only in here, so it stands still while the quit question is open. The
        // frame that closes it still takes no input.
        editor.pageClock.Advance(Shell().frame.delta);
        if (editor.pageClock.now >= kMenuLockEnd) editor.pageClock.Close();
        return;
    }
    PlateCarousel* carousel = editor.menus[WrestlerEditor::kProfileMenu].get();
    const bool atRest = !carousel || carousel->scrollClock == 0.0f;
    uint8_t& pending = pendingConfirms[kProfileMenuScreen];
    const uint32_t pressed = editor.PressedEdges();
    const bool onMenu = ProfilePage() == 0;
    const bool plateBack = !editor.inputLockClock.IsClosed();

    if ((pressed & menu_keys::kConfirm) && onMenu) {
        // A confirm while the plate is still returning is dropped, unlike one made during a
        // scroll, which is remembered.
        if (plateBack) return;
        if (atRest) {
            ChooseProfilePlate();
        } else {
            pending = 1;
        }
    } else if ((pressed & menu_keys::kCancel) && onMenu && !plateBack) {
        editor.quitDialogTimeline.Set(1);
        // The quit question shares slotCursor with the pages, so it is set here before the
        // question opens.
        editor.slotCursor = 1;
        if (carousel) carousel->SetInputEnabled(0);
        PlayMenuSound(kQuitCue);
    } else if (pending) {
        // While a confirm waits for the scroll to end, the branch below isn't reached, so the
        // category can't change in the meantime.
        if (onMenu && atRest) ChooseProfilePlate();
    } else if (onMenu && !plateBack && editor.PageDirectionsFree()) {
        EditorClock& timeline = editor.CategoryClock(EditorCategory::kProfile);
        editor.CategoryRingInput(EditorCategory::kProfile);
        // A timeline at exactly 21 is the sign that the ring input has left this category. The
        // menus of a neighbour whose clock now runs are then reset for their entrance, and this
        // carousel for its slide out.
        if (timeline.now != kExit) return;
        if (!editor.CategoryClock(EditorCategory::kMoves).IsClosed() &&
            editor.menus[WrestlerEditor::kMovesModeMenu])
            editor.menus[WrestlerEditor::kMovesModeMenu]->Reset();
        if (!editor.CategoryClock(EditorCategory::kAppearance).IsClosed() &&
            editor.menus[WrestlerEditor::kAppearanceGenderMenu])
            editor.menus[WrestlerEditor::kAppearanceGenderMenu]->Reset();
        if (carousel) carousel->Reset();
    }
}

void ProfileCategory::ChooseProfilePlate() {
    PlateCarousel* carousel = editor.menus[WrestlerEditor::kProfileMenu].get();
    // Without a carousel the choice falls on plate 0, the name page.
    const int8_t current = carousel ? carousel->GetCurrent() : 0;
    // A current of -1 gives 0 and one of 9 gives 10; both are refused below before any state
    // changes.
    const auto page = static_cast<uint8_t>(current + 1);
    // A carousel that lost plates can stand outside the nine.
    if (page < 1 || page > kProfilePages) return;
    ProfilePage() = page;
    if (carousel) carousel->Reset();
    pendingConfirms[kProfileMenuScreen] = 0;
    // Starts the menu's lock together with the page's own clock; once it has run out, the non-zero
    // page byte keeps confirm, cancel and the ring shut.
    editor.pageClock.Set(1);
    ProfilePageClock(page).Set(1);
    switch (page) {
        case kNicknamePage:
            editor.listPage = 0;
            editor.slotCursor = 0;
            break;
        case kPicturePage:
            PlacePictureCursor();
            break;
        case kAlliesPage:
        case kSignBoardPage:
            editor.slotCursor = kFirstSlotCell;
            // Both cursors get cell 20, the first after the grid's 0..19, so no earlier cell is
            // left as the start of a glide.
            editor.previousSlotCursor = kFirstSlotCell;
            editor.wrestler.cardView = 0;
            editor.listPage = 0;
            break;
        case kVoicePage: {
            // A voice outside 1..10 (a foreign record) opens on the first row.
            const int v = editor.wrestler.voice >= 1 && editor.wrestler.voice <= kVoiceLabels
                              ? editor.wrestler.voice - 1
                              : 0;
            // The list shows 8 voices a page: voice 10 becomes 9, which is row 1 on page 1.
            editor.slotCursor = static_cast<int8_t>(v % 8);
            editor.listPage = static_cast<uint8_t>(v / 8);
            break;
        }
        default:
            break;
    }
    PlayMenuSound(kChosenCue);
}

}  // namespace bex
