/*
 * Exercises the interface through which wrestlers handle items: reading header values, finding
 * attack nodes, listing items for contact tests, remembering wear, and holding, releasing and
 * throwing. The tests call the item manager through its ItemHands base and then inspect the item
 * instances or the hit records that result. Many calls are also made with a null item, which must
 * give the neutral value or do nothing. The world is shared by the suite, and each test's items
 * are released after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ItemWorld.h"
#include "TinyModels.h"
#include "engine/geometry/HitRecord.h"
#include "engine/models/Skeleton.h"
#include "match/movement/ItemContact.h"
#include "match/wrestlers/WrestlerSlot.h"

namespace bex::test {
namespace {

constexpr const char* kItemHandsSeamsModelPath = "QUIBFILES\\Fml\\Ruvex\\Item\\Model\\";

// Appends the named frames to a tiny model, whose own frames stay in place, so the lookup has to
// find nodes by name.
datakit::FmlModel WithNodes(const std::vector<datakit::FmlFrame>& nodes) {
    datakit::FmlModel model = datakit::TinyModel(datakit::TinyModelKind::WithNormals, {4, true});
    for (const datakit::FmlFrame& node : nodes)
        model.frames.push_back(node);
    return model;
}

// Item 40 carries every header value the wrestlers read and two models with attack nodes
// (part 1's model has only "L_NULL"); 41 is a round item; 42 has a height and a second radius;
// 300 is an id no byte holds.
std::vector<datakit::ArchiveFile> SeamFiles() {
    datakit::ItemHeaderRecord full;
    full.id = 40;
    full.model0 = "nodes.fml";
    full.model1 = "left.fml";
    full.kind = 1;
    full.holdClass = 2;
    full.mass = 50;
    full.power = 7;
    full.hitValue = 9;
    full.ruleMarker = 1;
    full.holdStyle = 3;
    full.flags = 0x05;
    full.size1 = 1.5f;
    full.size2 = 6.0f;
    full.size3 = 2.5f;
    datakit::ItemHeaderRecord round;
    round.id = 41;
    round.mass = 20;
    round.flags = 0x03;
    round.size1 = 2.0f;
    // Copies the round item, so mass 20, flags 0x03 and first radius 2 carry over and only the
    // height and the second radius differ.
    datakit::ItemHeaderRecord tall = round;
    tall.id = 42;
    tall.size2 = 4.0f;
    tall.size3 = 5.0f;
    datakit::ItemHeaderRecord wide = round;
    wide.id = 300;
    // Bit 0x10 (wears as it travels) beside the size bits.
    datakit::ItemHeaderRecord tallWorn = tall;
    tallWorn.id = 43;
    tallWorn.flags = 0x13;
    datakit::ItemHeaderRecord roundWorn = round;
    roundWorn.id = 44;
    roundWorn.flags = 0x13;
    std::vector<datakit::ArchiveFile> files =
        ItemFilesWithHeaders({full, round, tall, wide, tallWorn, roundWorn});
    files.push_back({std::string(kItemHandsSeamsModelPath) + "nodes.fml",
                     datakit::FmlBytes(WithNodes({{"R_NULL", {1, 2, 3}}, {"L_NULL", {4, 5, 6}}}))});
    files.push_back({std::string(kItemHandsSeamsModelPath) + "left.fml",
                     datakit::FmlBytes(WithNodes({{"L_NULL", {7, 8, 9}}}))});
    return files;
}

class ItemSeams : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world_ = new ItemWorld(SeamFiles()); }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
    }
    void TearDown() override { Items().Release(); }

    static ItemManager& Items() { return world_->Items(); }
    static ItemHands& Hands() { return world_->Items(); }
    static ItemInstance* At(int32_t id, uint8_t state, const Vec3& at) {
        ItemInstance* item = Items().Spawn(id, state, at, {}, 0.0f, true);
        EXPECT_NE(item, nullptr) << id;
        return item;
    }

    static ItemWorld* world_;
};

ItemWorld* ItemSeams::world_ = nullptr;

TEST_F(ItemSeams, HeaderValuesReadThroughTheHandsAndNoneForNoItem) {
    ItemInstance* item = At(40, ItemInstance::kFree, {});
    ItemInstance* wide = At(300, ItemInstance::kFree, {});
    ASSERT_TRUE(item && wide);
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, and the int return lets
        // getters of different result types share one table.
        int (*read)(ItemHands&, ItemInstance*);
        int none;
        int value;
    };
    const Case cases[] = {
        {"id", [](ItemHands& h, ItemInstance* i) -> int { return h.ItemId(i); }, 255, 40},
        {"hold class", [](ItemHands& h, ItemInstance* i) -> int { return h.HoldClass(i); }, 0, 2},
        {"power", [](ItemHands& h, ItemInstance* i) -> int { return h.Power(i); }, 0, 7},
        {"hit value", [](ItemHands& h, ItemInstance* i) -> int { return h.HitValue(i); }, 0, 9},
        {"mass", [](ItemHands& h, ItemInstance* i) -> int { return h.Mass(i); }, 0, 50},
        {"hold style", [](ItemHands& h, ItemInstance* i) -> int { return h.HoldStyle(i); },
         ItemHands::kNoHoldStyle, 3},
        {"rule marker", [](ItemHands& h, ItemInstance* i) -> int { return h.RuleMarker(i); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(Hands(), nullptr), c.none);
        EXPECT_EQ(c.read(Hands(), item), c.value);
    }
    // An id has to fit a byte here, and 300 would wrap to 300 - 256 = 44, a real item in this set.
    // It therefore reads as 255, the same value as for no item.
    EXPECT_EQ(Hands().ItemId(wide), 255) << "300 would read as item 44";
    EXPECT_EQ(Items().LocatorHeight(*item), 6.0f);
    EXPECT_TRUE(Items().CanPickUp(*item)) << "kind 1";
    EXPECT_FALSE(Items().CanPickUp(*wide)) << "kind 0";

    // The carried model is looked up by item id through the header, with no instance needed, and
    // is the first of the header's two models.
    EXPECT_EQ(Hands().CarriedModel(40), Items().HeaderSlot(Items().FindHeader(40))->models[0]);
    EXPECT_NE(Hands().CarriedModel(40), nullptr);
    EXPECT_EQ(Hands().CarriedModel(41), nullptr) << "model \"null\"";
    EXPECT_EQ(Hands().CarriedModel(99), nullptr) << "no header";
}

TEST_F(ItemSeams, AttackNodesAreTheHandFramesOfBothModelsSkippingMissingOnes) {
    ItemInstance* item = At(40, ItemInstance::kHeld, {});
    ItemInstance* plain = At(41, ItemInstance::kHeld, {});
    ASSERT_TRUE(item && plain);
    struct Case {
        ItemInstance* item;
        int first;
        std::vector<Vec3> nodes;
    };
    // The index runs over both models: 0 and 1 are the right and left nodes of the first, 2 and 3
    // those of the second. The results fit a window of two from the given index. Starting at 2,
    // the right node is missing, so the left one moves up to out[0] and the count is 1; starting
    // at 1, only the first model's left node is found.
    const Case cases[] = {
        {item, 0, {{1, 2, 3}, {4, 5, 6}}},
        {item, 2, {{7, 8, 9}}},
        {item, 1, {{4, 5, 6}}},
        {item, 4, {}},
        {item, -2, {}},
        {plain, 0, {}},
        {nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The output holds two nodes at most, and the callee reports how many it filled; entries
        // beyond that count are not to be read.
        Vec3 out[2] = {{-1, -1, -1}, {-1, -1, -1}};
        const int count = Hands().AttackNodes(c.item, c.first, out);
        ASSERT_EQ(count, static_cast<int>(c.nodes.size()));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(out[i], c.nodes[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(ItemSeams, LooseItemsAndViewsTakeTheirShapeFromTheFootprintSizes) {
    ItemInstance* round = At(41, ItemInstance::kFree, {1, 0, 1});
    ItemInstance* tall = At(42, ItemInstance::kFlying, {2, 3, 2});
    ItemInstance* held = At(41, ItemInstance::kHeld, {9, 9, 9});
    ASSERT_TRUE(round && tall && held);
    tall->SetAngle(0.5f);

    // The list goes in with one leftover entry, so a size of 2 also proves that the call clears it
    // first.
    std::vector<ItemHands::LooseItem> loose = {{}};
    Hands().LooseItems(loose);
    ASSERT_EQ(loose.size(), 2u) << "the held one is not loose; the list starts empty";
    EXPECT_EQ(loose[0].item, tall);
    // The position is the item's base: 3 plus half of the height 4 gives 5. The round item has no
    // height, so its centre stays at its position.
    EXPECT_EQ(loose[0].centre, (Vec3{2, 5, 2})) << "raised by half its height";
    EXPECT_EQ(loose[0].radius, 5.0f) << "the second radius";
    EXPECT_EQ(loose[1].item, round);
    EXPECT_EQ(loose[1].centre, (Vec3{1, 0, 1}));
    EXPECT_EQ(loose[1].radius, 2.0f);

    std::vector<ItemHands::ItemView> views;
    // Unlike the loose list, the views include held items, so a caller has to look at the state.
    // They come newest first as well, and they give the base position, not the raised centre.
    Hands().ItemViews(views);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].item, held);
    EXPECT_EQ(views[0].state, ItemInstance::kHeld);
    const ItemHands::ItemView& t = views[1];
    EXPECT_EQ(t.item, tall);
    // The shape bits are joined with the header's flags: 0xE0 | 0x03 = 0xE3 for the item with a
    // height, and 0x20 | 0x03 = 0x23 for the one without.
    EXPECT_EQ(t.shape, 0xE3) << "a box of the item's height, and the flags";
    EXPECT_EQ(t.headerFlags, 0xE3);
    EXPECT_EQ(t.position, (Vec3{2, 3, 2}));
    EXPECT_EQ(t.angle, 0.5f);
    EXPECT_EQ(t.state, ItemInstance::kFlying);
    EXPECT_EQ(t.radius1, 2.0f);
    EXPECT_EQ(t.radius2, 5.0f);
    EXPECT_EQ(t.height, 4.0f);
    EXPECT_EQ(t.mass, 20);
    EXPECT_EQ(views[2].shape, 0x23) << "a sphere, and the flags";
}

// The shape is the whole flag byte's: its upper four bits, none up to 31 and from 240.
TEST_F(ItemSeams, TheWholeFlagByteChoosesTheShape) {
    // The extra 0x10 flag falls into the shape's upper four bits and changes them: 0xE0 | 0x13 =
    // 0xF3, which is from 240 up and so no shape, and 0x20 | 0x13 = 0x33, whose upper bits are 3
    // where the sphere has 2.
    const struct {
        int32_t id;
        uint8_t shape;
        bool touched;
    } cases[] = {{41, 0x23, true}, {42, 0xE3, true}, {43, 0xF3, false}, {44, 0x33, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ItemInstance* item = At(c.id, ItemInstance::kFree, {0, 0, 0});
        ASSERT_NE(item, nullptr);
        std::vector<ItemHands::ItemView> views;
        Hands().ItemViews(views);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].shape, c.shape);
        // The probe is about 1.12 from the item's origin, well within its first radius of 2, so a
        // miss comes from the shape bits and not from distance.
        const ItemContact contact = CollideWithItem(views[0], {0.5f, 1.0f, 0.0f}, 1.0f, {0, 1});
        EXPECT_EQ(contact.touched, c.touched);
        // Released inside the loop, so that the next round again finds exactly one view.
        Items().Release();
    }
}

TEST_F(ItemSeams, WearIsRememberedPerOwnerSlotOfSixOnly) {
    ItemInstance* item = At(41, ItemInstance::kFree, {});
    ASSERT_NE(item, nullptr);
    // Slots 0 and 5 are the ends of the valid range and return 70 and 75. For -1 and 6 the write
    // is dropped and the read gives 0, the same as for a slot that was never written.
    for (int slot : {-1, 0, 5, 6}) {
        SCOPED_TRACE(slot);
        Hands().RememberWear(item, slot, 70 + slot);
        EXPECT_EQ(Hands().WornBySerial(item, slot), slot >= 0 && slot < 6 ? 70 + slot : 0);
    }
    EXPECT_EQ(Hands().WornBySerial(item, 1), 0);
    Hands().RememberWear(nullptr, 0, 3);
    EXPECT_EQ(Hands().WornBySerial(nullptr, 0), 0);
}

TEST_F(ItemSeams, HeldItemsFollowTheHandsAndALetGoItemIsFreeAndLast) {
    ItemInstance* held = At(41, ItemInstance::kHeld, {});
    ItemInstance* other = At(41, ItemInstance::kFree, {});
    ASSERT_TRUE(held && other);
    held->holderScale = 1.5f;
    const Matrix left = Matrix::Translation(1, 2, 3);
    const Matrix right = Matrix::Translation(4, 5, 6);
    // The left hand's matrix goes to the item's main part and the right hand's to part 1, so
    // swapping the arguments would swap the two models of a two-handed item.
    Hands().HoldInHands(held, left, right);
    EXPECT_EQ(held->world, left);
    EXPECT_EQ(held->parts[1].world, right);
    Hands().HoldInHands(nullptr, left, right);

    Hands().LetGo(held, {3, 4, 5}, {0.5f, 1, 0}, 1.0f);
    EXPECT_EQ(held->state, ItemInstance::kFree);
    EXPECT_EQ(held->position, (Vec3{3, 4, 5}));
    EXPECT_EQ(held->velocity, (Vec3{0.5f, 1, 0}));
    EXPECT_EQ(held->angle, 1.0f);
    // The sine is stored beside the angle, so letting go has to update both or the item would be
    // turned by an old value.
    EXPECT_FLOAT_EQ(held->sinAngle, std::sin(1.0f));
    // The scale belongs to the holder, so a loose item goes back to 1.
    EXPECT_EQ(held->holderScale, 1.0f);
    EXPECT_EQ(world_->List(), (std::vector<ItemInstance*>{other, held}));
    Hands().LetGo(nullptr, {}, {}, 0.0f);

    ItemInstance* spawned = Hands().Spawn(41, ItemInstance::kFlying, {1, 2, 3}, {0, 1, 0}, 0.0f);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->visible);
    EXPECT_EQ(spawned->state, ItemInstance::kFlying);
    // An id without a header spawns nothing, so callers must be ready for null.
    EXPECT_EQ(Hands().Spawn(99, 0, {}, {}, 0.0f), nullptr);
    Hands().Remove(spawned);
    EXPECT_EQ(world_->List().size(), 2u);
    Hands().Remove(nullptr);
}

TEST_F(ItemSeams, AWrestlersItemTakesItsScaleAndShoulderAndItsThrowsHitAsTheWrestlers) {
    WrestlerSlot wrestler;
    wrestler.id = 2;
    wrestler.modelScale = 1.25f;
    Skeleton skeleton;
    skeleton.shoulder = 0.75f;
    // The held item takes its scale and holder id from the wrestler's slot and its hand offset
    // from the skeleton's shoulder; without a skeleton the offset is 0.
    ItemInstance* given = Hands().GiveItem(41, wrestler, &skeleton);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->state, ItemInstance::kHeld);
    EXPECT_EQ(given->holderScale, 1.25f);
    EXPECT_EQ(given->handOffset, 0.75f);
    EXPECT_EQ(given->holder, 2);
    EXPECT_EQ(Hands().GiveItem(41, wrestler, nullptr)->handOffset, 0.0f) << "no skeleton";

    ModelManager& models = world_->Game().models;
    // The hit records are shared by the world's models, so they are emptied first; otherwise the
    // count below could include older records.
    models.ClearHitBuffers();
    Hands().Throw(given, {0, 10, 0}, {10, 10, 0});
    // Called directly instead of running a tick, so that the path of this one throw is the only
    // source of records. The item keeps its thrower's id after leaving the hands, and that id
    // becomes the record's owner.
    world_->Items().AddPathHits(*given, {});
    int records = 0;
    for (int i = 0; i < ModelManager::kHitRecords; ++i) {
        const HitRecord& r = models.currentHits[i];
        if (!r.used) continue;
        ++records;
        EXPECT_EQ(r.owner, 2) << "the thrower's own spheres pass it by";
    }
    EXPECT_EQ(records, 1);
    // The teardown releases items only, so the record is cleared here before another test uses the
    // same models.
    models.ClearHitBuffers();
}

}  // namespace
}  // namespace bex::test
