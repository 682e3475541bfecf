/*
 * Ends a demo match on pad input or when its clock runs out, and backs out of a load that was
 * aborted. Pad input is judged by the front end's one shared watch, against the pads given to
 * Snapshot.
 */
#include "arena/ArenaObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/demo/DemoMatch.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

void DemoMatch::SnapshotPads() {
    Frontend().demoPadWatch.Snapshot(Shell().pads);
}

void DemoMatch::ClearPadWatch() {
    Frontend().demoPadWatch.Clear();
}

bool DemoMatch::AnyPadInput() {
    return Frontend().demoPadWatch.AnyInput(Shell().pads);
}

bool DemoMatch::Interrupted() {
    return Match().rules.IsDemoMatch() && AnyPadInput();
}

bool DemoMatch::EndOnInputOrTimeout() {
    GameRoot& root = Shell().root;
    // Once the state has moved to kKillHall, further calls return false, so the end is reported
    // once.
    if (!Match().rules.IsDemoMatch() || root.state != RootState::kPlayHall) return false;
    if (!Interrupted() && Match().rules.matchClock < kMatchTicks) return false;
    root.state = RootState::kKillHall;
    root.skipPresent = 1;
    return true;
}

bool DemoMatch::AbortLoading() {
    LoadingScreen& loading = Frontend().loadingScreen;
    if (!loading.bAbort) return false;
    // Loaded wrestlers and the scene are dropped before the state returns to the menu.
    Match().wrestlers.UnloadAll();
    Arena().scenePlayer.Stop(false);
    loading.TakeLoadCount();
    Match().rules.demoFlag = 0;
    Shell().root.state = RootState::kMenu;
    return true;
}

}  // namespace bex
