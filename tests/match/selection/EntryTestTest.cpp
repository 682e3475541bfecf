/*
 * Checks EntryFits, which decides whether a move entry suits the situation of slot 0, its partner
 * and the recent input. A table lists one situation per row: the entry's masks, condition and
 * command, a function that bends a freshly reset world, and the expected answer. Many rows come in
 * pairs that differ in one detail, so the second shows which detail refuses the move. A last test
 * covers the side effect, since a fitting entry can also write the wrestler's rope side and
 * corner.
 */
#include <gtest/gtest.h>

#include "ChoiceWorld.h"
#include "engine/motion/MotionHeaders.h"
#include "match/selection/MoveChoice.h"

namespace bex::test {
namespace {

using Setup = void (*)(ChoiceWorld&);

// Setups are called without a null test, so a row that changes nothing still needs a function.
void Nothing(ChoiceWorld&) {}
// These four short names keep the setups readable: slot and status of the wrestler under test
// (slot 0), then of his partner (slot 2).
WrestlerSlot& Me(ChoiceWorld& w) {
    return w.Slot(0);
}
WrestlerStatus& My(ChoiceWorld& w) {
    return w.Status(0);
}
WrestlerSlot& Him(ChoiceWorld& w) {
    return w.Slot(2);
}
WrestlerStatus& His(ChoiceWorld& w) {
    return w.Status(2);
}

// One situation and its answer. The last two members have defaults, so most rows leave them out; a
// row that sets the command has to spell out grapple as well.
struct Case {
    const char* what;
    uint32_t condition;
    uint32_t selfMask;
    uint32_t partnerMask;
    Setup setup;
    bool fits;
    // The entry's record is a third-table grapple (kind 2) instead of the neutral strike.
    bool grapple = false;
    // Button 0x80 with the neutral bit 0x01.
    uint32_t command = 0x81;
};

// Slot 0 stands 5 from slot 2 at one height; the command 0x80 was pressed three frames ago with
// no direction held.
const Case kCases[] = {
    {"plain", 0, 0, 0, Nothing, true},
    {"bit 31 with a partner", 0x80000000u, 0, 0, Nothing, true},
    {"bit 31 without", 0x80000000u, 0, 0, [](ChoiceWorld& w) { Me(w).partner = 0; }, false},
    {"0x01 partner 5 above", 0x01, 0, 0, [](ChoiceWorld& w) { Him(w).bodyPoint.y = 15; }, true},
    {"0x01 partner 4.9 above", 0x01, 0, 0, [](ChoiceWorld& w) { Him(w).bodyPoint.y = 14.9f; },
     false},
    {"0x01 untested without a partner", 0x01, 0, 0, [](ChoiceWorld& w) { Me(w).partner = 0; },
     true},
    {"0x02 partner in the ring", 0x02, 0, 0, Nothing, true},
    {"0x02 partner in a corner", 0x02, 0, 0, [](ChoiceWorld& w) { His(w).flags |= 0x200; }, false},
    {"0x02 partner on the apron", 0x02, 0, 0, [](ChoiceWorld& w) { His(w).flags |= 0x400; }, false},
    {"0x02 partner outside", 0x02, 0, 0, [](ChoiceWorld& w) { His(w).zone = 2; }, false},
    {"0x02 not in play", 0x02, 0, 0, [](ChoiceWorld& w) { My(w).flags2 &= ~0x1000u; }, false},
    {"0x04 partner outside", 0x04, 0, 0, [](ChoiceWorld& w) { His(w).zone = 2; }, true},
    {"0x04 partner inside", 0x04, 0, 0, Nothing, false},
    {"0x08 side 0, x <= partner's", 0x08, 0, 0,
     [](ChoiceWorld& w) {
         // Condition 0x08 needs the partner on the apron (0x400) and on the same side. Side 0 is
         // measured along x: -1 <= 0 fits, and 1 in the next row does not.
         His(w).flags |= 0x400;
         w.Stand(0, -1, 5, 0);
     },
     true},
    {"0x08 side 0, x > partner's", 0x08, 0, 0,
     [](ChoiceWorld& w) {
         His(w).flags |= 0x400;
         w.Stand(0, 1, 5, 0);
     },
     false},
    {"0x08 partner on another side", 0x08, 0, 0,
     [](ChoiceWorld& w) {
         His(w).flags |= 0x400;
         // Only the side differs from the fitting row, so that alone refuses it.
         His(w).apronSide = 1;
         w.Stand(0, -1, 5, 0);
     },
     false},
    {"0x08 partner not on the apron", 0x08, 0, 0, [](ChoiceWorld& w) { w.Stand(0, -1, 5, 0); },
     false},
    {"0x10 side 1, z <= partner's", 0x10, 0, 0,
     [](ChoiceWorld& w) {
         His(w).flags |= 0x400;
         // On side 1 the comparison runs along z instead: -1 <= 0 fits. The next row keeps the
         // starting z of 5 and fails.
         My(w).apronSide = His(w).apronSide = 1;
         w.Stand(0, 5, -1, 0);
     },
     true},
    {"0x10 side 1, z > partner's", 0x10, 0, 0,
     [](ChoiceWorld& w) {
         His(w).flags |= 0x400;
         My(w).apronSide = His(w).apronSide = 1;
     },
     false},
    {"0x20 corner after the side", 0x20, 0, 0,
     [](ChoiceWorld& w) {
         His(w).flags |= 0x100;
         // The corner after side 3 wraps round to 0. The next row uses corner 3, which has the
         // side's own number and belongs to condition 0x40.
         My(w).apronSide = 3;
         His(w).corner = 0;
     },
     true},
    {"0x20 corner of the side", 0x20, 0, 0,
     [](ChoiceWorld& w) {
         His(w).flags |= 0x100;
         My(w).apronSide = 3;
         His(w).corner = 3;
     },
     false},
    {"0x40 corner of the side", 0x40, 0, 0,
     [](ChoiceWorld& w) {
         His(w).flags |= 0x100;
         My(w).apronSide = 2;
         His(w).corner = 2;
     },
     true},
    {"0x40 partner not on the corner top", 0x40, 0, 0,
     [](ChoiceWorld& w) {
         // Side and corner match as in the row above, but bit 0x100, on the corner top, is absent.
         My(w).apronSide = 2;
         His(w).corner = 2;
     },
     false},
    {"0x80 inside", 0x80, 0, 0, Nothing, true},
    {"0x80 outside", 0x80, 0, 0, [](ChoiceWorld& w) { My(w).zone = 2; }, false},
    {"0x100 inside", 0x100, 0, 0, Nothing, false},
    {"0x100 outside", 0x100, 0, 0, [](ChoiceWorld& w) { My(w).zone = 2; }, true},
    {"0x200 rope 0 pushing away", 0x200, 0, 0,
     [](ChoiceWorld& w) {
         // Zone bit 0x100 is rope 0, on the +z side, so 2 pushes away from it and 8 toward it.
         My(w).zone = 0x101;
         w.pad.direction = 2;
     },
     true},
    {"0x200 rope 0 pushing toward", 0x200, 0, 0,
     [](ChoiceWorld& w) {
         My(w).zone = 0x101;
         w.pad.direction = 8;
     },
     false},
    {"0x400 rope 3 pushing toward", 0x400, 0, 0,
     [](ChoiceWorld& w) {
         // Zone bit 0x800 is rope 3, on the -x side, so here 4 is the push toward the rope.
         My(w).zone = 0x801;
         w.pad.direction = 4;
     },
     true},
    {"0x400 rope 3 pushing away", 0x400, 0, 0,
     [](ChoiceWorld& w) {
         My(w).zone = 0x801;
         w.pad.direction = 6;
     },
     false},
    {"0x800 corner 2 pushing toward", 0x800, 0, 0,
     [](ChoiceWorld& w) {
         My(w).zone = 0x4001;
         w.pad.direction = 3;
     },
     true},
    {"0x800 corner 2 pushing to corner 1", 0x800, 0, 0,
     [](ChoiceWorld& w) {
         // Corner 2 lies at (+x, -z). Direction 9 shares its +x but leads to corner 1, so half a
         // match is not enough.
         My(w).zone = 0x4001;
         w.pad.direction = 9;
     },
     false},
    {"0x1000 side 2 with 4", 0x1000, 0, 0,
     [](ChoiceWorld& w) {
         // Side 2 runs between corners 2 and 3, and 4 leads along it toward corner 3; 6 is the
         // opposite way.
         My(w).apronSide = 2;
         w.pad.direction = 4;
     },
     true},
    {"0x1000 side 2 with 6", 0x1000, 0, 0,
     [](ChoiceWorld& w) {
         My(w).apronSide = 2;
         w.pad.direction = 6;
     },
     false},
    {"0x2000 side 3 with 2", 0x2000, 0, 0,
     [](ChoiceWorld& w) {
         My(w).apronSide = 3;
         w.pad.direction = 2;
     },
     true},
    {"0x2000 no side", 0x2000, 0, 0,
     [](ChoiceWorld& w) {
         // Sides run from 0 to 3, so 4 stands for none, and the direction that fitted on side 3 is
         // refused.
         My(w).apronSide = 4;
         w.pad.direction = 2;
     },
     false},
    {"0x4000 without a rope", 0x4000, 0, 0, Nothing, false},
    {"0x8000 without a corner", 0x8000, 0, 0, Nothing, false},
    {"0x10000 holding an item", 0x10000, 0, 0, [](ChoiceWorld& w) { w.Hold(w.stubs.Item(0), 0); },
     true},
    {"0x10000 empty-handed", 0x10000, 0, 0, Nothing, false},
    {"an item in hand for an empty-handed move", 0, 0, 0,
     [](ChoiceWorld& w) { w.Hold(w.stubs.Item(0), 0); }, false},
    {"self 0x100 active", 0, 0x100, 0, [](ChoiceWorld& w) { My(w).flags |= 0x100; }, true},
    {"self 0x100 not active", 0, 0x100, 0,
     [](ChoiceWorld& w) {
         My(w).flags |= 0x100;
         // The mask bit itself is still met; clearing 0x800 in flags2 is what refuses the entry.
         My(w).flags2 &= ~0x800u;
     },
     false},
    {"0x202 active", 0x202, 0, 0,
     [](ChoiceWorld& w) {
         My(w).zone = 0x101;
         w.pad.direction = 2;
     },
     true},
    {"0x202 not active", 0x202, 0, 0,
     [](ChoiceWorld& w) {
         My(w).zone = 0x101;
         w.pad.direction = 2;
         // Rope and push are as in the row above, so the refusal comes from the missing 0x800
         // alone.
         My(w).flags2 &= ~0x800u;
     },
     false},
    {"self type 1", 0, 0x1, 0, Nothing, true},
    {"self type 2", 0, 0x2, 0, Nothing, false},
    {"self 0x400 on the apron", 0, 0x401, 0, [](ChoiceWorld& w) { My(w).flags |= 0x400; }, true},
    {"self 0x400 off the apron", 0, 0x401, 0, Nothing, false},
    {"partner mask needs a partner", 0, 0, 0x1, [](ChoiceWorld& w) { Me(w).partner = 0; }, false},
    {"partner type 1", 0, 0, 0x1, Nothing, true},
    {"partner type 8", 0, 0, 0x8, Nothing, false},
    {"partner bits 0x20000 set", 0, 0, 0x20001, [](ChoiceWorld& w) { His(w).flags |= 0x20000; },
     true},
    {"partner bits 0x20000 clear", 0, 0, 0x20001, Nothing, false},
    {"lying partner, 2.1 below", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         His(w).flags = 4;
         // Slot 0's body point is at height 10. A lying partner has to be more than 2 below it: 10
         // - 7.9 = 2.1 fits, and exactly 2 in the next row does not.
         Him(w).bodyPoint.y = 7.9f;
     },
     true},
    {"lying partner, 2 below", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         His(w).flags = 4;
         Him(w).bodyPoint.y = 8;
     },
     false},
    {"type 10 partner, 3 below", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         // Type 10 also fits the mask for a lying partner, here 3 below.
         His(w).flags = 10;
         Him(w).bodyPoint.y = 7;
     },
     true},
    {"standing partner, 6.1 below", 0, 0, 0x4, [](ChoiceWorld& w) { Him(w).bodyPoint.y = 3.9f; },
     true},
    {"standing partner, 6 below", 0, 0, 0x4, [](ChoiceWorld& w) { Him(w).bodyPoint.y = 4; }, false},
    {"lying partner, strike at 30", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         His(w).flags = 4;
         // At 5 below, the height test is met, so the distance decides. A strike reaches 30
         // inclusive.
         Him(w).bodyPoint.y = 5;
         Me(w).partnerDistance = 30;
     },
     true},
    {"lying partner, strike at 30.1", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         His(w).flags = 4;
         Him(w).bodyPoint.y = 5;
         Me(w).partnerDistance = 30.1f;
     },
     false},
    {"lying partner, grapple at 15 and 0.5 lower", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         His(w).flags = 4;
         Him(w).bodyPoint.y = 5;
         // A grapple reaches only 15 and also limits how much lower the partner's position may be,
         // here at the still accepted 0.5.
         Him(w).position.y = -0.5f;
         Me(w).partnerDistance = 15;
     },
     true, true},
    {"lying partner, grapple at 15.1", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         His(w).flags = 4;
         Him(w).bodyPoint.y = 5;
         Me(w).partnerDistance = 15.1f;
     },
     false, true},
    {"lying partner, grapple 0.6 lower", 0, 0, 0x4,
     [](ChoiceWorld& w) {
         His(w).flags = 4;
         Him(w).bodyPoint.y = 5;
         // The distance stays at the starting 5, so only the extra 0.1 of depth refuses the
         // grapple.
         Him(w).position.y = -0.6f;
     },
     false, true},
    {"command right, held right", 0, 0, 0, [](ChoiceWorld& w) { w.pad.held[3] = 0x90; }, true,
     false, 0x90},
    {"command right, held left", 0, 0, 0, [](ChoiceWorld& w) { w.pad.held[3] = 0x88; }, false,
     false, 0x90},
    {"command with a button not pressed", 0, 0, 0, Nothing, false, false, 0x41},
    // A pad holding a button alone has no "no direction" bit; the neutral command is still his.
    {"neutral command, the button alone held", 0, 0, 0,
     [](ChoiceWorld& w) { w.pad.held[3] = 0x80; }, true},
    {"neutral command, a direction held", 0, 0, 0, [](ChoiceWorld& w) { w.pad.held[3] = 0x84; },
     false},
};

// Runs each row on one world that is reset between rows, with the command button pressed three
// frames back.
TEST(EntryFits, EachConditionAndMask) {
    ChoiceWorld w;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        w.Reset();
        w.Press(3, PadBit::kButton2);
        const DescB* record = w.Named("NAtk_N");
        if (c.grapple) {
            // The kind is set on the record itself, and the distance and depth limits above depend
            // on it.
            w.Third(100)->kind = 2;
            record = w.Third(100);
        }
        DefaultMoveEntry entry{c.command, w.Ref(record), c.selfMask, c.partnerMask, 0, c.condition};
        // Runs after the press, since some setups overwrite held[3], the frame the press wrote,
        // and would otherwise be overwritten themselves.
        c.setup(w);
        EXPECT_EQ(EntryFits(w.Slots(), 0, entry, w.pad), c.fits);
    }
}

// Condition 0x4000 copies the rope's number into apronSide and 0x8000 the corner's number into
// corner, so asking whether an entry fits also changes the status.
TEST(EntryFits, AFittingEntryTakesItsSideOrCornerFromTheZone) {
    struct Zone {
        uint16_t zone;
        uint32_t condition;
        int8_t side;
        int8_t corner;
    };
    // Zone 0x4201 holds corner bit 0x4000 and rope bit 0x200 besides the ring bit, so condition
    // 0xC000 writes side 1 and corner 2 together.
    const Zone zones[] = {
        {0x101, 0x4000, 0, 9},  {0x401, 0x4000, 2, 9},  {0x801, 0x4000, 3, 9},
        {0x2001, 0x8000, 9, 1}, {0x8001, 0x8000, 9, 3}, {0x4201, 0xC000, 1, 2},
    };
    ChoiceWorld w;
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.zone);
        w.Reset();
        w.Press(3, PadBit::kButton2);
        // 9 is neither a side nor a corner, so a field the condition does not cover must still
        // read 9 afterwards.
        w.Status(0).apronSide = w.Status(0).corner = 9;
        w.Status(0).zone = z.zone;
        DefaultMoveEntry entry{0x81, w.Ref(w.Named("NAtk_N")), 0, 0, 0, z.condition};
        EXPECT_TRUE(EntryFits(w.Slots(), 0, entry, w.pad));
        EXPECT_EQ(w.Status(0).apronSide, z.side);
        EXPECT_EQ(w.Status(0).corner, z.corner);
    }
}

}  // namespace
}  // namespace bex::test
