#include <gtest/gtest.h>

#include "match/scripts/RouteWorld.h"
#include "match/scripts/ScriptOpcodes.h"

namespace bex::test {
namespace {

constexpr auto kMove = RunMovementOpcode;
constexpr uint8_t kRoute = 17;
constexpr uint8_t kGoToPoint = 18;
constexpr uint8_t kToPartnerZone = 20;
constexpr uint8_t kToPartner = 21;
constexpr uint8_t kToCorner = 22;
constexpr int kRunning = 2;

TEST(ScriptMovement, RouteToTheOwnZoneOffTheGraphOrOutsideItPressesNothing) {
    struct Case {
        const char* name;
        float x, z;
        int32_t target;
    };
    const Case cases[] = {
        {"own zone", 0, 0, 0},
        {"outside every zone", 30.5f, 0, 6},
        {"target -1", 0, 50, -1},
        {"target 39", 0, 50, 39},
        // Would read as node 0 in a 16-bit route target.
        {"target 65536", 0, 50, 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteWorld w;
        w.Place(0, c.x, c.z);
        EXPECT_TRUE(w.Step(kMove, kRoute, c.target, 1));
        EXPECT_TRUE(w.NothingPressed());
    }
}

TEST(ScriptMovement, RouteStepsTakeTheEdgeAfreshEvery15thCallAndEvery5thRunning) {
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "running" : "walking");
        RouteWorld w;
        // Floor in front of side 0, toward the aisle: a floor edge heading +z.
        w.Place(0, 0, 50);
        const int period = run ? 5 : 15;
        for (int call = 0; call <= 2 * period; ++call) {
            SCOPED_TRACE(call);
            w.script->lastHeld = 0x14;
            EXPECT_TRUE(w.Step(kMove, kRoute, 14, run));
            const uint32_t want = call % period == 0 ? 0x02 : 0x14;
            w.ExpectFrame(0, want);
            w.ExpectFrame(3, run ? want : 0);
        }
        EXPECT_EQ(w.script->routeStart, 6);
        EXPECT_EQ(w.script->routeTarget, 14);
        EXPECT_EQ(w.script->routeNext, 14);
    }
}

TEST(ScriptMovement, RopeAndApronEdgesPressByTheirKind) {
    // On the apron (its action and side) or wherever the body point stands.
    enum Place { kByPoint, kApronTop };
    struct Case {
        const char* name;
        Place place;
        float x, z;
        uint16_t zoneBits;
        int32_t action;
        // Only in play: the ring is closed and the apron corner edge is the route.
        uint32_t state;
        int32_t target;
        bool run;
        uint32_t frame0;
        uint32_t frame3;
    };
    constexpr uint32_t kBoth = RouteWorld::kActiveInPlay;
    // Part-way through the refresh period the kinds that drop the repeat press afresh; the
    // others repeat the last held word 0x08.
    const Case cases[] = {
        // Apron 1 into the ring (rope edge, heading -z).
        {"rope at the band climbs through, never running", kApronTop, 0, 33, 0x100, 48, kBoth, 0,
         true, 0x44, 0},
        {"rope without the band walks", kApronTop, 0, 33, 0, 48, kBoth, 0, false, 0x08, 0},
        {"rope at the band while running is silent", kByPoint, 0, 33, 0x100, kRunning, kBoth, 0,
         true, 0, 0},
        // The ring to floor 6 over the ropes (heading +z).
        {"over the ropes walking", kByPoint, 0, 0, 0, 0, kBoth, 6, false, 0x08, 0},
        {"over the ropes running adds 0x40", kByPoint, 0, 0, 0, kRunning, kBoth, 6, false, 0x42, 0},
        {"out over the ropes at the band runs", kByPoint, 0, 29, 0x100, 0, kBoth, 6, false, 0x02,
         0x02},
        {"in over the ropes at the band runs", kByPoint, 0, 36, 0x100, 0, kBoth, 0, false, 0x04,
         0x04},
        // Apron 1 round the corner to apron 2 (heading +x).
        {"along the apron before its end", kApronTop, 24.8f, 33, 0, 48, 0x1000, 2, false, 0x08, 0},
        {"along the apron at its end runs", kApronTop, 24.9f, 33, 0, 48, 0x1000, 2, false, 0x08,
         0x08},
        {"along the apron at the far end runs", kApronTop, -24.9f, 33, 0, 48, 0x1000, 2, false,
         0x08, 0x08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteWorld w;
        if (c.place == kApronTop) {
            w.OnApron(0, 0, c.x, c.z, c.zoneBits);
        } else {
            w.Place(0, c.x, c.z, c.zoneBits);
        }
        w.Status(0).action = c.action;
        w.Status(0).flags2 = c.state;
        w.script->repeatCounter = 3;
        w.script->lastHeld = 0x08;
        EXPECT_TRUE(w.Step(kMove, kRoute, c.target, c.run));
        w.ExpectFrame(0, c.frame0);
        w.ExpectFrame(3, c.frame3);
    }
}

TEST(ScriptMovement, AlongTheApronTheEdgeHeadsRoundTheCorner) {
    RouteWorld w;
    w.OnApron(0, 0, 0, 33);
    w.Status(0).flags2 = 0x1000;
    EXPECT_TRUE(w.Step(kMove, kRoute, 2, 0));
    EXPECT_EQ(w.script->routeNext, 2);
    w.ExpectFrame(0, 0x10);
}

TEST(ScriptMovement, NoStalePathWhenTheSearchFindsNothing) {
    RouteWorld w;
    // Slot 2 leaves a path from floor 6 in the graph.
    w.Drive(2, 0);
    w.Place(2, 0, 50);
    w.script->routeStart = w.script->routeTarget = -1;
    EXPECT_TRUE(w.Step(kMove, kRoute, 14, 0));
    ASSERT_EQ(w.Held(0), 0x02u);

    // Slot 0 on the same floor may not enter the ring: no route leads there.
    w.Drive(0, 2);
    w.Place(0, 0, 50);
    w.Status(0).flags2 = 0;
    w.script->routeStart = w.script->routeTarget = -1;
    EXPECT_TRUE(w.Step(kMove, kRoute, 0, 0));
    EXPECT_TRUE(w.NothingPressed());
    EXPECT_EQ(w.script->routeEdge, nullptr);

    // Nor toward a node outside the graph after a route that was found.
    w.Status(0).flags2 = RouteWorld::kActiveInPlay;
    w.script->repeatCounter = 0;
    EXPECT_TRUE(w.Step(kMove, kRoute, 0, 0));
    ASSERT_EQ(w.Held(0), 0x04u);
    EXPECT_TRUE(w.Step(kMove, kRoute, 40, 0));
    EXPECT_TRUE(w.NothingPressed());
}

TEST(ScriptMovement, GoToPointSteersInAStraightLineAndRoutesOtherwise) {
    RouteWorld w;
    w.Place(0, 0, 0);
    // Apron 1 can be walked to from the ring.
    EXPECT_TRUE(w.Step(kMove, kGoToPoint, 20, 33, 1));
    w.ExpectFrame(0, 0x12);
    w.ExpectFrame(3, 0x12);
    EXPECT_EQ(w.script->routeTarget, -1);
    // Floor 6 cannot: the route goes over the ropes.
    EXPECT_TRUE(w.Step(kMove, kGoToPoint, 20, 50, 0));
    w.ExpectFrame(0, 0x02);
    EXPECT_EQ(w.script->routeTarget, 6);
}

TEST(ScriptMovement, PartnerCellsFinishWithoutAPartnerAndFollowHimOtherwise) {
    RouteWorld w;
    w.Place(0, 0, 0);
    w.Place(2, -50, 0);
    w.Drive(0, 0);
    EXPECT_TRUE(w.Step(kMove, kToPartnerZone, 0));
    EXPECT_TRUE(w.Step(kMove, kToPartner, 0));
    EXPECT_TRUE(w.NothingPressed());

    w.Drive(0, 2);
    EXPECT_TRUE(w.Step(kMove, kToPartnerZone, 1));
    EXPECT_EQ(w.script->routeTarget, 12);
    // Over the ropes toward -x, running.
    w.ExpectFrame(0, 0x08);
    w.ExpectFrame(3, 0x08);

    // In the ring, toward the partner's truncated body point.
    w.Place(2, 10.7f, -10.7f);
    EXPECT_TRUE(w.Step(kMove, kToPartner, 0));
    w.ExpectFrame(0, 0x14);
}

TEST(ScriptMovement, CornerCellSteersInRingAndApronAndRoutesFromTheFloor) {
    struct Case {
        const char* name;
        float x, z;
        uint16_t zoneBits;
        int32_t action;
        int32_t corner;
        int32_t run;
        uint32_t frame0;
        uint32_t frame3;
        int16_t routeTarget;
    };
    const Case cases[] = {
        {"ring steers", 25, 25, 0, 0, 1, 0, 0x12, 0, -1},
        {"ring at the corner climbs", 25, 25, 0x2000, 0, 1, 1, 0x52, 0x52, -1},
        {"already on the corner", 25, 25, 0x2000, 56, 1, 0, 0x12, 0, -1},
        {"another corner's bit", 25, 25, 0x1000, 0, 1, 0, 0x12, 0, -1},
        {"floor 8 routes to apron 2", 50, 0, 0, 0, 1, 0, 0x08, 0, 2},
        {"floor 10 routes to apron 3", 0, -50, 0, 0, 2, 0, 0x02, 0, 3},
        {"no such corner from the floor routes to the ring", 0, 50, 0, 0, 4, 0, 0x04, 0, 0},
        {"floor 5 is no corner's: to the ring by floor 6", -50, 50, 0, 0, 0, 0, 0x12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteWorld w;
        w.Place(0, c.x, c.z, c.zoneBits);
        w.Status(0).action = c.action;
        EXPECT_TRUE(w.Step(kMove, kToCorner, c.corner, c.run));
        w.ExpectFrame(0, c.frame0);
        w.ExpectFrame(3, c.frame3);
        EXPECT_EQ(w.script->routeTarget, c.routeTarget);
    }
}

TEST(ScriptMovement, CornerCellOnAnApronOfAnotherCornerStays) {
    RouteWorld w;
    w.OnApron(0, 2, 0, -33);
    EXPECT_TRUE(w.Step(kMove, kToCorner, 1, 1));
    EXPECT_TRUE(w.NothingPressed());
    EXPECT_TRUE(w.Step(kMove, kToCorner, -1, 1));
    EXPECT_TRUE(w.NothingPressed());
}

}  // namespace
}  // namespace bex::test
