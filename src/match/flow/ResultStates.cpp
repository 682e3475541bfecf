#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/flow/MatchFlow.h"
#include "shell/ShellObjects.h"

namespace bex {

void MatchFlow::InitResult() {
    GameRoot& root = Shell().root;
    FrontEndStage& front = *Match().stage.frontEnd;
    root.skipPresent = 1;
    if (front.ChooseResultScene() == FrontEndStage::kNoResultScene) {
        root.state = RootState::kResult;
        return;
    }
    front.SetUpResultScene();
    root.state = front.StartResultScene() ? RootState::kKillResult : RootState::kResult;
}

void MatchFlow::KillResult() {
    EngineObjects& engine = Engine();
    engine.camera.ApplyViewport();
    engine.graphics.Clear(0xFF000000u, 1.0f, 0);
    engine.graphics.BeginScene();
    engine.graphics.SetLinearFilter();
    // Draws and steps the result scene; it sets state 194 once the scene has finished.
    Match().stage.frontEnd->DrawResultScene();
}

void MatchFlow::Result() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    stage.music->Stop();
    match.rules.demoFlag = 0;
    // The front end's loading screen takes over the progress callback while the match goes.
    stage.frontEnd->StartLoading(6, 0);
    stage.frontEnd->StepResultScene();
    UnloadMatch();
    Shell().root.state = RootState::kMenu;
}

}  // namespace bex
