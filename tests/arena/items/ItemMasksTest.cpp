/*
 * Follows the used and unlocked bits of items between the ItemManager and the game's settings
 * record. Both sets lie in one mask array, the unlocked set starting at kUnlockedOffset, and a
 * bit's position is the header index, not the item id. The manager works on its own copy, read
 * from the record when headers or a layout load. Marking an item used changes just that copy until
 * a commit or release, whereas unlocking writes to the record at once. The record's changed flag
 * is cleared before the steps whose writes are checked.
 */
#include <gtest/gtest.h>

#include <array>

#include "ItemWorld.h"

namespace bex::test {
namespace {

using Masks = std::array<uint8_t, ItemManager::kMaskBytes>;

// Reads the record itself, so tests can tell what is stored from what the manager merely holds in
// memory.
Masks StoredMasks(ItemWorld& world) {
    Masks bits{};
    world.Game().settings.GetUnlockBits(bits);
    return bits;
}

// Headers: the sample chair (20) and bin (32), both default ids, then ids 100..103.
std::vector<datakit::ItemHeaderRecord> HeadersWithExtras() {
    std::vector<datakit::ItemHeaderRecord> records = datakit::ChairAndBinHeaders();
    for (int32_t id = 100; id <= 103; ++id) {
        // The extras are copies of the chair under other ids, so their bits can be tested without
        // being among the default items.
        datakit::ItemHeaderRecord extra = records[0];
        extra.id = id;
        records.push_back(extra);
    }
    return records;
}

TEST(ItemMasks, DefaultItemsBecomeUsedAndUnlockedAndTheRecordGetsTheMasks) {
    ItemWorld world(datakit::SampleItemFiles(), false);
    world.Game().settings.ClearChanged();
    ItemManager& items = world.Items();
    ASSERT_TRUE(items.LoadHeaders(ItemManager::kDefaultHeaders));

    // The default ids the sample has, 20, 32, 57 and 58, each at the header index of its id:
    // the same bits of the used set and of the unlocked set.
    Masks expected{};
    for (size_t offset : {size_t{0}, size_t{ItemManager::kUnlockedOffset}}) {
        // In the sample, index and id are equal. Byte is index / 8 and bit is index % 8, so 20
        // lands in byte 2 as bit 4, and 57 and 58 share byte 7 as bits 1 and 2.
        expected[offset + 2] = 1 << 4;
        expected[offset + 4] = 1 << 0;
        expected[offset + 7] = 1 << 1 | 1 << 2;
    }
    EXPECT_EQ(items.Masks(), expected);
    EXPECT_EQ(StoredMasks(world), expected) << "all 64 mask bytes are stored";
    EXPECT_TRUE(world.Game().settings.Changed());
    EXPECT_FALSE(items.MaskDirty());
    for (int32_t id : {20, 32, 57, 58}) {
        EXPECT_TRUE(items.IsItemUsed(id)) << id;
        EXPECT_FALSE(items.IsItemNew(id)) << id;
        EXPECT_FALSE(items.UnlockItem(id)) << "already unlocked: " << id;
        EXPECT_FALSE(items.MarkItemUsed(id)) << "already used: " << id;
    }
    EXPECT_FALSE(items.MarkItemUsed(99)) << "no header has id 99";
    EXPECT_FALSE(items.IsItemUsed(99));
}

TEST(ItemMasks, UsedAndUnlockedBitsComeFromTheSettingsRecord) {
    ItemWorld world(ItemFilesWithHeaders(HeadersWithExtras()), false);
    ItemManager& items = world.Items();
    // Chair (index 0) used but not unlocked; ids 100..103 at indexes 2..5: used only,
    // unlocked only, both, neither.
    Masks stored{};
    // Bits 0, 2 and 4 are the chair, id 100 and id 102 as used; below, bits 3 and 4 are ids 101
    // and 102 as unlocked.
    stored[0] = 0x01 | 0x04 | 0x10;
    stored[ItemManager::kUnlockedOffset] = 0x08 | 0x10;
    // This has to come before the headers load, because that is when the manager reads the record.
    world.Game().settings.SetUnlockBits(stored);
    ASSERT_TRUE(items.LoadHeaders(ItemManager::kDefaultHeaders));

    EXPECT_TRUE(items.IsItemNew(20)) << "an id already used is not unlocked again";
    EXPECT_FALSE(items.IsItemNew(32)) << "newly marked, so unlocked";
    struct Case {
        int32_t id;
        bool used, isNew;
    };
    // New means used but not yet unlocked, so id 101, which is unlocked only, is not new.
    for (const Case& c : {Case{100, true, true}, Case{101, false, false}, Case{102, true, false},
                          Case{103, false, false}}) {
        EXPECT_EQ(items.IsItemUsed(c.id), c.used) << c.id;
        EXPECT_EQ(items.IsItemNew(c.id), c.isNew) << c.id;
    }

    world.Game().settings.ClearChanged();
    // Id 103 sits at index 5, hence the 0x20 in the checks that follow.
    EXPECT_TRUE(items.MarkItemUsed(103));
    EXPECT_TRUE(items.MaskDirty());
    EXPECT_FALSE(StoredMasks(world)[0] & 0x20) << "not stored before a commit";
    items.CommitItemUnlocks();
    EXPECT_TRUE(StoredMasks(world)[0] & 0x20);
    EXPECT_TRUE(world.Game().settings.Changed());
    EXPECT_FALSE(items.MaskDirty());

    world.Game().settings.ClearChanged();
    items.CommitItemUnlocks();
    EXPECT_FALSE(world.Game().settings.Changed()) << "nothing to commit";
    // No commit follows: unlocking stores the masks by itself.
    EXPECT_TRUE(items.UnlockItem(103));
    EXPECT_TRUE(StoredMasks(world)[ItemManager::kUnlockedOffset] & 0x20);
    EXPECT_TRUE(world.Game().settings.Changed());
    EXPECT_FALSE(items.IsItemNew(103));
}

TEST(ItemMasks, ReleaseStoresTheMasksAndFreesEveryModel) {
    ItemWorld world(ItemFilesWithHeaders(HeadersWithExtras()));
    ItemManager& items = world.Items();
    ASSERT_TRUE(items.LoadDefaultLayoutFile());
    ASSERT_EQ(world.List().size(), 2u) << "the chair and the box";
    // The slot is kept because its box instance goes away in Release, while the slot stays
    // readable and must then hold no model.
    ItemHeaderSlot* boxSlot = world.List()[1]->slot;
    ASSERT_NE(boxSlot->models[0], nullptr);
    ASSERT_NE(items.HeaderSlot(0)->models[0], nullptr);

    EXPECT_TRUE(items.MarkItemUsed(101));
    // Cleared after the marking, so a changed record can only come from Release.
    world.Game().settings.ClearChanged();
    items.Release();
    EXPECT_EQ(items.Head(), nullptr);
    EXPECT_EQ(items.InstanceCount(), 0);
    EXPECT_TRUE(StoredMasks(world)[0] & 0x08);
    EXPECT_TRUE(world.Game().settings.Changed()) << "the used set had changed";
    EXPECT_FALSE(items.MaskDirty());
    EXPECT_EQ(items.HeaderSlot(0)->models[0], nullptr);
    EXPECT_EQ(boxSlot->models[0], nullptr) << "box models are freed too";
    EXPECT_EQ(items.HeaderCount(), 6) << "headers stay until shut-down";

    ASSERT_TRUE(items.LoadDefaultLayoutFile()) << "a second match places its items again";
    EXPECT_EQ(world.List().size(), 2u);
    items.ReleaseHeaders();
    EXPECT_EQ(items.Head(), nullptr);
    EXPECT_EQ(items.HeaderCount(), 0);
    EXPECT_EQ(items.Masks(), Masks{});
    // ReleaseHeaders empties the masks in memory but not the record, which is why id 101 is used
    // again after the next load.
    EXPECT_TRUE(StoredMasks(world)[0] & 0x08) << "the record keeps what was stored";
    EXPECT_TRUE(items.LoadHeaders(ItemManager::kDefaultHeaders)) << "loadable again";
    EXPECT_TRUE(items.IsItemUsed(101));
}

// Between matches others set bits in the record (the museum marks an item seen, a reward marks
// one used); neither a later change here nor a release may write them back as clear.
TEST(ItemMasks, BitsTheRecordGotElsewhereSurviveALaterStore) {
    ItemWorld world(ItemFilesWithHeaders(HeadersWithExtras()), false);
    ItemManager& items = world.Items();
    ASSERT_TRUE(items.LoadHeaders(ItemManager::kDefaultHeaders));
    // Writes to the record behind the manager's back, so the manager's own copy is now out of
    // date.
    const auto setElsewhere = [&](size_t byte, uint8_t bit) {
        Masks bits = StoredMasks(world);
        bits[byte] = static_cast<uint8_t>(bits[byte] | bit);
        world.Game().settings.SetUnlockBits(bits);
    };

    setElsewhere(ItemManager::kUnlockedOffset, 0x08);  // id 101 seen
    world.Game().settings.ClearChanged();
    items.Release();
    EXPECT_TRUE(StoredMasks(world)[ItemManager::kUnlockedOffset] & 0x08);
    EXPECT_FALSE(world.Game().settings.Changed()) << "nothing of the manager's own to store";

    setElsewhere(0, 0x10);  // id 102 used
    EXPECT_TRUE(items.MarkItemUsed(103));
    EXPECT_FALSE(items.MarkItemUsed(102)) << "already used in the record";
    items.CommitItemUnlocks();
    EXPECT_TRUE(items.UnlockItem(103));
    const Masks stored = StoredMasks(world);
    // 0x30 is id 102 set elsewhere plus id 103 marked here; 0x28 is id 101 set elsewhere plus id
    // 103 unlocked here. A plain overwrite from the manager's copy would lose the first of each
    // pair.
    EXPECT_EQ(stored[0] & 0x30, 0x30);
    EXPECT_EQ(stored[ItemManager::kUnlockedOffset] & 0x28, 0x28);
}

TEST(ItemMasks, AnEmptyHeaderFileCanBeReleasedAndLoadedAgain) {
    ItemWorld world(ItemFilesWithHeaders({}));
    ItemManager& items = world.Items();
    // A file with no records still counts as loaded, so a header count of 0 does not mean that
    // loading is possible.
    EXPECT_FALSE(items.LoadHeaders(ItemManager::kDefaultHeaders));
    items.ReleaseHeaders();
    EXPECT_TRUE(items.LoadHeaders(ItemManager::kDefaultHeaders));
}

}  // namespace
}  // namespace bex::test
