/*
 * Checks the lowest point and the head point of a wrestler, partly in a loaded match world and
 * partly on a bare slot with heights set by hand. In the world, PlaceWrestler comes first,
 * StorePoints then carries the new pose into the slot's points, and only after that are the points
 * read.
 */
#include <gtest/gtest.h>

#include "engine/geometry/CollisionSpheres.h"
#include "match/wrestlers/SlotFixture.h"
#include "support/MatchWorld.h"

namespace bex::test {
namespace {

// The limb points of a placed wrestler, as the tick fills them after posing.
void StorePoints(GameContext& game, int slot) {
    WrestlerSlot& s = game.wrestlers.slots[slot];
    ModelManager& models = game.models;
    // The manager transforms whatever spheres and pose it currently points at, so both are aimed
    // at this slot first.
    models.spheres = s.spheres;
    models.pose = &s.status->pose;
    models.TransformSpheres();
    // StoreLimbPoints writes through these pointers, so their order decides which joint lands in
    // which field. The head is not among them and is filled by UpdateHeadPoint.
    models.limbPoints = {&s.position, &s.bodyPoint, &s.leftFootPoint, &s.rightFootPoint,
                         &s.handPoint};
    models.StoreLimbPoints();
    game.wrestlers.UpdateHeadPoint(slot);
}

TEST(LowestPoint, TheKitsWrestlerStandsOnItsPosition) {
    MatchWorld world;
    world.Load(world.Request(0));
    GameContext& game = world.Game();
    const WrestlerSlot& s = game.wrestlers.slots[0];
    for (Vec3 at : {Vec3{-20, 12, -25}, Vec3{0, 12, 0}, Vec3{33, 12, 0}, Vec3{0, 0, -45}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y << ", " << at.z);
        game.wrestlers.PlaceWrestler(0, at.x, at.y, at.z);
        StorePoints(game, 0);
        EXPECT_FLOAT_EQ(game.wrestlers.LowestPoint(0), s.position.y);
        EXPECT_GT(s.headPoint.y, s.bodyPoint.y);
    }
}

TEST(LowestPoint, TakesTheLeastOfBodyFeetAndHead) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    struct Case {
        float scale;
        float body, left, right, head;
        float lowest;
    };
    // A foot counts 1.5 times the model scale lower than its point: 13.5 - 1.5 = 12, and at scale
    // 2, 16 - 3 = 13. Body and head count as they are, as the last two cases show.
    const Case cases[] = {
        {1, 22, 13.5f, 14, 40, 12},  {1, 22, 14, 13.5f, 40, 12},    {2, 22, 16, 17, 40, 13},
        {1, 5, 13.5f, 13.5f, 40, 5}, {1, 22, 30, 30, 12.5f, 12.5f},
    };
    for (const Case& c : cases) {
        s.modelScale = c.scale;
        s.bodyPoint.y = c.body;
        s.leftFootPoint.y = c.left;
        s.rightFootPoint.y = c.right;
        s.headPoint.y = c.head;
        EXPECT_FLOAT_EQ(f.Slots().LowestPoint(0), c.lowest);
    }
}

TEST(UpdateHeadPoint, SitsAboveTheNeckJointTurnedWithTheBody) {
    MatchWorld world;
    world.Load(world.Request(0));
    GameContext& game = world.Game();
    const WrestlerSlot& s = game.wrestlers.slots[0];
    // The head bone's matrix takes the bind pose to the world: the head is 17.1813 above the
    // position and 1.4615 ahead.
    struct Case {
        Vec3 at;
        Vec3 head;
    };
    // At z = 20 the body faces the other way, so the head is at 20 - 1.4615 = 18.5385. An offset
    // that did not turn would give 21.4615.
    const Case cases[] = {
        {{0, 12, 0}, {0, 29.1813f, 1.4615f}},
        {{0, 12, 20}, {0, 29.1813f, 18.5385f}},
    };
    for (const Case& c : cases) {
        game.wrestlers.PlaceWrestler(0, c.at.x, c.at.y, c.at.z);
        StorePoints(game, 0);
        EXPECT_NEAR(s.headPoint.x, c.head.x, 1e-4f);
        EXPECT_NEAR(s.headPoint.y, c.head.y, 1e-4f);
        EXPECT_NEAR(s.headPoint.z, c.head.z, 1e-4f);
    }
}

}  // namespace
}  // namespace bex::test
