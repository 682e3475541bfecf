/*
 * Tries four corner handlers one at a time on the wrestler in slot 0: the climb, the turn on the
 * top, the descent and the stagger after a whip. Each pass builds a fresh EdgeWorld, overwrites
 * the few status and slot fields that matter, hands over a command record and then reads back the
 * result and the status. A taken command shows as action 250 or 252 with a move record, while the
 * turn returns false and shows only in wantedFacing. Directions lie as on a numeric keypad, with 8
 * as +z, 4 as -x and 5 as none.
 */
#include <gtest/gtest.h>

#include "match/MatchObjects.h"
#include "match/selection/EdgeWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kCornerHandlersButton1 = 0x40;
constexpr uint32_t kCornerHandlersActive = 0x800;

// Record 160 is for facing the post and 161 for facing the ring, split a quarter turn to either
// side of the post. Corner 3 has its post at 3/4 pi, so a facing of pi/4 + 0.01 is just under pi/2
// away and gives 160, while pi/4 - 0.01 is just over and gives 161.
TEST(CornerClimb, FacingThePostOrTheRingPicksTheClimb) {
    struct Case {
        uint16_t zone;
        uint8_t direction;
        float facing;
        int record;
        int8_t corner;
    };
    const Case cases[] = {
        {0x1000, 7, kPi / 4, 160, 0},         {0x1000, 7, 5 * kPi / 4, 161, 0},
        {0x2000, 9, 7 * kPi / 4, 160, 1},     {0x4000, 3, kPi / 4, 161, 2},
        {0x8000, 1, 3 * kPi / 4, 160, 3},     {0x8000, 1, kPi / 4 - 0.01f, 161, 3},
        {0x8000, 1, kPi / 4 + 0.01f, 160, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.facing);
        EdgeWorld w;
        // Bit 0x1 places him in the ring; bits 0x1000, 0x2000, 0x4000 and 0x8000 select corners 0
        // to 3.
        w.Status(0).zone = static_cast<uint16_t>(0x1 | c.zone);
        w.Slot(0).facing = c.facing;
        EXPECT_TRUE(TryCornerClimb(w.Slots(), 0, w.Command(kCornerHandlersButton1, c.direction)));
        EXPECT_EQ(w.Status(0).action, 250);
        EXPECT_EQ(w.Status(0).move, w.Base(c.record));
        EXPECT_EQ(w.Status(0).corner, c.corner);
    }
}

// Another wrestler blocks the climb only when both his action and his corner match: action 56 at
// corner 0 refuses it, the same action at corner 1 does not. The push must also point at the post,
// so 8 fails where 7 works.
TEST(CornerClimb, RefusedWhenTheCornerIsTakenOrThePushIsWrong) {
    struct Case {
        const char* what;
        uint8_t direction;
        int32_t otherAction;
        int8_t otherCorner;
        bool taken;
    };
    const Case cases[] = {
        {"free", 7, 0, 0, true},
        {"another on its top", 7, 56, 0, false},
        {"another in it", 7, 11, 0, false},
        {"another on another corner's top", 7, 56, 1, true},
        {"pushing along the ropes", 8, 0, 0, false},
        {"no direction", 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeWorld w;
        w.Status(0).zone = 0x1001;
        // Starts at a corner other than the one climbed, so that a refusal which still wrote the
        // corner would show.
        w.Status(0).corner = 3;
        w.Status(2).action = c.otherAction;
        w.Status(2).corner = c.otherCorner;
        EXPECT_EQ(TryCornerClimb(w.Slots(), 0, w.Command(kCornerHandlersButton1, c.direction)),
                  c.taken);
        EXPECT_EQ(w.Status(0).action, c.taken ? 250 : 0);
        EXPECT_EQ(w.Status(0).corner, c.taken ? 0 : 3);
    }
}

TEST(CornerClimb, AMissingRecordIsNotTaken) {
    // Cutting the table to 161 records leaves 0 to 160, and the facing below asks for exactly 161.
    EdgeWorld w(TablesWithout(161));
    w.Status(0).zone = 0x1001;
    w.Slot(0).facing = 5 * kPi / 4;
    EXPECT_FALSE(TryCornerClimb(w.Slots(), 0, w.Command(kCornerHandlersButton1, 7)));
    EXPECT_EQ(w.Status(0).action, 0);
}

// The turn returns false even when it works, so the result cannot tell whether it happened;
// wantedFacing has to be read. Index 0 of the table is unused, and direction 5 keeps the starting
// 0.3.
TEST(CornerTurn, AloneOnTheTopTurnsByTheDirectionWithoutTakingTheCommand) {
    const float facings[10] = {0,    3 * kPi / 4, kPi,     5 * kPi / 4, kPi / 2,
                               0.3f, 3 * kPi / 2, kPi / 4, 0,           7 * kPi / 4};
    for (uint8_t d = 1; d <= 9; ++d) {
        SCOPED_TRACE(int{d});
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 56;
        // A slot that names itself as partner has none.
        w.Slot(0).partner = 0;
        w.Slot(0).wantedFacing = 0.3f;
        EXPECT_FALSE(TryCornerTurn(w.Slots(), 0, w.Command(0x1, d)));
        EXPECT_FLOAT_EQ(w.Slot(0).wantedFacing, facings[d]);
    }
    EdgeWorld w;
    w.Status(0).action = w.Status(0).lastAction = 57;
    // The fixture pairs slot 0 with slot 2, so direction 6 leaves 0.3 here, where the lone
    // wrestler above turned to 3/2 pi.
    w.Slot(0).wantedFacing = 0.3f;
    EXPECT_FALSE(TryCornerTurn(w.Slots(), 0, w.Command(0x1, 6)));
    EXPECT_FLOAT_EQ(w.Slot(0).wantedFacing, 0.3f) << "with a partner";
}

// The record depends on the push relative to the corner and on whether he faces the post. Corner 2
// lies opposite corner 0, so the same 7 that leads over the post at corner 0 leads into the ring
// there. Going back over the post also needs bit 0x800 in flags2; the other ways down do not.
TEST(CornerDescent, ByCornerFacingAndPush) {
    struct Case {
        const char* what;
        int8_t corner;
        float facing;
        uint8_t direction;
        uint32_t flags2;
        int record;
    };
    // Corner 0 stands at (-x, +z): pushing 7 leads back over the post, 3 into the ring.
    const Case cases[] = {
        {"back over the post, facing it", 0, kPi / 4, 7, kCornerHandlersActive, 182},
        {"back over the post, facing the ring", 0, 5 * kPi / 4, 7, kCornerHandlersActive, 183},
        {"back over the post, not active", 0, kPi / 4, 7, 0, -1},
        {"out along the ropes, facing the post", 0, kPi / 4, 8, 0, 184},
        {"into the ring, facing the post", 0, kPi / 4, 6, 0, 185},
        {"out along the ropes, facing the ring", 0, 5 * kPi / 4, 4, 0, 186},
        {"into the ring, facing the ring", 0, 5 * kPi / 4, 3, 0, 187},
        {"corner 2, into the ring, facing the post", 2, 5 * kPi / 4, 7, 0, 185},
        {"corner 2, back over the post, facing the ring", 2, kPi / 4, 3, kCornerHandlersActive,
         183},
        {"corner byte 4", 4, kPi / 4, 6, 0, -1},
        {"corner byte -1", -1, kPi / 4, 6, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 56;
        w.Status(0).corner = c.corner;
        w.Status(0).flags2 = c.flags2;
        w.Slot(0).facing = c.facing;
        // A record of -1 marks a row that must be refused and leave action 56 in place.
        const bool taken = c.record >= 0;
        EXPECT_EQ(TryCornerDescent(w.Slots(), 0, w.Command(kCornerHandlersButton1, c.direction)),
                  taken);
        EXPECT_EQ(w.Status(0).action, taken ? 250 : 56);
        if (taken) {
            EXPECT_EQ(w.Status(0).move, w.Base(c.record));
        }
    }
}

// Each row breaks one condition: action 0 is not on the top, 0x20 lacks the button bit 0x40, and
// direction 5 is no push.
TEST(CornerDescent, NeedsTheTopTheButtonAndADirection) {
    struct Case {
        int32_t action;
        uint32_t held;
        uint8_t direction;
    };
    const Case cases[] = {
        {0, kCornerHandlersButton1, 6}, {56, 0x20, 6}, {57, kCornerHandlersButton1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = c.action;
        EXPECT_FALSE(TryCornerDescent(w.Slots(), 0, w.Command(c.held, c.direction)));
        EXPECT_EQ(w.Status(0).action, c.action);
    }
}

// Needs no button or push, only action 9, a place deep in the corner and a facing near its post.
// An offset of 0.7 from the post passes, but pi/2 + 0.1 is about 0.89 from corner 0's and fails.
// Escape below 5000 plays record 33, and 5000 or more plays 37.
TEST(CornerStagger, AWhippedWrestlerMeetsTheCornerHeFaces) {
    struct Case {
        const char* what;
        float x, z, facing, escape;
        int32_t otherAction;
        int record;
        int8_t corner;
    };
    const Case cases[] = {
        {"tired", -25, 25, kPi / 4, 4999, 0, 33, 0},
        {"fresh", -25, 25, kPi / 4, 5000, 0, 37, 0},
        {"corner 2", 21, -21, 5 * kPi / 4 + 0.7f, 100, 0, 33, 2},
        {"corner 1", 30, 30, 7 * kPi / 4, 9000, 0, 37, 1},
        {"facing along the ropes", -25, 25, kPi / 2 + 0.1f, 100, 0, -1, 0},
        {"not deep enough", -20, 25, kPi / 4, 100, 0, -1, 0},
        {"the corner is taken", -25, 25, kPi / 4, 100, 252, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 9;
        w.Status(0).Escape = c.escape;
        // Corner and subIndex start at values no taken row expects, so both must be written by the
        // handler.
        w.Status(0).corner = 3;
        w.Status(0).subIndex = 5;
        w.Status(2).action = c.otherAction;
        w.Status(2).corner = 0;
        w.Place(0, c.x, c.z, c.facing);
        const bool taken = c.record >= 0;
        EXPECT_EQ(TryCornerStagger(w.Slots(), 0, w.Command(0x1, 5)), taken);
        EXPECT_EQ(w.Status(0).action, taken ? 252 : 9);
        // Refused rows hold -1, which must not be used to look up a record.
        if (!taken) continue;
        EXPECT_EQ(w.Status(0).move, w.Base(c.record));
        EXPECT_EQ(w.Status(0).corner, c.corner);
        EXPECT_EQ(w.Status(0).subIndex, c.record == 37 ? 1 : 0);
    }
}

TEST(CornerStagger, OnlyInsideTheRing) {
    EdgeWorld w;
    w.Status(0).action = w.Status(0).lastAction = 9;
    // Place and facing are those of a row taken above; only the missing ring bit 0x1 refuses it.
    w.Status(0).zone = 0x2;
    w.Place(0, -25, 25, kPi / 4);
    EXPECT_FALSE(TryCornerStagger(w.Slots(), 0, w.Command(0x1, 5)));
}

}  // namespace
}  // namespace bex::test
