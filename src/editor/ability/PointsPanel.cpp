// The points panel: 14 abilities of 0..10 sharing a budget of points, two columns of seven
// rows with a pulsing cursor, and the bar of the points left below it.
#include <array>
#include <string>

#include "common/MathConstants.h"
#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityCategory.h"
#include "editor/ability/AbilityDraw.h"
#include "editor/ability/AbilityValues.h"
#include "editor/slots/CursorGlide.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/shared/MenuModelDraw.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs the points panel on its own clock: the window opens from 30, holds at 60 for input and
// closes by 90, while the bar of remaining points rises after 45 and is gone after 80. During the
// hold the cursor is handled first and the value under it second, and a gliding cursor blocks both
// further steps and edits. Changes go straight into the working wrestler, so each way of leaving
// the panel keeps them. Closing starts the lock and page clocks by which the menu brings its plate
// back.
constexpr size_t kPointsWindow = 0;
constexpr size_t kBarModel = 0;
constexpr float kOpenStart = 30.0f;
constexpr float kPointsPanelHold = 60.0f;
constexpr float kHolds[] = {kPointsPanelHold};
constexpr float kClosed = 90.0f;
constexpr float kBarShown = 45.0f;
constexpr float kBarRisen = 55.0f;
constexpr float kBarSinks = 70.0f;
constexpr float kBarHidden = 80.0f;
constexpr int8_t kDown = 2;
constexpr int8_t kUp = 8;
constexpr int8_t kPointsPanelLeft = 4;
constexpr int8_t kPointsPanelRight = 6;
constexpr int kStepCue = 17;
constexpr int kChangeCue = 18;
constexpr int kKeepCue = 19;
constexpr float kColumnX[] = {-15.0f, 0.0f};
constexpr float kHeadingY = 4.75f;
constexpr float kHeadingScale = 1.5f;
constexpr float kLabelScale = 1.2f;
constexpr float kValueOffset = 13.0f;
constexpr float kLabelWidth = 10.5f;
constexpr float kHeadingWidth = 14.0f;
constexpr float kValueWidth = 2.0f;
constexpr float kCursorSpread = 1.5f;
constexpr float kBarWidth = 14.0f;
constexpr float kBarHeight = 1.2f;
// Degrees per unit of frame delta, so a full pulse takes 72 units.
constexpr float kPulseStep = 5.0f;

int Column(int row) {
    // Rows 0..6 fall in the left column and rows 7..13 in the right one.
    return row / ability::kRowsPerColumn;
}

// The row's place in its column: the five strengths 1.2 apart from the top, the last two
// lower down.
float RowY(int row) {
    // Row 9 is the third of its column and lies at 1.1; row 12 is the sixth and lies at -3.
    const int r = row % ability::kRowsPerColumn;
    if (r < 5) return 3.5f - 1.2f * static_cast<float>(r);
    return -3.0f - 1.75f * static_cast<float>(r - 5);
}

float RowScale(int row) {
    return row % ability::kRowsPerColumn < 5 ? kLabelScale : kHeadingScale;
}

int StorageOf(int row) {
    // Screen order differs from storage order: row 5, Recovery Power, edits ability 10, while row
    // 7, the second Striking, edits ability 5. Anything that reads or writes a row's value has to
    // go through this table.
    return ability::kStorageOfRow[static_cast<size_t>(row)];
}

// The cursor is shared with other screens, so it has to be tested before it serves as an index
// into the row tables.
bool CursorInRange(int8_t row) {
    return row >= 0 && row < ability::kRows;
}

Matrix WindowPlacement(const WrestlerEditor& e) {
    Matrix placement;
    // Without a window the matrix keeps its default value, and the contents are still drawn.
    if (const MenuWindowFrame* window = e.panelWindows[kPointsWindow].get())
        window->GetMatrix(placement);
    return placement;
}

void DrawBar(WrestlerEditor& e, int kind, float x, float y, float width, float height,
             const Matrix& world) {
    // x is the bar's left edge, as for the strings, so the bar is moved right by half its width:
    // at -15 with a width of 14 its centre lies at -8. The small z offset keeps it off the plane
    // of the text.
    e.DrawColourBar(kind, Matrix::Scaling(width, height, 1.0f) *
                              Matrix::Translation(x + width / 2.0f, y, 0.01f) * world);
}

void DrawPointsContents(WrestlerEditor& e) {
    const Matrix world = WindowPlacement(e);
    const char* const headings[] = {"Offensive Strength", "Defensive Strength"};
    for (int c = 0; c < 2; ++c) {
        DrawBar(e, 0, kColumnX[c], kHeadingY, kBarWidth, kBarHeight, world);
        ability::DrawLeftString(headings[c], kColumnX[c], kHeadingY, kHeadingScale, world,
                                kHeadingWidth);
    }
    for (int row = 0; row < ability::kRows; ++row) {
        const float x = kColumnX[Column(row)];
        const float y = RowY(row);
        DrawBar(e, 0, x, y, kBarWidth, kBarHeight, world);
        ability::DrawLeftString(ability::kLabelOfRow[static_cast<size_t>(row)], x, y, RowScale(row),
                                world, kLabelWidth);
        // Read from the wrestler on each draw, so an edit shows without any copy to update.
        const uint8_t value = e.wrestler.abilities[static_cast<size_t>(StorageOf(row))];
        ability::DrawCentredString(std::to_string(value).c_str(), x + kValueOffset, y,
                                   RowScale(row), world, kValueWidth);
    }
}

// Whole steps of the bar's rise still to go before 55, or of its fall past 70.
float BarDrop(float p) {
    int k = 0;
    if (p < kBarRisen) k = static_cast<int>(kBarRisen - p);
    if (p > kBarSinks) k = static_cast<int>(p - kBarSinks);
    // Triangular numbers make the bar slow down as it arrives and speed up as it leaves. At 45, k
    // is 10 and the drop 4.5; at 50, k is 5 and the drop 1; from 55 to 70 it is 0, and at 80 it is
    // 4.5 again.
    return 0.1f * static_cast<float>(k * (k - 1) / 2);
}

// Leaves the hold and hands control back to the menu. Nothing is stored here, since EditPoints has
// already changed the wrestler, so a cancel keeps the points just as a confirm does.
void ClosePointsPanel(WrestlerEditor& e) {
    EditorClock& p = e.categoryClocks[AbilityCategory::kPointsPanelClock];
    // With the open panel cleared, this clock lets DrawHeldPlates play the plate's return; the
    // page clock keeps menu input off meanwhile.
    e.inputLockClock.Set(1.0f);
    e.pageClock.Set(1.0f);
    e.AbilityPanel() = AbilityCategory::kNoPanel;
    // The clock is moved past its hold at 60, so that Step can carry it on through the closing to
    // 90.
    p.now += 1.0f;
    p.previous += 0.5f;
    if (MenuWindowFrame* window = e.panelWindows[kPointsWindow].get()) window->Reset();
    e.slotCursor = 0;
    PlayMenuSound(kKeepCue);
}

}  // namespace

void AbilityCategory::RunPointsPanel() {
    WrestlerEditor& e = editor;
    EditorClock& p = PointsPanelTimeline();
    MenuWindowFrame* window = e.panelWindows[kPointsWindow].get();
    // Taken once, before any input: EditPoints may close the panel and move the clock, yet drawing
    // and input in this frame must agree on the hold.
    const bool held = p.Crossed(kPointsPanelHold);
    if (p.now >= kOpenStart && p.now < kPointsPanelHold) {
        // The window starts afresh on the frame the clock reaches 30, before its first opening
        // step is drawn.
        if (window && p.Crossed(kOpenStart)) window->Reset();
        if (window) window->DrawOpening();
    } else if (held) {
        if (window) window->Draw();
    } else if (p.now > kPointsPanelHold && p.now <= kClosed) {
        if (window) window->DrawClosing();
    }
    if (p.now > kOpenStart && p.now < kClosed) DrawPointsContents(e);
    if (p.now >= kBarShown && p.now <= kBarHidden) DrawRemainingPoints();
    if (held) {
        // The cursor goes first: a step starts its glide, and EditPoints then ignores input until
        // the glide is over.
        Cursor();
        EditPoints();
    }
    p.Step(Shell().frame.delta, kHolds, kHolds);
    if (p.now >= kClosed) p.Close();
}

void AbilityCategory::Cursor() {
    int8_t& slotCursor = editor.slotCursor;
    int8_t& previousSlotCursor = editor.previousSlotCursor;
    EditorClock& cursorGlideClock = editor.cursorGlideClock;
    // Both positions are repaired before use, because both go on to place the cursor and the
    // current one also selects the ability.
    if (!CursorInRange(slotCursor)) slotCursor = 0;
    if (!CursorInRange(previousSlotCursor)) previousSlotCursor = slotCursor;
    if (cursorGlideClock.IsClosed() && !ability::CameraHeld(editor)) {
        const int8_t direction = ability::Direction(editor);
        if (direction == kDown || direction == kUp) {
            previousSlotCursor = slotCursor;
            // Up is a step of 13 modulo 14, which avoids a negative remainder: from row 0 it leads
            // to 13, and down from 13 leads back to 0. Down from row 6 moves to the top of the
            // right column.
            const int step = direction == kDown ? 1 : ability::kRows - 1;
            slotCursor = static_cast<int8_t>((slotCursor + step) % ability::kRows);
            cursorGlideClock.Set(1.0f);
            PlayMenuSound(kStepCue);
        }
    }
    const auto place = [](int row) {
        // This gives -2 and 13 for the two columns, the same places where the values are centred
        // (-15 + 13 and 0 + 13). It must change together with the column and value offsets.
        return std::array<float, 2>{15.0f * static_cast<float>(Column(row)) - 2.0f, RowY(row)};
    };
    const std::array<float, 2> from = place(previousSlotCursor);
    const std::array<float, 2> to = place(slotCursor);
    const float x = cursor_glide::Between(cursorGlideClock, from[0], to[0]);
    const float y = cursor_glide::Between(cursorGlideClock, from[1], to[1]);
    cursor_glide::Advance(cursorGlideClock, Shell().frame.delta);

    const Matrix world = WindowPlacement(editor);
    const Matrix pointLeft = Matrix::RotationZ(kPi / 2.0f);
    const Matrix pointRight = Matrix::RotationZ(-kPi / 2.0f);
    // The two triangles stand 1.5 to either side of the value, turned opposite ways, and share one
    // angle so that they pulse together.
    ability::DrawPulsingTriangle(
        editor, pointLeft * Matrix::Translation(x - kCursorSpread, y, -0.1f) * world, cursorAngle);
    ability::DrawPulsingTriangle(
        editor, pointRight * Matrix::Translation(x + kCursorSpread, y, -0.1f) * world, cursorAngle);
    cursorAngle += kPulseStep * Shell().frame.delta;
    if (cursorAngle >= 360.0f) cursorAngle -= 360.0f;
}

void AbilityCategory::EditPoints() {
    WorkingWrestler& wrestler = editor.wrestler;
    if (editor.cursorGlideClock.IsClosed() && CursorInRange(editor.slotCursor)) {
        // A reference into the working wrestler, so the steps below change the stored value at
        // once.
        uint8_t& ability = wrestler.abilities[static_cast<size_t>(StorageOf(editor.slotCursor))];
        const uint8_t remaining =
            ability::RemainingPoints(wrestler.abilities, wrestler.pointBudget);
        const int8_t direction = ability::Direction(editor);
        const bool camera = ability::CameraHeld(editor);
        // Lowering needs no points left and stops at 0, so a record over its budget can still be
        // brought down.
        if (direction == kPointsPanelLeft && !camera) {
            if (ability > 0) {
                --ability;
                PlayMenuSound(kChangeCue);
            }
        } else if (direction == kPointsPanelRight && !camera && remaining != 0) {
            if (ability < ability::kMaxPoints) {
                ++ability;
                PlayMenuSound(kChangeCue);
            }
        } else if (editor.PressedEdges() &
                   (menu_keys::kConfirm | menu_keys::kCancel | menu_keys::kStart)) {
            ClosePointsPanel(editor);
        }
    }
    // Recomputed after the edit, since the local count was taken before it; this also runs while
    // the cursor glides.
    wrestler.remainingPoints = ability::RemainingPoints(wrestler.abilities, wrestler.pointBudget);
}

void AbilityCategory::DrawRemainingPoints() {
    const float p = PointsPanelTimeline().now;
    // The bar has its own place in the world instead of the window's, so it moves separately: its
    // height goes from -18.25 at 45 up to -13.75 at 55.
    const Matrix world = Matrix::Translation(10.0f, -13.75f - BarDrop(p), -60.0f);
    DrawMenuModel(editor.models[kBarModel], world);
    // The colour bar and both strings use the model's matrix, so they rise and sink with it.
    DrawBar(editor, 0, -9.5f, 0.0f, 19.0f, kBarHeight, world);
    ability::DrawLeftString("Remaining Points", -9.0f, 0.0f, kHeadingScale, world, 12.0f);
    ability::DrawCentredString(std::to_string(editor.wrestler.remainingPoints).c_str(), 6.5f, 0.0f,
                               kHeadingScale, world, 4.0f);
}

}  // namespace bex
