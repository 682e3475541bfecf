// A lost ladder match: the game-over plate, and "Retry?" while chances are left.
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kAnswerCue = 10;
constexpr float kYesY = -0.9f;
constexpr float kNoY = -3.9f;
constexpr uint8_t kYes = 0;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

const char* ChancesText(uint8_t chances) {
    switch (chances) {
        case 3:
            return "3 CHANCES LEFT";
        case 2:
            return "2 CHANCES LEFT";
        case 1:
            return "1 CHANCE LEFT";
        default:
            // DrawRetryDialog leaves out an empty line, so no count is shown once the chances are
            // used up.
            return "";
    }
}

}  // namespace

// Runs the time after a lost match. At 1260 it opens the dialog or, with no chance left, waits for
// a button; at 1290 it takes the answer; past 1330 retryTaken decides between another try and the
// way out.
void TitleMatchScreen::RetryInput() {
    const float t = clock;
    if (t == 1260.0f && TitleClock.Crossed(1260.0f)) {
        // The answer is reset to Yes with the cursor at rest, and retryTaken is cleared so that an
        // earlier retry cannot count for this loss.
        if (retryChances > 0) {
            yesNoCursor = kYes;
            cursorSlide = 0.0f;
            retryTaken = 0;
            if (retryWindow) retryWindow->Reset();
            TitleClock.Advance(1.0f);
        } else if (playerPad < 4 &&
                   (Shell().pads.Pressed(playerPad) & kEdges & (kConfirm | kStart))) {
            retryTaken = 0;
            // Without chances there is no question: the clock skips the dialog's whole stretch,
            // and with retryTaken at 0 the way out follows.
            TitleClock.Set(1330.0f);
        }
        return;
    }
    if (t > 1260.0f && t < 1330.0f) {
        DrawRetryDialog();
        // An answer is refused while the cursor is still sliding, so it is taken for the line the
        // cursor rests on.
        if (t == 1290.0f && TitleClock.Crossed(1290.0f) && cursorSlide == 0.0f && playerPad < 4 &&
            (Shell().pads.Pressed(playerPad) & kEdges & (kConfirm | kStart))) {
            // Yes alone costs a chance. The dialog is opened with at least one left, so the count
            // does not go below zero.
            if (yesNoCursor == kYes) {
                retryTaken = 1;
                --retryChances;
            }
            PlayMenuSound(kAnswerCue);
            TitleClock.Advance(1.0f);
        }
    }
    // A retry skips the way out at 1360 and runs on to the ladder view.
    if (TitleClock.Crossed(1330.0f) && retryTaken == 1) TitleClock.Set(1360.0f);
}

void TitleMatchScreen::DrawRetryDialog() {
    if (!retryWindow) return;
    const float t = clock;
    // Depth is cleared so that the window comes out in front of the scene already drawn.
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    if (t < 1290.0f) {
        retryWindow->DrawOpening();
    } else if (t < 1300.0f) {
        // After the answer the window stays open up to 1300, giving the cursor time for its other
        // pictures before the closing starts.
        retryWindow->Draw();
        DrawRetryCursor();
    } else {
        if (TitleClock.Crossed(1300.0f)) retryWindow->Reset();
        retryWindow->DrawClosing();
    }
    // Built anew on each call, so after a Yes the closing window already shows the lowered count:
    // 3 chances become "2 CHANCES LEFT".
    retryLines = {"Retry?", ChancesText(retryChances), "Yes", "No"};
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (!text) return;
    Matrix window;
    retryWindow->GetMatrix(window);
    // Heights and sizes go by index with retryLines, so the two must keep the same order and
    // length.
    constexpr struct {
        float y, size;
    } kLines[] = {{4.0f, 1.5f}, {2.5f, 1.0f}, {-0.5f, 1.5f}, {-3.5f, 1.5f}};
    text->Clear();
    for (size_t k = 0; k < retryLines.size(); ++k) {
        if (retryLines[k].empty()) continue;
        text->AddString(retryLines[k].c_str(),
                        Matrix::Translation(0.0f, kLines[k].y, -0.1f) * window, kLines[k].size,
                        kWhite, MenuTextRenderer::kCentre);
    }
    text->Flush();
}

void TitleMatchScreen::DrawRetryCursor() {
    const float t = clock;
    const bool holding = t == 1290.0f && TitleClock.Crossed(1290.0f);
    // The slide is stepped before the checks below, so a missing device or texture stops the
    // picture but not the cursor.
    const float y = SlideYesNoCursor(holding, kYesY, kNoY);
    TextureEntry* texture = holding        ? textures[kCursor1]
                            : t <= 1293.0f ? textures[kCursor2]
                                           : textures[kCursor3];
    cursorY = y;
    cursorTexture = texture;
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kFlatQuad];
    if (!device || !quad || !texture || !retryWindow) return;
    Matrix window;
    retryWindow->GetMatrix(window);
    DrawMenuPictureQuad(
        *device, quad, material, *texture,
        Matrix::Scaling(1.25f, 1.25f, 1.0f) * Matrix::Translation(-3.0f, y, -0.2f) * window);
}

void TitleMatchScreen::DrawGameOver() {
    // The plate stays up behind the whole dialog, from just after 1230 until 1380.
    const float t = clock;
    if (!(t > 1230.0f && t < 1380.0f) || !beltPlates) return;
    ModelData* plate = Frontend().lists.CommonModel(FrontEndLists::kPlateModel);
    if (!plate || !Shell().app.Device()) return;
    beltPlates->BeginDraw();
    ModelManager& models = Engine().models;
    const Matrix world = Matrix::Translation(0.0f, 9.0f, -45.0f);
    models.model = plate;
    // The shared model manager is given the address of a local matrix, so the pointer must be
    // cleared again before this method returns.
    models.worldMatrix = &world;
    // Raised for this draw, whose texture is set by hand below, and put back to 0 for the
    // manager's other users.
    models.skipTextures = 1;
    TextureEntry* gameOver = textures[kGameOver];
    Shell().app.Device()->SetTexture(0, gameOver ? gameOver->texture : nullptr);
    models.DrawModel();
    models.skipTextures = 0;
    models.model = nullptr;
    models.worldMatrix = nullptr;
    beltPlates->EndDraw();
}

}  // namespace bex
