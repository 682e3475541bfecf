/*
 * Moves and draws the quit dialog's cursor and queues its texts, both placed through the window's
 * matrix so that they follow the window. DrawCursor also reads the up and down input, so it
 * changes the row that the dialog later acts on. The slide between rows lives in the main menu's
 * cursorMoveClock, where 0 means at rest; Run uses the same value to hold back the buttons.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/screens/QuitDialog.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kMoveCue = 9;
constexpr float kCursorX = -8.5f;
constexpr float kCursorFront = -0.01f;
constexpr float kTextScale = 1.5f;
constexpr uint32_t kQuitDialogDrawWhite = 0xFFFFFFFFu;

// The cursor's height on the window for a row.
float RowY(int8_t row) {
    // Rows 0, 1 and 2 give -0.75, -2.25 and -3.75, the heights of the texts in kRows; the two must
    // change together.
    return -0.75f - 1.5f * static_cast<float>(row);
}

struct DialogText {
    const char* text;
    float y, z;
};

constexpr DialogText kQuestion[] = {{"Are you sure you want to", 3.75f, -0.01f},
                                    {"quit this game?", 2.25f, -0.01f}};
constexpr DialogText kRows[] = {{"Save and quit", -0.75f, -0.1f},
                                {"Quit without saving", -2.25f, -0.1f},
                                {"Do not quit", -3.75f, -0.1f}};

}  // namespace

void QuitDialog::DrawCursor() {
    MainMenuScreen& m = menu_;
    const float c = m.dialogClock;
    // The cursor shows from 50 up to, but not including, 60, so it is gone while the decision is
    // held.
    if (c < kChoiceHold || c >= kDecisionHold) return;
    if (c == kChoiceHold) {
        if (m.cursorMoveClock != 0.0f) {
            m.cursorMoveClock += Shell().frame.delta;
            if (m.cursorMoveClock >= kCursorMoveTicks) {
                m.cursorMoveClock = 0.0f;
                // At rest the height is taken wholly from the previous row, so it must catch up
                // here or the cursor would jump back.
                m.previousDialogCursor = m.dialogCursor;
            }
        } else {
            const int8_t direction = Frontend().menuInput.menuDirection[m.activePad % 4];
            // Up from the first row wraps to the last, down from the last to the first.
            if (direction == MenuInput::kUp) {
                m.dialogCursor = static_cast<int8_t>(m.dialogCursor == 0 ? 2 : m.dialogCursor - 1);
                // The slide starts at 1 because 0 would read as at rest and the next frame would
                // not continue it.
                m.cursorMoveClock = 1.0f;
                PlayMenuSound(kMoveCue);
            } else if (direction == MenuInput::kDown) {
                m.dialogCursor = static_cast<int8_t>(m.dialogCursor == 2 ? 0 : m.dialogCursor + 1);
                m.cursorMoveClock = 1.0f;
                PlayMenuSound(kMoveCue);
            }
        }
    }

    RenderDevice* device = Shell().app.Device();
    // This check comes after the input, so the row still changes when there is nothing to draw
    // with.
    if (!device || !m.dialogWindow) return;
    const float t = m.cursorMoveClock;
    // A blend of the two heights by sixths: from row 0 to row 1 at t = 1 it gives -0.75 x 5/6 -
    // 2.25 x 1/6 = -1.0.
    const float y = RowY(m.previousDialogCursor) * (kCursorMoveTicks - t) / kCursorMoveTicks +
                    RowY(m.dialogCursor) * t / kCursorMoveTicks;
    Matrix window;
    m.dialogWindow->GetMatrix(window);
    TextureEntry* texture = c == kChoiceHold ? m.cursorTextures[0]
                            : c <= 53.0f     ? m.cursorTextures[1]
                                             : m.cursorTextures[2];
    Engine().graphics.SetMaterial(WhiteMenuMaterial());
    // The offset is applied first and the window's matrix second, so the offset is measured in the
    // window's own space.
    m.DrawUnitQuad(texture, Matrix::Translation(kCursorX, y, kCursorFront) * window);
}

void QuitDialog::DrawTexts() {
    MainMenuScreen& m = menu_;
    MenuTextRenderer* renderer = Frontend().menu.textRenderer.get();
    if (!renderer || !m.dialogWindow) return;
    Matrix window;
    m.dialogWindow->GetMatrix(window);
    const auto add = [&](const DialogText& line) {
        renderer->AddString(line.text, Matrix::Translation(0.0f, line.y, line.z) * window,
                            kTextScale, kQuitDialogDrawWhite, MenuTextRenderer::kCentre);
    };
    renderer->Clear();
    // The question gets a wider box than the rows, so the size is set again between the two
    // groups.
    renderer->SetBoxSize(20.0f, 2.0f);
    for (const DialogText& line : kQuestion)
        add(line);
    renderer->SetBoxSize(15.0f, 2.0f);
    for (const DialogText& line : kRows)
        add(line);
    renderer->Flush();
}

}  // namespace bex
