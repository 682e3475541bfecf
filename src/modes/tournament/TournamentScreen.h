#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/Matrix.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"
#include "frontend/widgets/RulePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/loader/MatchLoader.h"
#include "modes/shared/NameLine.h"
#include "platform/RenderRecords.h"

namespace bex {

class HelpBar;
class MenuUnderBar;
class MenuWindowFrame;
class PlateCarousel;
class PopupBox;
class RosterPicturePanel;
struct ModelData;
struct TextureEntry;

// Screen 3, the tournament: a knockout bracket of real matches. The screen lives through every
// match of the bracket; the whole visit is one script on the main clock.
class TournamentScreen : public MenuScreen {
public:
    static constexpr int kEntrants = 24;
    static constexpr int kNodes = 21;
    static constexpr int kPositions = 6;
    static constexpr uint8_t kEmpty = 255;
    static constexpr uint8_t kEdited = 50;
    static constexpr uint8_t kNoSecond = 101;
    static constexpr uint8_t kComputer = 5;
    static constexpr int8_t kNobody = 4;
    static constexpr int kNewItemSlots = 177;
    static constexpr int kUnlockBytes = 64;

    static constexpr int kKinds = 4;
    static constexpr int kRuleRows = 8;
    static constexpr int kRuleRowBoxes = 10;
    // Models in load order; the first four load at the list's scale, the rest at 1.
    enum Model : uint8_t {
        kSideWindow,
        kSideWindow2,
        kSelectFrame,
        kSelectCursor,
        kBoardWindow,
        kBoardWindowEnd,
        kUnitsBar,
        kTripleWindow,
        kTripleBar,
        kFourWayBar,
        kVsLetter,
        kModelCount
    };
    // Textures by index (the rule cursor's and the colour bars are the kind menu's).
    enum Texture : uint8_t {
        kLightS,
        kCursor2,
        kCursor3,
        kFaceAtlas,
        kModeTitle,
        kMatchTitle1,
        kMatchTitle2,
        kMatchTitle3,
        kMatchTitle4,
        kSemifinalTitle,
        kFinalTitle,
        kResultTitle,
        kKindStrip,
        kPageArrows,
        kTextureCount
    };
    // Quad buffers: coloured but the lit one, which carries a normal.
    enum Quad : uint8_t { kFlatQuad, kLitQuad, kTitleQuad, kItemQuad, kFaceQuad, kQuadCount };
    enum MaterialKind : uint8_t { kWhite, kBlack, kGrey, kMaterialCount };

    TournamentScreen();
    ~TournamentScreen() override;
    TournamentScreen(const TournamentScreen&) = delete;
    TournamentScreen& operator=(const TournamentScreen&) = delete;

    bool Init() override;
    void Release() override;
    // Runs the frame's steps; draws through Draw.
    void Frame() override;
    uint8_t NextMode() const override { return bNextMode; }
    // Every visit starts on the kind menu with an empty bracket of kind 0.
    void Reenter() override;

    // The background camera, movie and the drawing of the phase the main clock is in
    // (TournamentDraw.cpp).
    void Draw();
    void PlayPhaseMusic();
    void PlayPhaseMovie();

    // The superstar pickers (PickerRings.cpp): ring A offers "no second" only on a second's byte.
    void UpdateNoSecondEntry();
    // Rings A and B from the front end's select roster list, made and freed as part of the
    // screen's own widgets.
    void InitPickerRings();
    void ReleasePickerRings();
    // Ring B's entries that are no superstar and do not open the slot list stay disabled.
    void KeepAbsentOffRingB();
    // Every picker widget: the rings, storage rings C and D, slot lists E and F, picture panels
    // A and B (PickerLists.cpp, PickerPanels.cpp, PickerNames.cpp, SuperstarProfile.cpp).
    void InitPickers();
    void ReleasePickers();
    // Reads the edit save into sEditBlock and fills the kind's slot list; false when the save is
    // missing or unreadable, and then only "Back" can be chosen.
    bool LoadEditedSuperstarBlock();
    void DrawPickerRings();
    void DrawPickerLists();
    void DrawPicturePanels();
    void DrawEditedPicturePanel();
    // The name plate under the ring, in the side window.
    void DrawEditedSuperstarSlots(const Matrix& window);
    // The slot list's line, its height scaled by `fold` while the plate folds away.
    void DrawEditedSuperstarSlots(const Matrix& window, float fold);
    // Height and weight of a roster superstar, and of the slot list's entry `index`.
    void DrawSuperstarProfile(uint8_t rosterId, const Matrix& window);
    void DrawSuperstarProfile(int index, const Matrix& window);

    // The main clock (TournamentClock.cpp): true while it stands at a hold time.
    bool HeldAt(float hold) const;
    // Moves the clock on to its next hold, or runs the leave timer while the clock stands.
    void MainClockStep();
    // When the clock crosses 650: the next match at 310, or the champion's step at 651.
    void AdvanceStep();

    // The kind menu and the rules window (KindMenu.cpp, KindRulesWindow.cpp): their widgets,
    // textures and cursor quad, made and freed as part of the screen's own.
    void InitKindMenu();
    void ReleaseKindMenu();
    void SetKindRules();
    void KindMenuFrame();
    void DrawRulesWindow();
    void DrawRuleRows();
    void RuleRowCursor();
    bool LeaveTimerIdle() const { return fLeaveTimer >= 0.0f && fLeaveTimerPrevious < 0.0f; }

    // The bracket (TournamentBracket.cpp).
    bool IsFinalMatch() const;
    // The entrant byte that stands at a position 0..5 of the current match, -1 for none.
    int PositionEntrant(int position) const;
    void ReadMatchResult();
    void AdvanceWinner();
    // After the result of the current match is known: the next match, the same one again when
    // nobody won, or the end of a won final with its progress bit and new items. True when the
    // tournament has its champion.
    bool NextMatch();
    void ClearBracket();
    void PresetNoSeconds();
    void CollectNewUnlocks();
    void ReleaseRemovedPads();

    // The six roster ids of the current bracket match by load slot, 100 for a slot the kind does
    // not use (and for a bracket place outside the tables).
    void GetMatchEntrants(uint8_t* rosterIds) const;
    // Loads the current bracket match and sets the root to the match (TournamentLoader.cpp).
    void LoadMatch();

    // Banners, match presentation and the tournament's end (TournamentBanners.cpp,
    // PositionLabels.cpp, TournamentVsLetter.cpp, ResultBracket.cpp, TournamentNewItems.cpp,
    // QuitQuestion.cpp).
    void DrawBanners();
    void DrawKindStrip();
    void DrawPositionLabels();
    // The name of the superstar at a position of the current match; none for a position the
    // kind does not have, an empty byte or no second.
    std::optional<std::string> PositionName(int position) const;
    void DrawVsLetter();
    void DrawBarVsLetter();
    void DrawSideMarkers();
    void DrawResultBracket();
    void NewItemsFrame();
    void DrawNewItems();
    void DrawPageArrows();
    void DrawQuitMessage();
    void QuitDialog();
    void DrawQuitCursor();
    void AutoSaveStep();
    // The match title texture that the bottom bar shows now, kTextureCount for none.
    Texture BottomBarTitle() const;
    // The VS letter's alpha by the main clock.
    float VsLetterAlpha() const;
    // The height scale of node i's picture during the result.
    float ResultNodeHeight(int node) const;
    // The spin of the big VS letter and of the bar's, and the side markers' pulse per player.
    float fVsAngle = 0.0f;
    float fBarVsAngle = 0.0f;
    std::array<int32_t, 4> anSidePulse{};
    // The page arrows' bob, degrees.
    float fArrowAngle = 0.0f;
    // Where the quit question's cursor was drawn last (camera space).
    float fQuitCursorY = 0.0f;

    // Entrant editing and the pre-match side selection (EntrantEditing.cpp, EditPanel.cpp,
    // EditDialog.cpp, SideSelection.cpp).
    void DrawEditPanel();
    void EditInput();
    void DrawEntrantCursor();
    void DrawPickerCursor();
    void PickEntrant();
    void EditDialog();
    void DrawDialogCursor();
    // Puts a superstar not placed yet into every empty entrant byte; a byte that finds none stays
    // empty.
    void BracketRandomFill();
    // Every entrant byte of the kind holds someone.
    bool EntrantsFilled() const;
    // Each entrant byte holding the random entry becomes a superstar not placed elsewhere.
    void ResolveRandomEntrants();
    void SeedFirstRound();
    void SideSelectWindow();
    void SideSelectFrame();
    void MoveSideCursor(int player);
    void ResetSideSelection();
    bool IsPositionFree(int position) const;
    int CountMatchPositions() const;
    // A side cursor's frame and player label at (x, y) in camera space.
    void DrawSideQuads(float x, float y, int player, uint32_t frameColour, uint32_t labelColour);
    // The editing cursor's pulse, degrees.
    float fCursorAngle = 0.0f;
    // Where the Yes/No cursor of the editing question was drawn last (camera space).
    float fDialogCursorY = 0.0f;

    // The bracket board, its pictures and the face-off before each match (BracketBoard.cpp,
    // BoardPictures.cpp, VersusView.cpp).
    void DrawBoardUnits();
    void DrawBoardTriple();
    void DrawBoardFourWay();
    // The board of the screen's kind.
    void DrawKindBoard();
    void DrawBoardLeavingUnits();
    void DrawBoardLeavingTriple();
    void DrawBoardLeavingFourWay();
    void DrawVersusUnits();
    void DrawVersusTriple();
    void DrawVersusFourWay();
    void DrawEntrantPictures();
    void DrawNodePictures();
    void DrawMatchHighlight(int tick);
    // Sets the board placement from the main clock, the current match and, while editing, the
    // scroll rows (it moves nScrollRowShown on once a cursor move ends).
    void PlaceBoard();
    // RotateY(fBoardAngle) · Translate(fBoardX, fBoardY, fBoardZ + depth): the board plane at
    // `depth` in front of the camera.
    Matrix BoardMatrix(float depth) const;
    // The boxes of every node but those in [skipFirst, skipEnd), then the pictures of the same
    // nodes when `pictures`, then the bar.
    void DrawBoardModels(int skipFirst, int skipEnd, bool pictures);
    // One node's box at its matrix: kinds 0 and 1 with the two side boxes.
    void DrawNodeBox(const Matrix& at);
    // The resting board slid Tri(t - 330)/6 to the right, without the current match's nodes;
    // and those nodes' boxes on their way to the face-off.
    void DrawBoardLeaving();
    void DrawVersus();
    // The pictures of every non-empty node but those in [skipFirst, skipEnd), in their boxes;
    // during the result at the heights of ResultNodeHeight.
    void DrawBoardPictures(int skipFirst, int skipEnd, bool resultHeights = false);
    // The members' pictures of a unit (kinds 0 and 1) and its second's badge, at a box.
    void DrawUnitPictures(int unit, const Matrix& matrix);
    // One face quad: 255 nothing, 254 the second's badge, 100 and above grey.
    void DrawEntrantPicture(uint8_t id, const Matrix& matrix);
    // The face an entrant byte shows: an edited superstar's (50) is its record's picture id.
    uint8_t EntrantPictureId(int byte) const;

    // 0 single, 1 tag, 2 triple threat, 3 fatal four-way.
    uint8_t bKind = 0;
    // Roster ids 0..46, 50 an edited superstar, 101 no second, 255 empty.
    std::array<uint8_t, kEntrants> abEntrant = Filled<kEntrants>(kEmpty);
    std::array<float, kEntrants> afEntrantPop{};
    int8_t cMatch = 0;
    // Winning position of the last match, kNobody for none.
    int8_t cWinner = 0;
    int8_t cCursor = 0;
    int8_t cCursorPrev = 0;
    float fCursorMove = 0.0f;
    uint8_t bPickerOpen = 0;
    float fPickerClock = 0.0f;
    float fPickerClockPrevious = -0.5f;
    float fAutoStart = 0.0f;
    int32_t nScrollRow = 0;
    int32_t nScrollRowShown = 0;
    // Unit indexes (kinds 0, 1) or entrant indexes (kinds 2, 3), 255 empty.
    std::array<uint8_t, kNodes> abNode = Filled<kNodes>(kEmpty);
    // Pre-match side selection, one entry per player.
    std::array<uint8_t, 4> abSidePosition = Filled<4>(kEmpty);
    std::array<uint8_t, 4> abSideShown = Filled<4>(kEmpty);
    std::array<uint8_t, 4> abSideState{};
    std::array<uint8_t, 4> abSideTimer{};
    // 1..4 a pad plus 1, 5 the computer, by position of the next match.
    std::array<uint8_t, kPositions> abSlotController = Filled<kPositions>(kComputer);
    float fBoardX = 0.0f;
    float fBoardY = 0.0f;
    float fBoardZ = 0.0f;
    float fBoardAngle = 0.0f;
    // Superstar rings A (kinds 0, 1) and B (kinds 2, 3); null until the screen builds them.
    std::unique_ptr<SuperstarCarousel> pRingA;
    std::unique_ptr<SuperstarCarousel> pRingB;
    // Storage rings C (kinds 0, 1) and D (kinds 2, 3), never offered here, and slot lists E
    // (kinds 0, 1) and F (kinds 2, 3).
    std::unique_ptr<SuperstarCarousel> pRingC;
    std::unique_ptr<SuperstarCarousel> pRingD;
    std::unique_ptr<SuperstarCarousel> pListE;
    std::unique_ptr<SuperstarCarousel> pListF;
    // Picture panel A, the roster superstars'.
    std::unique_ptr<RosterPicturePanel> pPanelA;
    std::array<uint8_t, EditedSuperstarBlock::kBytes> sEditBlock{};
    std::array<uint8_t, SuperstarCarousel::kEntries> abSlotList{};
    // The roster id (or slot list index) the name plate shows, and its flip clock.
    uint8_t bPanelRosterId = 0;
    float fNameFlip = 0.0f;
    // What the name plate drew in the last frame that drew it.
    NameLine plateLine;
    float fPickerStage = 0.0f;
    float fPickerStagePrevious = -0.5f;
    std::array<std::array<uint8_t, EditedSuperstarRecord::kBytes>, kEntrants> aEditedEntrant{};
    std::array<uint8_t, 8> abRuleValue{};
    // The tournament's rules, read again when a match loads.
    std::unique_ptr<RulePanel> pRulePanel = std::make_unique<RulePanel>();
    MatchLoader matchLoader{LoaderProfile{.runInIdLimit = 50}};
    // Unlock bits newly set during this tournament.
    std::array<uint8_t, kNewItemSlots> abNewItem{};
    uint8_t bNewItemCount = 0;
    std::array<uint8_t, kUnlockBytes> abUnlockSnapshot{};
    float fPageTurn = 0.0f;
    float fPageTurnPrevious = -0.5f;
    uint8_t bNewItemPage = 0;
    uint8_t bJoinedCount = 0;

    // Pad that gave input this frame.
    uint8_t bMenuPad = 0;
    uint8_t bNextMode = GameMenu::kTournament;
    float fMainClock = 0.0f;
    MenuTimeline mainClock;
    // The editing question's clock; idle at 0.
    float fDialogClock = 0.0f;
    MenuTimeline dialogClock;
    uint8_t bDialogYes = 1;
    // The editing question asks to leave rather than to start.
    uint8_t bDialogLeave = 0;
    // Idle at 0 with previous -0.5; while it runs the main clock stands.
    float fLeaveTimer = 0.0f;
    float fLeaveTimerPrevious = -0.5f;
    std::unique_ptr<PlateCarousel> pKindPlates;
    std::unique_ptr<MenuWindowFrame> pRulesWindow;
    std::array<std::unique_ptr<PopupBox>, kRuleRowBoxes> apRuleRowBox;
    std::array<TextureEntry*, kKinds> apColourBar{};
    TextureEntry* pRuleCursorTexture = nullptr;
    // Picture panel B, the edited superstars'.
    std::unique_ptr<RosterPicturePanel> pPanelB;
    int8_t cRuleRow = 0;
    float fDialogCursorMove = 0.0f;
    // A kind confirmed while the plates still scrolled, taken once they stand still.
    uint8_t bPendingKind = 0;
    // The rule row the cursor glides from.
    uint8_t bRuleGlideFrom = 0;
    // Where the rule cursor was drawn last (camera space).
    float fRuleCursorY = 0.0f;
    uint32_t nRuleCursorQuad = 0;
    // Set once the visit's first match was reached: the editing's movie changes from then on.
    // Kept across visits.
    uint8_t bFirstMatchReached = 0;

    std::unique_ptr<MenuUnderBar> pBottomBar;
    std::unique_ptr<MenuUnderBar> pTitleBar;
    std::unique_ptr<MenuWindowFrame> pMessageWindow;
    std::unique_ptr<MenuWindowFrame> pDialogWindow;
    std::unique_ptr<HelpBar> pHelpBar;
    std::array<std::unique_ptr<PopupBox>, 2> apArrowPopup;
    std::array<ModelData*, kModelCount> apModel{};
    std::array<TextureEntry*, kTextureCount> apTexture{};
    std::array<uint32_t, kQuadCount> anQuad{};
    std::array<Material, kMaterialCount> aMaterial{};
    // Calls of LoadMatch and rebuilds after a match, for the tests' logs.
    int nLoadCalls = 0;
    int nRebuilds = 0;

private:
    void InitWidgets();
    void ReleaseWidgets();
    void LoadAssets();
    void ReleaseAssets();
    void RebuildAfterMatch();
    void ScreenInput();
    void JumpsAndExits();
    void AutoStartStep();
    void PickerStageStep();
    void MoveCamera();
    template <size_t N>
    static constexpr std::array<uint8_t, N> Filled(uint8_t value) {
        std::array<uint8_t, N> bytes{};
        bytes.fill(value);
        return bytes;
    }
};

}  // namespace bex
