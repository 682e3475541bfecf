// One frame of the tournament screen: the rebuild after a match, the input no sub-screen owns,
// the drawing, the main clock with its key times and the small clocks that follow it.
#include <algorithm>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "match/MatchObjects.h"
#include "modes/tournament/PickerStage.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int kLeaveCue = 7;
constexpr int kTournamentFrameLeaveMovie = 0;
constexpr int kResultMovie = 7;
constexpr int kMainMenuMusic = 0;
constexpr int kResultMusic = 6;
constexpr float kAutoStartTicks = 10.0f;
constexpr float kListHold = 40.0f;
constexpr uint8_t kToMainMenuStart = 100;
constexpr float kAutoSaveHold = 715.0f;

void PlayMenuMusic(int entry) {
    Shell().sound.PlayBgm(Frontend().menu.musicNames[static_cast<size_t>(entry)].data(), 0);
}

void PreloadMenuMusic(int entry) {
    Shell().sound.PreloadBgm(Frontend().menu.musicNames[static_cast<size_t>(entry)].data());
}

// The overlays after the scene keep the device's specular switch.
void SetOverlayStatesKeepingSpecular() {
    SetMenuOverlayStates();
    if (RenderDevice* device = Shell().app.Device())
        device->SetRenderState(RenderState::SpecularEnable, Engine().graphics.specular ? 1 : 0);
}

}  // namespace

void TournamentScreen::Frame() {
    ShellObjects& shell = Shell();
    shell.pads.SetMenuEscape(true);
    if (mainClock.Crossed(461.0f)) RebuildAfterMatch();
    SetMenuSceneStates();
    bMenuPad = static_cast<uint8_t>(Frontend().menuInput.GetActivePad());
    if (mainClock.Crossed(30.0f)) shell.settings.GetUnlockBits(abUnlockSnapshot);
    PlayPhaseMusic();
    ScreenInput();
    Draw();
    SetOverlayStatesKeepingSpecular();

    const float t = fMainClock;
    if ((t > 90.0f && t < 165.0f) || (t >= 1000.0f && t <= 1035.0f)) DrawRulesWindow();
    // A pad taken away frees its side before the side selection reads the pads.
    if (t >= 350.0f && t <= 460.0f) ReleaseRemovedPads();
    if (t >= 350.0f && t <= 430.0f) SideSelectWindow();
    if (t >= 3000.0f && t <= 3200.0f) DrawQuitMessage();
    if (t >= 180.0f && t < 310.0f) DrawEditPanel();
    if (mainClock.Crossed(270.0f)) {
        EditInput();
        DrawEntrantCursor();
        EditDialog();
    }
    DrawBanners();
    if (t >= 680.0f && t < 720.0f && bNewItemCount >= 60) DrawPageArrows();

    MainClockStep();
    JumpsAndExits();
    AutoStartStep();
    PickerStageStep();
    AutoSaveStep();
    shell.systemMessages.Draw();
}

// Back from a bracket match: the screens the loader freed are made again, once, before anything
// of this frame is drawn.
void TournamentScreen::RebuildAfterMatch() {
    ++nRebuilds;
    GameMenu& menu = Frontend().menu;
    menu.ClearScreen();
    menu.RebuildAfterTournament();
    if (menu.lights) menu.lights->DisableAll();
    ReadMatchResult();
    EngineObjects& engine = Engine();
    engine.camera.ApplyViewport();
    engine.graphics.Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer, kOpaqueBlack, 1.0f,
                          0);
    if (Match().stage.camera) Match().stage.camera->ApplyView();
    engine.camera.ApplySubViewport();
    bJoinedCount = 0;
    if (menu.backgroundCamera) menu.backgroundCamera->RestartMove();
    Frontend().menuMovies.PlayEntry(kResultMovie);
    PreloadMenuMusic(kResultMusic);
}

// Start at the editing fills the bracket; cancel at the kind menu leaves the mode. Neither while
// the editing question is open.
void TournamentScreen::ScreenInput() {
    if (!dialogClock.Crossed(0.0f)) return;
    const uint32_t pressed =
        bMenuPad < PadState::kPads ? Shell().pads.Pressed(bMenuPad) & kEdges : 0;
    if ((pressed & kStart) && LeaveTimerIdle() && HeldAt(270.0f)) {
        BracketRandomFill();
        // A byte the fill could not fill keeps the start question shut.
        if (EntrantsFilled()) fAutoStart = 1.0f;
    }
    if ((pressed & kCancel) && HeldAt(90.0f)) {
        mainClock.Set(2000.0f);
        PlayMenuSound(kLeaveCue);
        Frontend().menuMovies.PlayEntry(kTournamentFrameLeaveMovie);
        PreloadMenuMusic(kMainMenuMusic);
    }
}

void TournamentScreen::JumpsAndExits() {
    const auto crossed = [this](float at) { return mainClock.Crossed(at); };
    if (crossed(460.0f)) {
        ++nLoadCalls;
        LoadMatch();
        mainClock.Advance(1.0f);
        if (IsFinalMatch()) Frontend().menu.entrants.finalMatch = 1;
    }
    if (crossed(650.0f)) AdvanceStep();
    if (crossed(680.0f) && bNewItemCount == 0) {
        // A won final changed the progress word: it is saved before the visit can end.
        if (Shell().settings.Changed()) {
            mainClock.Set(kAutoSaveHold);
        } else {
            bNextMode = kToMainMenuStart;
            PlayMenuMusic(kMainMenuMusic);
        }
    }
    if (crossed(1035.0f)) {
        mainClock.Set(135.0f);
        ClearBracket();
    }
    if (crossed(2030.0f) || crossed(3130.0f)) bNextMode = GameMenu::kMainMenu;
    if (crossed(750.0f)) {
        bNextMode = kToMainMenuStart;
        PlayMenuMusic(kMainMenuMusic);
    }
}

// Ten ticks after a fill the start question opens.
void TournamentScreen::AutoStartStep() {
    if (fAutoStart == 0.0f) return;
    if (fAutoStart < kAutoStartTicks) {
        fAutoStart = std::min(fAutoStart + Shell().frame.delta, kAutoStartTicks);
        return;
    }
    fAutoStart = 0.0f;
    dialogClock.Advance(1.0f);
    bDialogLeave = 0;
}

// Which list the picker shows: the ring at 0, the edited superstars' list at 40, the ways
// between them.
void TournamentScreen::PickerStageStep() {
    const bool atRing = fPickerStage >= 0.0f && fPickerStagePrevious < 0.0f;
    const bool atList = fPickerStage == kListHold && fPickerStagePrevious < kListHold;
    if (atRing || atList) return;
    const float from = fPickerStage;
    const float to = from + Shell().frame.delta;
    fPickerStagePrevious = from;
    fPickerStage = to;
    const auto crossed = [&](float at) { return from < at && to >= at; };
    if (crossed(39.0f)) bPanelRosterId = 0;
    if (crossed(59.0f)) {
        const SuperstarCarousel* ring = picker::KindRing(*this);
        bPanelRosterId = ring ? ring->GetCurrentId() : 0;
    }
    if (crossed(kListHold)) {
        fPickerStage = kListHold;
        fPickerStagePrevious = kListHold - 0.5f;
    }
    if (crossed(70.0f)) {
        fPickerStage = 0.0f;
        fPickerStagePrevious = -0.5f;
    }
}

}  // namespace bex
