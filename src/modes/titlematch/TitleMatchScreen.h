#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/Matrix.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"
#include "modes/loader/MatchLoader.h"
#include "modes/shared/NameLine.h"
#include "modes/titlematch/OpponentList.h"
#include "platform/RenderRecords.h"

namespace bex {

class HelpBar;
class MenuUnderBar;
class MenuWindowFrame;
class PlateCarousel;
class PopupBox;
class RosterPicturePanel;
class RulePanel;
class SuperstarCarousel;
struct ModelData;
struct TextureEntry;

// One ladder of the title match: the belt and its rules, the player and the opponents by match.
struct TitleLadder {
    static constexpr int kMaxOpponents = 12;

    uint8_t belt = 0;
    uint8_t r0 = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0, r7 = 0;
    // Matches won in this ladder.
    int8_t wins = 0;
    int8_t ladderLength = 0;
    // A roster id, 50 for an edited superstar, 255 while none is chosen.
    uint8_t playerSuperstar = 0;
    uint8_t playerPad = 0;
    // Roster ids by match, 255 for none.
    std::array<uint8_t, kMaxOpponents> opponents{};
    uint8_t retryTaken = 0;
    uint8_t retryChances = 0;
};

// Screen 2, the title match: a belt, its rules, the player's superstar, then a ladder of matches
// against opponents drawn from the belt's row of the opponent list. The screen lives through
// each match; the whole visit is one script on TitleClock.
class TitleMatchScreen : public MenuScreen, public TitleLadder {
public:
    static constexpr uint8_t kEdited = 50;
    static constexpr uint8_t kNone = 255;
    static constexpr int kLadderWindows = 12;
    static constexpr int kRowBoxes = 10;
    static constexpr int kBelts = kOpponentRows;
    static constexpr int kNewUnlockSlots = 177;
    static constexpr int kUnlockBytes = 64;
    static constexpr int kStorageListLength = 51;
    static constexpr int kSlotListLength = 52;
    static constexpr size_t kEditBlockBytes = 7696;
    // Textures by index.
    enum Texture : uint8_t {
        kLightS,
        kCursor1,
        kCursor2,
        kCursor3,
        kStump,
        kOpponentPicture,
        kGameOver,
        kTitleMatchTitle,
        kSelectTitle,
        kMatchStrip,
        kSemifinalTitle,
        kFinalTitle,
        kLr,
        kTextureCount
    };
    // Quad buffers: coloured, lit, coloured, coloured.
    enum Quad : uint8_t { kFlatQuad, kLitQuad, kTitleQuad, kFaceQuad, kStampQuad, kQuadCount };

    TitleMatchScreen();
    ~TitleMatchScreen() override;
    TitleMatchScreen(const TitleMatchScreen&) = delete;
    TitleMatchScreen& operator=(const TitleMatchScreen&) = delete;

    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return nextMode; }
    void Reenter() override;

    // Background camera, movies, belt plates, new items and the menu background.
    void Draw();
    void PlayScreenMusic();
    void DrawTitleBar();
    void DrawBarTitle(TextureEntry* title, const Matrix& bar);

    // The belt menu, the rules window and the ladder (BeltMenu.cpp, RulesWindow.cpp,
    // LadderDraw.cpp, LadderView.cpp).
    void ConfirmBelt();
    void SetBeltRules();
    void ConfirmRules();
    // Fills opponents[0..ladderLength - 1]; the ladder is shorter when the belt's row offers
    // fewer usable ids. Returns the ladder's length.
    int PickLadderOpponents();
    void DrawBeltPlates();
    void DrawRulesWindow();
    void DrawRuleRows();
    void LadderViewFrame();
    void DrawLadderWindows();
    void DrawLadderFace(uint8_t id, const Matrix& window);
    void DrawOpponentPicture();
    void DrawPictureQuad(TextureEntry* texture, const Matrix& world, uint32_t argb);
    void DrawVsLetter();
    void DrawBottomBar();
    void DrawRoundTitle();

    // The Yes/No dialogs of the select (YesNoDialogs.cpp).
    void DrawConfirmDialog();
    void ConfirmDialogInput();
    void DrawQuitDialog();
    void QuitDialogInput();
    // The cursor's toggle (up or down at the hold, cue 9) and glide; its height between the two.
    float SlideYesNoCursor(bool holding, float yesY, float noY);
    void DrawYesNoCursor();

    // The superstar select (SelectInput.cpp, SelectDraw.cpp, SelectNames.cpp, SelectStamp.cpp).
    void SelectFrame();
    void RunSelectInput();
    // Reads the edit save into editBlock and fills ring C; the argument is not used here.
    bool LoadEditedSuperstarBlock(int unused);
    void DrawPicturePanels();
    void DrawEditedPicturePanel(float alpha);
    void FramePanelBeside(RosterPicturePanel& panel, const SuperstarCarousel* ring, float alpha);
    void DrawRings();
    void DrawListRings(float dx, float angle);
    void DrawSelectFrame();
    void DrawArrowPopups();
    void DrawSideWindows();
    void DrawChosenName(const Matrix& window);
    void DrawEntryName(const Matrix& window);
    void DrawEditedSuperstarSlots(const Matrix& window);
    void DrawStamp();
    void AdvanceStampClock();

    // Results, retries and rewards (MatchResult.cpp, RetryDialog.cpp, NewItems.cpp,
    // UnlockBanner.cpp).
    void ApplyMatchResult();
    void MarkUnlockedSuperstars();
    void CollectNewUnlocks();
    void RetryInput();
    void DrawRetryDialog();
    void DrawRetryCursor();
    void DrawGameOver();
    void NewItemsInput();
    void DrawNewItems();
    void DrawPageArrows();
    void DrawUnlockBanner();
    void AutoSaveStep();

    // Loads the player's next ladder match and sets the root to the match (TitleMatchLoader.cpp).
    void LoadMatch();
    // The CPU difficulty of the coming match from the belt, the wins and the difficulty option.
    void SetLadderDifficulty();
    // A ladder longer than its offset row has been reported in this game.
    bool shortLadderTold = false;

    float Clock() const { return clock; }

    std::unique_ptr<PlateCarousel> beltPlates;
    std::unique_ptr<MenuUnderBar> titleBar;
    std::unique_ptr<MenuUnderBar> bottomBar;
    std::unique_ptr<RulePanel> rulePanel;
    std::unique_ptr<HelpBar> helpBar;
    std::unique_ptr<MenuWindowFrame> dialogWindow;
    std::unique_ptr<MenuWindowFrame> rulesWindow;
    std::array<std::unique_ptr<MenuWindowFrame>, kLadderWindows> ladderWindows;
    std::unique_ptr<MenuWindowFrame> retryWindow;
    std::array<std::unique_ptr<PopupBox>, kRowBoxes> ruleRowBoxes;
    std::array<TextureEntry*, kBelts> beltColourBars{};
    std::unique_ptr<RosterPicturePanel> rosterPictures;
    std::unique_ptr<RosterPicturePanel> editedPictures;
    std::unique_ptr<SuperstarCarousel> rosterRing;
    std::unique_ptr<SuperstarCarousel> storageRing;
    std::unique_ptr<SuperstarCarousel> slotRing;
    ModelData* sideWindowModel = nullptr;
    ModelData* selectFrameModel = nullptr;
    ModelData* vsModel = nullptr;
    std::array<std::unique_ptr<PopupBox>, 2> arrowPopups;
    std::array<TextureEntry*, kTextureCount> textures{};
    std::array<uint32_t, kQuadCount> quadBuffers{};
    Material material{};
    OpponentTable opponentTable{};
    uint8_t yesNoCursor = 0;
    float cursorSlide = 0.0f;
    float pageTurn = 0.0f;
    float pageTurnPrevious = -0.5f;
    uint8_t newItemsPage = 0;
    uint8_t activePad = 0;
    uint8_t shownEntry = 0;
    uint8_t nextMode = GameMenu::kTitleMatch;
    std::array<uint8_t, kStorageListLength> storageList{};
    std::array<uint8_t, kSlotListLength> slotList{};
    uint8_t editedSlot = 0;
    std::array<uint8_t, GameMenu::kEditBufferBytes> editBlock{};
    float clock = 30.0f;
    MenuTimeline TitleClock;
    float nameFlipClock = 0.0f;
    MenuTimeline NameFlipClock;
    float listClock = 0.0f;
    MenuTimeline ListClock;
    float stampClock = 0.0f;
    MenuTimeline StampClock;
    MatchLoader matchLoader{LoaderProfile{.ownSlotTargets = false, .runInIdLimit = 50}};
    std::array<uint8_t, kNewUnlockSlots> newUnlocks{};
    uint8_t newUnlockCount = 0;
    std::array<uint8_t, kUnlockBytes> unlockSnapshot{};
    // All-belts superstar (11), belt 3's (40), belt 0's (21), belt 5's (39).
    std::array<uint8_t, 4> unlockedFlags{};

    // The faces the ladder windows showed in the last frame that drew them, 255 past the ladder.
    std::array<uint8_t, kLadderWindows> ladderFaces{};
    // Where the dialog cursor was drawn last, and with which texture.
    float cursorY = 0.0f;
    TextureEntry* cursorTexture = nullptr;
    // Stamp draws and match loads so far.
    int stampDraws = 0;
    int loadCalls = 0;
    // The stamp's size factor and alpha where it was drawn last.
    float stampScale = 0.0f;
    float stampAlpha = 0.0f;
    float selectFrameX = 0.0f;
    using WindowLine = NameLine;
    // What the left and right windows showed in the last frame that drew them.
    std::array<WindowLine, 2> windowLines{};
    // Frames the unlock banner has stood open.
    int bannerFrames = 0;
    // The new-items page arrows' bob angle, in degrees.
    float arrowAngle = 0.0f;
    // The names the unlock banner showed in its last frame: roster id (255 none) and height.
    struct BannerName {
        uint8_t id = kNone;
        float y = 0.0f;
    };
    std::array<BannerName, 2> bannerNames{};
    // The retry dialog's lines as queued in the last frame that drew them.
    std::array<std::string, 4> retryLines{};

private:
    void RebuildAfterMatch();
    void TakeUnlockSnapshot();
    bool HoldsOrAdvances();
    void JumpsAndExits();
    void LeaveWith(uint8_t mode);
    void RunListClock();
    void OpenList(float t);
    void SelectInputOff();
    void ChooseSuperstar(uint8_t id);
    bool SelectHolding() const;
    float RosterListAlpha() const;
    float SlotListAlpha() const;
    WindowLine FlipLine(uint8_t current);
    void DrawLine(int side, const WindowLine& line, const Matrix& window);
    void StartMatch();
    void MoveCamera();
    void PlayMovie();
    void BuildSelectLists();
    void InitWidgets();
    void LoadAssets();
    void ReleaseAssets();
};

}  // namespace bex
