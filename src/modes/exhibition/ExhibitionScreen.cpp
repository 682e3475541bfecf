/*
 * Builds, resets and tears down the exhibition screen's objects, while its per-frame work lives
 * elsewhere. The constructor ties each timeline to a clock member for the life of the object. Init
 * then creates the widgets, wires them to the roster and edit lists, loads the assets and puts all
 * selection state at its start values. Reenter resets that state on the widgets that already
 * exist, and Release frees widgets and assets but leaves the timelines attached. Init begins with
 * Release, so it can run again on a screen that is already built.
 */
#include "modes/exhibition/ExhibitionScreen.h"

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/PopupBox.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/RulePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionAssets.h"
#include "modes/exhibition/RuleDefaults.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kHelpBarKind = 4;
constexpr uint8_t kTitleBarAKind = 0;
constexpr uint8_t kTitleBarBKind = 1;
constexpr uint8_t kPositionWindowType = 14;
constexpr uint8_t kRuleWindowType = 12;
constexpr uint8_t kConfirmWindowType = 0;
constexpr int kExhibitionScreenMainCount = 48;
constexpr int kSecondCount = 49;
constexpr float kPanelSize = 5.5f;
// Starting rule values for both abRule and the rule panel. They last only until a match type is
// taken, when ApplyRuleDefaults is called on both.
constexpr RuleValues kStartRules = {0, 3, 2, 1, 1, 1, 1, 0};
// Start entry of each position in the roster order. The value 48 fits only the last two positions,
// whose count is 49; the first four have 48 entries, so their highest index is 47.
constexpr int kStartIndex[ExhibitionScreen::kPositions] = {31, 36, 41, 43, 48, 48};
constexpr uint8_t kEditBack = 119;
constexpr uint8_t kEditEmpty = 124;
constexpr uint8_t kCornerPopupStyle = 5;
// Width and height of the eight corner popups. Each group of four runs through the sign
// combinations, the first group with a width of 22 and the second with 18.
constexpr int32_t kCornerPopupSize[8][2] = {{22, 34}, {22, -34}, {-22, 34}, {-22, -34},
                                            {18, 34}, {18, -34}, {-18, 34}, {-18, -34}};

// Positions 0 to 3 are offered 48 entries and positions 4 and 5 one more. The same count goes to
// the panels and the carousels, so the two agree on the last index.
int CountOf(int position) {
    return position < ExhibitionScreen::kMainPositions ? kExhibitionScreenMainCount : kSecondCount;
}

}  // namespace

ExhibitionScreen::ExhibitionScreen() {
    // Attached once here and detached only in the destructor, because the timelines work on float
    // members of this same object. Init and Reenter then only need Set to move a clock.
    clockTimeline.Attach(&fClock);
    backTimeline.Attach(&fBackClock);
    confirmTimeline.Attach(&fConfirmClock);
    for (int p = 0; p < kPositions; ++p) {
        editViewTimelines[static_cast<size_t>(p)].Attach(&afEditViewClock[static_cast<size_t>(p)]);
        pickTimelines[static_cast<size_t>(p)].Attach(&afPickClock[static_cast<size_t>(p)]);
    }
    for (int k = 0; k < kPads; ++k)
        padTimelines[static_cast<size_t>(k)].Attach(&afPadClock[static_cast<size_t>(k)]);
    // Zero can't stand for "nothing" in these arrays, since it is a real pad and a real position.
    // Pads run 0 to 3, so 4 means no pad; positions run 0 to 5, so 6 means no cursor; an unfilled
    // participant is 255.
    abParticipant.fill(kEmpty);
    abSpinPad.fill(kNoPad);
    abSlotPad.fill(kNoPad);
    abPadCursor.fill(kNoCursor);
    abPadPrevious.fill(kNoCursor);
    abRule = kStartRules;
}

// A screen freed without its Release still gives its pictures, models and buffers back.
ExhibitionScreen::~ExhibitionScreen() {
    // Without a context the explicit Release is skipped, and the smart pointers alone destroy the
    // widgets as the members go.
    if (HasContext()) Release();
    clockTimeline.Detach();
    backTimeline.Detach();
    confirmTimeline.Detach();
    for (MenuTimeline& t : editViewTimelines)
        t.Detach();
    for (MenuTimeline& t : pickTimelines)
        t.Detach();
    for (MenuTimeline& t : padTimelines)
        t.Detach();
}

// Returns only whether the quad buffers were created. A failure there doesn't stop the setup, so
// the widgets exist and the state is reset even when the result is false.
bool ExhibitionScreen::Init() {
    // Gives back whatever an earlier Init made before the pointers are overwritten below. On a new
    // screen the null tests in Release make this harmless for the widgets.
    Release();
    for (int p = 0; p < kPositions; ++p) {
        const size_t i = static_cast<size_t>(p);
        apPreviewPanel[i] = std::make_unique<RosterPicturePanel>();
        apPreviewPanel[i]->Init();
        apEditPanel[i] = std::make_unique<RosterPicturePanel>();
        apEditPanel[i]->Init();
        apPresetCarousel[i] = std::make_unique<SuperstarCarousel>();
        apPresetCarousel[i]->Init();
        apEditCarousel[i] = std::make_unique<SuperstarCarousel>();
        apEditCarousel[i]->Init();
    }
    pHelpUnderBar = std::make_unique<MenuUnderBar>();
    pTitleUnderBarA = std::make_unique<MenuUnderBar>();
    pTitleUnderBarB = std::make_unique<MenuUnderBar>();
    // The popup index is also the row of the size table, so the two must keep the same length of
    // eight.
    for (int k = 0; k < 8; ++k) {
        auto& popup = apCornerPopup[static_cast<size_t>(k)];
        popup = std::make_unique<PopupBox>();
        popup->CreateBuffers();
        popup->Open2D(kCornerPopupSize[k][0], kCornerPopupSize[k][1], kCornerPopupStyle);
    }
    pPlates = std::make_unique<PlateCarousel>();
    pPlates->Init();
    pTypeWindow = std::make_unique<MenuWindowFrame>();
    pRuleWindow = std::make_unique<MenuWindowFrame>();
    for (auto& window : apPositionWindow)
        window = std::make_unique<MenuWindowFrame>();
    pConfirmWindow = std::make_unique<MenuWindowFrame>();
    const bool buffers = CreateExhibitionQuads(*this);

    // -180 is the start of the main script. MatchTypeMenu resets the plates when the clock crosses
    // it and plays their intro until the hold at -90.
    clockTimeline.Set(-180.0f);
    backTimeline.Set(0.0f);
    confirmTimeline.Set(0.0f);
    for (MenuTimeline& t : editViewTimelines)
        t.Set(0.0f);
    for (MenuTimeline& t : pickTimelines)
        t.Set(0.0f);
    for (MenuTimeline& t : padTimelines)
        t.Set(0.0f);
    // Must come after the loop that creates the panels and carousels, because InitPositions uses
    // them without null tests.
    InitPositions();

    pHelpUnderBar->Reset();
    pHelpUnderBar->SetKind(kHelpBarKind);
    pTitleUnderBarA->Reset();
    pTitleUnderBarA->SetKind(kTitleBarAKind);
    pTitleUnderBarB->Reset();
    pTitleUnderBarB->SetKind(kTitleBarBKind);
    // One plate per match type, in type order. MatchTypeMenu stores the current plate's index
    // directly as bExhibitionType, so plate t must show type t.
    pPlates->SetPlateCount(kTypes);
    for (int t = 0; t < kTypes; ++t)
        pPlates->LoadPlateTexture(static_cast<uint8_t>(t), kTypePlateTextures[t]);
    pTypeWindow->SetType(kPositionWindowType);
    pTypeWindow->SetPosition(5.0f, -5.75f);
    pRuleWindow->SetType(kRuleWindowType);
    pRuleWindow->SetPosition(0.0f, -5.75f);
    for (auto& window : apPositionWindow)
        window->SetType(kPositionWindowType);
    pConfirmWindow->SetType(kConfirmWindowType);
    pConfirmWindow->SetPosition(0.0f, 0.0f);
    LoadExhibitionAssets(*this);
    for (auto& popup : apRowPopup) {
        popup = std::make_unique<PopupBox>();
        popup->CreateBuffers();
        popup->Open3D(28.0f, 1.0f, 0);
    }

    abRule = kStartRules;
    pRulePanel = std::make_unique<RulePanel>();
    pRulePanel->Init();
    // The panel gets the same values as abRule, so the rules shown and the rules held start out
    // equal.
    pRulePanel->SetValues(abRule);
    pHelpBar = std::make_unique<HelpBar>();
    pHelpBar->Init();
    abSlotPad.fill(kNoPad);
    abPadCursor.fill(kNoCursor);
    abPadPrevious.fill(kNoCursor);
    afPadFade.fill(0.0f);

    bExhibitionType = 0;
    abParticipant.fill(kEmpty);
    abSpinPad.fill(kNoPad);
    abStamp.fill(0);
    bBackRequest = 0;
    bNextMode = 1;
    bRuleRow = 0;
    fMenuFade = 0.0f;
    bStartPressed = 0;
    bConfirmAnswer = 1;
    bSelectCursor = kNoCursor;
    bPreviousCursor = kNoCursor;
    fSelectFade = 0.0f;
    bJoinIndex = 0;
    bSecondsFlag = 0;
    return buffers;
}

// The panels and carousels of every position over the roster order list and the edit list.
void ExhibitionScreen::InitPositions() {
    // Each slot starts as the empty code 124, then the first becomes the back entry 119. Index 0
    // is therefore the back entry, which is where the edit panels are set below and again in
    // Reenter.
    abEditList.fill(kEditEmpty);
    abEditList[0] = kEditBack;
    const FrontEndLists& lists = Frontend().lists;
    std::array<uint8_t, SuperstarCarousel::kEntries> order{};
    // The order list is filled to 49, the larger of the two counts. Positions 0 to 3 share it and
    // are cut to 48 by their SetCount.
    for (int k = 0; k < 49; ++k)
        order[static_cast<size_t>(k)] = lists.RosterAt(k);
    for (int p = 0; p < kPositions; ++p) {
        const size_t i = static_cast<size_t>(p);
        const int count = CountOf(p);
        apPreviewPanel[i]->SetCount(count);
        apPreviewPanel[i]->Open(kPanelSize, kPanelSize, order.data());
        // Input starts switched off on every panel and carousel, so none of them reacts to a pad
        // before a picking phase enables it.
        apPreviewPanel[i]->bInput = 0;
        apEditPanel[i]->SetCount(count);
        apEditPanel[i]->Open(kPanelSize, kPanelSize, abEditList.data());
        apEditPanel[i]->bInput = 0;
        apEditPanel[i]->SetCurrent(0);
        apPresetCarousel[i]->SetInputEnabled(0);
        apPresetCarousel[i]->SetEntries(order.data(), 49);
        apPresetCarousel[i]->SetCount(count);
        apEditCarousel[i]->SetInputEnabled(0);
        apEditCarousel[i]->SetEntries(abEditList.data(), kEditListLength);
        apEditCarousel[i]->SetCount(count);
        apEditCarousel[i]->DisableAll();
    }
    // Start indices are set last, once every widget has its entries and count.
    ResetPositionWidgets();
}

// Moves the preset carousel and the preview panel of a position to the same index, so the picture
// matches the carousel entry. The null tests allow a call while the widgets don't exist.
void ExhibitionScreen::ResetPositionWidgets() {
    for (int p = 0; p < kPositions; ++p) {
        const size_t i = static_cast<size_t>(p);
        if (apPresetCarousel[i]) apPresetCarousel[i]->SetIndex(kStartIndex[p]);
        if (apPreviewPanel[i]) apPreviewPanel[i]->SetCurrent(kStartIndex[p]);
    }
}

// Runs from Init, from the destructor and on its own, so each pointer is tested before its widget
// is used. Widgets with their own Release or ReleaseBuffers get that call first, because reset
// clears the pointer needed to make it.
void ExhibitionScreen::Release() {
    for (auto* panels : {&apPreviewPanel, &apEditPanel}) {
        for (auto& panel : *panels) {
            if (panel) panel->Release();
            panel.reset();
        }
    }
    for (auto* carousels : {&apPresetCarousel, &apEditCarousel}) {
        for (auto& carousel : *carousels) {
            if (carousel) carousel->Release();
            carousel.reset();
        }
    }
    pHelpUnderBar.reset();
    pTitleUnderBarA.reset();
    pTitleUnderBarB.reset();
    for (auto& popup : apCornerPopup) {
        if (popup) popup->ReleaseBuffers();
        popup.reset();
    }
    for (auto& popup : apRowPopup) {
        if (popup) popup->ReleaseBuffers();
        popup.reset();
    }
    if (pPlates) pPlates->Release();
    pPlates.reset();
    pTypeWindow.reset();
    pRuleWindow.reset();
    for (auto& window : apPositionWindow)
        window.reset();
    pConfirmWindow.reset();
    if (pRulePanel) pRulePanel->Release();
    pRulePanel.reset();
    if (pHelpBar) pHelpBar->Release();
    pHelpBar.reset();
    ReleaseExhibitionAssets(*this);
}

// Starts the script again without rebuilding anything. The match type and the rule values are left
// as they were; taking a type at the -90 hold sets both anew.
void ExhibitionScreen::Reenter() {
    clockTimeline.Set(-180.0f);
    // This flag lives in the shared frontend object and not in the screen. Left set, it would make
    // MatchTypeMenu take a type at the -90 hold without a new press.
    Frontend().pendingTypeConfirm = 0;
    confirmTimeline.Set(0.0f);
    abParticipant.fill(kEmpty);
    abStamp.fill(0);
    for (MenuTimeline& t : editViewTimelines)
        t.Set(0.0f);
    for (MenuTimeline& t : pickTimelines)
        t.Set(0.0f);
    bNextMode = 1;
    bConfirmAnswer = 1;
    bBackRequest = 0;
    bRuleRow = 0;
    fMenuFade = 0.0f;
    bStartPressed = 0;
    abSlotPad.fill(kNoPad);
    abPadCursor.fill(kNoCursor);
    abPadPrevious.fill(kNoCursor);
    afPadFade.fill(0.0f);
    for (MenuTimeline& t : padTimelines)
        t.Set(0.0f);
    // With every pad clock at rest, a later player left current could never be started.
    bJoinIndex = 0;
    bSelectCursor = kNoCursor;
    bPreviousCursor = kNoCursor;
    fSelectFade = 0.0f;
    ResetPositionWidgets();
    // ResetPositionWidgets covers only the preset carousels and preview panels, so the edit panels
    // go back to their first entry here.
    for (auto& panel : apEditPanel) {
        if (panel) panel->SetCurrent(0);
    }
}

}  // namespace bex
