// The height and weight panels: the pending value between its bounds, edited with up and down
// and stored only by a confirm.
#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityCategory.h"
#include "editor/ability/AbilityDraw.h"
#include "editor/ability/AbilityValues.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The height and the weight panel both use this window slot, so they share one frame, one
// placement and one opening and closing animation.
constexpr size_t kValueWindow = 2;
// Timeline of a panel: the window opens from 30 to 60, input is taken at the hold on 60, and the
// window folds from 90 to 120. A confirm pushes the clock off the hold and lets it run on to 90,
// while a cancel jumps straight there.
constexpr float kValuePanelsOpenStart = 30.0f;
constexpr float kValuePanelsHold = 60.0f;
constexpr float kValuePanelsHolds[] = {kValuePanelsHold};
constexpr float kCloseStart = 90.0f;
constexpr float kValuePanelsClosed = 120.0f;
constexpr int8_t kValuePanelsDown = 2;
constexpr int8_t kValuePanelsUp = 8;
constexpr int kValuePanelsStepCue = 17;
constexpr int kValuePanelsKeepCue = 19;
constexpr int kBackCue = 20;
constexpr int kHeightBars = 1;
constexpr int kWeightBars = 2;
constexpr float kLabelX = -6.5f;
constexpr float kValueX = 1.0f;
constexpr float kTopY = 4.75f;
constexpr float kCurrentLabelY = 1.5f;
constexpr float kCurrentY = -1.0f;
constexpr float kBottomY = -4.75f;
constexpr float kTextScale = 1.5f;
constexpr float kCurrentScale = 2.5f;
constexpr float kValuePanelsBarWidth = 14.0f;
constexpr float kValuePanelsLabelWidth = 7.0f;
constexpr float kBoundWidth = 6.0f;
constexpr float kCurrentWidth = 11.5f;
constexpr float kArrowX = 5.5f;
constexpr float kValuePanelsPulseStep = 5.0f;

Matrix ValueWindowPlacement(const WrestlerEditor& e) {
    Matrix placement;
    // All bars, texts and arrows of the panel are multiplied by this matrix, so they follow the
    // window. With no window the matrix is returned as it was constructed.
    if (const MenuWindowFrame* window = e.panelWindows[kValueWindow].get())
        window->GetMatrix(placement);
    return placement;
}

// The panel's bars and texts; value is the pending height in inches or weight in pounds.
void DrawContents(WrestlerEditor& e, bool weight, int value) {
    const Matrix world = ValueWindowPlacement(e);
    const int bars = weight ? kWeightBars : kHeightBars;
    // The three label rows get bars 1.2 high, and the value row gets one 2.0 high for its larger
    // text. Scaling is applied before the translation, so the row offsets are not stretched along
    // with the bar.
    for (float y : {kTopY, kCurrentLabelY, kBottomY})
        e.DrawColourBar(bars, Matrix::Scaling(kValuePanelsBarWidth, 1.2f, 1.0f) *
                                  Matrix::Translation(0.0f, y, 0.01f) * world);
    e.DrawColourBar(bars, Matrix::Scaling(kValuePanelsBarWidth, 2.0f, 1.0f) *
                              Matrix::Translation(0.0f, kCurrentY, 0.01f) * world);
    ability::DrawLeftString("Maximum", kLabelX, kTopY, kTextScale, world, kValuePanelsLabelWidth);
    ability::DrawLeftString(weight ? "Current Weight" : "Current Height", kLabelX, kCurrentLabelY,
                            kTextScale, world, kValuePanelsBarWidth);
    ability::DrawLeftString("Minimum", kLabelX, kBottomY, kTextScale, world,
                            kValuePanelsLabelWidth);
    // The bounds shown are fixed texts, while the stepping is limited by the kMin and kMax
    // constants of ability. A change to a limit needs the matching text changed here too.
    ability::DrawLeftString(weight ? "599lbs" : "8'11\"", kValueX, kTopY, kTextScale, world,
                            kBoundWidth);
    ability::DrawLeftString(weight ? "100lbs" : "4'00\"", kValueX, kBottomY, kTextScale, world,
                            kBoundWidth);
    const std::string current = weight ? ability::WeightText(value)
                                       : ability::HeightText(value, ability::HeightPlace::kPanel);
    ability::DrawLeftString(current.c_str(), kLabelX, kCurrentY, kCurrentScale, world,
                            kCurrentWidth);
}

// Back to the menu from a panel: input waits for the locks, the window folds.
void LeavePanel(WrestlerEditor& e) {
    e.AbilityPanel() = AbilityCategory::kNoPanel;
    e.inputLockClock.Set(1.0f);
    e.pageClock.Set(1.0f);
    if (MenuWindowFrame* window = e.panelWindows[kValueWindow].get()) window->Reset();
}

// One step of the value within its bounds on up and down (a cue per step taken), else the
// confirm or back; true when the confirm asks for the value to be stored.
bool EditValue(WrestlerEditor& e, EditorClock& clock, int& value, int low, int high) {
    const int8_t direction = ability::Direction(e);
    const bool camera = ability::CameraHeld(e);
    const uint32_t pressed = e.PressedEdges();
    // Directions are tested ahead of the buttons, so a confirm or cancel that arrives together
    // with up or down is passed over in that frame, even when the value already stands at its
    // bound. While the camera is held the directions are ignored, but the buttons still work.
    if (direction == kValuePanelsDown && !camera) {
        if (value > low) {
            --value;
            PlayMenuSound(kValuePanelsStepCue);
        }
    } else if (direction == kValuePanelsUp && !camera) {
        if (value < high) {
            ++value;
            PlayMenuSound(kValuePanelsStepCue);
        }
    } else if (pressed & (menu_keys::kConfirm | menu_keys::kStart)) {
        // This takes the clock from its hold at 60 to 61, so that it runs on towards 90, where
        // RunValuePanel calls LeavePanel. The panel is therefore not left here, unlike on a
        // cancel.
        clock.now += 1.0f;
        clock.previous += 0.5f;
        PlayMenuSound(kValuePanelsKeepCue);
        return true;
    } else if (pressed & menu_keys::kCancel) {
        // The result stays false, so the record keeps its old value. The edited pending value is
        // lost, because the next opening loads it from the record again.
        clock.Set(kCloseStart);
        LeavePanel(e);
        PlayMenuSound(kBackCue);
    }
    return false;
}

}  // namespace

void AbilityCategory::SetPendingHeight(int height) {
    // For example, 71 inches are kept as 5 feet and 11 inches.
    pendingHeight = {static_cast<uint8_t>(height / 12), static_cast<uint8_t>(height % 12)};
}

void AbilityCategory::RunValuePanel(bool weight) {
    WrestlerEditor& e = editor;
    EditorClock& h = weight ? WeightPanelTimeline() : HeightPanelTimeline();
    MenuWindowFrame* window = e.panelWindows[kValueWindow].get();
    const bool held = h.Crossed(kValuePanelsHold);
    // The pending value is loaded once per opening, at 30. The contents are drawn only past 30, so
    // they do not show a value left over from an earlier visit.
    if (h.Crossed(kValuePanelsOpenStart)) {
        if (window) window->Reset();
        // A foreign record's value outside the editor's range is edited from its nearest bound.
        if (weight) {
            pendingWeight = static_cast<uint16_t>(ability::ClampedWeight(e.wrestler.weightLbs));
        } else {
            SetPendingHeight(
                ability::ClampedHeight(e.wrestler.heightFeet, e.wrestler.heightInches));
        }
    }
    if (h.Crossed(kCloseStart)) LeavePanel(e);
    if (h.now >= kValuePanelsOpenStart && h.now < kValuePanelsHold) {
        if (window) window->DrawOpening();
    } else if (h.now >= kValuePanelsHold && h.now < kCloseStart) {
        if (window) window->Draw();
    } else if (h.now >= kCloseStart && h.now <= kValuePanelsClosed) {
        if (window) window->DrawClosing();
    }
    // Drawing comes ahead of the edit, so a step taken in this frame appears in the next one.
    if (h.now > kValuePanelsOpenStart && h.now < kValuePanelsClosed)
        DrawContents(e, weight, weight ? PendingWeight() : PendingHeight());
    if (held) {
        DrawValueArrows();
        if (weight) {
            EditWeight();
        } else {
            EditHeight();
        }
    }
    // Stepping comes after the edit, so a confirm has already moved the clock off 60 when the hold
    // is applied.
    h.Step(Shell().frame.delta, kValuePanelsHolds, kValuePanelsHolds);
    if (h.now >= kValuePanelsClosed) h.Close();
}

void AbilityCategory::DrawValueArrows() {
    const Matrix world = ValueWindowPlacement(editor);
    ability::DrawPulsingTriangle(editor, Matrix::Translation(kArrowX, -0.4f, -0.1f) * world,
                                 valueArrowAngle);
    // The scale of -1 mirrors the same triangle in y, which makes it point the opposite way. It
    // has to come before the translation, or the position would be flipped as well.
    ability::DrawPulsingTriangle(
        editor,
        Matrix::Scaling(1.0f, -1.0f, 1.0f) * Matrix::Translation(kArrowX, -1.4f, -0.1f) * world,
        valueArrowAngle);
    // The angle advances after both arrows are drawn, so they pulse in step. At 5 degrees per unit
    // of frame time a full turn takes 72 units, and subtracting 360 keeps the remainder: 362 goes
    // on from 2.
    valueArrowAngle += kValuePanelsPulseStep * Shell().frame.delta;
    if (valueArrowAngle >= 360.0f) valueArrowAngle -= 360.0f;
}

void AbilityCategory::EditHeight() {
    // Feet and inches are joined into one count of inches, so crossing a foot needs no special
    // case: 5 feet 11 is 71, one step up gives 72, and SetPendingHeight splits that into 6 and 0.
    int height = ability::ClampedHeight(pendingHeight[0], pendingHeight[1]);
    const bool store =
        EditValue(editor, HeightPanelTimeline(), height, ability::kMinHeight, ability::kMaxHeight);
    SetPendingHeight(height);
    // The pending height is kept after each pass, but the record and its shown flag change only on
    // a confirm.
    if (!store) return;
    WorkingWrestler& wrestler = editor.wrestler;
    wrestler.heightFeet = pendingHeight[0];
    wrestler.heightInches = pendingHeight[1];
    HeightShownFlag() = 1;
}

void AbilityCategory::EditWeight() {
    // EditValue works on an int copy, which is narrowed back to 16 bits afterwards. As with the
    // height, the record is written only on a confirm.
    int weight = ability::ClampedWeight(pendingWeight);
    const bool store =
        EditValue(editor, WeightPanelTimeline(), weight, ability::kMinWeight, ability::kMaxWeight);
    pendingWeight = static_cast<uint16_t>(weight);
    if (!store) return;
    editor.wrestler.weightLbs = pendingWeight;
    WeightShownFlag() = 1;
}

}  // namespace bex
