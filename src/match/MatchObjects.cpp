#include "match/MatchObjects.h"

#include "engine/EngineObjects.h"

namespace bex {

namespace {

// The stage's entries may be subclasses (the arena's or a test's); only their own part of the
// object goes back to what a fresh game has.
void ResetStageParts(MatchStage& stage) {
    for (MatchCamera* camera : {stage.camera, &stage.standIns.camera})
        *camera = MatchCamera();
    for (ParticleSystem* particles : {stage.particles, &stage.standIns.particles})
        *particles = ParticleSystem();
    for (MatchMusic* music : {stage.music, &stage.standIns.music})
        *music = MatchMusic();
}

void ResetSearch(NavGraph& graph) {
    graph.startNode = 0;
    graph.targetNode = 0;
    graph.depthLimit = 256;
    graph.bestCost = NavGraph::kNoCost;
    graph.bestPath = {};
    graph.currentPath = {};
    graph.searchingSlot = 0;
}

}  // namespace

void MatchObjects::ResetMatchState() {
    wrestlers.ResetForMatch();
    wrestlers.RewindSceneScripts();
    wrestlers.replayTicks = 0;
    wrestlers.replayRecording = 0;
    wrestlers.replayWatched = nullptr;
    wrestlers.pairCamera = 0;
    wrestlers.pairAttacker = nullptr;
    wrestlers.pairPartner = nullptr;
    wrestlers.audienceExcited = 0;
    rules = MatchRules();
    scripts.difficulty = 0;
    ResetSearch(navGraph);
    ResetStageParts(stage);
    ModelManager& models = Engine().models;
    models.ClearHitBuffers();
    models.attackSerialCounter = 1;
}

}  // namespace bex
