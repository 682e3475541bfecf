/*
 * Checks two ways in which items meet hit records. In the first, a striking wrestler's update adds
 * a sphere to the current hit buffer for the nodes of the item he holds, placed by his hand bones.
 * In the second, WearItemsByHits compares the records in that buffer with the loose items and
 * wears those that are touched. Both use recording item hands in place of the game's own, which
 * supply the nodes and loose items and note the Wear calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineObjects.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionWorld.h"
#include "support/RecordingItems.h"

namespace bex::test {
namespace {

// Guarding: after its first tick the handler leaves the move and its motion as they are.
constexpr int32_t kHeldAction = 3;
// Bits of the high byte of a move's values[3]. The first covers item nodes 0 and 1 on the left
// hand, the second nodes 2 and 3 on the right.
constexpr uint8_t kFirstHand = 0x10;
constexpr uint8_t kSecondHand = 0x08;

// The running game's item hands, swapped for recording ones while the object lives.
class RecordedHands {
public:
    // The old pointer is saved before the body overwrites it. The hands passed in are not owned
    // and must outlive this object.
    explicit RecordedHands(RecordingItemHands& hands) : saved_(Match().itemHands) {
        Match().itemHands = &hands;
    }
    ~RecordedHands() { Match().itemHands = saved_; }
    RecordedHands(const RecordedHands&) = delete;
    RecordedHands& operator=(const RecordedHands&) = delete;

private:
    ItemHands* saved_;
};

TEST(HeldItemNodes, StrikeWithTheHandsTheMoveNames) {
    RecordingItemHands hands;
    StubItems items;
    const std::vector<Vec3> allNodes = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}, {4, 4, 4}};
    struct Case {
        uint8_t flags;
        size_t nodes;
        std::vector<int> striking;
    };
    const Case cases[] = {
        {kFirstHand, 4, {0, 1}},
        {kSecondHand, 4, {2, 3}},
        {kFirstHand | kSecondHand, 4, {0, 1, 2, 3}},
        // An item with fewer nodes strikes with those it has.
        {kFirstHand | kSecondHand, 3, {0, 1, 2}},
        {kFirstHand | kSecondHand, 0, {}},
        {0, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << int{c.flags} << " nodes " << c.nodes);
        ActionWorld w;
        RecordedHands recorded(hands);
        // The item has the first c.nodes of the four points; with 3, the right hand is left with
        // node 2 alone.
        hands.nodes.assign(allNodes.begin(), allNodes.begin() + c.nodes);
        // Far apart: the strike hits nobody and its spheres stay in the buffer.
        w.Slots().PlaceWrestler(0, 0, 12, -20);
        w.Slots().PlaceWrestler(2, 0, 12, 20);
        const DescB* named = w.Named("NAtk_N");
        ASSERT_NE(named, nullptr);
        // A copy, so that changing the flags does not alter the record in the loaded move table.
        DescB strike = *named;
        // Keeps the low byte and replaces the high one: with both hands the flags are 0x18, which
        // adds 0x1800.
        strike.values[3] = static_cast<uint16_t>((strike.values[3] & 0xFF) | c.flags << 8);
        WrestlerStatus& status = w.Status(0);
        status.action = status.lastAction = kHeldAction;
        status.move = &strike;
        status.pose.motion = strike.pFMO;
        // Just short of the strike window, so the single update below carries the motion into it.
        status.pose.motionTime = strike.Kind1WindowStart() - 1.0f;
        status.pose.attackSerial = Engine().models.NextAttackSerial();
        w.Slot(0).heldItem = items.Item(0);
        w.Slots().UpdateAll();

        const ModelManager& models = Engine().models;
        const float scale = w.Slot(0).modelScale;
        std::vector<Vec3> expected;
        for (int i : c.striking) {
            const SpecialBone bone = i < 2 ? SpecialBone::HandLeft : SpecialBone::HandRight;
            const Matrix& hand = status.pose.boneMatrices[models.Special(bone)->index];
            // The node is scaled with the model first and then moved by the hand's matrix. The
            // matrix is read after the update, so it is the pose the spheres were made from.
            expected.push_back(TransformCoord(allNodes[i] * scale, hand));
        }
        std::vector<Vec3> found;
        for (int r = 0; r < ModelManager::kHitRecords; ++r) {
            const HitRecord& record = models.currentHits[r];
            // Item spheres are told from other records of slot 0 by their radius, 2 times the
            // model scale. The comparison is exact, so it depends on the radius being computed as
            // the same product.
            if (record.used && record.owner == 0 && record.radius == 2.0f * scale)
                found.push_back({record.x, record.y, record.z});
        }
        ASSERT_EQ(found.size(), expected.size());
        // Compared by position in the buffer, so the spheres must also be added in node order.
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].x, expected[i].x, 1e-4f);
            EXPECT_NEAR(found[i].y, expected[i].y, 1e-4f);
            EXPECT_NEAR(found[i].z, expected[i].z, 1e-4f);
        }
        w.Slot(0).heldItem = nullptr;
        // The strike record ends with this pass of the loop, so the engine must not keep a pointer
        // to it.
        Engine().models.attack = nullptr;
    }
}

// Runs the wear check without wrestlers acting: the tests write hit records straight into the
// engine's buffer.
class ItemWear : public ::testing::Test {
protected:
    // One record of the current buffer, at distance d from the loose item's centre.
    void Record(int index, const DescB* attack, uint8_t owner, int32_t serial, float d) {
        HitRecord& record = Engine().models.currentHits[index];
        // Cleared first, so that nothing from an earlier use of the entry, such as a thrown item,
        // is left in it.
        record = HitRecord{};
        record.used = 1;
        record.owner = owner;
        record.attackSerial = serial;
        record.x = kCentre.x + d;
        record.y = kCentre.y;
        record.z = kCentre.z;
        record.radius = kRecordRadius;
        record.attack = attack;
    }
    // The number passed with each Wear call, in call order: 255 for a strike that wears, 1 for the
    // other kinds.
    std::vector<int> Wears() {
        std::vector<int> kinds;
        for (const ItemCall& call : hands.Calls("Wear"))
            kinds.push_back(call.number);
        return kinds;
    }

    static constexpr Vec3 kCentre{5, 1, 5};
    static constexpr float kRecordRadius = 1.5f;
    static constexpr float kItemRadius = 2.0f;
    // The order of these members matters. The game must exist before its item hands are swapped,
    // and the swap is undone before the recording hands and the game are destroyed.
    HeadlessGame game;
    RecordingItemHands hands;
    RecordedHands recorded{hands};
    StubItems items;
};

TEST_F(ItemWear, HitRecordsWearFreeItemsByTheirKind) {
    struct Case {
        uint8_t kind, classByte;
        float distance;
        std::vector<int> wears;
    };
    // The radii add up to 3.5. A record at exactly that distance still wears the item, and one at
    // 3.51 does not.
    const float touching = kRecordRadius + kItemRadius;
    // For kind 1 the class decides: 2 wears, while 0 and 4 do not. Class 66 is 2 with bit 0x40
    // added and wears just as 2 does.
    const Case cases[] = {
        {1, 2, 0.0f, {255}},
        {1, 66, touching, {255}},
        {1, 0, 0.0f, {}},
        {1, 4, 0.0f, {}},
        {2, 3, 1.0f, {1}},
        {0, 0, 1.0f, {1}},
        {1, 2, touching + 0.01f, {}},
        {2, 3, touching + 0.01f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << int{c.kind} << " class " << int{c.classByte}
                                          << " at " << c.distance);
        hands.calls.clear();
        // Every case uses owner 2 and serial 7, so without this reset a later case would count as
        // the same attack and wear nothing.
        hands.wornBy = {};
        hands.loose = {{items.Item(0), kCentre, kItemRadius}};
        DescB attack;
        attack.kind = c.kind;
        attack.classByte = c.classByte;
        // Entry 0 is left unused and the hit goes into entry 1, so the search has to go on past an
        // empty record.
        Engine().models.currentHits[0] = HitRecord{};
        Record(1, &attack, 2, 7, c.distance);
        game.Game().wrestlers.WearItemsByHits();
        EXPECT_EQ(Wears(), c.wears);
        // The record points to this case's own attack, so it is emptied before that goes out of
        // scope.
        Engine().models.currentHits[1] = HitRecord{};
    }
}

TEST_F(ItemWear, AnAttackWearsAnItemOnceForEachOwner) {
    DescB strike;
    strike.kind = 1;
    strike.classByte = 2;
    hands.loose = {{items.Item(0), kCentre, kItemRadius}};
    WrestlerSlots& slots = game.Game().wrestlers;
    Record(0, &strike, 2, 7, 0.0f);
    slots.WearItemsByHits();
    // The same record is still in the buffer, as on a following tick, and must not wear the item a
    // second time.
    slots.WearItemsByHits();
    EXPECT_EQ(Wears(), std::vector<int>{255});
    // The same serial from another owner, and a new serial from the first, wear again.
    Record(0, &strike, 3, 7, 0.0f);
    slots.WearItemsByHits();
    Record(0, &strike, 2, 8, 0.0f);
    slots.WearItemsByHits();
    EXPECT_EQ(Wears(), (std::vector<int>{255, 255, 255}));
    // Records of a thrown item carry no attack and wear nothing.
    HitRecord& thrown = Engine().models.currentHits[0];
    thrown.attack = nullptr;
    // A serial not used before, so it is the missing attack that prevents the wear and not the
    // once-only rule.
    thrown.attackSerial = 9;
    thrown.item = items.Item(1);
    slots.WearItemsByHits();
    EXPECT_EQ(Wears().size(), 3u);
    thrown = HitRecord{};
}

}  // namespace
}  // namespace bex::test
