/*
 * Drives one frame of the title match visit, which is a script played on TitleClock: a time value
 * stands for a state, and crossing one triggers a step. Frame draws and reads input first, then
 * moves the clock, then jumps it where a stretch of the script ends. Input code leaves a hold by
 * setting or advancing the clock itself. The match is loaded at 630, the freed screens are rebuilt
 * at 631 and the result is applied at 635. ListClock is a second, smaller script for the superstar
 * lists, run in the same frame after TitleClock.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "match/MatchObjects.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Times where TitleClock stops until other code moves it.
constexpr float kHolds[] = {120.0f,  180.0f,  300.0f,  360.0f,  430.0f, 560.0f,
                            1070.0f, 1100.0f, 1130.0f, 1260.0f, 1290.0f};
constexpr float kListHolds[] = {0.0f, 20.0f, 40.0f};
constexpr int kLeaveMusic = 0;

}  // namespace

void TitleMatchScreen::Frame() {
    ShellObjects& shell = Shell();
    shell.pads.SetMenuEscape(true);
    if (TitleClock.Crossed(631.0f)) RebuildAfterMatch();
    // Init and Reenter both set the clock to 30, so this runs at the start of a visit.
    if (TitleClock.Crossed(30.0f)) TakeUnlockSnapshot();
    SetMenuSceneStates();
    activePad = static_cast<uint8_t>(Frontend().menuInput.GetActivePad());

    PlayScreenMusic();
    Draw();
    DrawRulesWindow();
    SelectFrame();
    LadderViewFrame();
    if (clock >= 1200.0f) RetryInput();
    DrawTitleBar();
    DrawBottomBar();
    if (clock >= 1030.0f && clock < 1100.0f && newUnlockCount >= 60) DrawPageArrows();

    // Jumps are tested only after an advance, so a clock resting on a hold takes none.
    if (HoldsOrAdvances()) JumpsAndExits();
    RunListClock();
    if (TitleClock.Crossed(630.0f)) StartMatch();
    if (TitleClock.Crossed(635.0f)) {
        Frontend().menu.entrants.finalMatch = 0;
        ApplyMatchResult();
    }
    AutoSaveStep();
    shell.systemMessages.Draw();
}

// Back from a ladder match: the screens the loader freed are made again, once, before anything
// of this frame is drawn.
void TitleMatchScreen::RebuildAfterMatch() {
    GameMenu& menu = Frontend().menu;
    menu.ClearScreen();
    menu.RebuildAfterTitleMatch();
    if (menu.lights) menu.lights->DisableAll();
    CollectNewUnlocks();
    EngineObjects& engine = Engine();
    engine.camera.ApplyViewport();
    // The clear comes between the two viewport calls, so it works on the viewport ApplyViewport
    // set; the sub-viewport applies only to what follows.
    engine.graphics.Clear(0, nullptr,
                          ClearFlag::kTarget | ClearFlag::kZBuffer | ClearFlag::kStencil,
                          kOpaqueBlack, 1.0f, 0);
    if (Match().stage.camera) Match().stage.camera->ApplyView();
    engine.camera.ApplySubViewport();
}

void TitleMatchScreen::TakeUnlockSnapshot() {
    Shell().settings.GetUnlockBits(unlockSnapshot);
    unlockedFlags.fill(0);
    if (rosterRing) rosterRing->EnableAll();
}

// Advances the clock unless it stands on a hold; a hold the advance crossed is set exactly, the
// first of the list. True when the clock advanced.
bool TitleMatchScreen::HoldsOrAdvances() {
    for (float hold : kHolds) {
        if (TitleClock.Crossed(hold)) return false;
    }
    TitleClock.Advance(Shell().frame.delta);
    for (float hold : kHolds) {
        if (TitleClock.Crossed(hold)) {
            // Without this a frame could overshoot, say 359.5 to 360.5, and the dialogs' test for
            // exactly 360 would fail.
            TitleClock.Set(hold);
            break;
        }
    }
    return true;
}

// At most one jump is taken per frame. For example, a closing dialog that runs to 400 or 470
// returns to the hold at 300, and 700 returns to 560, ahead of the next load at 630.
void TitleMatchScreen::JumpsAndExits() {
    const auto crossed = [this](float t) { return TitleClock.Crossed(t); };
    if (crossed(1000.0f)) {
        // This exit sets the mode directly, without the picture release and music change of
        // LeaveWith.
        nextMode = GameMenu::kMainMenu;
    } else if (crossed(950.0f)) {
        TitleClock.Set(120.0f);
    } else if (crossed(470.0f)) {
        TitleClock.Set(300.0f);
    } else if (crossed(870.0f)) {
        TitleClock.Set(180.0f);
    } else if (crossed(400.0f)) {
        TitleClock.Set(300.0f);
    } else if (crossed(700.0f)) {
        TitleClock.Set(560.0f);
    } else if (crossed(1030.0f)) {
        // Only a won belt comes here without new unlocks: what it set is saved before leaving.
        if (newUnlockCount == 0) TitleClock.Set(1130.0f);
    } else if (crossed(1165.0f)) {
        LeaveWith(GameMenu::kRestartMainMenu);
    } else if (crossed(1360.0f)) {
        if (newUnlockCount == 0) {
            LeaveWith(GameMenu::kRestartMainMenu);
        } else {
            TitleClock.Set(1030.0f);
        }
    } else if (crossed(1430.0f)) {
        TitleClock.Set(560.0f);
    }
}

void TitleMatchScreen::LeaveWith(uint8_t mode) {
    nextMode = mode;
    // The ladder's last opponent picture is not kept through the main menu: which picture that
    // is changes from visit to visit.
    TextureEntry*& picture = textures[kOpponentPicture];
    if (picture) Engine().textures.ReleaseTexture(picture);
    // Cleared so that a later check finds no picture instead of a released one.
    picture = nullptr;
    Shell().sound.PlayBgm(Frontend().menu.musicNames[kLeaveMusic].data(), 0);
}

void TitleMatchScreen::RunListClock() {
    bool held = false;
    for (float hold : kListHolds)
        held = held || listClock == hold;
    // The comparison with the holds is exact, which works because the Set calls below pin the
    // clock to 20, 40 and 0.
    if (!held) ListClock.Advance(Shell().frame.delta);
    if (listClock != 0.0f) Shell().storage.RefreshAll();
    const auto crossed = [this](float t) { return ListClock.Crossed(t); };
    const auto ringIndex = [](const SuperstarCarousel* ring) {
        // The index is shifted down by one in eight bits, so 0 becomes 255; a missing ring gives
        // 0.
        return ring ? static_cast<uint8_t>(ring->GetCurrentIndex() - 1) : uint8_t{0};
    };
    // Tested before 20 pins the clock, as one long frame can cross both.
    if (crossed(19.0f)) shownEntry = ringIndex(storageRing.get());
    if (crossed(20.0f)) ListClock.Set(20.0f);
    if (crossed(39.0f)) shownEntry = 0;
    if (crossed(40.0f)) ListClock.Set(40.0f);
    if (crossed(49.0f)) shownEntry = ringIndex(storageRing.get());
    if (crossed(59.0f) && rosterRing) shownEntry = rosterRing->GetCurrentId();
    // Going back to 10 replays the stretch up to the hold at 20.
    if (crossed(50.0f)) ListClock.Set(10.0f);
    if (crossed(70.0f)) ListClock.Set(0.0f);
}

void TitleMatchScreen::StartMatch() {
    ++loadCalls;
    LoadMatch();
    // Moves past 630 so the load is not repeated, and makes the next frame rebuild the screens.
    TitleClock.Set(631.0f);
    // With a ladder of 6, the flag is set at 5 wins. Frame clears it at 635.
    if (wins + 1 == ladderLength) Frontend().menu.entrants.finalMatch = 1;
}

}  // namespace bex
