// One frame of the editor: input to exactly one screen, the category hooks and dialogs, the
// clocks; and its drawing.
#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityCategory.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/profile/ProfileCategory.h"
#include "editor/save/SaveScreen.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs one editor frame in a fixed order: drawing, input to one screen, the active category's
// hook, the dialogs, then the clocks. Drawing and input therefore work with the clock values left
// by the previous frame, and a change made by a screen takes effect on the clocks at the end of
// the same frame. Draw picks between the create or edit menu and the active category from the main
// clock's time. For the whole frame the model manager reports its progress to this editor.
constexpr float kPivot = 5.0f;
constexpr int kSwingTicks = 60;
constexpr uint8_t kForward = 0;
constexpr uint8_t kBackward = 1;
constexpr int kEditorMusic = 10;
constexpr int kEditorMusicDelay = 10;
constexpr float kBackgroundScale = 9.0f;

}  // namespace

// A plain function for the model manager; user is the editor given to SetProgressCallback. Without
// a loadProgress it does nothing.
void WrestlerEditor::ReportLoadProgress(void* user) {
    auto* editor = static_cast<WrestlerEditor*>(user);
    if (editor->loadProgress) editor->loadProgress();
}

void WrestlerEditor::Frame() {
    ShellObjects& shell = Shell();
    shell.pads.SetMenuEscape(true);
    // Every load started during this frame keeps the window alive.
    ModelManager& modelManager = Engine().models;
    // Kept so that the end of the frame can put back whatever was installed before.
    const ModelManager::ProgressCallback previousCallback = modelManager.GetProgressCallback();
    void* const previousUser = modelManager.ProgressUser();
    modelManager.SetProgressCallback(&ReportLoadProgress, this);

    SetMenuSceneStates();
    // Read before any input is handled, because PressedEdges and CategoryRingInput go by
    // controllingPad. They check it against kPads before using it as an index.
    controllingPad = static_cast<uint8_t>(Frontend().menuInput.GetActivePad());
    if (mainTimeline.Crossed(30)) appearanceCategory->RefreshAppearanceUnlocks();
    PlayEditorMusic();
    Draw();
    DrawHeadings();
    DrawTabs();
    if (MessageText* text = Frontend().menu.messageText.get()) text->centred = 1;
    DrawCaptionBars();

    // The first match wins, so two screens cannot act on the same press. SlotMenu gets the frames
    // in which no category is at an input mark and the save clock is at 0 or below, which includes
    // a category's opening and closing stretches.
    if (CategoryClock(EditorCategory::kProfile).Crossed(20)) {
        profileCategory->UpdateProfile();
    } else if (CategoryClock(EditorCategory::kAbilities).Crossed(20)) {
        abilityCategory->DrawPanels();
    } else if (AtInputHold(EditorCategory::kAppearance)) {
        appearanceCategory->UpdateAppearance();
    } else if (AtInputHold(EditorCategory::kMoves)) {
        moveCategory->UpdateMoves();
    } else if (AtInputHold(EditorCategory::kEntrance)) {
        entranceCategory->UpdateEntrance();
    } else if (saveMenuTimeline.now <= 0.0f) {
        SlotMenu();
    } else {
        saveScreen->Frame();
    }

    switch (activeCategory) {
        case EditorCategory::kProfile:
            profileCategory->ProfileHook();
            break;
        case EditorCategory::kAppearance:
            appearanceCategory->AppearanceHook();
            break;
        case EditorCategory::kEntrance:
            entranceCategory->EntranceFrameHook();
            break;
        case EditorCategory::kMoves:
            moveCategory->MovesHook();
            break;
        case EditorCategory::kAbilities:
        case EditorCategory::kSaveMenu:
            break;
    }
    QuitEditDialogFrame();
    appearanceCategory->GenderDialogFrame();

    // The order matters: the jumps test the marks the step has just crossed, and a category opened
    // by StartActiveCategory is already stepped in this frame.
    MainTimelineStep();
    MainTimelineJumps();
    StartActiveCategory();
    CategoryTimelineStep();
    // Done after the screens and clocks, so a rebuild requested earlier in the frame is carried
    // out before the next one is drawn.
    if (requests[kPreviewRebuild] == 1) preview->Rebuild();
    if (requests[kPartnerRebuild] == 1) preview->RebuildPartner();
    // Comes after the rebuilds so that their loads still report progress. A return added above
    // this line would leave the editor installed as the callback's user.
    modelManager.SetProgressCallback(previousCallback, previousUser);
}

void WrestlerEditor::PlayEditorMusic() {
    // Starts the music as the clock passes 35. The jumps of MainTimelineJumps land at 120 or
    // later, so coming back to the menu does not restart it.
    if (mainTimeline.Crossed(35))
        Shell().sound.PlayBgm(Frontend().menu.musicNames[kEditorMusic].data(), kEditorMusicDelay);
}

// Shows the message at once, in the middle of a frame. It must be called with a scene open: that
// scene is ended and presented, and a new one is begun so the caller can go on drawing.
void WrestlerEditor::ShowLoadingMessage() {
    MessageText* text = Frontend().menu.messageText.get();
    GraphicsDevice& graphics = Engine().graphics;
    if (text) {
        text->SetBoxSize(10.0f, 2.0f);
        text->DrawString3D("Loading...", Matrix::Translation(14.0f, -11.0f, -60.0f), 2.0f, 1.0f);
    }
    graphics.EndScene();
    graphics.Present();
    graphics.BeginScene();
}

// Paints from back to front, clearing depth between the layers so that a later one is not hidden
// by an earlier one.
void WrestlerEditor::Draw() {
    MoveCamera();
    Frontend().menuMovies.Stop();
    ClearMenuDepth();
    DrawBackground();
    moveScene->Draw();
    ClearMenuDepth();
    const float t = mainTimeline.now;
    // The hold at 150 belongs to the categories, so it is cut out of the menu's range. At 1085, on
    // the way back, the menu is drawn; after a quit at 1170 every ring clock is closed and neither
    // is.
    if ((t >= 0.0f && t < 390.0f && !MainHeldAt(150)) || (t > 1000.0f && t < 1100.0f)) {
        CreateOrEditMenu();
    } else if (!CategoryClock(activeCategory).IsClosed()) {
        DrawActiveCategory();
    }
    ClearMenuDepth();
    DrawMenuBackground(kPivot);
}

void WrestlerEditor::MoveCamera() {
    BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    if (!camera) return;
    const float t = mainTimeline.now;
    // The closing swings test their upper limit against the previous time, so a frame that steps
    // from 1069 to 1072 still moves the camera.
    const float before = mainTimeline.previous;
    if (t <= 60.0f) {
        // The restart must come before MoveSwing, so that the swing begins anew in the frame that
        // crosses its mark.
        if (mainTimeline.Crossed(0)) camera->RestartMove();
        camera->MoveSwing(kSwingTicks, kForward, 0.0f, 0.0f, kPivot);
    } else if (t > 1000.0f && before < 1070.0f) {
        if (mainTimeline.Crossed(1002)) camera->RestartMove();
        camera->MoveSwing(kSwingTicks, kBackward, 0.0f, 0.0f, kPivot);
    } else if (t >= 1170.0f && before < 1210.0f) {
        if (mainTimeline.Crossed(1171)) camera->RestartMove();
        camera->MoveSwing(kSwingTicks, kBackward, 0.0f, 0.0f, kPivot);
    }
}

void WrestlerEditor::DrawBackground() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !buffers[kBackgroundQuad]) return;
    device->SetRenderState(RenderState::Lighting, 0);
    TextureEntry* background = textures[kBackground];
    // Without a background entry the stage is set to null, so the quad does not pick up the
    // texture bound before it.
    device->SetTexture(0, background ? background->texture : nullptr);
    DrawSheetQuad(buffers[kBackgroundQuad], kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Scaling(kBackgroundScale, kBackgroundScale, 1.0f));
}

// Draw calls this while the active clock is open. During a switch that is still the category being
// left, so its closing stretch is shown before the new one appears.
void WrestlerEditor::DrawActiveCategory() {
    switch (activeCategory) {
        case EditorCategory::kProfile:
            profileCategory->DrawProfile();
            break;
        case EditorCategory::kAppearance:
            appearanceCategory->DrawAppearance();
            break;
        case EditorCategory::kAbilities:
            abilityCategory->Menu();
            break;
        case EditorCategory::kEntrance:
            entranceCategory->DrawEntrance();
            break;
        case EditorCategory::kMoves:
            moveCategory->DrawMoves();
            break;
        case EditorCategory::kSaveMenu:
            saveScreen->DrawSavePlate();
            break;
    }
}

}  // namespace bex
