/*
 * Checks how a standing wrestler starts a grapple on a partner lying on the ground. LyingWorld
 * sets up both slots and the pad record from an angle, a distance and a height; a test then alters
 * one condition, calls Select for slot 0 and reads both slots. A start must change the pair
 * together: actions 40 and 41, and two neighbouring base moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/selection/SelectionWorld.h"

namespace bex::test {
namespace {

constexpr float kPi = 3.1415927f;

// Slot 2 lies at the origin facing +z; slot 0 stands at the angle (degrees) from its front,
// the distance away, facing it, with button 1 held three frames ago.
struct LyingWorld : SelectionWorld {
    LyingWorld(float degrees, float distance = 10.0f, float height = 0.0f) {
        In(2, 102, Base(102));
        Status(2).flags = 4;
        Place(2, {0, 0, 0}, 0.0f);
        const float r = degrees * kPi / 180.0f;
        // Facing r points along (-sin r, cos r), so adding pi turns slot 0 back to the origin. At
        // 90 degrees and distance 10 it stands at x = -10 and faces +x.
        Place(0, {-distance * std::sin(r), height, distance * std::cos(r)}, r + kPi);
        // Set after Place, so that the height argument varies the position alone and the body
        // point stays at 0.
        Slot(0).bodyPoint.y = 0.0f;
        Slot(0).partnerDistance = distance;
        Slot(0).heldItem = stubs.Item(1);
        record.held[3] = PadBit::kButton1;
    }
    PadRecord record = Command();
};

TEST(GrappleLying, TheSixthOfTheTurnAroundThePartnerPicksTheHalves) {
    struct Case {
        float degrees;
        int plain;
        int variant;
    };
    // The angles are the middles of the 60-degree sectors. Slot 0 takes the listed half and slot 2
    // the next one: 30 degrees gives 115 and 116, or 130 and 131 when the partner has flag
    // 0x20000.
    const Case cases[] = {{30, 115, 130},  {90, 107, 126},  {150, 111, 134},
                          {210, 113, 132}, {270, 109, 124}, {330, 117, 128}};
    for (const Case& c : cases) {
        for (bool variant : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.degrees << (variant ? " variant" : ""));
            LyingWorld w(c.degrees);
            if (variant) w.Status(2).flags |= 0x20000;
            const int h = variant ? c.variant : c.plain;
            EXPECT_TRUE(w.Select(0, w.record));
            EXPECT_EQ(w.Status(0).action, 40);
            EXPECT_EQ(w.Status(0).move, w.Base(h));
            EXPECT_EQ(w.Status(2).action, 41);
            EXPECT_EQ(w.Status(2).move, w.Base(h + 1));
            EXPECT_EQ(w.Slot(0).partner, 2);
            EXPECT_EQ(w.Slot(2).partner, 0);
            EXPECT_EQ(w.Slot(0).heldItem, nullptr);
        }
    }
}

TEST(GrappleLying, NothingStartsOutOfReach) {
    struct Case {
        const char* what;
        float distance;
        float height;
        bool held;
        uint32_t partnerFlags;
        bool starts;
    };
    // The first row sits on both limits at once and must still start; each later row breaks a
    // single condition.
    const Case cases[] = {
        {"at 15", 15.0f, 0.5f, true, 4, true},
        {"15.1 apart", 15.1f, 0.0f, true, 4, false},
        {"0.6 higher", 10.0f, 0.6f, true, 4, false},
        {"button not held", 10.0f, 0.0f, false, 4, false},
        {"partner standing", 10.0f, 0.0f, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LyingWorld w(0.0f, c.distance, c.height);
        w.Status(2).flags = c.partnerFlags;
        if (!c.held) w.record.held[3] = PadBit::kNone;
        EXPECT_EQ(w.Select(0, w.record), c.starts);
        EXPECT_EQ(w.Status(0).action, c.starts ? 40 : 0);
        EXPECT_EQ(w.Status(2).action, c.starts ? 41 : 102);
    }
}

}  // namespace
}  // namespace bex::test
