#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "editor/EditorClock.h"
#include "editor/EditorLoadKeepAlive.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/entrance/EntranceBytes.h"
#include "editor/lists/EditLists.h"
#include "editor/superstar/SlotDirectoryMirror.h"
#include "editor/superstar/WorkingWrestler.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/menu/MenuScreen.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "platform/RenderRecords.h"

namespace bex {

class AbilityCategory;
class AppearanceCategory;
class EntranceCategory;
class HelpBar;
class MenuUnderBar;
class MenuWindowFrame;
class MessageText;
class MoveCategory;
class MovePreview;
class PlateCarousel;
class PreviewWrestler;
class ProfileCategory;
class SaveScreen;
struct EditMoveHeaders;
struct EntrancePictureState;
struct ModelData;
struct MotionEntry;
struct TextureEntry;

// The categories of the editor in the order of their tabs; the first five form the ring that
// left and right walk.
enum class EditorCategory : uint8_t {
    kProfile,
    kAppearance,
    kAbilities,
    kEntrance,
    kMoves,
    kSaveMenu
};

// Screen 4, the create-a-superstar editor: one main clock scripts the way in and out (intro,
// the create/edit choice, the slot menu, editing, leaving) and each category runs on a clock
// of its own while it is the active one.
class WrestlerEditor : public MenuScreen {
public:
    static constexpr int kCategoryClocks = 19;
    // Positions of the categories' own clocks among the nineteen; the rest are panel clocks.
    static constexpr int kProfileClock = 0;
    static constexpr int kAbilityClock = 10;
    static constexpr int kAppearanceClock = 14;
    static constexpr int kMoveClock = 16;
    static constexpr int kEntranceClock = 18;
    static constexpr int kRingCategories = 5;
    // Page byte pairs in the order Profile, Abilities, Appearance, Moves, Entrance.
    static constexpr int kPageBytes = 10;
    static constexpr int kMovesPagePair = 6;
    static constexpr int kPoses = 12;
    static constexpr int kScratchBytes = 68;
    static constexpr int kRequestBytes = 12;
    static constexpr int kMovePlateTexts = 35;
    static constexpr int kMovePlateCarousels = 33;
    static constexpr int kMoveControlCarousels = 3;
    static constexpr int kPanelWindows = 12;
    static constexpr int kUnderBars = 2;
    static constexpr int kTextures = 31;
    static constexpr int kModels = 4;
    static constexpr int kBuffers = 6;
    static constexpr uint8_t kStay = GameMenu::kEditor;

    // The plate menus, in load order.
    enum Menu : uint8_t {
        kCreateOrEditMenu,
        kProfileMenu,
        kAbilityMenu,
        kAppearanceGenderMenu,
        kAppearanceModeMenu,
        kAppearancePartsMenu,
        kHeadMenu,
        kHeadDetailMenu,
        kBodyMenu,
        kRightArmMenu,
        kLeftArmMenu,
        kRightLegMenu,
        kLeftLegMenu,
        kMovesModeMenu,
        kMovesTopMenu,
        kEntranceMenu,
        kEntranceLightsMenu,
        kMenuCount
    };
    // Textures by index, in load order.
    enum Texture : uint8_t {
        kTitle,
        kCursor1,
        kCursor2,
        kCursor3,
        kPageArrows,
        kColourBar0,
        kPictures1 = kColourBar0 + 9,
        kRosterPicture = kPictures1 + 5,
        kRosterPictureCopy,
        kSignBoards,
        kAppearanceParts,
        kMoveStatus,
        kEntranceSpeed,
        kUnderBar,
        kSavePlate,
        kBackground,
        kFogOff,
        kHallFog,
        kSlopeLight,
        kTextureCount
    };
    static_assert(kTextureCount == kTextures);
    enum Buffer : uint8_t {
        kDynamicQuad,
        kWhiteQuad,
        kTriangle,
        kStrip,
        kShadeQuad,
        kBackgroundQuad
    };
    // The request block's bytes.
    enum Request : uint8_t {
        kPairedMotion = 0,
        kPreviewAccessories = 1,
        kPreviewRebuild = 7,
        kPartnerRebuild = 8,
        kDeleteAnswer = 9
    };

    WrestlerEditor();
    ~WrestlerEditor() override;
    WrestlerEditor(const WrestlerEditor&) = delete;
    WrestlerEditor& operator=(const WrestlerEditor&) = delete;

    // False at the first edit list that does not load; the editor then runs with what loaded.
    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return nextModeByte; }
    // Back to the start without loading anything; the moves category keeps its place.
    void Reenter() override;

    bool LoadMenuPlates();
    void ReleaseMenuPlates();
    // "Loading..." drawn and presented at once, before a long load inside a frame.
    void ShowLoadingMessage();
    void PlayEditorMusic();
    void Draw();
    void CreateOrEditMenu();

    // The editor's share of a new superstar beside the working wrestler itself.
    void ResetWorkingWrestler();
    void ClearAppearanceParts();

    // The clocks (EditorClocks.cpp).
    EditorClock& CategoryClock(EditorCategory category);
    bool MainHeldAt(float t) const { return mainTimeline.Crossed(t); }
    void MainTimelineStep();
    void MainTimelineJumps();
    void StartActiveCategory();
    void CategoryTimelineStep();
    // Whether the category's clock stands at one of the holds its input runs at.
    bool AtInputHold(EditorCategory category) const;
    // The ring rule of a category's menu: right and left open the next and previous category,
    // start the save menu; the category's own clock goes to its exit time.
    void CategoryRingInput(EditorCategory category);
    uint32_t PressedEdges() const;

    int8_t slotCursor = 0;
    int8_t previousSlotCursor = 0;
    EditorClock inputLockClock;
    EditorClock cursorGlideClock;
    EditorClock pageClock;
    EditorClock pageTurnClock;
    uint8_t listPage = 0;
    uint8_t listPageSecond = 0;
    uint8_t controllingPad = 0;
    EditorClock quitDialogTimeline;
    uint8_t quitAnswer = 0;
    EditorClock genderDialogTimeline;
    uint8_t genderDialogAnswer = 0;
    EditorClock deleteDialogTimeline;
    uint8_t nextModeByte = kStay;
    // 0 none, 1 create, 2 edit.
    uint8_t createOrEditChoice = 0;
    EditorCategory activeCategory = EditorCategory::kProfile;
    EditorCategory returnCategory = EditorCategory::kProfile;
    std::array<uint8_t, kPageBytes> pageBytes{};
    EditorClock mainTimeline;
    std::array<EditorClock, kCategoryClocks> categoryClocks{};
    EditorClock entrancePageTimeline;
    EditorClock saveMenuTimeline;
    std::array<EditorClock, 3> captionClocks{};

    WorkingWrestler wrestler;
    EditLists lists;
    EditMoveHeaders* moveHeaders = nullptr;
    uint8_t currentSlot = 0;
    SlotDirectoryMirror slotDirectory;
    std::array<MotionEntry*, kPoses> poseMotions{};
    std::array<uint8_t, kScratchBytes> scratchRecord{};
    std::array<uint8_t, kRequestBytes> requests{};

    std::array<std::unique_ptr<PlateCarousel>, kMenuCount> menus;
    std::array<std::unique_ptr<PlateCarousel>, kMovePlateCarousels> movePlateCarousels;
    std::array<std::unique_ptr<PlateCarousel>, kMoveControlCarousels> moveControlCarousels;
    std::array<std::unique_ptr<MenuUnderBar>, kUnderBars> underBars;
    std::array<std::unique_ptr<MenuWindowFrame>, kPanelWindows> panelWindows;
    std::unique_ptr<HelpBar> helpBar;
    std::array<TextureEntry*, kTextures> textures{};
    std::array<ModelData*, kModels> models{};
    std::array<uint32_t, kBuffers> buffers{};
    Material material{};
    std::array<std::unique_ptr<MessageText>, kMovePlateTexts> movePlateTexts;

    // The model manager's progress callback while the editor loads: runs loadProgress.
    static void ReportLoadProgress(void* user);
    // Called by every progress report of Init's and the frames' loads; by default it keeps the
    // window answering.
    std::function<void()> loadProgress;
    std::optional<EditorLoadKeepAlive> keepAlive;

    // The slot menu of the edit path, the delete dialog and the quit question (editor/slots).
    void SlotMenu();
    void SlotMenuInput();
    void DrawSlotGrid();
    void LoadSlotDirectory();
    // One step of the save flow's load of the edit save; true once it has finished.
    bool RunEditLoad();
    void DeleteSaveDialog();
    void DrawDeleteCursor();
    // Empties the slot of the edit save and writes the file at once; false, with the slot
    // given back to the block and the mirror, when the file was not written.
    bool DeleteSlot(int slot);
    void QuitEditDialogFrame();
    void DrawQuitCursor();
    void ApplyQuitAnswer();

    // 1 after the delete dialog's write succeeded; cleared when the dialog opens and closes.
    uint8_t deleteResult = 0;

    // Screen furniture: title bar, help legend, tabs, arrows, caption bars and the small pieces
    // the category screens share.
    static constexpr int kCaptions = 3;
    void DrawHeadings();
    void DrawHelpLegend();
    void DrawTabs();
    void DrawTabStrip();
    // Layouts 0..10 pick the arrow cells; alpha is capped at 1.
    void DrawLRArrows(float alpha, int layout);
    void DrawCaptionBars();
    // Caption 0..2 shows message `number` of `text`, an optional value kept with it; other
    // captions are refused.
    void SetCaption(int caption, MessageText* text, uint16_t number,
                    const int32_t* value = nullptr);
    // Kinds 0..8; other kinds draw nothing.
    void DrawColourBar(int kind, const Matrix& world);
    void DrawShade(const Matrix& world);
    // 'A' for an accepted confirm, 'B' for back, 0 otherwise.
    int ReadMenuPress(const PlateCarousel* carousel);
    // The cell of a superstar picture and the sheet (0..4) that holds it, which it binds.
    int SetPictureCell(int pictureId, float& u, float& v);
    TextureEntry* LoadScPicture(int number);
    // Year (2000 + byte), month, day, hour, minute, second.
    void DrawSaveDate(std::span<const uint8_t, 6> date, const Matrix& world, uint32_t colour);

    struct Caption {
        MessageText* text = nullptr;
        uint16_t number = 0;
        std::array<uint8_t, 30> area{};
    };
    std::array<Caption, kCaptions> captions{};
    float arrowSway = 0.0f;
    // The carousel a confirm was pressed on while it still turned; none once that press is
    // carried out or another carousel is read.
    const PlateCarousel* pendingConfirm = nullptr;
    // Set when the main clock crosses 149 with no category open; cleared when the opening
    // category's clock reaches 10.
    uint8_t helpFadeFlag = 0;
    TextureEntry* scPicture = nullptr;

    // The save menu's screen (editor/save/).
    SaveScreen& Save() { return *saveScreen; }

    // The preview wrestler (editor/preview/) in wrestler slots 0 and 1.
    PreviewWrestler& Preview() { return *preview; }

    // Abilities (editor/ability/): the three-plate menu and its points, height and weight panels.
    AbilityCategory& Ability() { return *abilityCategory; }
    // The open panel by plate + 1 (0 none), and the last one opened.
    uint8_t& AbilityPanel() { return pageBytes[2]; }
    uint8_t& LastAbilityPanel() { return pageBytes[3]; }

    // The entrance category (editor/entrance/) and the previews beside its pages.
    EntranceCategory& Entrances() { return *entranceCategory; }
    static constexpr size_t kEntrancePageByte = 8;
    // 0 while no page is open.
    uint8_t& EntrancePage() { return pageBytes[kEntrancePageByte]; }
    uint8_t EntrancePage() const { return pageBytes[kEntrancePageByte]; }
    EntranceBytes Entrance() { return EntranceBytes(wrestler.entranceBytes); }
    // Appearance (editor/appearance/): the menus that lead to an item and the item pages.
    AppearanceCategory& Appearance() { return *appearanceCategory; }
    // 0, 'A' or 'B': one frame's choice on a carousel; a confirm pressed while it scrolls is
    // kept for that carousel only.
    int CarouselChoice(PlateCarousel* carousel);
    // The Yes/No question of the tenth window on clock q (the quit and the body-set question):
    // true in the frame it closes, its answer in `answer`.
    bool YesNoQuestionFrame(EditorClock& q, uint8_t& answer);
    void YesNoQuestionInput(EditorClock& q, uint8_t& answer);
    // Moves (editor/moves/): the move slots, the menu tree and the moves screen.
    MoveCategory& Moves() { return *moveCategory; }
    // Move preview (editor/moves/preview/): the preview superstar and its partner acting out the
    // plate or move under the cursor on the small preview ring.
    MovePreview& MoveScene() { return *moveScene; }
    // Profile (editor/profile/): the plate menu, its pages and the name keyboard.
    ProfileCategory& Profile() { return *profileCategory; }

    // What the list pages of every category share (EditorListPages.cpp): the windows, the pad's
    // direction, the cursor's glide and the page turn with its fade.
    void ResetPageWindow(size_t window);
    // The window's placement; identity when the window is missing.
    Matrix PageWindowMatrix(size_t window) const;
    // Neither camera bit held.
    bool PageDirectionsFree() const;
    // The menu direction of the controlling pad; 5 when none.
    int8_t PageDirection() const;
    // A cursor move: the glide starts.
    void StartCursorGlide() { cursorGlideClock.Set(1); }
    void StepCursorGlide();
    // g / 6 of the way from the previous place to the new one; 1 at rest.
    float CursorGlideFraction() const;
    // +1 forward, -1 back.
    void StartPageTurn(int direction);
    // One step of the page turn: +1 or -1 in the frame in which it reaches its middle, else 0.
    int StepPageTurn();
    float PageTurnAlpha() const;
    // The rows of a list page.
    static constexpr int kListRows = 8;
    int ListRowIndex() const { return listPage * kListRows + slotCursor; }

private:
    void ResetState(bool keepMoves);
    void ResetRequestBlock();
    void CreateWidgets();
    void ReleaseWidgets();
    void LoadMovePlateTexts();
    void LoadAssets();
    void ReleaseAssets();
    bool LoadLists();
    void ApplyStartPresets();
    void TakeStartPresets();
    void MoveCamera();
    void DrawBackground();
    void DrawActiveCategory();

    std::unique_ptr<PreviewWrestler> preview;
    std::unique_ptr<AppearanceCategory> appearanceCategory;
    std::unique_ptr<EntranceCategory> entranceCategory;
    std::unique_ptr<MovePreview> moveScene;
    std::unique_ptr<SaveScreen> saveScreen;
    std::unique_ptr<AbilityCategory> abilityCategory;
    std::unique_ptr<ProfileCategory> profileCategory;
    std::unique_ptr<MoveCategory> moveCategory;
};

}  // namespace bex
