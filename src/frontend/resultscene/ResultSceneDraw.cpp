/*
 * Renders the result scene and then steps it: Draw shows the picture first and moves the player,
 * camera, fog, hall, ring and fireworks afterwards, so a frame shows the state left by the
 * previous call. The scene player decides the path, with its full-screen clip replacing the arena
 * and its overlays going on top of either. A finished list hands the shell to the result state and
 * skips the remaining steps.
 */
#include "engine/EngineObjects.h"
#include "frontend/resultscene/ResultScene.h"
#include "match/MatchObjects.h"
#include "match/flow/FlowSupport.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

void DrawArena(MatchStage& stage) {
    EngineObjects& engine = Engine();
    ItemHands* items = Match().itemHands;
    SceneFeatures(true);
    engine.effects.BeginFrame(0xFF000000u);
    stage.fog->Apply();
    stage.ring->Draw();
    stage.scenePlayer->DrawPerformers();
    stage.flares->RenderMask();
    stage.hall->Draw();
    stage.scenePlayer->DrawMovieClips();
    if (items) {
        items->Draw();
        items->DrawSecondPass();
    }
    stage.hall->DrawSpotLights();
    stage.ring->DrawModels();
    stage.hall->DrawPictureScreens();
    engine.lights.UpdateFacing();
    engine.lights.DrawSprites();
    stage.fireworks->Draw();
    // What was drawn since BeginFrame is composed here; the flare tests and the glows follow with
    // the scene features off, so moving one of them above this line changes what gets composed.
    engine.effects.ComposeFrame();
    SceneFeatures(false);
    stage.flares->TestFlashes();
    stage.flares->TestLights();
    engine.lights.DrawGlows();
    DrawFlashGlows(false);
}

}  // namespace

void ResultScene::Draw() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    ScenePlayerStage& player = *stage.scenePlayer;
    EngineObjects& engine = Engine();
    ShellObjects& shell = Shell();

    // The result state has begun the scene already: beginning it again would leave it open.
    engine.graphics.Clear(0x00000000u, 1.0f, 0);
    if (engine.graphics.SceneDepth() == 0) engine.graphics.BeginScene();
    if (player.playing) {
        if (player.fullScreenClip) {
            player.DrawMovieClips();
        } else {
            DrawArena(stage);
        }
        player.DrawOverlays();
    }
    engine.graphics.EndScene();

    player.Frame(false);
    player.ApplyCamera();
    stage.keyTrack->Apply();
    stage.fog->Frame();
    if (player.listFinished) {
        shell.root.state = RootState::kResult;
        return;
    }
    if (!player.playing) return;
    stage.hall->Frame();
    stage.ring->Frame();
    stage.flashes->Frame();
    stage.characterLight->Frame();
    if (match.itemHands) match.itemHands->Frame();
    engine.effects.Frame();
    // The fireworks take a fixed time step, so they go through ForEachTick with the shell's frame
    // instead of once per Draw like the steps above.
    ForEachTick(shell.frame, [&] { stage.fireworks->Frame(kFireworkSeconds); });
    if (!match.rules.IsDemoMatch()) UseMatchPads(false);
}

}  // namespace bex
