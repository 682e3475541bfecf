// The preview window beside an open entrance page: its three pictures, reloaded as the page
// and the cursor change, and the versus pose of the versus-motion page.
#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntrancePictureList.h"
#include "editor/entrance/EntrancePictureRules.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kPresetPage = 1;
constexpr uint8_t kPicturesVersusPage = 7;
// Marks on the page timeline: pictures load at 15, the window opens until 45, stays open until 120
// and closes until 150.
constexpr float kLoad = 15.0f;
constexpr float kOpen = 45.0f;
constexpr float kClose = 120.0f;
constexpr float kClosed = 150.0f;
constexpr float kPictureSide = 7.0f;
constexpr float kPagePictureRise = 2.75f;
constexpr float kLowerPictureDrop = 7.25f;

}  // namespace

// Gathers everything the picture rules read from the editor at the moment of the call. Callers
// must therefore change the cursor, column or entrance byte first and reload afterwards.
EntrancePictureState EntranceCategory::EntrancePreviewState() {
    EntranceBytes e = editor.Entrance();
    EntrancePictureState s;
    s.page = editor.EntrancePage();
    s.row = editor.slotCursor;
    s.listPage = editor.listPage;
    s.colourColumn = colourColumn;
    const int item = EntrancePictureItem(s);
    // The unlock check takes a byte, so an item above 255 would wrap to a small number and be
    // tested as another item. Such items skip the check and count as not locked.
    s.itemLocked = item <= UINT8_MAX && !IsEntranceItemUnlocked(static_cast<uint8_t>(item));
    // Only the byte of the open page is read, since the rules know a single switch. Pages without
    // a case keep 0.
    switch (s.page) {
        case 2:
            s.pageSwitch = e.FogSwitch();
            break;
        case 3:
            s.pageSwitch = e.FlashSwitch();
            break;
        case 9:
            s.pageSwitch = e.SlopeSwitch();
            break;
        case 10:
            s.pageSwitch = e.StageSwitch();
            break;
        case 11:
            s.pageSwitch = e.VideoWallSwitch();
            break;
        case 13:
            s.pageSwitch = e.RingSwitch();
            break;
        case 15:
            s.pageSwitch = e.AudienceSwitch();
            break;
        case 16:
            s.pageSwitch = e.SpotSwitch();
            break;
        case 17:
            s.pageSwitch = e.GateSwitch();
            break;
        default:
            break;
    }
    s.flashAmount = e.FlashAmount();
    s.hallBrightness = e.HallBrightness();
    return s;
}

// The three loaders differ only in the texture entry and slot they fill. Each builds its own
// state, so one picture can be reloaded without the others.
bool EntranceCategory::LoadEntrancePagePicture() {
    return ReloadEntrancePicture(editor.textures[kPagePicture], EntrancePictureSlot::kPage,
                                 EntrancePreviewState());
}

bool EntranceCategory::LoadEntranceSwitchPicture() {
    return ReloadEntrancePicture(editor.textures[kSwitchPicture], EntrancePictureSlot::kSwitch,
                                 EntrancePreviewState());
}

bool EntranceCategory::LoadEntrancePreviewPicture() {
    return ReloadEntrancePicture(editor.textures[kDetailPicture], EntrancePictureSlot::kDetail,
                                 EntrancePreviewState());
}

// Runs the preview from the page timeline. Pages 0 and 1 have none, and page 7 loads a versus pose
// instead of opening the window. On the other pages the crossing of 15 loads all three pictures
// once; after that the setting rows reload just those that their change affects.
void EntranceCategory::DrawEntrancePreview() {
    const uint8_t page = editor.EntrancePage();
    const EditorClock& t = editor.entrancePageTimeline;
    if (page <= kPresetPage) return;
    if (page == kPicturesVersusPage) {
        // The pose number is the list item under the cursor: row 3 of list page 2 gives 3 + 16 =
        // 19.
        if (t.Crossed(kLoad))
            LoadVersusPose(static_cast<uint8_t>(editor.slotCursor + 8 * editor.listPage));
        return;
    }
    if (t.now < kLoad || t.now > kClosed) return;
    MenuWindowFrame& window = *editor.panelWindows[kEntrancePreviewWindow];
    if (t.now < kOpen) {
        if (t.Crossed(kLoad)) {
            // The window starts its opening afresh here, and the reset at the closing mark does
            // the same for the closing.
            window.Reset();
            LoadEntrancePagePicture();
            LoadEntranceSwitchPicture();
            LoadEntrancePreviewPicture();
        }
        window.DrawOpening();
    } else if (t.now < kClose) {
        window.Draw();
    } else {
        if (t.Crossed(kClose)) window.Reset();
        window.DrawClosing();
    }
    // The pictures come after the window in every phase, so they lie on top of it.
    DrawEntrancePagePicture();
    DrawEntranceSwitchPicture();
    DrawEntranceDetailPicture();
}

void EntranceCategory::DrawEntrancePicture(WrestlerEditor::Texture slot, float rise, float depth) {
    RenderDevice* device = Shell().app.Device();
    const TextureEntry* picture = editor.textures[slot];
    // A picture that did not load leaves its place empty.
    if (!device || !picture) return;
    Matrix place;
    // The window's matrix is read anew at each draw, so the pictures move and scale with the
    // window while it opens and closes.
    editor.panelWindows[kEntrancePreviewWindow]->GetMatrix(place);
    // Scaling comes first and the window's placement last, so rise and depth are in window units
    // and are not multiplied by the picture side of 7.
    const Matrix world = Matrix::Scaling(kPictureSide, kPictureSide, 1.0f) *
                         Matrix::Translation(0.0f, rise, depth) * place;
    DrawMenuPictureQuad(*device, editor.buffers[WrestlerEditor::kDynamicQuad], editor.material,
                        *picture, world);
}

void EntranceCategory::DrawEntrancePagePicture() {
    DrawEntrancePicture(kPagePicture, kPagePictureRise, -0.1f);
}

void EntranceCategory::DrawEntranceSwitchPicture() {
    // The centre lies at 2.75 - 7.25 = -4.5. With pictures 7 units high, that leaves a gap of 0.25
    // below the page picture.
    DrawEntrancePicture(kSwitchPicture, kPagePictureRise - kLowerPictureDrop, -0.11f);
}

void EntranceCategory::DrawEntranceDetailPicture() {
    // The detail picture shares the switch picture's place; its depth of -0.12 against -0.11 keeps
    // the two from lying in one plane.
    DrawEntrancePicture(kDetailPicture, kPagePictureRise - kLowerPictureDrop, -0.12f);
}

}  // namespace bex
