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
    stage.audience->ResetForMatch();
}

}  // namespace

void MatchObjects::ResetMatchState() {
    wrestlers.ResetForMatch();
    rules = MatchRules();
    scripts.difficulty = 0;
    navGraph.ResetSearch();
    ResetStageParts(stage);
    if (effectList) effectList->ResetForMatch();
    ModelManager& models = Engine().models;
    models.ClearHitBuffers();
    models.attackSerialCounter = 1;
}

}  // namespace bex
