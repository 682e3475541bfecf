/*
 * Checks how StartEntry turns a chosen move entry into running actions for slot 0 and, when the
 * move is a pair, for its partner in slot 2. A test prepares a ChoiceWorld, builds an entry around
 * a move record, starts it and compares both wrestlers' actions, records and flags. The path taken
 * depends on the record's kind, on the input words of both slots and on whether the partner stands
 * or lies. The failure tests compare snapshots from before and after, since a pair that cannot
 * start must leave both sides as they were.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ChoiceWorld.h"
#include "engine/motion/MotionHeaders.h"
#include "match/selection/MoveChoice.h"

namespace bex::test {
namespace {

// Chain bytes: mark 1, chain-out 0x34, chain-in 0x12.
constexpr uint32_t kMarked = 0x13412;

// Holds what a refused start must not touch: action, last action, move and partner of both
// wrestlers, their input words and clocks, and slot 0's chain byte. Positions, flags and poses are
// not covered.
struct Snapshot {
    explicit Snapshot(ChoiceWorld& w) {
        // Slots 0 and 2 go to indices 0 and 1 by halving.
        for (int slot : {0, 2}) {
            actions[slot / 2] = w.Status(slot).action;
            lastActions[slot / 2] = w.Status(slot).lastAction;
            moves[slot / 2] = w.Status(slot).move;
            partners[slot / 2] = w.Slot(slot).partner;
            perSlot[slot / 2] = w.Rules().perSlot[slot].inputWord;
            clocks[slot / 2] = w.Rules().perSlot[slot].inputClock;
        }
        chain = w.Status(0).chainByte;
    }
    // Compares member by member; moves count as equal only when they point to the same record.
    bool operator==(const Snapshot&) const = default;

    int32_t actions[2];
    int32_t lastActions[2];
    const DescB* moves[2];
    int8_t partners[2];
    uint32_t perSlot[2];
    float clocks[2];
    uint32_t chain;
};

bool Start(ChoiceWorld& w, const DefaultMoveEntry& entry, const DescB* record) {
    return StartEntry(w.Slots(), 0, entry, *record);
}

// The second pass drops the mark, 0x13412 & 0xFFFF = 0x3412, but keeps both chain bytes. The
// clocks of both slots go to 1 only with the mark, and the command 0x84 is then stored for slot 0
// alone. The chain byte becomes 0x34 either way.
TEST(StartEntry, TheMarkSetsBothInputClocksAndTheInputWordTheChainByteAlways) {
    for (uint32_t chain : {kMarked, kMarked & 0xFFFFu}) {
        SCOPED_TRACE(chain);
        ChoiceWorld w;
        DefaultMoveEntry entry{0x84, w.Ref(w.Named("NAtk_D")), 0, 0, chain, 0};
        ASSERT_TRUE(Start(w, entry, w.Named("NAtk_D")));
        const bool marked = chain >> 16;
        EXPECT_EQ(w.Rules().perSlot[0].inputClock, marked ? 1.0f : 0.0f);
        EXPECT_EQ(w.Rules().perSlot[2].inputClock, marked ? 1.0f : 0.0f);
        EXPECT_EQ(w.Rules().perSlot[0].inputWord, marked ? 0x84u : 0u);
        EXPECT_EQ(w.Status(0).chainByte, 0x34u);
    }
}

// With none of the higher bits the strike plays 246 and keeps the item in hand. Bits 0x400 and
// 0x1000 give 248, 0x200 gives 251 and 0x100 gives 252, and with these the item is dropped.
TEST(StartEntry, AStrikeTakesItsActionFromTheRecordsFlagWord) {
    struct Case {
        uint32_t mask1;
        int32_t action;
        bool drops;
    };
    const Case cases[] = {
        {0x1, 246, false},
        {0x401, 248, true},
        {0x1001, 248, true},
        // As the move data has it: 0x200 plays 251 and 0x100 252.
        {0x201, 251, true},
        {0x101, 252, true},
    };
    ChoiceWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask1);
        w.Reset();
        // The record is changed in place, so the entry's reference and the record passed to
        // StartEntry both see the new flag word.
        DescB& strike = const_cast<DescB&>(*w.Named("NAtk_D"));
        strike.mask1 = c.mask1;
        w.Hold(w.stubs.Item(0), 0);
        // Kept to show that the start gives the strike a new serial.
        const int32_t serial = w.Status(0).pose.attackSerial;
        DefaultMoveEntry entry{0x84, w.Ref(&strike), 0, 0, 0, 0};
        ASSERT_TRUE(Start(w, entry, &strike));
        EXPECT_EQ(w.Status(0).action, c.action);
        EXPECT_EQ(w.Status(0).lastAction, 255);
        EXPECT_EQ(w.Status(0).move, &strike);
        EXPECT_NE(w.Status(0).pose.attackSerial, serial);
        EXPECT_EQ(w.Slot(0).heldItem == nullptr, c.drops);
        EXPECT_EQ(w.Slots().itemVariant, 0);
    }
}

// Base moves 50/51 pair as a default grapple; the partner's lock-up variant 0 resolves in its
// favour: it applies T002 and slot 0 takes T003 (of the partner's set).
TEST(StartEntry, ADefaultGrappleStartsBothHalvesOrResolvesAnEqualGroup) {
    // The entry's command is 0x42. A partner word of 0x1000 shares nothing with it, so both halves
    // start; 0x41 has the same group bit 0x40 with another low digit, so the lock-up decides
    // instead.
    for (uint32_t partnerWord : {0x1000u, 0x41u}) {
        SCOPED_TRACE(partnerWord);
        ChoiceWorld w;
        w.Rules().perSlot[2].inputWord = partnerWord;
        // Raised beforehand, so that the plain grapple has to clear it.
        w.Status(0).flags2 |= 0x4000;
        DefaultMoveEntry entry{0x42, w.Ref(w.Base(50)), 0, 0, kMarked, 0};
        ASSERT_TRUE(Start(w, entry, w.Base(50)));
        if (partnerWord == 0x41) {
            EXPECT_EQ(w.Status(2).action, 26);
            EXPECT_EQ(w.Status(2).move, w.Third(2, 2));
            EXPECT_EQ(w.Status(0).action, 27);
            EXPECT_EQ(w.Status(0).move, w.Third(3, 2));
            EXPECT_TRUE(w.Status(2).flags2 & 0x4000);
        } else {
            EXPECT_EQ(w.Status(0).action, 26);
            EXPECT_EQ(w.Status(0).move, w.Base(50));
            EXPECT_FALSE(w.Status(0).flags2 & 0x4000);
            EXPECT_EQ(w.Status(2).action, 27);
            // The defender's half is the record right after the attacker's: 50 and 51.
            EXPECT_EQ(w.Status(2).move, w.Base(51));
            EXPECT_EQ(w.Status(2).lastAction, 255);
        }
    }
}

// T100 is the grapple R, entered as 0x21 by slot 0 (marked). Slot 2 entered the same word,
// the same group, or another group; with move flag 0x200 it stands in a corner.
TEST(StartEntry, AStandingGrappleByTheTwoInputWords) {
    // Expected action and third-table record for slot 0 (own) and slot 2 (other). Action 26
    // applies the hold and 27 takes it; in a corner they become 64 and 65.
    struct Case {
        const char* what;
        uint32_t partnerWord;
        bool corner;
        int32_t own;
        int ownRecord;
        int32_t other;
        int otherRecord;
        // The lock-up's records are of the partner's set.
        int set = 0;
    };
    // With R = 100, the grapple plays R and R + 1. The same word 0x21 from the partner reverses
    // it, so he applies R + 2 = 102 and slot 0 takes R + 3 = 103. Word 0x22 shares the group 0x20
    // only and leads to the lock-up.
    const Case cases[] = {
        {"reversal", 0x21, false, 27, 103, 26, 102},
        {"reversal in a corner", 0x21, true, 65, 103, 64, 102},
        {"lock-up", 0x22, false, 27, 3, 26, 2, 2},
        {"grapple", 0x41, false, 26, 100, 27, 101},
        {"grapple in a corner", 0x41, true, 64, 100, 65, 101},
    };
    ChoiceWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Reset();
        DescB* r = w.Third(100);
        r->kind = 2;
        w.Stand(2, 3, -4, 1.0f);
        // The body point differs from the position (3, -4), so the checks below can tell which of
        // them the reversal uses.
        w.Slot(2).bodyPoint = {2, 10, -3};
        if (c.corner) w.Status(2).flags |= 0x200;
        w.Status(0).flags2 |= 0x4000;
        w.Rules().perSlot[2].inputWord = c.partnerWord;
        const int32_t ownSerial = w.Status(0).pose.attackSerial;
        const int32_t otherSerial = w.Status(2).pose.attackSerial;
        DefaultMoveEntry entry{0x21, w.Ref(r), 0, 0xC, kMarked, 0};
        ASSERT_TRUE(Start(w, entry, r));
        EXPECT_EQ(w.Status(0).action, c.own);
        EXPECT_EQ(w.Status(0).move, w.Third(c.ownRecord, c.set));
        EXPECT_EQ(w.Status(2).action, c.other);
        EXPECT_EQ(w.Status(2).move, w.Third(c.otherRecord, c.set));
        EXPECT_EQ(w.Status(0).lastAction, 255);
        EXPECT_EQ(w.Status(2).lastAction, 255);
        const bool reversal = c.partnerWord == 0x21;
        const bool grapple = c.partnerWord == 0x41;
        // The wrestler who takes the hold gets a new attack serial: slot 0 in a reversal, slot 2
        // in a grapple. A lock-up renews neither.
        EXPECT_EQ(w.Status(0).pose.attackSerial != ownSerial, reversal);
        EXPECT_EQ(w.Status(2).pose.attackSerial != otherSerial, grapple);
        EXPECT_EQ((w.Status(2).flags2 & 0x4000) != 0, reversal);
        EXPECT_EQ((w.Status(0).flags2 & 0x4000) != 0, reversal);
        // A reversal away from the corners moves slot 0 onto the partner's body point and gives it
        // his facing. In a corner, or with any other outcome, slot 0 stays at (0, 5).
        if (reversal && !c.corner) {
            EXPECT_EQ(w.Slot(0).position.x, 2);
            EXPECT_EQ(w.Slot(0).position.z, -3);
            EXPECT_EQ(w.Slot(0).facing, 1.0f);
        } else {
            EXPECT_EQ(w.Slot(0).position.x, 0);
            EXPECT_EQ(w.Slot(0).position.z, 5);
        }
    }
}

// The partner lies at the origin facing +z; slot 0 stands 5 in front of it or behind it,
// facing it. T100 is R: front half R / R + 1, back half T122 / T123. The special answer plays
// base 43 of slot 0's set and base 106 or 123 of the partner's own.
TEST(StartEntry, AGrappleOnALyingPartnerByItsHalfOrItsSpecialAnswer) {
    struct Case {
        const char* what;
        bool behind;
        uint32_t partnerFlags;
        bool special;
        int32_t own;
        // The expected records are functions because the rows are built before the world exists. A
        // lambda converts only to a function pointer with the same return type, hence the
        // spelled-out const DescB* where Third returns a non-const pointer.
        const DescB* (*ownRecord)(ChoiceWorld&);
        const DescB* (*otherRecord)(ChoiceWorld&);
    };
    // Bit 0x20000 swaps the halves. From the front without it the pair is 100 and 101, from behind
    // 122 and 123, that is R + 22 and R + 23; with the bit set, behind gives 100 and 101 again.
    const Case cases[] = {
        {"front", false, 4, false, 26, [](ChoiceWorld& w) -> const DescB* { return w.Third(100); },
         [](ChoiceWorld& w) -> const DescB* { return w.Third(101); }},
        {"behind", true, 4, false, 26, [](ChoiceWorld& w) -> const DescB* { return w.Third(122); },
         [](ChoiceWorld& w) -> const DescB* { return w.Third(123); }},
        {"behind, face up", true, 0x20004, false, 26,
         [](ChoiceWorld& w) -> const DescB* { return w.Third(100); },
         [](ChoiceWorld& w) -> const DescB* { return w.Third(101); }},
        {"front, face up", false, 0x20004, false, 26,
         [](ChoiceWorld& w) -> const DescB* { return w.Third(122); },
         [](ChoiceWorld& w) -> const DescB* { return w.Third(123); }},
        {"special answer", false, 4, true, 246, [](ChoiceWorld& w) { return w.Base(43); },
         [](ChoiceWorld& w) { return w.Base(106, 2); }},
        {"special answer, face up", true, 0x20004, true, 246,
         [](ChoiceWorld& w) { return w.Base(43); }, [](ChoiceWorld& w) { return w.Base(123, 2); }},
    };
    ChoiceWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Reset();
        DescB* r = w.Third(100);
        r->kind = 2;
        w.Status(2).flags = c.partnerFlags;
        // A value no start would choose: the grapple must point him back at slot 0, while the
        // special answer leaves the 5 alone.
        w.Slot(2).partner = 5;
        if (c.behind) w.Stand(0, 0, -5, 0);
        // A wrestler rising in action 32 answers a grapple specially for a few ticks.
        if (c.special) {
            w.Status(2).action = w.Status(2).lastAction = 32;
            w.Status(2).chordTimer = 5;
        }
        w.Status(0).flags2 |= 0x4000;
        // Both motions start partly played, so the zeros below prove that each is rewound.
        w.Status(0).pose.motionTime = w.Status(2).pose.motionTime = 7;
        DefaultMoveEntry entry{0x21, w.Ref(r), 0, 0x4, 0, 0};
        ASSERT_TRUE(Start(w, entry, r));
        EXPECT_EQ(w.Status(0).action, c.own);
        EXPECT_EQ(w.Status(2).action, c.special ? 246 : 27);
        EXPECT_EQ(w.Status(0).move, c.ownRecord(w));
        EXPECT_EQ(w.Status(2).move, c.otherRecord(w));
        EXPECT_EQ(w.Status(0).lastAction, 255);
        EXPECT_EQ(w.Status(2).lastAction, 255);
        EXPECT_EQ(w.Status(0).pose.motionTime, 0.0f);
        EXPECT_EQ(w.Status(2).pose.motionTime, 0.0f);
        EXPECT_FALSE(w.Status(0).flags2 & 0x4000);
        EXPECT_EQ(w.Slot(2).partner, c.special ? 5 : 0);
    }
}

// The entry carries the mark, so a start that set clocks, input word or chain byte before it had
// found both halves would fail the comparison.
TEST(StartEntry, NothingChangesWhenAPairCannotStart) {
    struct Case {
        const char* what;
        uint32_t partnerMask;
        int record;
        void (*setup)(ChoiceWorld&);
    };
    // The third table ends at record 469. A grapple there lacks its half 470, a reversal from 467
    // needs 469 and 470, and the back half of 450 would begin at 472.
    const Case cases[] = {
        {"no partner", 0xC, 100, [](ChoiceWorld& w) { w.Slot(0).partner = 0; }},
        {"partner slot empty", 0xC, 100, [](ChoiceWorld& w) { w.Slot(0).partner = 4; }},
        {"partner mask 8", 0x8, 100, [](ChoiceWorld&) {}},
        {"grapple at the table's end", 0xC, 469, [](ChoiceWorld&) {}},
        {"reversal past the table's end", 0xC, 467,
         [](ChoiceWorld& w) { w.Rules().perSlot[2].inputWord = 0x21; }},
        {"lock-up variant past the end", 0xC, 100,
         [](ChoiceWorld& w) {
             w.Rules().perSlot[2].inputWord = 0x22;
             w.Status(2).flags |= 0x200 | 0x20000;
             w.Slot(2).motionHeaders->records[2].resize(286);
         }},
        {"lying, back half past the end", 0x4, 450,
         [](ChoiceWorld& w) {
             // From behind without bit 0x20000 the back half is wanted. The front pair 450 and 451
             // exists but must not be used in its place.
             w.Status(2).flags = 4;
             w.Stand(0, 0, -5, 0);
         }},
        {"lying partner of type 10", 0x4, 100, [](ChoiceWorld& w) { w.Status(2).flags = 10; }},
        {"lying partner of type 12", 0x4, 100, [](ChoiceWorld& w) { w.Status(2).flags = 12; }},
        {"lying partner in a pair", 0x4, 100,
         [](ChoiceWorld& w) { w.Status(2).flags = 4 | 0x20000000; }},
        {"lying partner not faced", 0x4, 100,
         [](ChoiceWorld& w) {
             w.Status(2).flags = 4;
             // Slot 0 stands at z = 5, so facing 0, along +z, looks away from the partner at the
             // origin.
             w.Slot(0).facing = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One row cuts a table short, so each row gets a world of its own.
        ChoiceWorld w;
        c.setup(w);
        DescB* r = w.Third(c.record);
        r->kind = 2;
        // Must follow the setup, or the row's own changes would count as changes made by the
        // start.
        const Snapshot before(w);
        DefaultMoveEntry entry{0x21, w.Ref(r), 0, c.partnerMask, kMarked, 0};
        EXPECT_FALSE(Start(w, entry, r));
        EXPECT_TRUE(Snapshot(w) == before);
    }
}

TEST(StartEntry, RecordsOfOtherKindsOrPastTheirTableStartNothing) {
    ChoiceWorld w;
    // The last base record has no record after it to serve as the defender's half.
    DescB* last = &w.Slot(0).motionHeaders->records[0].back();
    DefaultMoveEntry entry{0x21, w.Ref(last), 0, 0, kMarked, 0};
    const Snapshot before(w);
    EXPECT_FALSE(Start(w, entry, last)) << "a default grapple without its defender half";
    // The same record with a kind StartEntry does not start; the one snapshot covers both
    // attempts.
    last->kind = 3;
    EXPECT_FALSE(Start(w, entry, last));
    EXPECT_TRUE(Snapshot(w) == before);
}

}  // namespace
}  // namespace bex::test
