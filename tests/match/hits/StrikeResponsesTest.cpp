/*
 * Checks what a contact does to attacker and defender: a strike can be countered, guarded or land,
 * while hold strikes, grapple contacts and item hits have rules of their own. HitWorld supplies
 * the two wrestlers in slots 0 and 2, and its recorder keeps the calls the response makes of the
 * rest of the match. A landed strike shows up as a ResolveHit call, whose answer also affects the
 * sparks; a counter or guard shows up as changed actions and no ResolveHit.
 */
#include <gtest/gtest.h>

#include "match/hits/HitWorld.h"

namespace bex::test {
namespace {

TEST(StrikeResponse, CountersOnlyStrikesFromWithinSixtyDegreesOfTheFront) {
    struct Case {
        float degrees;
        bool countered;
    };
    // The angle wraps at the front: 299 degrees is 61 away from it and lands, 301 is 59 away and
    // is countered.
    for (const Case& c : {Case{0, true}, Case{59, true}, Case{61, false}, Case{180, false},
                          Case{299, false}, Case{301, true}}) {
        SCOPED_TRACE(c.degrees);
        HitWorld h;
        h.AttackFrom(c.degrees);
        // Just pressed: the defender can counter (and react specially, which it declines).
        h.Status(2).reversalByte = 0;
        const DescB* strike = h.Named("XCatch");
        ASSERT_TRUE(h.Responses().Strike(0, 2, h.Hit(strike)));
        EXPECT_EQ(h.calls.Calls("ResolveHit").size(), c.countered ? 0u : 1u);
        // A strike that landed changes no pairing or placement to look at, so the checks below are
        // for counters.
        if (!c.countered) continue;
        EXPECT_EQ(h.Status(0).action, 27);
        EXPECT_EQ(h.Status(0).lastAction, 255);
        EXPECT_EQ(h.Status(2).action, 26);
        EXPECT_EQ(h.Status(2).move, h.Third(datakit::kMatchCounterRecord));
        EXPECT_EQ(h.Slot(0).partner, 2);
        EXPECT_EQ(h.Slot(2).partner, 0);
        const std::vector<HitCall> placed = h.calls.Calls("SetPlacement");
        ASSERT_EQ(placed.size(), 1u);
        // The attacker is the one placed. The angles are compared by the remainder of a full turn,
        // so two facings 6.2831855 apart count as equal.
        EXPECT_EQ(placed[0].slot, 0);
        // Turned to face the defender.
        EXPECT_NEAR(std::remainder(placed[0].value - h.Slot(0).facing, 6.2831855f), 0, 1e-4);
    }
}

TEST(StrikeResponse, ACounterWithoutItsRecordStartsNothing) {
    HitWorld h;
    h.Status(2).reversalByte = 0;
    // The same strike, but of no table: its second link leads nowhere.
    DescB loose = *h.Named("XCatch");
    // The strike still answers true: it is used up by the failed counter and does not fall through
    // to ResolveHit.
    EXPECT_TRUE(h.Responses().Strike(0, 2, h.Hit(&loose)));
    EXPECT_EQ(h.Status(0).action, 0);
    EXPECT_EQ(h.Status(2).action, 0);
    EXPECT_TRUE(h.calls.calls.empty());
}

// Either a set guardByte or move type 3 is enough to guard, but a held item rules the guard out
// even from straight ahead. Action 4 is the guard, and it replaces the hit entirely.
TEST(StrikeResponse, TheGuardCoversOnlyTheFrontHalf) {
    struct Case {
        const char* what;
        float degrees;
        uint8_t guardByte;
        uint32_t moveType;
        bool holdsItem;
        bool guards;
    };
    for (const Case& c :
         {Case{"straight ahead", 0, 1, 1, false, true}, Case{"89 degrees", 89, 1, 1, false, true},
          Case{"91 degrees", 91, 1, 1, false, false}, Case{"behind", 180, 1, 1, false, false},
          Case{"269 degrees", 269, 1, 1, false, false}, Case{"271 degrees", 271, 1, 1, false, true},
          Case{"no guard byte", 0, 0, 1, false, false},
          Case{"a guarding move", 0, 0, 3, false, true},
          Case{"holding an item", 0, 1, 1, true, false}}) {
        SCOPED_TRACE(c.what);
        HitWorld h;
        h.AttackFrom(c.degrees);
        h.Status(2).guardByte = c.guardByte;
        h.Status(2).flags = c.moveType;
        if (c.holdsItem) h.Slot(2).heldItem = h.stubs.Item(0);
        EXPECT_TRUE(h.Responses().Strike(0, 2, h.Hit(h.Named("XGuard"))));
        EXPECT_EQ(h.Status(2).action, c.guards ? 4 : 0);
        EXPECT_EQ(h.calls.Calls("ResolveHit").size(), c.guards ? 0u : 1u);
        h.Slot(2).heldItem = nullptr;
    }
}

// The lowest strength bit decides the life: 0x300 gives 27 like 0x100, not 28 like 0x200. Flags
// without such a bit, as in 0x1, get 40, the same as 0x8000. With a bleed, 0x8000 reaches 40 + 15
// = 55.
TEST(StrikeResponse, SparkLifeFollowsTheHitFlagsAndABleedAddsFifteen) {
    struct Case {
        uint16_t hitFlags;
        int life;
    };
    for (const Case& c :
         {Case{0x40, 25}, Case{0xC0, 25}, Case{0x80, 26}, Case{0x100, 27}, Case{0x300, 27},
          Case{0x200, 28}, Case{0x400, 30}, Case{0x800, 32}, Case{0x1000, 34}, Case{0x2000, 36},
          Case{0x4000, 38}, Case{0x8000, 40}, Case{0x1, 40}}) {
        for (bool bleeds : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.hitFlags << " bleeds " << bleeds);
            HitWorld h;
            // This is what the recorder's ResolveHit answers, so the longer life depends on the
            // hit being resolved before the sparks are emitted.
            h.calls.bleeds = bleeds;
            h.Status(2).bleedLevel = 3;
            DescB strike{};
            strike.kind = 1;
            strike.values[4] = c.hitFlags;
            // The damage; an ordinary strike emits five sparks per point, 300 * 5 = 1500.
            strike.values[5] = 300;
            EXPECT_TRUE(h.Responses().Strike(0, 2, h.Hit(&strike)));
            const std::vector<HitCall> sparks = h.calls.Calls("EmitHitSparks");
            ASSERT_EQ(sparks.size(), 1u);
            EXPECT_EQ(sparks[0].lifeLimit, c.life + (bleeds ? 15 : 0));
            EXPECT_EQ(sparks[0].count, 1500);
            EXPECT_EQ(sparks[0].sparkType, 3);
            EXPECT_FLOAT_EQ(sparks[0].spray.conePitch, -0.3490658f);
            EXPECT_FLOAT_EQ(sparks[0].spray.strength, 50.0f);
            EXPECT_EQ(sparks[0].at, (Vec3{0, 12, 0}));
        }
    }
}

TEST(StrikeResponse, HoldStrikesLandOnlyOnTheHeldPartnerWithTwiceTheDamageInSparks) {
    HitWorld h;
    // Partner 0 is the attacker's own slot, so the defender in slot 2 is not the one held.
    h.Slot(0).partner = 0;
    const DescB* hold = h.Named("XHold");
    EXPECT_FALSE(h.Responses().HoldStrike(0, 2, h.Hit(hold)));
    EXPECT_TRUE(h.calls.calls.empty());
    h.Slot(0).partner = 2;
    EXPECT_TRUE(h.Responses().HoldStrike(0, 2, h.Hit(hold)));
    EXPECT_EQ(h.calls.Names(), (std::vector<std::string>{"ResolveHit", "EmitHitSparks"}));
    EXPECT_EQ(h.calls.calls[0].item, nullptr);
    EXPECT_EQ(h.calls.calls[1].count, hold->Damage() * 2);
    EXPECT_EQ(h.calls.calls[1].lifeLimit, 20);
}

// The contact record carries no damage or hit flags. The response passes ResolveHit a record of
// its own, whose 500 damage gives 500 * 2 = 1000 sparks.
TEST(StrikeResponse, AGrappleContactHitsWithItsOwnRecordUnlessTheTwoArePaired) {
    HitWorld h;
    h.Slot(0).partner = 0;
    DescB contact{};
    contact.kind = 2;
    EXPECT_TRUE(h.Responses().GrappleContact(0, 2, h.Hit(&contact)));
    const std::vector<HitCall> hits = h.calls.Calls("ResolveHit");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].record.kind, 1);
    EXPECT_EQ(hits[0].record.Damage(), 500);
    EXPECT_EQ(hits[0].record.HitFlags(), 0x8011);
    EXPECT_EQ(hits[0].record.reaction, 0xF002);
    const std::vector<HitCall> sparks = h.calls.Calls("EmitHitSparks");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].count, 1000);
    EXPECT_EQ(sparks[0].lifeLimit, 40);

    // Without this the calls of the first contact would still be there and the emptiness check
    // below would fail.
    h.calls.calls.clear();
    h.Slot(0).partner = 2;
    h.Slot(2).partner = 0;
    EXPECT_FALSE(h.Responses().GrappleContact(0, 2, h.Hit(&contact)));
    EXPECT_TRUE(h.calls.calls.empty());
}

// Every ten of mass moves the strength bit up one place, starting at 0x40, with 0x11 added: 35
// gives 0x40 << 3 = 0x200, so 0x211. From 90 on the bit stays at 0x8000, which keeps a mass of 255
// inside the 16 bits.
TEST(ItemResponse, TheItemsMassGivesTheHitFlags) {
    struct Case {
        uint8_t mass;
        uint16_t flags;
    };
    for (const Case& c :
         {Case{0, 0x51}, Case{5, 0x51}, Case{9, 0x51}, Case{10, 0x91}, Case{15, 0x91},
          Case{25, 0x111}, Case{35, 0x211}, Case{45, 0x411}, Case{55, 0x811}, Case{65, 0x1011},
          Case{75, 0x2011}, Case{85, 0x4011}, Case{89, 0x4011}, Case{90, 0x8011}, Case{95, 0x8011},
          Case{255, 0x8011}}) {
        EXPECT_EQ(ItemHitFlags(c.mass), c.flags) << int{c.mass};
    }
}

TEST(ItemResponse, AnItemHitsWithARecordOfNoTableBleedingByItsHitValue) {
    HitWorld h;
    h.items.mass = 35;
    h.items.hitValue = 12;
    // There is no strike record here; the response builds one from the item's mass and hit value.
    // It deals no damage itself and emits no sparks, and OnItemHit follows ResolveHit.
    HitRecord record = h.Hit(nullptr);
    record.item = h.stubs.Item(1);
    EXPECT_TRUE(h.Responses().ItemHit(0, 2, record));
    EXPECT_EQ(h.calls.Names(), (std::vector<std::string>{"ResolveHit", "OnItemHit"}));
    const DescB& hit = h.calls.calls[0].record;
    EXPECT_EQ(hit.kind, 1);
    EXPECT_EQ(hit.HitFlags(), 0x211);
    EXPECT_EQ(hit.bleedChance, 12);
    EXPECT_EQ(hit.Damage(), 0);
    EXPECT_TRUE(hit.next2.Empty());
    EXPECT_EQ(h.calls.calls[0].item, h.stubs.Item(1));
    EXPECT_EQ(h.calls.calls[1].item, h.stubs.Item(1));
}

}  // namespace
}  // namespace bex::test
