/*
 * Ends a match along one of three paths that share the same first cleanup. KillHall goes on to the
 * result scene with the wrestlers still loaded. KillHall2 and KillHall3 also stop the music,
 * unload the match and go to the menu, differing only in which front end call they make.
 */
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/flow/MatchFlow.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr size_t kInMatchOptionByte = 11;

}  // namespace

void MatchFlow::EndMatchCommon() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    EngineObjects& engine = Engine();
    ShellObjects& shell = Shell();
    match.rules.FreeMoveLogs();
    engine.models.ClearHitBuffers();
    engine.effects.ReleaseReplayRing();
    stage.particles->Clear();
    stage.camera->shakeTime = 0.0f;
    stage.camera->shakeAmplitude = 0.0f;
    stage.music->StopEffects();
    engine.effects.ResetFade();
    engine.effects.ResetTint();
    stage.ring->ResetRopes();
    // Writes the match's flags and option byte into the shell's settings, so the values they hold
    // at this moment are the ones kept.
    shell.settings.StoreOptionFlags(match.rules.displayFlags);
    shell.settings.Image().options[kInMatchOptionByte] = match.rules.inMatchOption;
}

void MatchFlow::UnloadMatch() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    // Repeats the reset from EndMatchCommon because Result calls UnloadMatch without going through
    // that cleanup.
    stage.ring->ResetRopes();
    match.wrestlers.UnloadAll();
    match.wrestlers.ResetSceneScriptState();
    if (match.itemHands) match.itemHands->Release();
    stage.audience->ReleaseScreenPictures();
    stage.effects->Clear();
}

void MatchFlow::KillHall() {
    EndMatchCommon();
    MatchStage& stage = Match().stage;
    stage.banners->Reset();
    stage.pauseMenu->Reset();
    Shell().root.state = RootState::kInitResult;
}

void MatchFlow::TearDownToMenu() {
    EndMatchCommon();
    MatchStage& stage = Match().stage;
    // EndMatchCommon stops only the sound effects of the music object. KillHall has no such full
    // stop; on that path Result makes it.
    stage.music->Stop();
    UnloadMatch();
    stage.banners->Reset();
    stage.pauseMenu->Reset();
}

void MatchFlow::KillHall2() {
    TearDownToMenu();
    Match().stage.frontEnd->ReturnFromMatch();
    Shell().root.state = RootState::kMenu;
}

void MatchFlow::KillHall3() {
    TearDownToMenu();
    Match().stage.frontEnd->ReturnFromQuitMatch();
    Shell().root.state = RootState::kMenu;
}

}  // namespace bex
