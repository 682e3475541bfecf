/*
 * Tests how slot 0 picks a move from its default move table. Each test writes presses into the pad
 * history of a ChoiceWorld, calls Choose and reads the name of the record that started. The index
 * into the history counts frames back, and a plain command is recognised at 3 or 4, so most tests
 * press there. Several tests edit the records or table entries of their world to reach one rule at
 * a time.
 */
#include <gtest/gtest.h>

#include "ChoiceWorld.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"

namespace bex::test {
namespace {

constexpr uint32_t kAttack = PadBit::kButton2;
constexpr uint32_t kStartedByHandler = 0x80000000u;

// Writes to the world's own record. Reset puts back slots, rules and the pad but not records, so
// an edit lasts until it is overwritten.
DescB& Mutable(ChoiceWorld& w, const char* name) {
    return *const_cast<DescB*>(w.Named(name));
}

// Names the record only for a start in action 246 with lastAction 255. A pair grapple goes to
// action 26 and has to be checked by its status instead.
std::string Started(ChoiceWorld& w) {
    const WrestlerStatus& s = w.Status(0);
    return s.action == 246 && s.lastAction == 255 && s.move ? s.move->name : "";
}

TEST(ChooseMove, ACommandCountsThreeAndFourFramesAfterItsPress) {
    ChoiceWorld w;
    for (int frames = 0; frames <= 5; ++frames) {
        SCOPED_TRACE(frames);
        w.Reset();
        w.Press(frames, kAttack);
        // Read in each pass because Reset does not touch the serial, which goes on from the
        // previous start.
        const int32_t serial = w.Status(0).pose.attackSerial;
        const bool recognised = frames == 3 || frames == 4;
        EXPECT_EQ(w.Choose(), recognised);
        EXPECT_EQ(Started(w), recognised ? "NAtk_N" : "");
        if (recognised) {
            EXPECT_NE(w.Status(0).pose.attackSerial, serial) << "a new attack serial";
            EXPECT_EQ(w.Status(0).chainByte, 1u) << "the entry's chain-out byte";
        }
    }
}

// The special needs the special-ready byte and the 0x20 / 0x40 chord in one of the last five
// frames; the grapple that a lone 0x20 press four frames back would start comes after it.
TEST(ChooseMove, TheSpecialNeedsReadinessAndTheChordWithinFiveFrames) {
    // The chord is one button held while the other is newly pressed, in either order. Frame 4 is
    // the last that counts and 5 is too old; the same button in both columns is no chord.
    struct Case {
        uint8_t ready;
        int frame;
        uint32_t held;
        uint32_t pressed;
        const char* started;
    };
    constexpr uint32_t b20 = PadBit::kButton0, b40 = PadBit::kButton1;
    const Case cases[] = {
        {1, 0, b20, b40, "NAtk_EX"}, {1, 2, b40, b20, "NAtk_EX"}, {1, 4, b20, b40, "NAtk_EX"},
        {1, 5, b20, b40, ""},        {0, 2, b20, b40, ""},        {1, 2, b20, b20, ""},
        {0, 4, b40, b20, "NGrp"},
    };
    ChoiceWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.ready} << " " << c.frame << " " << c.pressed);
        w.Reset();
        w.Rules().perSlot[0].specialReady = c.ready;
        // A newly pressed button is also held in that frame, so both masks go into held.
        w.pad.held[c.frame] = c.held | c.pressed | PadBit::kNone;
        w.pad.pressed[c.frame] = c.pressed;
        w.Choose();
        EXPECT_EQ(Started(w), c.started);
    }
}

TEST(ChooseMove, SearchesOnlyInARunningMatchWithSpiritOrInARunInBrawl) {
    // A running match needs spirit above 0, and 1 is enough. The brawl row searches with neither.
    struct Case {
        uint8_t running;
        float spirit;
        uint8_t brawl;
        bool searches;
    };
    const Case cases[] = {
        {1, 1, 0, true},
        {0, 10000, 0, false},
        {1, 0, 0, false},
        {0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int{c.running} << " " << c.spirit << " " << int{c.brawl});
        ChoiceWorld w;
        w.Rules().running = c.running;
        w.Status(0).Spirit = c.spirit;
        w.Slots().interScene.active = c.brawl;
        // A leftover value, which must be back at 0 even when no search is made.
        w.Slots().itemVariant = 1;
        w.Press(3, kAttack);
        EXPECT_EQ(w.Choose(), c.searches);
        EXPECT_EQ(Started(w), c.searches ? "NAtk_N" : "");
        EXPECT_EQ(w.Slots().itemVariant, 0);
    }
}

// NAtk_N's chain-in byte is 1. While the wrestler's own handler runs a move, only a kind-1 move
// past its cancel frame with the matching chain byte may be followed.
TEST(ChooseMove, ARunningMoveChainsOnlyPastItsCancelFrameWithTheChainByte) {
    // With the cancel frame at 10, time 10 fits and 9 does not. The last row breaks the kind, time
    // and chain rules at once and still fits, because without the handler flag none of them is
    // tested.
    struct Case {
        const char* what;
        uint32_t flags;
        uint8_t runningKind;
        float time;
        uint32_t chain;
        bool fits;
    };
    const Case cases[] = {
        {"chain", kStartedByHandler, 1, 10, 1, true},
        {"before the cancel frame", kStartedByHandler, 1, 9, 1, false},
        {"other chain byte", kStartedByHandler, 1, 10, 2, false},
        {"a pair move runs", kStartedByHandler, 2, 10, 1, false},
        {"no chain tested", 0, 2, 0, 7, true},
    };
    ChoiceWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Reset();
        // NAtk_U stands in as the running move, so the NAtk_N that is expected to start can be
        // told apart from it.
        DescB& running = Mutable(w, "NAtk_U");
        running.kind = c.runningKind;
        running.times4[1] = 10;
        WrestlerStatus& s = w.Status(0);
        s.flags = 1 | c.flags;
        s.move = &running;
        s.pose.motionTime = c.time;
        s.chainByte = c.chain;
        w.Press(3, kAttack);
        EXPECT_EQ(w.Choose(), c.fits);
        EXPECT_EQ(Started(w), c.fits ? "NAtk_N" : "");
    }
}

TEST(ChooseMove, NothingStartedKeepsAHandlerMoveThatMayNotBeLeft) {
    // Here true means the running move is kept, not that one started. It takes the handler flag
    // together with a clear 0x80 in flags2.
    struct Case {
        uint32_t flags2;
        uint32_t flags;
        bool answer;
    };
    const Case cases[] = {
        {0, kStartedByHandler | 1, true},
        {0x80, kStartedByHandler | 1, false},
        {0, 1, false},
    };
    ChoiceWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags2 << " " << c.flags);
        w.Reset();
        w.Status(0).flags2 = c.flags2;
        w.Status(0).flags = c.flags;
        EXPECT_EQ(w.Choose(), c.answer);
        // A start would have left 255.
        EXPECT_EQ(w.Status(0).lastAction, 0);
    }
}

// An item strike entered left (0x88) lets every entry try it as "up" first: with the item's
// hold class the up strike plays its class's record.
TEST(ChooseMove, AnItemMoveEnteredSidewaysFirstTriesTheCommandAsUp) {
    ChoiceWorld w;
    w.Hold(w.stubs.Item(0), 2);
    w.Press(3, kAttack, PadBit::kLeft | PadBit::kRight);
    // Direction bits in frames that are not part of the command. If reading the command as up
    // changes them and does not put them back, the comparison with the copy fails.
    w.pad.held[7] = PadBit::kLeft | PadBit::Repeat(PadBit::kLeft) | PadBit::kButton1;
    w.pad.pressed[12] = PadBit::kRight | PadBit::kUp;
    const PadRecord before = w.pad;
    EXPECT_TRUE(w.Choose());
    EXPECT_EQ(Started(w), "I2AtkV");
    EXPECT_EQ(w.Slots().itemVariant, 1);
    EXPECT_EQ(w.pad.held, before.held);
    EXPECT_EQ(w.pad.pressed, before.pressed);
}

TEST(ChooseMove, AnItemMoveWithoutAnUpReadingPlaysItsOwnAndRestoresTheHistories) {
    ChoiceWorld w;
    w.Hold(w.stubs.Item(0), 1);
    // The up strikes now need a partner on the corner top.
    for (DefaultMoveEntry& entry : w.Table().entries) {
        // Slot 2 is not on a corner top, so the up reading fails for these entries and the
        // sideways strike is played.
        if (entry.command == 0x82) entry.condition |= 0x20;
    }
    w.Press(4, kAttack, PadBit::kLeft);
    w.pad.held[0] = PadBit::kRight;
    const PadRecord before = w.pad;
    EXPECT_TRUE(w.Choose());
    EXPECT_EQ(Started(w), "I1RAtk");
    EXPECT_EQ(w.pad.held, before.held);
    EXPECT_EQ(w.pad.pressed, before.pressed);
}

TEST(ChooseMove, AnItemRecordPastTheTableEndStartsNothing) {
    ChoiceWorld w;
    // The hold class takes part in choosing the record, and 200 leads past the end. The search
    // must then leave lastAction and itemVariant untouched.
    w.Hold(w.stubs.Item(0), 200);
    w.Press(3, kAttack);
    EXPECT_FALSE(w.Choose());
    EXPECT_EQ(w.Status(0).lastAction, 0);
    EXPECT_EQ(w.Slots().itemVariant, 0);
}

// Entry 188 (the neutral strike) made a first-table grapple; entry 189 made a second neutral
// strike.
TEST(ChooseMove, AGrappleNeedsAPartnerOtherThanTheWrestlerAndTheScanGoesOn) {
    for (bool partner : {false, true}) {
        SCOPED_TRACE(partner);
        ChoiceWorld w;
        // With slot 2 as partner, entry 188 starts the pair: record 50 for slot 0 and 51 for slot
        // 2.
        w.Table().entries.at(188).record = w.Ref(w.Base(50));
        w.Table().entries.at(189).command = 0x81;
        // A wrestler who is his own partner cannot be grappled, so the scan passes 188 and reaches
        // the strike in 189.
        if (!partner) w.Slot(0).partner = 0;
        w.Press(3, kAttack);
        EXPECT_TRUE(w.Choose());
        if (partner) {
            EXPECT_EQ(w.Status(0).action, 26);
            EXPECT_EQ(w.Status(0).move, w.Base(50));
            EXPECT_EQ(w.Status(2).action, 27);
            EXPECT_EQ(w.Status(2).move, w.Base(51));
        } else {
            EXPECT_EQ(Started(w), "NAtk_U");
            EXPECT_EQ(w.Status(2).action, 0);
        }
    }
}

}  // namespace
}  // namespace bex::test
