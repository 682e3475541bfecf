/*
 * Carries a match in the hall from loading to play. InitHall loads, resets the rules and waits out
 * the loading screen; InitHall2 places the wrestlers, sets up the view and enters kPlayHall;
 * PlayHall then draws and steps one frame per call. Control passes between them through
 * root.state. PlayHall draws before it steps the wrestlers, so a picture shows them as the
 * previous frame left them.
 */
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/flow/FlowSupport.h"
#include "match/flow/MatchFlow.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kMatchFieldOfView = 30.0f;

void SetEntranceItems(bool match) {
    WrestlerSlots& wrestlers = Match().wrestlers;
    for (int i = 0; i < WrestlerSlots::kSlots; ++i) {
        WrestlerSlot& slot = wrestlers.slots[static_cast<size_t>(i)];
        // The item sets are read from the status, so a slot without one is passed over.
        if (!slot.InUse() || !slot.status) continue;
        wrestlers.SetItemSet(i, match ? slot.status->matchItems : slot.status->entranceItems);
    }
}

}  // namespace

void MatchFlow::InitHall() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    GameRoot& root = Shell().root;
    stage.ring->LoadTextures();
    stage.ring->Frame();
    stage.audience->LoadScreenPictures();
    if (ItemHands* items = match.itemHands) {
        items->LoadDefaultLayout();
        items->LoadRandomLayouts();
    }

    MatchRules& rules = match.rules;
    rules.Reset();
    rules.InitShares();
    rules.SetUpMatchKind();
    rules.UpdateHudRecords();
    stage.pauseMenu->Reset();
    SetEntranceItems(false);
    // Set ahead of the loading loop, so that an aborted demo can still replace it with kKillScene.
    root.state = RootState::kInitScene;

    FrontEndStage& front = *stage.frontEnd;
    if (!rules.IsDemoMatch()) front.SetLoadingOverlay(1);
    // The loading screen finishes inside this frame, redrawing itself when its time comes.
    for (;;) {
        // Completion is asked before abortion, so a load that finishes wins. Outside the demo an
        // abort only ends the wait, and the match goes on to kInitScene.
        if (front.LoadingFrame()) break;
        if (front.LoadingAborted()) {
            if (rules.IsDemoMatch()) root.state = RootState::kKillScene;
            break;
        }
        front.LoadingWaitForRedraw();
    }
    front.SetLoadingOverlay(3);
}

void MatchFlow::InitHall2() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    EngineObjects& engine = Engine();
    engine.effects.CreateReplayRing();
    match.wrestlers.PlaceAll();
    match.wrestlers.UpdateAll();
    RunRulesPass(false);
    stage.pauseMenu->Reset();
    SetEntranceItems(true);

    GraphicsDevice& graphics = engine.graphics;
    graphics.fieldOfView = kMatchFieldOfView;
    graphics.SetProjection();
    graphics.fogRecord = FogRecord{};
    stage.camera->record.type = CameraMode::kGroupView;
    stage.camera->record.catchUpSteps = 60;

    MatchRules& rules = match.rules;
    rules.displayFlags = (rules.displayFlags & ~DisplayFlag::kInScene) | DisplayFlag::kInMatch;
    if (match.itemHands) match.itemHands->ShowAll();
    // The progress callback is detached before the loading screen is released, so later model
    // loads have nothing to report to.
    engine.models.SetProgressCallback(nullptr, nullptr);
    stage.frontEnd->ReleaseLoading();
    Shell().root.state = RootState::kPlayHall;
}

void MatchFlow::PlayHall() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    EngineObjects& engine = Engine();
    ShellObjects& shell = Shell();
    FrameTime& time = shell.frame;
    MatchRules& rules = match.rules;
    // Read once for the whole picture; a change made by the rules further down shows in the next
    // frame.
    const uint32_t display = rules.displayFlags;
    const bool wrestlers = display & DisplayFlag::kWrestlers;
    const bool ring = display & DisplayFlag::kRing;
    const bool hall = display & DisplayFlag::kHall;
    ItemHands* items = match.itemHands;

    engine.graphics.Clear(0, 1.0f, 0);
    const bool pauseOpen = stage.pauseMenu->IsOpen();
    if (pauseOpen) {
        // The camera holds still: the last composed scene is shown again.
        engine.effects.PresentSceneTexture();
    } else {
        // The camera is stepped before the view is applied, so the picture uses this frame's
        // camera.
        ForEachTick(time, [&] { stage.camera->Update(); });
        stage.camera->ApplyView();
        SceneFeatures(true);
        engine.effects.BeginFrame(0);
        stage.fog->Apply();
        if (ring) stage.ring->Draw();
        if (hall) stage.hall->Draw();
        if (wrestlers) match.wrestlers.DrawAll();
        stage.flares->RenderMask();
        if (items) items->Draw();
        if (wrestlers) stage.shadows->Draw();
        if (items) items->DrawSecondPass();
        if (ring) stage.ring->DrawModels();
        if (hall) stage.hall->DrawPictureScreens();
        if (wrestlers) {
            stage.effects->Draw();
            stage.particles->Draw();
        }
        // The scene passes lie between BeginFrame and ComposeFrame; the flare tests and the flash
        // glows follow the composed picture.
        engine.effects.ComposeFrame();
        SceneFeatures(false);
        stage.flares->TestFlashes();
        stage.flares->TestLights();
        DrawFlashGlows(false);
    }

    engine.graphics.BeginScene();
    // Gauges and the pause overlay are drawn even while paused, but banners only over a running
    // match.
    stage.gauges->Draw();
    if (!pauseOpen) stage.banners->Draw();
    stage.pauseMenu->DrawOverlay();
    engine.graphics.EndScene();

    if (rules.IsDemoMatch()) {
        // The demo's end has already chosen the next state, so leave without touching it.
        if (stage.frontEnd->DemoEndOnInputOrTimeout()) return;
    } else {
        stage.pauseMenu->Frame();
        // Asked again because Frame may have opened or closed the menu since pauseOpen was read.
        // While it is open nothing below runs, which is what freezes the match.
        if (stage.pauseMenu->IsOpen()) {
            UseMatchPads(false);
            return;
        }
    }

    stage.music->Frame();
    // These steps run per whole tick: a delta of 3.2 gives three passes, each with the delta at 1.
    // The fog, hall, flashes, rules and banners below run once per frame.
    ForEachTick(time, [&] {
        match.wrestlers.UpdateAll();
        if (items) items->Frame();
        stage.ring->Frame();
        stage.particles->Update();
        stage.effects->Frame();
    });
    stage.fog->Frame();
    stage.hall->Frame();
    stage.flashes->Frame();
    RunFrameRules();
    stage.banners->Frame();
    engine.effects.Frame();

    if (rules.IsDemoMatch()) {
        stage.overlay->Draw(2);
    } else {
        UseMatchPads(true);
    }
}

}  // namespace bex
