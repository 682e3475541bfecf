// The question a category asks before it closes without saving: opens on "No"; Yes sends the
// category at its input hold to its exit, No gives its menu back. The appearance's body-set
// question runs in the same window the same way.
#include "editor/WrestlerEditor.h"
#include "editor/slots/CursorGlide.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/shared/YesNoDialogText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr size_t kQuitWindow = 9;
constexpr int kQuestionMessage = 67;
constexpr float kQuitEditDialogHold[] = {30};
constexpr float kQuitEditDialogEnd = 60.0f;
// Cursor values, not answers: Yes is 0 here, while the answer handed to the caller is 1 for Yes.
// YesNoQuestionInput converts between the two.
constexpr int8_t kQuitEditDialogYes = 0;
constexpr int8_t kQuitEditDialogNo = 1;
constexpr int8_t kQuitEditDialogUp = 8;
constexpr int8_t kQuitEditDialogDown = 2;
constexpr uint32_t kShoulderBits = PadBit::kButton6 | PadBit::kButton7;
constexpr int kQuitEditDialogToggleCue = 17;
constexpr int kAnswerCue = 19;
constexpr int kBackCue = 20;
constexpr float kQuitEditDialogCursorX = -3.0f;
constexpr float kQuitEditDialogYesY = -1.25f;
constexpr float kQuitEditDialogNoY = -4.25f;
constexpr float kQuitEditDialogCursorDepth = -60.5f;
constexpr float kQuitEditDialogCursorScale = 1.25f;

// A category's input holds at which it can ask the question, where a Yes sends it, and the
// carousel whose input the question took.
struct QuitPlace {
    EditorCategory category;
    float holds[3];
    // Clock time a Yes jumps to. The profile, held at 20, goes on at 21, while the appearance goes
    // to 201 from whichever of its holds it is at.
    float exit;
    WrestlerEditor::Menu menu;
    // Whether a Yes also resets the carousel; its input is enabled again in either case.
    bool resetMenu;
};

// In the order the holds are tested; unused hold entries are 0, which no clock holds at.
constexpr QuitPlace kQuitPlaces[] = {
    {EditorCategory::kProfile, {20, 0, 0}, 21, WrestlerEditor::kProfileMenu, true},
    {EditorCategory::kAbilities, {20, 0, 0}, 21, WrestlerEditor::kAbilityMenu, true},
    {EditorCategory::kAppearance, {20, 80, 110}, 201, WrestlerEditor::kAppearanceGenderMenu, false},
    {EditorCategory::kMoves, {20, 140, 0}, 301, WrestlerEditor::kMovesModeMenu, false},
    {EditorCategory::kEntrance, {20, 50, 0}, 81, WrestlerEditor::kEntranceMenu, false},
};

// The test for t > 0 skips the unused entries, so a place with one hold needs no separate count.
bool HeldAtOneOf(const EditorClock& clock, const float (&holds)[3]) {
    for (float t : holds)
        if (t > 0.0f && clock.Crossed(t)) return true;
    return false;
}

}  // namespace

void WrestlerEditor::QuitEditDialogFrame() {
    // The question reports its end in one frame only, since its clock is closed by then, so the
    // answer is applied once.
    if (YesNoQuestionFrame(quitDialogTimeline, quitAnswer)) ApplyQuitAnswer();
}

// Runs one frame of the question and returns true in the frame its clock reaches 60. The answer is
// written back at the hold at 30, but the caller acts on it only after the window has closed.
bool WrestlerEditor::YesNoQuestionFrame(EditorClock& q, uint8_t& answer) {
    if (q.IsClosed()) return false;
    MenuWindowFrame* window = panelWindows[kQuitWindow].get();
    // Taken once before input is read. An answer given in this frame moves the clock to 31, yet
    // window and cursor are still drawn as held.
    const bool holding = q.HeldAt(30);
    ClearMenuDepth();
    if (q.now < 30.0f) {
        if (q.Crossed(1)) {
            if (window) window->Reset();
            // Each question starts on "No". The slot grid uses the same slotCursor, so its earlier
            // value is lost here.
            slotCursor = kQuitEditDialogNo;
        }
        if (window) window->DrawOpening();
    } else if (holding) {
        if (window) window->Draw();
    } else {
        if (window && q.Crossed(32)) window->Reset();
        if (window) window->DrawClosing();
    }
    if (window) DrawYesNoDialogText(kQuestionMessage, *window);
    if (holding) {
        // The cursor comes before the input on purpose: a toggle opens the glide, and
        // YesNoQuestionInput returns while it runs. A direction and a confirm in the same frame
        // therefore only move the cursor.
        DrawQuitCursor();
        YesNoQuestionInput(q, answer);
    }

    q.Step(Shell().frame.delta, kQuitEditDialogHold, kQuitEditDialogHold);
    if (q.now < kQuitEditDialogEnd) return false;
    q.Close();
    return true;
}

void WrestlerEditor::DrawQuitCursor() {
    // A frame in which one of the shoulder bits is newly pressed ignores the direction, so the
    // cursor stays where it is.
    const bool shoulder = (PressedEdges() & kShoulderBits) != 0;
    if (cursorGlideClock.IsClosed() && !shoulder && controllingPad < PadState::kPads) {
        const int8_t direction = Frontend().menuInput.menuDirection[controllingPad];
        if (direction == kQuitEditDialogUp || direction == kQuitEditDialogDown) {
            slotCursor = slotCursor == kQuitEditDialogYes ? kQuitEditDialogNo : kQuitEditDialogYes;
            cursorGlideClock.Set(1);
            PlayMenuSound(kQuitEditDialogToggleCue);
        }
    }
    // The old place is simply the other answer. On a toggle to "No" the first y is -1.25 * 5/6 -
    // 4.25 * 1/6 = -1.75, and it reaches -4.25 when the glide closes.
    const float to = slotCursor == kQuitEditDialogYes ? kQuitEditDialogYesY : kQuitEditDialogNoY;
    const float from = slotCursor == kQuitEditDialogYes ? kQuitEditDialogNoY : kQuitEditDialogYesY;
    const float y = cursor_glide::Between(cursorGlideClock, from, to);
    cursor_glide::Advance(cursorGlideClock, Shell().frame.delta);

    RenderDevice* device = Shell().app.Device();
    TextureEntry* cursor = textures[kCursor1];
    if (!device || !cursor || !buffers[kDynamicQuad]) return;
    DrawMenuPictureQuad(
        *device, buffers[kDynamicQuad], material, *cursor,
        Matrix::Scaling(kQuitEditDialogCursorScale, kQuitEditDialogCursorScale, 1.0f) *
            Matrix::Translation(kQuitEditDialogCursorX, y, kQuitEditDialogCursorDepth));
}

void WrestlerEditor::YesNoQuestionInput(EditorClock& q, uint8_t& answer) {
    if (!cursorGlideClock.IsClosed()) return;
    const uint32_t pressed = PressedEdges();
    // Confirm is tested first, so it wins over a cancel pressed in the same frame. Both set the
    // clock to 31, just past the hold, which starts the closing.
    if (pressed & (menu_keys::kConfirm | menu_keys::kStart)) {
        answer = slotCursor == kQuitEditDialogYes ? 1 : 0;
        PlayMenuSound(kAnswerCue);
        q.Set(31);
    } else if (pressed & menu_keys::kCancel) {
        answer = 0;
        PlayMenuSound(kBackCue);
        q.Set(31);
    }
}

// Finds the category that asked by looking for a clock at one of its listed holds, so the
// category's clock must still be waiting there when the question ends.
void WrestlerEditor::ApplyQuitAnswer() {
    for (const QuitPlace& place : kQuitPlaces) {
        EditorClock& clock = CategoryClock(place.category);
        if (!HeldAtOneOf(clock, place.holds)) continue;
        PlateCarousel* menu = menus[place.menu].get();
        // Needed for both answers: on "No" this is the whole effect, and the category carries on
        // at its hold.
        if (menu) menu->SetInputEnabled(1);
        if (quitAnswer == 1) {
            clock.Set(place.exit);
            if (menu && place.resetMenu) menu->Reset();
        }
        // Only the first match is handled, which makes the order of kQuitPlaces matter if two
        // clocks are at a hold together.
        break;
    }
    // Cleared even when no category matched, so a Yes cannot carry over to a later question.
    quitAnswer = 0;
}

}  // namespace bex
