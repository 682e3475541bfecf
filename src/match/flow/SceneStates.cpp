/*
 * Runs the entrance scenes before the bell. InitScene starts the scene player, PlayScene draws and
 * then steps one frame, and KillScene stops the player and picks the next state. PlayScene leaves
 * when the list has finished or when a run-in starts, and shares its skipPresent flag and state
 * with the rest of the game through the shell's root.
 */
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/flow/FlowSupport.h"
#include "match/flow/MatchFlow.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

void DrawScene(MatchStage& stage, bool pauseOpen) {
    EngineObjects& engine = Engine();
    ItemHands* items = Match().itemHands;
    // Switched off again after ComposeFrame, so the flare tests and glows below run outside both
    // the scene features and the composed effects frame.
    SceneFeatures(true);
    engine.effects.BeginFrame(0);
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
    stage.shadows->Draw();
    stage.hall->DrawSpotLights();
    stage.ring->DrawModels();
    stage.effects->Draw();
    stage.hall->DrawPictureScreens();
    engine.lights.UpdateFacing();
    engine.lights.DrawSprites();
    stage.fireworks->Draw();
    engine.effects.ComposeFrame();
    SceneFeatures(false);
    stage.flares->TestFlashes();
    stage.flares->TestLights();
    engine.lights.DrawGlows();
    DrawFlashGlows(pauseOpen);
}

}  // namespace

void MatchFlow::InitScene() {
    Match().stage.scenePlayer->Start();
    MatchRules& rules = Match().rules;
    // Swaps one display bit for the other and leaves the remaining flags alone.
    rules.displayFlags = (rules.displayFlags & ~DisplayFlag::kInMatch) | DisplayFlag::kInScene;
    GameRoot& root = Shell().root;
    root.skipPresent = 1;
    root.state = RootState::kPlayScene;
}

void MatchFlow::PlayScene() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    ScenePlayerStage& player = *stage.scenePlayer;
    EngineObjects& engine = Engine();
    ShellObjects& shell = Shell();
    GameRoot& root = shell.root;
    // Read once, so that drawing and stepping use the same answer even if the menu changes during
    // the frame.
    const bool pauseOpen = stage.pauseMenu->IsOpen();

    // While a progress callback is installed, this frame is neither cleared nor presented.
    if (engine.models.GetProgressCallback()) {
        root.skipPresent = 1;
    } else {
        engine.graphics.Clear(0xFF000000u, 1.0f, 0);
    }
    bool stepped = false;
    engine.graphics.BeginScene();
    if (player.playing) {
        if (player.fullScreenClip) {
            // A full-screen clip is stepped before it is drawn; stepped then keeps the player from
            // advancing a second time below.
            player.Frame(true);
            player.DrawMovieClips();
            stepped = true;
        } else {
            DrawScene(stage, pauseOpen);
        }
        player.DrawOverlays();
    }
    engine.graphics.EndScene();
    // The pause menu gets its own begin and end pair, so it lands on top of the finished scene.
    engine.graphics.BeginScene();
    stage.pauseMenu->DrawOverlay();
    engine.graphics.EndScene();

    if (!pauseOpen) {
        if (!stepped) player.Frame(false);
        player.ApplyCamera();
        // A player not yet past its start only holds back the present and carries on; a finished
        // list also ends the state.
        if (!player.pastStart || player.listFinished) {
            root.skipPresent = 1;
            if (player.listFinished) {
                root.state = RootState::kKillScene;
                return;
            }
        }
        if (!player.playing) {
            root.skipPresent = 1;
            return;
        }
        // Checked before the stage objects step, so the frame in which a brawl begins leaves them
        // where they were.
        if (CheckRunInAttack()) {
            root.skipPresent = 1;
            root.state = RootState::kInitInterScene;
            return;
        }
        stage.keyTrack->Apply();
        stage.fog->Frame();
        stage.hall->Frame();
        stage.ring->Frame();
        stage.flashes->Frame();
        stage.characterLight->Frame();
        if (match.itemHands) match.itemHands->Frame();
        engine.effects.Frame();
        // The objects above step once a frame and these two once a tick, so their calls must stay
        // inside the loop.
        ForEachTick(shell.frame, [&] {
            stage.fireworks->Frame(kFireworkSeconds);
            stage.effects->Frame();
        });
    }

    // A demo match draws an overlay here and leaves the match pads alone. The early returns above
    // skip this part.
    if (match.rules.IsDemoMatch()) {
        stage.overlay->Draw(2);
    } else {
        stage.pauseMenu->CheckPadRemoved();
        UseMatchPads(false);
    }
}

void MatchFlow::KillScene() {
    MatchStage& stage = Match().stage;
    stage.scenePlayer->Stop(false);
    GameRoot& root = Shell().root;
    root.skipPresent = 1;
    // The front end is asked only in a demo match. An interrupted demo goes straight to kResult
    // and never reaches kInitHall2.
    const bool interrupted = Match().rules.IsDemoMatch() && stage.frontEnd->DemoInterrupted();
    root.state = interrupted ? RootState::kResult : RootState::kInitHall2;
}

}  // namespace bex
