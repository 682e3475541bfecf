#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "common/Matrix.h"
#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"
#include "frontend/widgets/RuleValues.h"
#include "modes/loader/MatchLoader.h"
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

// Screen 1, the exhibition: the pads choose a match type, take the match's load slots, set the
// rules, pick the participants and answer the start question; at 310 the match loads, and back
// from the match the screen hands over to the results screen. The whole screen is one script
// on the main clock with holds at -90, -45, 0, 120 and 240.
class ExhibitionScreen : public MenuScreen {
public:
    static constexpr int kPositions = 6;
    static constexpr int kMainPositions = 4;
    static constexpr int kPads = 4;
    static constexpr int kTypes = 8;
    static constexpr int kEditListLength = 52;
    static constexpr size_t kEditBlockBytes = 7696;
    // Participant ids.
    static constexpr uint8_t kEdited = 50;
    static constexpr uint8_t kRandomPick = 51;
    static constexpr uint8_t kNoParticipant = 100;
    static constexpr uint8_t kEmpty = 255;
    static constexpr uint8_t kNoPad = 4;
    static constexpr uint8_t kNoCursor = 6;
    // Chosen stamps: 10 down, 11 lifting.
    static constexpr uint8_t kStampDown = 10;
    static constexpr uint8_t kStampLifting = 11;
    // The highest preset roster id a random pick may become.
    static constexpr uint8_t kLastPresetId = 46;
    static constexpr int kMenuMusicName = 1;
    static constexpr int kMusicDelay = 10;
    static constexpr int kStartCue = 8;
    static constexpr int kBackCue = 11;
    static constexpr int kCancelToMenuCue = 7;

    ExhibitionScreen();
    ~ExhibitionScreen() override;
    ExhibitionScreen(const ExhibitionScreen&) = delete;
    ExhibitionScreen& operator=(const ExhibitionScreen&) = delete;

    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return bNextMode; }
    void Reenter() override;

    // The background: camera, menu movie, the match-type menu and the video wall.
    void Draw();
    // Title bars, titles and the help bar, by the main clock.
    void DrawBars();
    void DrawTitles();
    void DrawMenuHelpText();

    // Whether every position the match type needs is filled (100 counts as filled).
    bool RosterCompleteTest() const;
    // Whether a pad may drive the menus: every pad while no load slot has an owner, else only
    // a pad that owns one.
    bool PadMayAct(uint8_t pad) const;
    // Every participant position back to empty, with its carousels, stamp and pick clocks.
    void ClearParticipants();

    // The two selection phases: carousels, panels, windows, light band and stamps
    // (SelectionDisplay*.cpp).
    void SelectMainFrame();
    void SelectSecondsFrame();
    void DrawFacesFour();
    void DrawFacesTwo();
    void DrawFacesSeconds();
    void DrawPanelsFour();
    void DrawPanelsTwo();
    void DrawPanelsSeconds();
    void DrawFramesFour();
    void DrawFramesTwo();
    void DrawFramesSeconds();
    void DrawLightsFour();
    void DrawLightsTwo();
    void DrawLightsSeconds();
    // Draws one position's stamp and advances its counter once per drawn frame.
    void DrawStamp(float x, float y, float z, int position);

    // Picking the participants and seconds (PickingInput.cpp, PickingMarker.cpp,
    // SourceMenus.cpp, LineupHeader.cpp).
    void PickMainParticipants();
    void PickSeconds();
    void ResetMainCursor();
    // Switches off the input of a position's carousels and panels.
    void PositionInputOff(size_t position);
    void ResetSecondsCursor();
    void PresetInputMain();
    void PresetInputSeconds();
    void EditListInputMain();
    void EditListInputSeconds();
    void AssignSpinPadMain();
    void AssignSpinPadSeconds();
    void DrawStampBurstMain(const Matrix& marker);
    void DrawStampBurstSeconds(const Matrix& marker);
    void DrawSourceCarousel(int position);
    void RunEditPanel(int position);
    // The load slots in a row on the help bar, each with its owner's marker.
    void DrawLineupHeader();
    void DrawOwnerMarker(const Matrix& matrix, uint8_t owner, uint8_t colourIndex);

    // The edited superstars of the edit save, the captions and the profiles
    // (EditedSuperstarList.cpp, PositionCaptions.cpp, SuperstarProfiles.cpp).
    bool LoadEditedSuperstarBlock(int position);
    void DrawPositionCaption(int position, const Matrix& matrix);
    void DrawSourceCaption(int position, const Matrix& matrix);
    void DrawPresetProfile(uint8_t rosterId, const Matrix& matrix);
    void DrawSuperstarProfile(int index, int position, const Matrix& matrix);

    // Loads the match: the wrestlers into their load slots, the rules, entrances and run-ins, the
    // results screen's lists, and the root to the match (ExhibitionLoadMatch.cpp).
    void LoadMatch();
    // The stamp counter as a drawn frame counts it: 0 and 10 stay, 20 becomes 0.
    void CountStamp(int position);

    // Each position holding a random pick takes a preset id no other position holds.
    void ResolveRandomPicks();

    // The match-type plates, and the cancels of the -45 and 0 holds.
    void MatchTypeMenu();
    // The pad-assignment windows and the rules stage.
    void DrawRules();
    void DrawRuleRows();
    void RuleCursor();
    // One frame of the start (or step-back) question while it is open.
    void RunConfirmWindow();
    void ConfirmCursor();
    // Name 1 of the menu music list, in the frame the clock passes -175.
    void StartMenuMusic();
    // The hand cursor at x, sliding from yFrom to yTo while fMenuFade runs.
    void DrawHandCursor(float x, float yFrom, float yTo, TextureEntry* texture);
    // The turning versus letters of the pad-assignment phase.
    void DrawVsModel();
    float VsAlpha() const;
    // The load-slot windows of the match type, opening and closing with the phases.
    void DrawPositionWindows();
    // Each slot window's background and owner marker; the seconds' markers of types 0 and 1.
    void DrawWindowContents();
    void DrawSecondMarkers();
    // The claim effect of a player within ten ticks of its claim, under its cursor's matrix.
    void DrawClaimBurst(const Matrix& cursor);
    // The pad being assigned: its start, cursor, claim and release.
    void RunPadAssignment();
    void AdvancePadClock(uint8_t player);
    // Start at pad assignment, or the last claim confirmed: on to the rules.
    void LeavePadAssignment();
    // One step of the 6-tick cursor slide; true in the frame it ends.
    bool AdvanceMenuFade();
    // Whether a pad's menu direction this frame is up (8) or down (2), or neither (0).
    int8_t MenuDirection(uint8_t pad) const;

    // bExhibitionType
    uint8_t bExhibitionType = 0;
    std::array<uint8_t, kPositions> abParticipant{};
    std::array<uint8_t, kPositions> abSpinPad{};
    std::array<uint8_t, kPositions> abStamp{};
    std::array<std::unique_ptr<RosterPicturePanel>, kPositions> apPreviewPanel;
    std::array<std::unique_ptr<RosterPicturePanel>, kPositions> apEditPanel;
    std::array<std::unique_ptr<SuperstarCarousel>, kPositions> apPresetCarousel;
    std::array<std::unique_ptr<SuperstarCarousel>, kPositions> apEditCarousel;
    std::unique_ptr<MenuUnderBar> pHelpUnderBar;
    std::unique_ptr<MenuUnderBar> pTitleUnderBarA;
    std::unique_ptr<MenuUnderBar> pTitleUnderBarB;
    // The four corner windows, the window of the two-position layout, the four light models
    // and the versus letters.
    std::array<ModelData*, 5> apWindowModel{};
    std::array<ModelData*, 4> apLightModel{};
    ModelData* pVsModel = nullptr;
    std::array<std::unique_ptr<PopupBox>, 8> apCornerPopup;
    // "Menu\light", "Menu\light2", "Menu\stump".
    std::array<TextureEntry*, 3> apLightTexture{};
    uint32_t hStampQuad = 0;
    Material material{};
    uint8_t bBackRequest = 0;
    uint8_t bNextMode = 1;
    std::unique_ptr<PlateCarousel> pPlates;
    std::unique_ptr<MenuWindowFrame> pTypeWindow;
    std::unique_ptr<MenuWindowFrame> pRuleWindow;
    std::array<std::unique_ptr<MenuWindowFrame>, kPositions> apPositionWindow;
    float fClock = -180.0f;
    MenuTimeline clockTimeline;
    float fBackClock = 0.0f;
    MenuTimeline backTimeline;
    std::array<float, kPositions> afEditViewClock{};
    std::array<MenuTimeline, kPositions> editViewTimelines;
    std::array<float, kPositions> afPickClock{};
    std::array<MenuTimeline, kPositions> pickTimelines;
    float fConfirmClock = 0.0f;
    MenuTimeline confirmTimeline;
    std::array<float, kPads> afPadClock{};
    std::array<MenuTimeline, kPads> padTimelines;
    uint8_t bRuleRow = 0;
    float fMenuFade = 0.0f;
    uint8_t bStartPressed = 0;
    uint32_t hMenuQuad = 0;
    std::array<TextureEntry*, 3> apCursorTexture{};
    std::array<std::unique_ptr<PopupBox>, 10> apRowPopup;
    std::array<TextureEntry*, kTypes> apColourBar{};
    std::unique_ptr<MenuWindowFrame> pConfirmWindow;
    uint8_t bConfirmAnswer = 1;
    // Selection display: its own fields.
    // "Menu\title\Exhibition", "Menu\title\t_ssselect", "Menu\title\t_m_select".
    std::array<TextureEntry*, 3> apTitleTexture{};
    uint32_t hTitleQuad = 0;
    RuleValues abRule{};
    std::unique_ptr<RulePanel> pRulePanel;
    std::unique_ptr<HelpBar> pHelpBar;
    std::array<uint8_t, kPositions> abSlotPad{};
    // "Menu\superster_pictures\superstars_3" and "..._2".
    std::array<TextureEntry*, 2> apVsPicture{};
    uint32_t hVsQuad = 0;
    // Per joining pad: cursor, previous cursor and fade.
    std::array<uint8_t, kPads> abPadCursor{};
    std::array<uint8_t, kPads> abPadPrevious{};
    std::array<float, kPads> afPadFade{};
    uint8_t bSelectCursor = kNoCursor;
    uint8_t bPreviousCursor = kNoCursor;
    float fSelectFade = 0.0f;
    std::array<uint8_t, kPositions> abProfileId{};
    std::array<uint8_t, kEditListLength> abEditList{};
    std::array<std::array<uint8_t, kEditBlockBytes>, kPositions> aEditBlock{};
    std::array<uint8_t, kPositions> abEditSlot{};
    // Participant picking: its own fields.
    uint8_t bActivePad = 0;
    std::array<uint8_t, kPositions> abResultId{};
    std::array<uint8_t, kPositions> abResultPicture{};
    std::array<uint8_t, kPositions> abResultSide{};
    uint8_t bJoinIndex = 0;
    uint8_t bSecondsFlag = 0;
    // Edited superstars: their own fields.

    // The match loads: how many there were and the participants the last one was handed.
    int loadCalls = 0;
    std::array<uint8_t, kPositions> loadedParticipant{};
    MatchLoader matchLoader{LoaderProfile{.resultsHandOff = true}};

private:
    // Frame's steps.
    void RebuildAfterMatch();
    void ReadConfirms();
    bool ReadStartHold(uint32_t pressed);
    bool ReadRulesHold(uint32_t pressed);
    bool ReadMainsHold(uint32_t pressed);
    bool ReadSecondsHold(uint32_t pressed);
    bool HoldChain();
    void RunTimeline();
    void LeaveTo(uint8_t mode);
    void StartMatch();
    void AdvancePickClocks();
    void OpenConfirmWindow();

    void InitPositions();
    void ResetPositionWidgets();
    void MoveCamera();
    void PlayMovie();
};

}  // namespace bex
