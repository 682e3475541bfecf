// The rows of an entrance settings page: their input while the page holds, and their values.
#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntranceInput.h"
#include "editor/entrance/EntrancePageTable.h"
#include "editor/entrance/EntranceSettingsText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"

namespace bex {

namespace {

using namespace entrance_input;
namespace layout = entrance_layout;

constexpr float kOnX = -2.5f;
constexpr float kOffX = 2.5f;
constexpr float kFollowX = -3.0f;
constexpr float kMovingX = 3.0f;
constexpr float kEntranceRowsNameScale = 1.4f;
constexpr float kLargeScale = 1.5f;
constexpr float kSmallScale = 1.125f;
constexpr uint8_t kTopBrightness = 3;
constexpr uint8_t kTopAmount = 4;
constexpr uint8_t kTopSpeed = 4;

}  // namespace

// Starting from the identity lets callers place their rows without testing for a window
// themselves.
Matrix EntranceWindowMatrix(const MenuWindowFrame* window) {
    Matrix placement = Matrix::Identity();
    if (window) window->GetMatrix(placement);
    return placement;
}

void WriteEntranceChoicePair(MenuTextRenderer& text, const Matrix& window, int row,
                             const char* left, float leftX, const char* right, float rightX,
                             bool leftCurrent) {
    const float y = layout::BandY(row) - layout::kValueDrop;
    // Gives 0x4CFFFFFF, white at 76 of 255, or about 30 per cent opacity.
    const uint32_t faint = (layout::kDimAlpha << 24) | 0x00FFFFFFu;
    const auto write = [&](const char* label, float x, bool current) {
        text.AddString(label, Matrix::Translation(x, y, layout::kDepth) * window,
                       current ? kLargeScale : kSmallScale, current ? layout::kWhite : faint,
                       MenuTextRenderer::kCentre);
    };
    write(left, leftX, leftCurrent);
    // The second label takes the negated flag, so exactly one of the two is shown as current.
    write(right, rightX, !leftCurrent);
}

namespace {

// The shared gate for row input: the timeline has to be held at 45, where the page has finished
// opening, and the cursor has to be on the row. Input during opening or closing changes nothing.
bool RowTakesInput(const WrestlerEditor& editor, int row) {
    const EditorClock& clock = editor.entrancePageTimeline;
    return clock.HeldAt(45) && editor.slotCursor == row;
}

MenuTextRenderer* TextQueue() {
    return Frontend().menu.textRenderer.get();
}

}  // namespace

// Handles the switch on row 0 and queues its ON/OFF text. The text is written at every call, with
// or without input, so this has to run between the text queue's clear and its flush.
void EntranceCategory::EntranceSwitchRow() {
    const EntrancePageInfo& info = EntrancePageOf(editor.EntrancePage());
    // Pages without a switch have a null member pointer, which must not be called through below.
    if (!info.switchByte) return;
    EntranceBytes bytes = editor.Entrance();
    uint8_t& value = (bytes.*info.switchByte)();
    if (RowTakesInput(editor, 0) && (editor.PressedEdges() & (kLeftEdge | kRightEdge))) {
        // With two states, left and right do the same thing: 0 becomes 1 and any other value
        // becomes 0.
        value = value == 0 ? 1 : 0;
        // The byte is already changed here, because both reloads read the entrance bytes afresh.
        // The page picture depends on the page alone and stays as it is.
        LoadEntranceSwitchPicture();
        LoadEntrancePreviewPicture();
        PlayMenuSound(kChangeCue);
    }
    if (MenuTextRenderer* text = TextQueue()) {
        WriteEntranceChoicePair(
            *text, EntranceWindowMatrix(editor.panelWindows[kEntranceSettingsWindow].get()), 0,
            "ON", kOnX, "OFF", kOffX, value == 1);
    }
}

// Moves between the colours of row 1 on pages with more than one column, wrapping at both ends.
// Only the cursor column changes here, not a colour byte.
void EntranceCategory::MoveColourColumn() {
    const EntrancePageInfo& info = EntrancePageOf(editor.EntrancePage());
    if (info.colourColumns <= 1 || !RowTakesInput(editor, 1)) return;
    const uint32_t pressed = editor.PressedEdges();
    const int columns = info.colourColumns;
    int column = colourColumn;
    if (pressed & kLeftEdge) {
        // Adding columns - 1 steps back without a negative remainder: with 9 columns, column 0
        // gives 8 % 9 = 8.
        column = (column + columns - 1) % columns;
    } else if (pressed & kRightEdge) {
        column = (column + 1) % columns;
    } else {
        return;
    }
    colourColumn = static_cast<uint8_t>(column);
    // The detail rule uses the column on some pages, so the picture has to follow it.
    LoadEntrancePreviewPicture();
    PlayMenuSound(kChangeCue);
}

// Steps the brightness between 0 and 3 and stops at the ends. A press against an end returns
// early, with neither a reload nor a sound.
void EntranceCategory::HallBrightnessRow() {
    if (editor.EntrancePage() != kHallPage || !RowTakesInput(editor, 0)) return;
    uint8_t& value = editor.Entrance().HallBrightness();
    const int8_t direction = Direction(editor.controllingPad);
    if (direction == kLeft && value > 0) {
        --value;
    } else if (direction == kRight && value < kTopBrightness) {
        ++value;
    } else {
        return;
    }
    // The hall's detail number is 29 plus the brightness, so 0 to 3 show pictures 29 to 32.
    LoadEntrancePreviewPicture();
    PlayMenuSound(kChangeCue);
}

// Works as the brightness row does, but on row 1 and with a range of 0 to 4. The detail number is
// built from the amount, hence the reload.
void EntranceCategory::FlashAmountRow() {
    if (editor.EntrancePage() != kFlashPage || !RowTakesInput(editor, 1)) return;
    uint8_t& value = editor.Entrance().FlashAmount();
    const int8_t direction = Direction(editor.controllingPad);
    if (direction == kLeft && value > 0) {
        --value;
    } else if (direction == kRight && value < kTopAmount) {
        ++value;
    } else {
        return;
    }
    LoadEntrancePreviewPicture();
    PlayMenuSound(kChangeCue);
}

// Without the shader capability the row neither takes input nor writes its choices, in step with
// the label and cover that are decided elsewhere by the same test.
void EntranceCategory::SpotLightTypeRow() {
    if (editor.EntrancePage() != kSpotPage || !HasShaderCapability()) return;
    uint8_t& value = editor.Entrance().SpotType();
    const int8_t direction = Direction(editor.controllingPad);
    if (RowTakesInput(editor, 1) && (direction == kLeft || direction == kRight)) {
        // Either direction flips the type. No picture is reloaded, because the preview state does
        // not carry this byte.
        value = value == 0 ? 1 : 0;
        PlayMenuSound(kChangeCue);
    }
    if (MenuTextRenderer* text = TextQueue()) {
        // Type 0 is shown as Follow and any other value as Moving.
        WriteEntranceChoicePair(
            *text, EntranceWindowMatrix(editor.panelWindows[kEntranceSettingsWindow].get()), 1,
            "Follow", kFollowX, "Moving", kMovingX, value == 0);
    }
}

// Steps the speed on row 3 between the page's own lowest value and 4. The level quads show the
// result, and no preview picture depends on it.
void EntranceCategory::EntranceSpeedRow() {
    const EntrancePageInfo& info = EntrancePageOf(editor.EntrancePage());
    if (!info.speed || !RowTakesInput(editor, 3)) return;
    EntranceBytes bytes = editor.Entrance();
    uint8_t& value = (bytes.*info.speed)();
    const uint32_t pressed = editor.PressedEdges();
    // The upper test means a stored speed above 4 is left alone: left is refused here and right is
    // refused below.
    if ((pressed & kLeftEdge) && value > info.lowestSpeed && value <= kTopSpeed) {
        --value;
    } else if ((pressed & kRightEdge) && value < kTopSpeed) {
        ++value;
    } else {
        return;
    }
    PlayMenuSound(kChangeCue);
}

// Queues the name of the page's animation on row 2. The page goes to the lookup along with the
// byte, so one naming function can serve several pages.
void EntranceCategory::DrawAnimationName() {
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    MenuTextRenderer* text = TextQueue();
    if (!info.animation || !info.animationName || !text) return;
    EntranceBytes bytes = editor.Entrance();
    const char* name = info.animationName((bytes.*info.animation)(), page);
    // A value without a name leaves the row's place blank.
    if (!name) return;
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceSettingsWindow].get());
    text->AddString(
        name,
        Matrix::Translation(0.0f, layout::BandY(2) - layout::kValueDrop, layout::kDepth) * window,
        kEntranceRowsNameScale, layout::kWhite, MenuTextRenderer::kCentre);
}

}  // namespace bex
