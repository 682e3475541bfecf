/*
 * Tests which view one camera update picks: the fixed view of a throwing pair, the group view, an
 * orbit once the match is decided, or the views used while a run-in enters. The fixture prepares a
 * throw that qualifies for filming, so a test changes one fact, calls Update and reads the camera
 * record and pairCamera. The two must agree: when the pair view is given up, Filming() has to turn
 * false as well. World, match and engine state persist between updates, which lets a second Update
 * show the way out of a view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineObjects.h"
#include "match/actions/ActionWorld.h"

namespace bex::test {
namespace {

// The action the attacker must be in for the pair to be filmed; with 24 and all else equal the
// search finds nothing.
constexpr int32_t kPairCameraGrappleAction = 26;

// Slot 0 throws slot 2 in the ring with a grapple that hits.
class PairCamera : public ::testing::Test {
protected:
    // Meets all the conditions of the search at once: kind 2, a hit time other than 65535, zone 1,
    // and the attacker's action. The status holds a pointer to grapple, so the descriptor has to
    // stay in place while updates run.
    PairCamera() {
        grapple.kind = 2;
        grapple.values[0] = 5;
        w.Slots().ResetSceneScriptState();
        WrestlerStatus& attacker = w.Status(0);
        attacker.action = kPairCameraGrappleAction;
        attacker.move = &grapple;
        attacker.zone = 1;
        w.Status(2).action = 27;
        Match().rules.matchType = 12;
    }

    CameraRecord& Record() { return Match().stage.camera->record; }
    void Update() { w.Slots().UpdatePairCamera(); }

    ActionWorld w;
    DescB grapple;
};

TEST_F(PairCamera, ARingGrappleThatHitsSwitchesToAPresetViewOfThePair) {
    // Starts away from 0.5, so the check below proves that the switch itself wrote the level.
    Engine().effects.baseLevel = 0.2f;
    Update();
    EXPECT_EQ(Record().type, CameraMode::kFixedZoom);
    EXPECT_EQ(Record().slotA, 0);
    EXPECT_EQ(Record().slotB, 2);
    EXPECT_TRUE(w.Slots().pairCamera.Filming());
    EXPECT_EQ(w.Slots().pairCamera.Attacker(), &w.Slot(0));
    EXPECT_EQ(w.Slots().pairCamera.Partner(), &w.Slot(2));
    EXPECT_EQ(Engine().effects.baseLevel, 0.5f);
    // While the throw lasts the view stays.
    Record().catchUpSteps = 0;
    Update();
    EXPECT_EQ(Record().type, CameraMode::kFixedZoom);
    EXPECT_TRUE(w.Slots().pairCamera.Filming());
}

// Each case builds a world that would be filmed and spoils one fact, so a failure points at one
// condition.
TEST(PairCameraSearch, OnlyARingGrappleThatHitsBetweenPartnersInPlayIsFilmed) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The descriptor
        // comes by reference: the status already points at it, so the change reaches the search.
        void (*spoil)(ActionWorld&, DescB&);
    };
    const Case cases[] = {
        {"outside the ring", [](ActionWorld& w, DescB&) { w.Status(0).zone = 2; }},
        {"no hit time", [](ActionWorld&, DescB& g) { g.values[0] = 65535; }},
        {"a strike", [](ActionWorld&, DescB& g) { g.kind = 1; }},
        {"another action", [](ActionWorld& w, DescB&) { w.Status(0).action = 24; }},
        {"the partner out",
         [](ActionWorld&, DescB&) { Match().rules.participantFlags[2] = ParticipantFlag::kOut; }},
        {"the attacker at ringside",
         [](ActionWorld&, DescB&) {
             Match().rules.participantFlags[0] = ParticipantFlag::kOutsideRing;
         }},
        {"a partner who attends to another", [](ActionWorld& w, DescB&) { w.Slot(2).partner = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionWorld fresh;
        fresh.Slots().ResetSceneScriptState();
        DescB g;
        g.kind = 2;
        g.values[0] = 5;
        fresh.Status(0).action = kPairCameraGrappleAction;
        fresh.Status(0).move = &g;
        fresh.Status(0).zone = 1;
        c.spoil(fresh, g);
        // A view that is neither the pair's nor the group's, so the group view below must have
        // been written by the update.
        Match().stage.camera->record.type = CameraMode::kOrbitHead;
        fresh.Slots().UpdatePairCamera();
        EXPECT_EQ(Match().stage.camera->record.type, CameraMode::kGroupView);
        EXPECT_FALSE(fresh.Slots().pairCamera.Filming());
    }
}

TEST_F(PairCamera, LeavingTheGrappleReturnsToTheGroupViewInFifteenSteps) {
    Update();
    ASSERT_EQ(Record().type, CameraMode::kFixedZoom);
    w.Status(0).action = 0;
    // Lowered again after the first switch, to show that a regular end of the pair view sets the
    // level a second time.
    Engine().effects.baseLevel = 0.2f;
    Update();
    EXPECT_EQ(Record().type, CameraMode::kGroupView);
    EXPECT_EQ(Record().catchUpSteps, 15);
    EXPECT_FALSE(w.Slots().pairCamera.Filming());
    EXPECT_EQ(Engine().effects.baseLevel, 0.5f);
}

// When something else has changed the view during the throw, the update gives up the pair and
// restores only the type: the 3 catch-up steps and the level of 0.2 stay, where the regular end
// would write 15 and 0.5.
TEST_F(PairCamera, AViewThatAlreadyLeftThePairOnlyReturnsToTheGroup) {
    Update();
    Record().type = CameraMode::kOrbitHead;
    Record().catchUpSteps = 3;
    Engine().effects.baseLevel = 0.2f;
    Update();
    EXPECT_EQ(Record().type, CameraMode::kGroupView);
    EXPECT_EQ(Record().catchUpSteps, 3);
    EXPECT_FALSE(w.Slots().pairCamera.Filming());
    EXPECT_EQ(Engine().effects.baseLevel, 0.2f);
}

// The grapple of the fixture still qualifies here, so this also shows that a decided match comes
// before the pair view.
TEST_F(PairCamera, ADecidedMatchOrbitsTheWinnerOrTheRing) {
    Match().rules.decided = 1;
    Match().rules.winnerSlot = 2;
    Update();
    EXPECT_EQ(Record().type, CameraMode::kOrbitHead);
    EXPECT_EQ(Record().slotA, 2);
    Match().rules.winnerSlot = MatchRules::kNone;
    Update();
    EXPECT_EQ(Record().type, CameraMode::kWideOrbit);
}

TEST_F(PairCamera, APlayerWithMoreThanTwoInTheRingKeepsTheGroupView) {
    // Slot 3 joins slots 0 and 2, which makes three active wrestlers.
    w.world.Load(w.world.Request(3));
    Match().rules.humanPresent = 1;
    Update();
    EXPECT_EQ(w.Slots().activeCount, 3);
    EXPECT_EQ(Record().type, CameraMode::kGroupView);
    EXPECT_FALSE(w.Slots().pairCamera.Filming());
    // A wrestler waiting outside is not counted.
    w.Slot(3).waitingOutside = 1;
    Update();
    EXPECT_EQ(w.Slots().activeCount, 2);
    EXPECT_EQ(Record().type, CameraMode::kFixedZoom);
}

TEST_F(PairCamera, AnInterSceneKeepsItsOwnCamera) {
    w.Slots().interScene.active = 1;
    Record().type = CameraMode::kInterScene;
    Update();
    EXPECT_EQ(Record().type, CameraMode::kInterScene);
    EXPECT_FALSE(w.Slots().pairCamera.Filming());
}

TEST_F(PairCamera, TheEntryCameraFollowsTheGroupLastPlaceFirstThenTheStage) {
    RunInState& runIn = w.Slots().runIn;
    runIn.inProgress = 1;
    runIn.queueCount = 3;
    // The camera reads this copy from the front: 1, then 3, then 4. The 255 marks an unused place.
    runIn.queueCopy = {1, 3, 4, 255};
    struct Step {
        float delay;
        uint8_t type;
        uint8_t target;
    };
    // Three thirds of the 120 ticks, then the last fifth on the stage.
    const Step steps[] = {{119, CameraMode::kCloseUp, 1},
                          {80, CameraMode::kCloseUp, 3},
                          {50, CameraMode::kCloseUp, 4},
                          {23, CameraMode::kStageView, 4}};
    float lastAngle = 0.0f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.delay);
        // Reset before each step, so that 10 afterwards proves a new close-up was set up.
        Engine().graphics.fieldOfView = 25.0f;
        runIn.delay = s.delay;
        Update();
        EXPECT_EQ(Record().type, s.type);
        EXPECT_EQ(Record().slotA, s.target);
        // The stage view keeps the last target in slotA but sets no close-up angle to compare.
        if (s.type != CameraMode::kCloseUp) continue;
        EXPECT_EQ(Engine().graphics.fieldOfView, 10.0f);
        EXPECT_GE(std::fabs(Record().angle), 180.0f);
        EXPECT_LT(std::fabs(Record().angle), 240.0f);
        // Every second change orbits the other way.
        EXPECT_TRUE(lastAngle == 0.0f || (lastAngle > 0.0f) != (Record().angle > 0.0f));
        lastAngle = Record().angle;
    }
    // The same target again changes nothing.
    Engine().graphics.fieldOfView = 25.0f;
    // Back at 40 the target is still slot 4, so neither the field of view nor the angle may be set
    // up anew.
    runIn.delay = 40.0f;
    Update();
    EXPECT_EQ(Record().slotA, 4);
    EXPECT_EQ(Engine().graphics.fieldOfView, 25.0f);
    EXPECT_EQ(Record().angle, lastAngle);
    EXPECT_EQ(runIn.inProgress, 1);
    // A delay below zero ends the entry, and the camera is left on the stage.
    runIn.delay = -1.0f;
    Update();
    EXPECT_EQ(runIn.inProgress, 0);
    EXPECT_EQ(Record().type, CameraMode::kStageView);
}

}  // namespace
}  // namespace bex::test
