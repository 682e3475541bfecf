/*
 * Builds, resets and frees the tournament screen. Init drops whatever an earlier Init left, loads
 * the assets before the widgets, and then uses Reenter to bring the visit's state to its start.
 * Reenter keeps the widgets, so a new visit needs no reload. The kind menu's plates, windows,
 * textures and cursor quad have their own pair of methods here, one making them and one freeing
 * them.
 */
#include "modes/tournament/TournamentScreen.h"

#include "engine/EngineObjects.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/PopupBox.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/tournament/TournamentKinds.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kRulesWindowType = 12;
constexpr int kTournamentScreenRingStart = 31;
constexpr const char* kColourBars[TournamentScreen::kKinds] = {
    "Menu\\colorbar_p0", "Menu\\colorbar_p1", "Menu\\colorbar_p2", "Menu\\colorbar_p3"};

}  // namespace

TournamentScreen::TournamentScreen() {
    // The timelines work on these two floats, so Frame can read fMainClock directly while jumps go
    // through mainClock.
    mainClock.Attach(&fMainClock);
    dialogClock.Attach(&fDialogClock);
}

// A screen freed without its Release still gives its pictures, models and buffers back.
TournamentScreen::~TournamentScreen() {
    if (HasContext()) Release();
    mainClock.Detach();
    dialogClock.Detach();
}

bool TournamentScreen::Init() {
    Release();
    LoadAssets();
    InitWidgets();
    Reenter();
    // Reenter has just put bKind back to 0, so the rules are set for that kind.
    SetKindRules();
    return true;
}

void TournamentScreen::Release() {
    ReleaseWidgets();
    ReleaseAssets();
}

void TournamentScreen::Reenter() {
    bNextMode = GameMenu::kTournament;
    ClearBracket();
    mainClock.Set(0.0f);
    dialogClock.Set(0.0f);
    bDialogYes = 1;
    bDialogLeave = 0;
    fLeaveTimer = 0.0f;
    // A timer at 0 with a negative previous value is what LeaveTimerIdle takes as idle; 0 in both
    // would read as running.
    fLeaveTimerPrevious = -0.5f;
    bKind = 0;
    bMenuPad = 0;
    cMatch = 0;
    cWinner = 0;
    abSidePosition.fill(kEmpty);
    abSideShown.fill(kEmpty);
    abSideState.fill(0);
    abSideTimer.fill(0);
    cRuleRow = 0;
    fDialogCursorMove = 0.0f;
    // A plate confirmed during the last visit's scroll is not taken in this one.
    bPendingKind = 0;
    for (SuperstarCarousel* ring : {pRingA.get(), pRingB.get()})
        if (ring) ring->SetIndex(kTournamentScreenRingStart);
    if (pPanelA) pPanelA->SetCurrent(kTournamentScreenRingStart);
    if (pPanelB) pPanelB->SetCurrent(0);
}

void TournamentScreen::InitKindMenu() {
    pKindPlates = std::make_unique<PlateCarousel>();
    pKindPlates->Init();
    pKindPlates->SetPlateCount(kKinds);
    // Each plate is loaded under its row number in kTournamentKinds, so plate and kind share one
    // index.
    for (uint8_t kind = 0; kind < kKinds; ++kind)
        pKindPlates->LoadPlateTexture(kind, kTournamentKinds[kind].plate);
    pRulesWindow = std::make_unique<MenuWindowFrame>();
    pRulesWindow->SetType(kRulesWindowType);
    pRulesWindow->SetPosition(0.0f, -5.7f);
    // The panel is made together with the screen object, not here, and must exist before this
    // call.
    pRulePanel->Init();
    pRulePanel->LockAllRows();
    for (auto& box : apRuleRowBox) {
        box = std::make_unique<PopupBox>();
        box->CreateBuffers();
        box->Open3D(28.0f, 1.0f, 0);
    }
    TextureManager& textures = Engine().textures;
    for (size_t kind = 0; kind < apColourBar.size(); ++kind)
        apColourBar[kind] = textures.LoadTexture(kColourBars[kind], 0);
    pRuleCursorTexture = textures.LoadTexture("Menu\\cursor1", 0);
    MakeMenuQuad(nRuleCursorQuad);
    SetKindRules();
}

void TournamentScreen::ReleaseKindMenu() {
    if (pKindPlates) pKindPlates->Release();
    pKindPlates.reset();
    pRulesWindow.reset();
    // The panel gives up its resources but the object stays, unlike the plates and the window, so
    // InitKindMenu can initialise it again.
    if (pRulePanel) pRulePanel->Release();
    for (auto& box : apRuleRowBox) {
        if (box) box->ReleaseBuffers();
        box.reset();
    }
    for (TextureEntry*& bar : apColourBar)
        ReleaseScreenTexture(bar);
    ReleaseScreenTexture(pRuleCursorTexture);
    ReleaseQuad(nRuleCursorQuad);
}

}  // namespace bex
