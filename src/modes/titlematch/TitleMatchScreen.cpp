/*
 * Builds, resets and frees what the title match screen owns: its clocks, ladder state, select
 * lists, widgets and pictures. Init starts from a Release, loads the assets, then creates the
 * widgets from lists that must already be filled. Reenter rewinds an already built screen to the
 * start of a visit and keeps its widgets. Both set TitleClock to 30, where the frame script
 * begins. Release undoes Init and is also reached from the destructor.
 */
#include "modes/titlematch/TitleMatchScreen.h"

#include "frontend/FrontendObjects.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/PopupBox.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/RulePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/titlematch/BeltTable.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kTitleBarKind = 1;
constexpr uint8_t kBottomBarKind = 6;
constexpr uint8_t kDialogType = 0;
constexpr uint8_t kRulesType = 12;
constexpr uint8_t kLadderType = 14;
// The rings and picture panels all show 48 entries, though the storage and slot arrays are longer
// (51 and 52).
constexpr int kRingCount = 48;
constexpr float kPanelSize = 5.5f;
constexpr int kRosterStart = 31;
constexpr uint8_t kArrowStyle = 5;

}  // namespace

TitleMatchScreen::TitleMatchScreen() {
    // Each timeline is tied to a plain float of the screen, so code can read the time from the
    // float while moving it through the timeline.
    TitleClock.Attach(&clock);
    NameFlipClock.Attach(&nameFlipClock);
    ListClock.Attach(&listClock);
    StampClock.Attach(&stampClock);
    opponents.fill(kNone);
    opponentTable.fill({});
    for (auto& row : opponentTable)
        row.fill(kNoOpponent);
}

// A screen freed without its Release still gives its pictures, models and buffers back.
TitleMatchScreen::~TitleMatchScreen() {
    if (HasContext()) Release();
    TitleClock.Detach();
    NameFlipClock.Detach();
    ListClock.Detach();
    StampClock.Detach();
}

// A failed read of the opponent list gives false, but only after the widgets and the rest of the
// state are set up.
bool TitleMatchScreen::Init() {
    // Lets Init run again on a built screen without leaving old widgets and assets behind.
    Release();
    LoadAssets();
    // Assigning through the base replaces only the ladder fields. It also zeroes the opponents and
    // retryChances, which is why both are set again below.
    static_cast<TitleLadder&>(*this) = TitleLadder{};
    nextMode = GameMenu::kTitleMatch;
    yesNoCursor = 0;
    cursorSlide = 0.0f;
    pageTurn = 0.0f;
    pageTurnPrevious = -0.5f;
    newItemsPage = 0;
    TitleClock.Set(30.0f);
    NameFlipClock.Set(0.0f);
    ListClock.Set(0.0f);
    StampClock.Set(0.0f);
    // Must come before InitWidgets, which passes both lists to the panels and rings.
    BuildSelectLists();
    InitWidgets();
    // An entry of 0 would read as a roster id, so the zeroed ladder is refilled with the value for
    // none.
    opponents.fill(kNone);
    for (auto& row : opponentTable)
        row.fill(kNoOpponent);
    const bool listRead = LoadEnemyList(opponentTable);
    retryChances = 3;
    return listRead;
}

// Ring B's storage list and ring C's slot list before any edit save is read.
void TitleMatchScreen::BuildSelectLists() {
    FillStorageList(storageList);
    ResetEditedSlotList(slotList);
}

void TitleMatchScreen::InitWidgets() {
    beltPlates = std::make_unique<PlateCarousel>();
    beltPlates->Init();
    beltPlates->SetPlateCount(kBelts);
    for (int b = 0; b < kBelts; ++b)
        beltPlates->LoadPlateTexture(static_cast<uint8_t>(b),
                                     kBeltTable[static_cast<size_t>(b)].plate);
    titleBar = std::make_unique<MenuUnderBar>();
    titleBar->Reset();
    titleBar->SetKind(kTitleBarKind);
    bottomBar = std::make_unique<MenuUnderBar>();
    bottomBar->Reset();
    bottomBar->SetKind(kBottomBarKind);
    dialogWindow = std::make_unique<MenuWindowFrame>();
    dialogWindow->SetType(kDialogType);
    dialogWindow->SetPosition(0.0f, 0.0f);
    rulesWindow = std::make_unique<MenuWindowFrame>();
    rulesWindow->SetType(kRulesType);
    rulesWindow->SetPosition(0.0f, -5.75f);
    for (int i = 0; i < kLadderWindows; ++i) {
        auto& window = ladderWindows[static_cast<size_t>(i)];
        window = std::make_unique<MenuWindowFrame>();
        window->SetType(kLadderType);
        // Two rows of six windows, centred on x = 0: column 0 is at -8.75 and column 5 at 8.75.
        // Window 7 is column 1 of the lower row, at -5.25 and -4.8.
        window->SetPosition(static_cast<float>(i % 6) * 3.5f - 8.75f, i < 6 ? 4.8f : -4.8f);
    }
    retryWindow = std::make_unique<MenuWindowFrame>();
    retryWindow->SetType(kDialogType);
    retryWindow->SetPosition(0.0f, -5.5f);
    helpBar = std::make_unique<HelpBar>();
    helpBar->Init();
    rulePanel = std::make_unique<RulePanel>();
    rulePanel->Init();
    // The panel's rows start locked.
    rulePanel->LockAllRows();
    for (auto& box : ruleRowBoxes) {
        box = std::make_unique<PopupBox>();
        box->CreateBuffers();
        box->Open3D(28.0f, 1.0f, 0);
    }
    // One arrow above and one below the middle, at equal distance.
    const int32_t arrowHeights[2] = {37, -37};
    for (size_t k = 0; k < arrowPopups.size(); ++k) {
        arrowPopups[k] = std::make_unique<PopupBox>();
        arrowPopups[k]->CreateBuffers();
        arrowPopups[k]->Open2D(90, arrowHeights[k], kArrowStyle);
    }

    const FrontEndLists& lists = Frontend().lists;
    // Zeroed first, because the loop fills only the first 48 entries.
    std::array<uint8_t, SuperstarCarousel::kEntries> roster{};
    for (int k = 0; k < kRingCount; ++k)
        roster[static_cast<size_t>(k)] = lists.RosterAt(k);
    rosterPictures = std::make_unique<RosterPicturePanel>();
    rosterPictures->Init();
    rosterPictures->SetCount(kRingCount);
    rosterPictures->Open(kPanelSize, kPanelSize, roster.data());
    // The panel and the roster ring below must start at the same position, or the picture would
    // not match the ring; Reenter resets both for the same reason.
    rosterPictures->SetCurrent(kRosterStart);
    editedPictures = std::make_unique<RosterPicturePanel>();
    editedPictures->Init();
    editedPictures->SetCount(kRingCount);
    editedPictures->Open(kPanelSize, kPanelSize, slotList.data());
    editedPictures->SetCurrent(0);
    rosterRing = std::make_unique<SuperstarCarousel>();
    rosterRing->Init();
    rosterRing->SetEntries(roster.data(), kRingCount);
    rosterRing->SetCount(kRingCount);
    rosterRing->SetIndex(kRosterStart);
    storageRing = std::make_unique<SuperstarCarousel>();
    storageRing->Init();
    storageRing->SetEntries(storageList.data(), kStorageListLength);
    storageRing->SetCount(kRingCount);
    slotRing = std::make_unique<SuperstarCarousel>();
    slotRing->Init();
    slotRing->SetEntries(slotList.data(), kSlotListLength);
    slotRing->SetCount(kRingCount);
    // The rings take no input until it is switched on elsewhere.
    for (SuperstarCarousel* ring : {rosterRing.get(), storageRing.get(), slotRing.get()})
        ring->SetInputEnabled(0);
}

// Each widget is tested before use, so this works on a screen that was never initialised, as in
// the first Init, and when called twice. Widgets with a Release of their own get that call before
// they are destroyed, while their pointer is still valid.
void TitleMatchScreen::Release() {
    if (beltPlates) beltPlates->Release();
    beltPlates.reset();
    titleBar.reset();
    bottomBar.reset();
    if (rulePanel) rulePanel->Release();
    rulePanel.reset();
    if (helpBar) helpBar->Release();
    helpBar.reset();
    dialogWindow.reset();
    rulesWindow.reset();
    for (auto& window : ladderWindows)
        window.reset();
    retryWindow.reset();
    for (auto* boxes : {&ruleRowBoxes}) {
        for (auto& box : *boxes) {
            if (box) box->ReleaseBuffers();
            box.reset();
        }
    }
    for (auto& box : arrowPopups) {
        if (box) box->ReleaseBuffers();
        box.reset();
    }
    for (auto* panel : {&rosterPictures, &editedPictures}) {
        if (*panel) (*panel)->Release();
        panel->reset();
    }
    for (auto* ring : {&rosterRing, &storageRing, &slotRing}) {
        if (*ring) (*ring)->Release();
        ring->reset();
    }
    ReleaseAssets();
}

// The opponent table and the select lists are not read again, so they stay as they were.
void TitleMatchScreen::Reenter() {
    belt = 0;
    wins = 0;
    r0 = r1 = r2 = r3 = r4 = r5 = r6 = r7 = 0;
    playerSuperstar = 0;
    playerPad = 0;
    opponents.fill(0);
    yesNoCursor = 0;
    newItemsPage = 0;
    activePad = 0;
    shownEntry = 0;
    cursorSlide = 0.0f;
    pageTurn = 0.0f;
    pageTurnPrevious = -0.5f;
    nextMode = GameMenu::kTitleMatch;
    // Starting at 30 makes the next Frame take a new unlock snapshot.
    TitleClock.Set(30.0f);
    NameFlipClock.Set(0.0f);
    ListClock.Set(0.0f);
    StampClock.Set(0.0f);
    // The widgets are absent before Init and after Release, hence the tests.
    if (rosterPictures) rosterPictures->SetCurrent(kRosterStart);
    if (rosterRing) rosterRing->SetIndex(kRosterStart);
    retryChances = 3;
    if (editedPictures) editedPictures->SetCurrent(0);
}

}  // namespace bex
