/*
 * Follows breaking items tick by tick until they leave the manager's list, and checks what they
 * leave behind. BreakFiles supplies the records and small models; the fixture spawns items from
 * them, runs ticks with Frame and looks items up in the list. A break starts with SetState,
 * Damage, wear or a nearby attack sphere, then the item's looks morph from one to the next, and
 * the tick after the last look removes it. Items are removed between cases because debris would
 * otherwise be counted in the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ItemRecords.h"
#include "ItemWorld.h"
#include "engine/EngineObjects.h"

namespace bex::test {
namespace {

constexpr float kItemBreakEps = 1e-5f;
constexpr float kHalfPi = 1.5707964f;
const std::string kModelFolder = "QUIBFILES\\Fml\\Ruvex\\Item\\Model\\";

// A chair (kind 0) leaving a bin 4 ahead of it turned by 90 degrees, one item of each other
// kind, a kind 0 item whose model has two looks only, and boxes: one of three looks,
// one of four looks, one without a model and one whose content has no header.
std::vector<datakit::ArchiveFile> BreakFiles() {
    std::vector<datakit::ItemHeaderRecord> records;
    datakit::ItemHeaderRecord chair = ItemRecord(10, 0, 60);
    // The hit case below deals 5, more than this, so one hit breaks the chair.
    chair.hitDurability = 3;
    // The last value is in degrees, while item angles are in radians.
    chair.debris[0] = {32, 4.0f, 0.0f, 90.0f};
    records.push_back(chair);
    records.push_back(ItemRecord(32, 1, 20));
    // Kinds 1 to 4 get the ids 11 to 14 and no debris.
    for (uint8_t kind = 1; kind <= 4; ++kind)
        records.push_back(ItemRecord(10 + kind, kind, 20));
    datakit::ItemHeaderRecord twoLooks = ItemRecord(15, 0, 20);
    twoLooks.model0 = "two.fml";
    records.push_back(twoLooks);
    datakit::ItemHeaderRecord box = ItemRecord(40, 5, 120);
    box.model0 = "box3.fml";
    // With a durability of 1 the first wear breaks the box.
    box.wearDurability = 1;
    box.size1 = 7.0f;
    box.size3 = 5.0f;
    box.flags = 0x07;
    box.debris[0] = {32, 0.0f, 0.0f, 0.0f};
    records.push_back(box);
    // push_back copies the record, so the same box can be changed for the next id without touching
    // those already stored.
    box.id = 41;
    box.model0 = "box4.fml";
    records.push_back(box);
    box.id = 42;
    box.model0 = "null";
    records.push_back(box);
    box.id = 43;
    box.model0 = "box3.fml";
    // No record has this id, so this box has content that cannot be spawned. It uses the
    // three-look model again.
    box.debris[0].id = 99;
    records.push_back(box);
    const auto looks = [](int n) {
        return datakit::FmlBytes(datakit::TinyModel(datakit::TinyModelKind::WithNormals, {n}));
    };
    return ItemFilesWithModels(records, {{kModelFolder + "two.fml", looks(2)},
                                         {kModelFolder + "box3.fml", looks(3)},
                                         {kModelFolder + "box4.fml", looks(4)}});
}

class ItemBreakTest : public ::testing::Test {
protected:
    ItemManager& Items() { return world.Items(); }
    // Uses EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
    // value; after a failure the caller gets null.
    ItemInstance* SpawnAt(int32_t id, const Vec3& at, float angle = 0.0f) {
        ItemInstance* item = Items().Spawn(id, 0, at, {}, angle, true);
        EXPECT_NE(item, nullptr) << id;
        return item;
    }
    // Compares pointers without following them, so it may be asked about an item that has already
    // been removed.
    bool Listed(const ItemInstance* item) {
        const std::vector<ItemInstance*> list = world.List();
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    // Runs ticks until the item leaves the list; the ticks it took, or 0 after `limit`.
    int TicksUntilRemoved(const ItemInstance* item, int limit) {
        // Counts from 1, which keeps 0 free to mean that the limit ran out.
        for (int tick = 1; tick <= limit; ++tick) {
            Items().Frame();
            if (!Listed(item)) return tick;
        }
        return 0;
    }
    void TearDown() override { RemoveAllItems(Items()); }

    ItemWorld world{BreakFiles()};
};

TEST_F(ItemBreakTest, AChairStepsThroughItsLooksAndLeavesDebrisByHowItBroke) {
    struct Look {
        uint16_t a, b;
        float progress;
    };
    // Progress grows by 0.4 a tick. The third step would reach 1.2, so the next pair starts at 0.0
    // and the excess is dropped. Three pairs end at tick 9 with look 3 alone.
    const Look worn[] = {{0, 1, 0.4f}, {0, 1, 0.8f}, {1, 2, 0.0f}, {1, 2, 0.4f}, {1, 2, 0.8f},
                         {2, 3, 0.0f}, {2, 3, 0.4f}, {2, 3, 0.8f}, {3, 3, 1.0f}};
    // k1 scales the debris' offset into its speed, k2 its upward throw, k3 is the size of its
    // spin. With an offset of 4 a worn chair gives 4 * 0.02 = 0.08 and a hit one 4 * 0.05 = 0.2.
    struct Case {
        const char* what;
        std::function<void(ItemInstance&)> breakIt;
        int ticks;
        float k1, k2, k3;
    };
    const Case cases[] = {
        {"worn", [](ItemInstance& item) { item.SetState(ItemInstance::kBreaking); }, 10, 0.02f,
         0.1f, 0.02f},
        {"hit",
         [](ItemInstance& item) {
             EXPECT_TRUE(item.Damage(5, kOpenFloor.x, 0.0f, kOpenFloor.z, kHalfPi));
         },
         1, 0.05f, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        ItemInstance* chair = SpawnAt(10, kOpenFloor, kHalfPi);
        c.breakIt(*chair);
        // Nine looks are checked here and the tick below is the tenth, the removal. A hit chair
        // already shows its last look, so that tick is its first.
        if (c.ticks > 1) {
            for (const Look& look : worn) {
                Items().Frame();
                const ItemPart& part = chair->parts[0];
                EXPECT_EQ(part.frameA, look.a) << c.what;
                EXPECT_EQ(part.frameB, look.b) << c.what;
                EXPECT_NEAR(part.progress, look.progress, kItemBreakEps) << c.what;
            }
        }
        Items().Frame();
        ASSERT_FALSE(Listed(chair)) << c.what;
        const std::vector<ItemInstance*> left = world.List();
        ASSERT_EQ(left.size(), 1u) << c.what << ": the bin it leaves";
        const ItemInstance& bin = *left[0];
        EXPECT_EQ(bin.header->id, 32);
        // 4 ahead on the chair's own x, turned with the chair a quarter round.
        EXPECT_NEAR(bin.position.x, kOpenFloor.x, kItemBreakEps) << c.what;
        EXPECT_NEAR(bin.position.z, kOpenFloor.z - 4.0f, kItemBreakEps) << c.what;
        // The chair's quarter turn plus the 90 degrees in its debris record makes half a turn.
        EXPECT_NEAR(bin.angle, 2.0f * kHalfPi, kItemBreakEps) << c.what;
        EXPECT_NEAR(bin.velocity.x, 0.0f, kItemBreakEps) << c.what;
        EXPECT_NEAR(bin.velocity.z, -4.0f * c.k1, kItemBreakEps) << c.what;
        // The upward throw is k2 times a whole number from 2 to 4 that may differ from run to run,
        // so the test checks for a whole number in that range. A worn chair gives 0.2, 0.3 or 0.4.
        const float lift = bin.velocity.y / c.k2;
        EXPECT_TRUE(std::fabs(lift - std::round(lift)) < kItemBreakEps && lift >= 2 && lift <= 4)
            << c.what << ": lift " << bin.velocity.y;
        // The spin may go either way, so the sign is left out.
        EXPECT_EQ(std::fabs(bin.spin), c.k3) << c.what;
        RemoveAllItems(Items());
    }
}

TEST_F(ItemBreakTest, EachKindBreaksAtItsOwnPace) {
    struct Case {
        uint8_t kind;
        uint16_t firstA, firstB;
        float firstProgress;
        int ticks;
    };
    // Kinds 1 and 3 show the last look at once and go at tick 2. Kind 2 gains 0.15 a tick: 0.9
    // after six, past 1 at the seventh, gone at the eighth. Kind 4 gains 0.1, is done at the tenth
    // and gone at the eleventh.
    const Case cases[] = {
        {1, 3, 3, 1.0f, 2},
        {2, 1, 3, 0.15f, 8},
        {3, 3, 3, 1.0f, 2},
        {4, 2, 3, 0.1f, 11},
    };
    for (const Case& c : cases) {
        ItemInstance* item = SpawnAt(10 + c.kind, kOpenFloor);
        item->SetState(ItemInstance::kBreaking);
        Items().Frame();
        EXPECT_EQ(item->parts[0].frameA, c.firstA) << int{c.kind};
        EXPECT_EQ(item->parts[0].frameB, c.firstB) << int{c.kind};
        EXPECT_NEAR(item->parts[0].progress, c.firstProgress, kItemBreakEps) << int{c.kind};
        // Adds the tick already run above for the first look.
        EXPECT_EQ(TicksUntilRemoved(item, 20) + 1, c.ticks) << int{c.kind};
        EXPECT_TRUE(world.List().empty()) << int{c.kind} << ": no debris";
    }

    // Looks 2 and 3 are beyond a two-look model: the morph skips them and the break ends.
    ItemInstance* shortModel = SpawnAt(15, kOpenFloor);
    shortModel->SetState(ItemInstance::kBreaking);
    // Ten ticks, as long as the chair with all four looks.
    EXPECT_EQ(TicksUntilRemoved(shortModel, 20), 10);

    // A state change that is no break shows its look at the next tick and stays there.
    ItemInstance* chair = SpawnAt(10, kOpenFloor);
    chair->SetState(ItemInstance::kFlying);
    // High enough that the item is still in the air during the two ticks.
    chair->position.y = 30.0f;
    Items().Frame();
    Items().Frame();
    EXPECT_EQ(chair->parts[0].frameA, 2);
    EXPECT_EQ(chair->parts[0].frameB, 2);
    EXPECT_EQ(chair->parts[0].progress, 1.0f);
}

TEST_F(ItemBreakTest, AnItemThatFinishesBreakingEndsTheTick) {
    ItemInstance* oldest = SpawnAt(32, kOpenFloor + Vec3{0, 40, 0});
    ItemInstance* breaking = SpawnAt(11, kOpenFloor);
    ItemInstance* newest = SpawnAt(32, kOpenFloor + Vec3{0, 40, 10});
    breaking->SetState(ItemInstance::kBreaking);
    // Each tick of falling adds mass * 0.0005 to the downward speed, here 20 * 0.0005 = 0.01.
    const float fall = 20 * 0.0005f;
    Items().Frame();
    EXPECT_NEAR(oldest->velocity.y, -fall, kItemBreakEps);
    EXPECT_NEAR(newest->velocity.y, -fall, kItemBreakEps);
    // The list runs from newest to oldest. The newest item moves, then the breaking one is removed
    // and ends the tick, so the oldest keeps its speed of -0.01.
    Items().Frame();
    EXPECT_FALSE(Listed(breaking));
    EXPECT_NEAR(newest->velocity.y, -2 * fall, kItemBreakEps) << "before the break in the list";
    EXPECT_NEAR(oldest->velocity.y, -fall, kItemBreakEps) << "after it: waits a tick";
    // With the break over, the oldest item moves again but stays one step behind the newest.
    Items().Frame();
    EXPECT_NEAR(oldest->velocity.y, -2 * fall, kItemBreakEps);
    EXPECT_EQ(world.List(), (std::vector<ItemInstance*>{newest, oldest}));
}

TEST_F(ItemBreakTest, ABoxBreaksAtItsFirstWearOrAnAttackSphereNearby) {
    ItemInstance* moving = SpawnAt(40, kOpenFloor + Vec3{0, 1, 0});
    // At 3 a tick the box has gone 3 after one tick and 6 after two; wear sets in between those
    // distances.
    moving->velocity = {0, 0, 3};
    Items().Frame();
    EXPECT_EQ(moving->state, ItemInstance::kFree) << "3 travelled";
    Items().Frame();
    EXPECT_EQ(moving->state, ItemInstance::kBreaking) << "6 travelled";
    RemoveAllItems(Items());

    ModelManager& models = world.Game().models;
    struct Case {
        const char* what;
        bool used;
        bool own;
        float distance;
        bool breaks;
    };
    // Reach: twice the record's radius 1 plus the box's size 1 of 7.
    const Case cases[] = {
        {"a sphere within reach", true, false, 15.9f, true},
        {"a sphere out of reach", true, false, 16.1f, false},
        {"a free record", false, false, 0.0f, false},
        {"the box's own path sphere", true, true, 0.0f, false},
    };
    // The reach works out as 2 * (1 + 7) = 16, so 15.9 breaks the box and 16.1 does not.
    for (const Case& c : cases) {
        models.ClearHitBuffers();
        ItemInstance* box = SpawnAt(40, kOpenFloor);
        HitRecord& record = models.currentHits[5];
        record.used = c.used ? 1 : 0;
        record.x = kOpenFloor.x;
        record.y = kOpenFloor.y + c.distance;
        record.z = kOpenFloor.z;
        record.radius = 1.0f;
        // A record that names the box as its item is the box's own sphere and is ignored even at
        // distance 0.
        record.item = c.own ? box : nullptr;
        Items().Frame();
        EXPECT_EQ(box->state == ItemInstance::kBreaking, c.breaks) << c.what;
        RemoveAllItems(Items());
    }
    // The last record still points at a box that has been removed, so it must not stay behind.
    models.ClearHitBuffers();
}

TEST_F(ItemBreakTest, ABoxGivesOutItsContentOnceWhateverItsLooks) {
    struct Case {
        const char* what;
        int32_t id;
        // The tick the content appears, and whether the box is still there then.
        int contentTick;
        bool boxStays;
        bool content;
    };
    const Case cases[] = {
        {"four looks: at look 2", 41, 9, true, true},
        {"three looks: as the break ends", 40, 9, false, true},
        {"no model: at the next tick", 42, 1, false, true},
        {"content without a header", 43, 9, false, false},
    };
    for (const Case& c : cases) {
        ItemInstance* box = SpawnAt(c.id, kOpenFloor);
        box->SetState(ItemInstance::kBreaking);
        int tick = 0;
        // Stops at the first tick where the box has gone or a second item has appeared; 20 ticks
        // is the limit if neither happens.
        while (tick < 20 && Listed(box) && world.List().size() == 1) {
            Items().Frame();
            ++tick;
        }
        EXPECT_EQ(tick, c.contentTick) << c.what;
        EXPECT_EQ(Listed(box), c.boxStays) << c.what;
        const std::vector<ItemInstance*> list = world.List();
        // New items come first in the list, so the content is at the front even while the box is
        // still there.
        const ItemInstance* content = list.empty() || list[0] == box ? nullptr : list[0];
        ASSERT_EQ(content != nullptr, c.content) << c.what;
        if (content) {
            EXPECT_EQ(content->header->id, 32) << c.what;
            // The box's debris offset is zero, so the content appears exactly where the box stood.
            EXPECT_EQ(content->position, kOpenFloor) << c.what;
            // The upward throw is 0.3 times a whole number from 2 to 4: 0.6, 0.9 or 1.2.
            const float lift = content->velocity.y / 0.3f;
            EXPECT_TRUE(std::fabs(lift - std::round(lift)) < kItemBreakEps && lift >= 2 &&
                        lift <= 4)
                << c.what << ": lift " << content->velocity.y;
            EXPECT_EQ(std::fabs(content->spin), 0.25f) << c.what;
        }
        if (c.boxStays) {
            EXPECT_EQ(box->parts[0].frameA, 2) << c.what;
            // With four looks the box goes on breaking after giving out its content, and leaves
            // the list four ticks later.
            EXPECT_EQ(TicksUntilRemoved(box, 10), 4) << c.what;
            EXPECT_EQ(world.List().size(), 1u) << c.what << ": the content only once";
        }
        RemoveAllItems(Items());
    }
}

}  // namespace
}  // namespace bex::test
