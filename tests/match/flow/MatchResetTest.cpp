#include <gtest/gtest.h>

#include "support/MatchWorld.h"

namespace bex::test {
namespace {

// What one match leaves in the stage's camera, particles and music, in the wrestlers' shared
// state, the route search and the attack serial is gone after the reset between matches, both
// in the objects the stage points at and in its own stand-ins.
TEST(MatchReset, TheNextMatchStartsFromWhatAFreshGameHas) {
    MatchWorld world;
    GameContext& game = world.Game();
    MatchCamera camera;
    ParticleSystem particles;
    MatchMusic music;
    MatchStage& stage = game.stage;
    stage.camera = &camera;
    stage.particles = &particles;
    stage.music = &music;

    for (MatchMusic* m : {&music, &stage.standIns.music}) {
        m->lastTrack = 3;
        m->flags = MatchMusic::kTrackStarted | MatchMusic::kExcited;
        m->excitedTicks = 90;
    }
    for (ParticleSystem* p : {&particles, &stage.standIns.particles}) {
        p->burstMultiplier = 2;
        p->particles[7].alive = 1;
        p->liveCount = 1;
        p->splatCount = 1;
    }
    for (MatchCamera* c : {&camera, &stage.standIns.camera}) {
        c->shakeTime = 9;
        c->shakeAmplitude = 1.5f;
        c->shakePhase = 1;
        c->record.type = 32;
        c->record.eye = {5, 6, 7};
    }
    game.wrestlers.audienceExcited = 1;
    game.wrestlers.pairCamera.Film(game.wrestlers.slots[0], game.wrestlers.slots[2]);
    game.navGraph.bestCost = 4;
    game.navGraph.bestPath[1] = 9;
    // Uses up a serial, so that the call after the reset returns 1 only if the counter went back
    // to its start.
    game.models.NextAttackSerial();

    game.ResetMatchState();

    // The camera's starting record is read from a new object, so the test holds no copy of those
    // defaults.
    const MatchCamera fresh;
    for (const MatchCamera* c : {&camera, &stage.standIns.camera}) {
        EXPECT_EQ(c->shakeTime, 0.0f);
        EXPECT_EQ(c->shakeAmplitude, 0.0f);
        EXPECT_EQ(c->shakePhase, 0);
        EXPECT_EQ(c->record.type, fresh.record.type);
        EXPECT_EQ(c->record.eye, fresh.record.eye);
    }
    for (const ParticleSystem* p : {&particles, &stage.standIns.particles}) {
        EXPECT_EQ(p->burstMultiplier, 1);
        EXPECT_EQ(p->particles[7].alive, 0);
        EXPECT_EQ(p->liveCount, 0);
        EXPECT_EQ(p->splatCount, 0);
    }
    for (const MatchMusic* m : {&music, &stage.standIns.music}) {
        EXPECT_EQ(m->lastTrack, MatchMusic::kNoTrack);
        EXPECT_EQ(m->flags, 0u);
        EXPECT_EQ(m->excitedTicks, 0u);
    }
    EXPECT_EQ(game.wrestlers.audienceExcited, 0);
    EXPECT_FALSE(game.wrestlers.pairCamera.Filming());
    EXPECT_EQ(game.navGraph.bestCost, NavGraph::kNoCost);
    EXPECT_EQ(game.navGraph.bestPath[1], 0);
    EXPECT_EQ(game.models.NextAttackSerial(), 1);

    // The local camera, particles and music are destroyed before the world, which was built first,
    // so the stage must stop pointing at them here.
    stage.camera = &stage.standIns.camera;
    stage.particles = &stage.standIns.particles;
    stage.music = &stage.standIns.music;
}

}  // namespace
}  // namespace bex::test
