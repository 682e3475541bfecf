/*
 * Stages the brawl between two wrestlers that leads back into the match. InitInterScene places the
 * attacker and the entrant, chooses the camera and stops the scene player; PlayInterScene draws
 * and steps until UpdateRunInApproach reports the end; KillInterScene places everyone again and
 * returns to kPlayHall. The three share wrestlers.interScene, whose attacker and entrant slots
 * must be filled in before the first of them runs.
 */
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/flow/FlowSupport.h"
#include "match/flow/MatchFlow.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kSettleUpdates = 13;
constexpr float kStartAtOnce = 999.0f;

// The brawl is shot from one side of the ring or, mirrored, from the other.
void SetUpBrawlCamera(MatchCamera& camera, bool attackerPerforms) {
    CameraRecord& view = camera.record;
    if (attackerPerforms) {
        view.type = CameraMode::kInterScene;
        view.eye = {-80, 25, 240};
        view.target = {80, 25, 240};
    } else {
        view.type = CameraMode::kInterSceneClose;
        view.eye = {-100, 40, 60};
        view.target = {0, 30, 0};
    }
    view.catchUpSteps = 30;
    // An odd draw mirrors the shot by negating x in eye and target: an eye at (-80, 25, 240) moves
    // to (80, 25, 240), while height and depth stay.
    if (Shell().random.Next() & 1) {
        view.direction = 1;
        view.eye.x = -view.eye.x;
        view.target.x = -view.target.x;
    }
}

}  // namespace

void MatchFlow::InitInterScene() {
    MatchObjects& match = Match();
    WrestlerSlots& wrestlers = match.wrestlers;
    InterSceneRecord& brawl = wrestlers.interScene;
    GameRoot& root = Shell().root;
    root.skipPresent = 1;
    // Kept in the record, so the answer remains available after the scene player is stopped below.
    brawl.attackerIsPerformer = IsScenePerformer(brawl.attackerSlot) ? 1 : 0;
    match.rules.displayFlags &= ~DisplayFlag::kInScene;

    const bool attackerPerforms = brawl.attackerIsPerformer != 0;
    for (int i = 0; i < WrestlerSlots::kSlots; ++i) {
        WrestlerSlot& slot = wrestlers.slots[static_cast<size_t>(i)];
        if (!slot.InUse()) continue;
        if (i == brawl.attackerSlot) {
            // A performing attacker starts far out at z 320, in line with the camera views set at
            // z 240; otherwise the brawl starts near the centre.
            if (attackerPerforms) {
                wrestlers.PlaceWrestler(i, 0.0f, 2.0f, 320.0f);
            } else {
                wrestlers.PlaceWrestler(i, 0.0f, 1.2f, -10.0f);
            }
            slot.partner = static_cast<int8_t>(brawl.entrantSlot);
        } else if (i == brawl.entrantSlot) {
            // The entrant stays where its body already is: x and z come from bodyPoint, the height
            // from position.
            wrestlers.PlaceWrestler(i, slot.bodyPoint.x, slot.position.y, slot.bodyPoint.z);
            // With a performing attacker the entrant becomes its own partner, so the link runs
            // only from attacker to entrant.
            slot.partner = static_cast<int8_t>(attackerPerforms ? i : brawl.attackerSlot);
        } else {
            // Everyone else waits outside; KillInterScene lifts this again.
            slot.waitingOutside = 1;
        }
        if (IsScenePerformer(i)) {
            slot.stageStart = 1;
        } else {
            slot.stageStart = 0;
            // Scene performers keep the items they have, and the others change to their match
            // items.
            if (slot.status) wrestlers.SetItemSet(i, slot.status->matchItems);
        }
    }

    MatchStage& stage = match.stage;
    SetUpBrawlCamera(*stage.camera, attackerPerforms);
    stage.hall->OnInterSceneStart();
    stage.scenePlayer->Stop(true);
    // Thirteen updates run within this one call, so the wrestlers have moved on from their bare
    // placement before PlayInterScene first draws them.
    for (int i = 0; i < kSettleUpdates; ++i)
        wrestlers.UpdateAll();
    root.state = RootState::kPlayInterScene;
}

void MatchFlow::PlayInterScene() {
    MatchObjects& match = Match();
    MatchStage& stage = match.stage;
    EngineObjects& engine = Engine();
    ItemHands* items = match.itemHands;

    // Everything here runs once a frame, whatever the frame's length.
    stage.camera->Update();
    engine.graphics.Clear(0, 1.0f, 0);
    stage.camera->ApplyView();
    stage.fog->Apply();
    SceneFeatures(true);
    engine.effects.BeginFrame(0xFF000000u);
    stage.ring->Draw();
    stage.hall->Draw();
    match.wrestlers.DrawAll();
    stage.flares->RenderMask();
    if (items) items->Draw();
    stage.shadows->Draw();
    if (items) items->DrawSecondPass();
    stage.ring->DrawModels();
    stage.hall->DrawPictureScreens();
    stage.hall->DrawSpotLights();
    stage.particles->Draw();
    // The sprites' facing is refreshed after the view is applied and before they are drawn.
    engine.lights.UpdateFacing();
    engine.lights.DrawSprites();
    engine.effects.ComposeFrame();
    SceneFeatures(false);
    stage.flares->TestFlashes();
    stage.flares->TestLights();
    engine.lights.DrawGlows();
    DrawFlashGlows(false);
    stage.banners->Draw();

    // Stepping follows drawing, so these changes appear in the next picture; only the camera was
    // stepped beforehand.
    match.wrestlers.UpdateAll();
    stage.particles->Update();
    stage.ring->Frame();
    stage.hall->Frame();
    stage.flashes->Frame();
    stage.fog->Frame();
    stage.characterLight->Frame();
    if (items) items->Frame();
    engine.effects.Frame();
    stage.banners->Frame();

    // The state changes after the frame has been drawn and stepped in full, so the last brawl
    // frame is still complete.
    if (UpdateRunInApproach()) Shell().root.state = RootState::kKillInterScene;
    if (!match.rules.IsDemoMatch()) UseMatchPads(false);
}

void MatchFlow::KillInterScene() {
    MatchObjects& match = Match();
    WrestlerSlots& wrestlers = match.wrestlers;
    MatchRules& rules = match.rules;
    GameRoot& root = Shell().root;
    root.skipPresent = 1;
    wrestlers.PlaceAll();
    for (int i = 0; i < WrestlerSlots::kSlots; ++i) {
        // Lifts the wait set by InitInterScene, except for participants who are out, who keep
        // whatever they had.
        if (!(rules.participantFlags[static_cast<size_t>(i)] & ParticipantFlag::kOut))
            wrestlers.slots[static_cast<size_t>(i)].waitingOutside = 0;
    }
    wrestlers.RewindSceneScripts();
    wrestlers.interScene.active = 0;
    rules.startClock = kStartAtOnce;

    MatchStage& stage = match.stage;
    // Back from the brawl's fixed shot to the group view that InitHall2 also uses, here with 25
    // catch-up steps where a fresh match has 60.
    stage.camera->record.type = CameraMode::kGroupView;
    stage.camera->record.catchUpSteps = 25;
    stage.hall->OnInterSceneEnd();
    Engine().effects.CreateReplayRing();
    RunRulesPass(true);
    rules.displayFlags |= DisplayFlag::kInMatch;
    // InitHall2 is not run on this way back, so its closing steps, the replay ring, rules pass,
    // in-match flag and items, are repeated here before play resumes.
    if (match.itemHands) match.itemHands->ShowAll();
    root.state = RootState::kPlayHall;
}

}  // namespace bex
