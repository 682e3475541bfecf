/*
 * Builds the editor's category objects, loads the data they work on and puts the shared clocks,
 * cursors and page bytes into their starting state. Init gives back what an earlier run loaded,
 * resets the state, loads headers, plates, texts, assets and lists in turn, and last applies the
 * first presets, which need those lists. Reenter returns to the start with everything still loaded
 * and leaves the moves category where it was. ResetWorkingWrestler prepares a new superstar from
 * the preset row under the cursor. Release undoes the loading and may run repeatedly.
 */
#include "editor/WrestlerEditor.h"

#include "common/DebugText.h"
#include "editor/ability/AbilityCategory.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/profile/ProfileCategory.h"
#include "editor/save/SaveScreen.h"
#include "editor/superstar/ResetWorkingWrestler.h"
#include "engine/EngineObjects.h"
#include "engine/motion/EditMoves.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kStart = 30.0f;
// Fills the preview accessory bytes, which do not start at 0 like the rest of the request block.
constexpr uint8_t kNoByte = 255;

}  // namespace

// The category objects receive the editor while it is still being built. They are declared last in
// the class, so the public state already exists, but a constructor among them must not use a
// category declared after its own.
WrestlerEditor::WrestlerEditor()
    : loadProgress([this] {
          // Created at the first progress report and kept for the later ones, so building an
          // editor does not start it.
          if (!keepAlive) keepAlive.emplace(Shell());
          keepAlive->Progress();
      }),
      preview(std::make_unique<PreviewWrestler>(*this)),
      appearanceCategory(std::make_unique<AppearanceCategory>(*this)),
      entranceCategory(std::make_unique<EntranceCategory>(*this)),
      moveScene(std::make_unique<MovePreview>(*this)),
      saveScreen(std::make_unique<SaveScreen>(*this)),
      abilityCategory(std::make_unique<AbilityCategory>(*this)),
      profileCategory(std::make_unique<ProfileCategory>(*this)),
      moveCategory(std::make_unique<MoveCategory>(*this)) {}

// An editor freed without its Release still gives back what it loaded.
WrestlerEditor::~WrestlerEditor() {
    // Runs in the destructor body, while the members are still alive; the call reaches this
    // class's Release even if the object was of a derived type.
    if (HasContext()) Release();
}

bool WrestlerEditor::Init() {
    // A second Init would otherwise overwrite the pointers to what the first one loaded.
    Release();
    ModelManager& models = Engine().models;
    // Init runs inside a frame of the front end (or under its loading screen): the lists'
    // progress reports keep the window alive unless someone already listens to them.
    const ModelManager::ProgressCallback previousCallback = models.GetProgressCallback();
    // Kept together with the callback because both are put back at the end, which leaves the model
    // manager with no pointer to this editor.
    void* const previousUser = models.ProgressUser();
    if (!previousCallback) {
        models.SetProgressCallback(&ReportLoadProgress, this);
    }

    ResetState(false);
    pageBytes.fill(0);
    ResetWorkingWrestlerForInit(wrestler);
    profileCategory->SetKeyboardCase(1);
    preview->SetSlide(0.0f);
    moveHeaders = LoadEditMoveHeaders();
    models.ReportProgress();
    slotDirectory.Clear();
    ResetRequestBlock();
    LoadMenuPlates();
    CreateWidgets();
    models.ReportProgress();
    LoadMovePlateTexts();
    models.ReportProgress();
    LoadAssets();
    models.ReportProgress();
    const bool loaded = LoadLists();
    // The presets are rows of the lists, so after a failed load the working wrestler stays as the
    // reset above left it. The callback is still restored below.
    if (loaded) TakeStartPresets();

    if (!previousCallback) models.SetProgressCallback(previousCallback, previousUser);
    return loaded;
}

bool WrestlerEditor::LoadLists() {
    // Starts from empty lists, so rows of an earlier load cannot mix with a partial new one.
    lists = EditLists{};
    if (LoadEditLists(lists)) return true;
    DebugLine("The editor could not read %s; it runs with the lists read before it",
              lists.failedFile.c_str());
    return false;
}

void WrestlerEditor::ApplyStartPresets() {
    ApplyWrestlerPresets(wrestler,
                         {lists.MovePreset(0).moveIds, lists.EntrancePreset(0).entranceBytes});
}

void WrestlerEditor::TakeStartPresets() {
    ApplyStartPresets();
    quitDialogTimeline.Close();
    genderDialogTimeline.Close();
    deleteDialogTimeline.Close();
    quitAnswer = 0;
    genderDialogAnswer = 0;
    requests[kDeleteAnswer] = 0;
}

void WrestlerEditor::Release() {
    ReleaseMenuPlates();
    ReleaseWidgets();
    ReleaseAssets();
    if (moveHeaders) FreeEditMoveHeaders(moveHeaders);
    // Cleared so that a second Release, from Init or the destructor, does not free the headers
    // again.
    moveHeaders = nullptr;
}

void WrestlerEditor::Reenter() {
    ResetState(true);
    // Pair 6 is left out on purpose: it is kMovesPagePair, and the moves category keeps its open
    // page.
    for (int pair : {0, 2, 4, 8}) {
        pageBytes[static_cast<size_t>(pair)] = 0;
        pageBytes[static_cast<size_t>(pair) + 1] = 0;
    }
    wrestler.allySlotCell = 20;
    wrestler.cardRosterId = 0;
    wrestler.signSlotCell = 20;
    wrestler.cardView = 0;
    wrestler.cardFlipCounter = 0;
    wrestler.cardPosition = 0;
    wrestler.abilityPageFlags.fill(1);
    wrestler.bodyGender = 0;
    wrestler.scaleBackup.fill(0);
    wrestler.itemBlocks.fill(ItemBlock{});
    ClearAppearanceParts();
    preview->SetSlide(0.0f);
    // The moves keep their clocks and path; only the preview's plate starts again.
    moveCategory->ForgetPreviewPlate();
    // The accessory bytes 1 to 5 are not in this list and keep their values, unlike in
    // ResetRequestBlock.
    for (Request r : {kPairedMotion, Request(6), kPreviewRebuild, kPartnerRebuild, kDeleteAnswer})
        requests[r] = 0;
    for (Menu m : {kCreateOrEditMenu, kProfileMenu})
        if (menus[m]) menus[m]->Reset();
    quitDialogTimeline.Close();
    genderDialogTimeline.Close();
    deleteDialogTimeline.Close();
    quitAnswer = 0;
    genderDialogAnswer = 0;
}

// The clocks, cursors and choices of a fresh start; the moves category's clock, the panel
// clock after it and its page bytes stay when asked.
void WrestlerEditor::ResetState(bool keepMoves) {
    mainTimeline.Set(kStart);
    slotCursor = 0;
    previousSlotCursor = 0;
    inputLockClock.Close();
    pageClock.Close();
    cursorGlideClock.Close();
    pageTurnClock.Close();
    listPage = 0;
    listPageSecond = 0;
    nextModeByte = kStay;
    createOrEditChoice = 0;
    activeCategory = EditorCategory::kProfile;
    controllingPad = 0;
    for (int k = 0; k < kCategoryClocks; ++k) {
        // Skips clocks 16 and 17. The page bytes are not touched here; Init and Reenter clear them
        // themselves.
        if (keepMoves && (k == kMoveClock || k == kMoveClock + 1)) continue;
        categoryClocks[static_cast<size_t>(k)].Close();
    }
    entrancePageTimeline.Close();
    saveMenuTimeline.Close();
    for (EditorClock& clock : captionClocks)
        clock.Close();
    // A confirm still waiting for its carousel to stop must not be carried out after the restart.
    pendingConfirm = nullptr;
    profileCategory->ClearPendingConfirms();
    helpFadeFlag = 0;
    scratchRecord.fill(0);
}

void WrestlerEditor::ResetRequestBlock() {
    // Has to come first, since the loop then sets bytes 1 to 5 to 255.
    requests.fill(0);
    for (int k = 0; k < 5; ++k)
        requests[kPreviewAccessories + static_cast<size_t>(k)] = kNoByte;
    wrestler.headAndExtras = HeadAndExtrasRecord{};
    scratchRecord.fill(0);
}

void WrestlerEditor::ClearAppearanceParts() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument.
    bex::ClearAppearanceParts(wrestler);
}

void WrestlerEditor::ResetWorkingWrestler() {
    // Page 2 with the cursor on row 3 gives preset 19. Only the moves follow this row; the
    // entrance is taken from preset 0.
    const size_t presetRow = static_cast<size_t>(listPage) * 8 + static_cast<size_t>(slotCursor);
    profileCategory->SetKeyboardCase(1);
    profileCategory->SetNicknameMode(0);
    preview->SetSlide(0.0f);
    if (moveHeaders) FreeEditMoveHeaders(moveHeaders);
    moveHeaders = LoadEditMoveHeaders();
    slotDirectory.Clear();
    scratchRecord.fill(0);
    // Narrower than ResetRequestBlock: the rebuild requests and the delete answer stay as they
    // are.
    requests[kPairedMotion] = 0;
    for (int k = 0; k < 5; ++k)
        requests[kPreviewAccessories + static_cast<size_t>(k)] = kNoByte;
    // A cursor left by another page can point past the preset table; that row reads as zeros.
    bex::ResetWorkingWrestler(
        wrestler, {lists.MovePreset(presetRow).moveIds, lists.EntrancePreset(0).entranceBytes});
}

}  // namespace bex
