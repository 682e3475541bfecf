// The picture page: the grid of 80 pictures and the big picture of the one under the cursor,
// cross-faded as the cursor glides and faded through a page turn.
#include <cmath>

#include "editor/profile/PageCursorPlace.h"
#include "editor/profile/ProfileCategory.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs the picture page on one clock: the windows open from 15, the clock holds at 45 for input,
// and a choice or a cancel moves it past the hold towards the close at 75 and the end at 120.
// Cursor cell and list page together give a grid position, which selects both the picture shown
// and the id stored in the wrestler. Of the two big picture slots, 0 holds the current picture and
// 1 the one a glide is leaving.
constexpr int kPicturePagePage = 5;
constexpr size_t kPicturePageLeftWindow = 2;
constexpr size_t kPicturePageGridWindow = 3;
constexpr float kPicturePageHolds[] = {45};
constexpr float kPicturePageHold = 45.0f;
constexpr float kLastCursorTime = 70.0f;
constexpr float kBackTime = 74.0f;
constexpr float kClose = 75.0f;
constexpr float kPicturePageEnd = 120.0f;
constexpr int kPicturePageGridCells = 20;
constexpr int kPicturePageRosterPositions = 47;
constexpr int kPicturePageTakeCue = 13;
constexpr int kPicturePageBackCue = 14;
constexpr float kBigScale = 5.5f;

int GridPosition(int cell, int page) {
    // A cell outside 0..19, such as a slot cell, counts as cell 0. Cell 7 on page 2 gives 47, the
    // first position beyond the roster pictures.
    return (cell >= 0 && cell < kPicturePageGridCells ? cell : 0) + kPicturePageGridCells * page;
}

}  // namespace

void ProfileCategory::LoadBigPicture(int position, int slot) {
    if (slot < 0 || slot > 1) return;
    TextureEntry*& entry =
        editor.textures[WrestlerEditor::kRosterPicture + static_cast<size_t>(slot)];
    // The old texture is released before its entry is overwritten, since the slot holds the
    // pointer used to release it.
    ReleaseScreenTexture(entry);
    // Positions 0..46 are translated to a roster id; from 47 on the position is itself the picture
    // id.
    const int id = position < kPicturePageRosterPositions ? GridRosterId(position) : position;
    entry = RosterPicturePanel::LoadPicture(static_cast<uint8_t>(id));
}

void ProfileCategory::PicturePage() {
    EditorClock& t = ProfilePageClock(kPicturePagePage);
    if (t.Crossed(kClose)) {
        editor.ResetPageWindow(kPicturePageLeftWindow);
        editor.ResetPageWindow(kPicturePageGridWindow);
        ClosePageToMenu();
    }
    for (size_t window : {kPicturePageLeftWindow, kPicturePageGridWindow})
        RunPageWindow(window, t, {15.0f, kPicturePageHold, kClose - 0.5f, kPicturePageEnd});
    if (t.now >= 15.0f && t.now <= kPicturePageEnd) {
        DrawPictureGrid(editor.listPage);
        DrawGridPageCounter(kPictureGridPages);
        DrawBigPicture();
    }
    if (t.now >= kPicturePageHold && t.now <= kLastCursorTime) GridCursor();
    if (t.Crossed(kPicturePageHold)) PictureInput();

    // The clock moves last, so everything above is drawn at one and the same time, and a jump made
    // by PictureInput shows from the next frame.
    t.Step(Shell().frame.delta, kPicturePageHolds, kPicturePageHolds);
    if (t.now >= kPicturePageEnd) {
        t.Close();
        // Other pages and the quit question use the same cursor and page fields, so they are not
        // left at this page's values.
        editor.slotCursor = 0;
        editor.listPage = 0;
        // Between visits both slots hold picture 0 again, as the editor's load leaves them.
        for (size_t slot : {size_t{0}, size_t{1}}) {
            TextureEntry*& entry = editor.textures[WrestlerEditor::kRosterPicture + slot];
            ReleaseScreenTexture(entry);
            entry = RosterPicturePanel::LoadPicture(0);
        }
    }
}

void ProfileCategory::PictureInput() {
    EditorClock& t = ProfilePageClock(kPicturePagePage);
    uint8_t& pending = pendingConfirms[kPictureScreen];
    const uint32_t pressed = editor.PressedEdges();
    const bool confirm = (pressed & (menu_keys::kConfirm | menu_keys::kStart)) != 0;
    const bool resting = editor.cursorGlideClock.IsClosed() && editor.pageTurnClock.IsClosed();
    if (confirm && !resting) {
        // A confirm during a glide or turn is remembered and carried out in the first frame at
        // rest, on the cell where the cursor ends.
        pending = 1;
    } else if ((confirm || pending) && resting) {
        pending = 0;
        const int position = GridPosition(editor.slotCursor, editor.listPage);
        const uint8_t rosterId = GridRosterId(position);
        // Positions from 47 on need no unlock. Below that, the id must be under 47, which also
        // turns away the 255 of an empty position. A refused choice clears the pending confirm and
        // leaves the page at its hold without a sound.
        const bool taken =
            position >= kPicturePageRosterPositions
                ? true
                : rosterId < kPicturePageRosterPositions && GameMenu::IsSuperstarUnlocked(rosterId);
        if (taken) {
            const uint8_t id =
                static_cast<uint8_t>(position >= kPicturePageRosterPositions ? position : rosterId);
            editor.wrestler.pictureId = id;
            editor.wrestler.pictureCopy = id;
            // One past the hold lets the clock run on through the cursor's last stretch up to 70,
            // whereas a cancel jumps to 74 and skips it.
            t.Set(kPicturePageHold + 1.0f);
            PlayMenuSound(kPicturePageTakeCue);
        }
    } else if (!pending && (pressed & menu_keys::kCancel)) {
        t.Set(kBackTime);
        PlayMenuSound(kPicturePageBackCue);
    }
    editor.StepPageTurn();
}

void ProfileCategory::DrawBigPicture() {
    const Matrix at = Matrix::Scaling(kBigScale, kBigScale, 1.0f) *
                      editor.PageWindowMatrix(kPicturePageLeftWindow);
    const int position = GridPosition(editor.slotCursor, editor.listPage);
    auto draw = [&](int slot, float alpha) {
        RenderDevice* device = Shell().app.Device();
        const TextureEntry* entry =
            editor.textures[WrestlerEditor::kRosterPicture + static_cast<size_t>(slot)];
        if (!device || !entry) return;
        device->SetTexture(0, entry->texture);
        DrawProfileQuad(kWholePicture, VertexColour(1.0f, 1.0f, 1.0f, alpha), at);
    };
    if (!editor.pageTurnClock.IsClosed()) {
        const float n = std::floor(std::fabs(editor.pageTurnClock.now));
        // Comparing the previous time makes the load happen once per turn, in the first frame at
        // step 6 or later. The old picture has faded to 0 at step 5 by then, so the swap is not
        // seen.
        if (n >= 6.0f && std::floor(std::fabs(editor.pageTurnClock.previous)) < 6.0f) {
            LoadBigPicture(position, 0);
            draw(0, 0.2f);
        } else {
            // The fade mirrors around 5: step 2 gives 0.6, step 5 gives 0 and step 9 gives 0.8.
            draw(0, std::fabs(n - 5.0f) * 0.2f);
        }
    } else if (!editor.cursorGlideClock.IsClosed()) {
        const float g = editor.cursorGlideClock.now;
        if (editor.cursorGlideClock.Crossed(2)) {
            LoadBigPicture(position, 0);
            // previousSlotCursor still names the cell being left, because it is updated only when
            // the glide closes.
            LoadBigPicture(GridPosition(editor.previousSlotCursor, editor.listPage), 1);
        }
        // The two alphas add up to 1; at clock 3 both pictures are drawn at 0.5.
        draw(1, 1.0f - g / 6.0f);
        draw(0, g / 6.0f);
    } else {
        draw(0, 1.0f);
    }
}

}  // namespace bex
