/*
 * Places wrestlers in and around the ring, swaps their items and poses them, and checks the slot
 * fields that result. PlaceWrestler either snaps a point to a side of the apron or stands the
 * wrestler where asked, then sets action, move, motion and world matrix. PlaceAll chooses the
 * spots from team, flags and stage start. PoseWrestler works on a wrestler that has already been
 * placed, so its tests call PlaceWrestler first. SlotFixture supplies filled slots and the base
 * moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ModelTestSupport.h"
#include "match/wrestlers/SlotFixture.h"

namespace bex::test {
namespace {

constexpr float kPi = 3.1415927f;

// The three points have to move together; a placing that updated the position alone would leave
// the other two at the old spot.
void ExpectAt(const WrestlerSlot& s, Vec3 expected) {
    EXPECT_EQ(s.position, expected);
    EXPECT_EQ(s.probePoint, expected);
    EXPECT_EQ(s.bodyPoint, expected);
}

TEST(PlaceWrestler, SnapsToEachApronSideWithBoundsInclusive) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    struct Case {
        Vec3 at;
        Vec3 snapped;
        int side;
        float facing;
    };
    // The band runs from 31 to 35 with both ends included, and a snap moves one coordinate to 31
    // or -31. In a corner the lowest side number wins: (35, 35) becomes (35, 31) on side 0. The
    // facing is half a turn from the one that looks at the centre.
    const Case cases[] = {
        {{0, 12, 33}, {0, 12, 31}, 0, 0.0f},      {{33, 12, 0}, {31, 12, 0}, 1, 4.712389f},
        {{0, 12, -33}, {0, 12, -31}, 2, kPi},     {{-33, 12, 0}, {-31, 12, 0}, 3, kPi / 2},
        {{35, 12, 35}, {35, 12, 31}, 0, 0.0f},    {{31, 0, -35}, {31, 0, -35}, 1, 4.712389f},
        {{-35, 12, -31}, {-35, 12, -31}, 2, kPi}, {{-31, 12, 35}, {-31, 12, 31}, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        f.Slots().PlaceWrestler(0, c.at.x, c.at.y, c.at.z);
        ExpectAt(s, c.snapped);
        EXPECT_EQ(s.status->apronSide, c.side);
        EXPECT_FLOAT_EQ(s.facing, c.facing);
        EXPECT_EQ(s.status->action, 48);
        EXPECT_EQ(s.status->move, f.Base(168));
        EXPECT_EQ(s.status->pose.motion, f.Base(168)->pFMO);
        // Rules out that the comparison above passed with null on both sides.
        EXPECT_NE(s.status->pose.motion, nullptr);
    }
}

TEST(PlaceWrestler, InsideTheRingStandsFacingTheCentre) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(2);
    // Any value other than the 65535 expected below, so the reset can be seen.
    s.partnerDistance = 3.0f;
    struct Case {
        Vec3 at;
        float facing;
    };
    // The centre has no direction to itself and gives 0. -30.9 is just inside the band and 36 just
    // beyond it, so neither is snapped. From (10, 10) the centre lies at three quarters of pi.
    const Case cases[] = {
        {{0, 12, 0}, 0.0f},    {{10, 12, 10}, 3 * kPi / 4}, {{-30.9f, 12, 0}, 3 * kPi / 2},
        {{36, 0, 0}, kPi / 2}, {{0, 0, -20}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        f.Slots().PlaceWrestler(2, c.at.x, c.at.y, c.at.z);
        ExpectAt(s, c.at);
        EXPECT_EQ(s.status->action, 0);
        EXPECT_EQ(s.status->lastAction, 255);
        EXPECT_EQ(s.status->move, f.Base(5));
        EXPECT_EQ(s.status->pose.motion, f.Base(5)->pFMO);
        EXPECT_NEAR(s.facing, c.facing, 1e-5f);
        // Equal to the facing, so the wrestler has no turn left to make after being placed.
        EXPECT_EQ(s.wantedFacing, s.facing);
        // Sine and cosine are stored beside the angle and have to be renewed with it.
        EXPECT_FLOAT_EQ(s.facingSin, std::sin(s.facing));
        EXPECT_FLOAT_EQ(s.facingCos, std::cos(s.facing));
        EXPECT_EQ(s.partnerDistance, 65535.0f);
    }
}

TEST(PlaceWrestler, KeepsItsPoseTablesAndMakesTheWorldMatrixCurrent) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    f.Slots().PlaceWrestler(0, 10, 12, 10);
    PoseBlock& pose = s.status->pose;
    ASSERT_NE(pose.boneMatrices, nullptr);
    ASSERT_NE(pose.poseBuffer, nullptr);
    ASSERT_NE(pose.blendPose, nullptr);
    for (int i = 0; i < PoseBlock::kMatrixCount; ++i)
        ASSERT_EQ(pose.blendPose[i], Matrix::Identity()) << i;
    const float c = std::cos(s.facing), sn = std::sin(s.facing);
    // Rotation about the y axis in the upper rows, with the position in the last row.
    Matrix world = Matrix::FromValues({c, 0, sn, 0, 0, 1, 0, 0, -sn, 0, c, 0, 10, 12, 10, 1});
    EXPECT_EQ(s.world, world);
    // The model manager keeps pointers to this slot's matrix and pose, so the bones are built for
    // the wrestler placed last.
    EXPECT_EQ(f.Models().worldMatrix, &s.world);
    EXPECT_EQ(f.Models().pose, &pose);
    // The first pose is built: the root, in its bind pose, moves with the world matrix.
    ExpectNear(pose.boneMatrices[f.Models().bones.Find("sub_body")->index], world);

    Matrix* tables[] = {pose.boneMatrices, pose.poseBuffer, pose.blendPose};
    // Spoils one entry on purpose, to show that the second placing refills the table without
    // allocating it again.
    pose.blendPose[3] = Matrix::Scaling(2, 2, 2);
    f.Slots().PlaceWrestler(0, 0, 12, 0);
    EXPECT_EQ(pose.boneMatrices, tables[0]) << "allocated once";
    EXPECT_EQ(pose.poseBuffer, tables[1]);
    EXPECT_EQ(pose.blendPose, tables[2]);
    EXPECT_EQ(pose.blendPose[3], Matrix::Identity()) << "refilled with identity";
}

// Base moves 5 and 168 are past the end of a short first table: no motion, no stray read.
TEST(PlaceWrestler, AShortFirstTableGivesNoMotion) {
    // The sizes sit around the two indexes: with 6 records move 5 is the last one, and with 168
    // the table ends at 167, one short of move 168.
    for (size_t records : {0u, 3u, 6u, 168u}) {
        SCOPED_TRACE(records);
        SlotFixture f(records);
        WrestlerSlot& s = f.Fill(1);
        f.Slots().PlaceWrestler(1, 33, 12, 0);
        EXPECT_EQ(s.status->action, 48);
        EXPECT_EQ(s.status->move, nullptr);
        EXPECT_EQ(s.status->pose.motion, nullptr);
        // The snap does not depend on the motion, so the wrestler is still put in its place.
        EXPECT_EQ(s.position, (Vec3{31, 12, 0}));
        f.Slots().PlaceWrestler(1, 0, 12, 0);
        EXPECT_EQ(s.status->action, 0);
        EXPECT_EQ(s.status->move, f.Base(5));
    }
}

TEST(PlaceWrestler, LeavesEmptySlotsAndBadIndexesAlone) {
    SlotFixture f;
    f.Slots().PlaceWrestler(3, 33, 12, 0);
    EXPECT_EQ(f.Slots().slots[3].position, (Vec3{}));
    // The indexes on either side of the range 0 to 5. There is nothing to compare; the calls just
    // have to return without touching a slot.
    f.Slots().PlaceWrestler(-1, 0, 12, 0);
    f.Slots().PlaceWrestler(6, 0, 12, 0);
}

struct Placed {
    int slot;
    Vec3 at;
};

// Slots 0 to 5 by (team, participant flags, stage start); a team of -1 leaves the slot empty.
struct Lineup {
    const char* what;
    uint32_t ruleWord;
    std::array<int, 6> team;
    std::array<uint8_t, 6> flags;
    std::array<uint8_t, 6> stage;
    bool interScene;
    // These slots must end on the given spot; those in notPlaced must keep the position they had.
    std::vector<Placed> placed;
    std::vector<int> notPlaced;
};

TEST(PlaceAll, PutsEachWrestlerOnTheSpotOfItsFlagsAndTeam) {
    // No lineup uses this point as a spot, so a wrestler still there was not moved.
    const Vec3 untouched{1, 1, 1};
    // Flag 0x40 keeps a wrestler waiting outside, 0x02 puts it on the floor at height 0 and 0x01
    // uses the legal spot of its team. Lists left empty are zeros. In the inter-scene lineup slot
    // 2 gets the first spot of team 0, so the two wrestlers left alone do not use up a spot.
    const std::vector<Lineup> lineups = {
        {"a team fills its spots in turn",
         0,
         {0, 0, 0, -1, -1, -1},
         {},
         {},
         false,
         {{0, {-20, 12, -25}}, {1, {-25, 12, -20}}, {2, {-25, 12, -25}}},
         {}},
        {"each team counts its own",
         0,
         {1, 0, 1, 7, 4, 1},
         {},
         {},
         false,
         {{0, {20, 12, 25}},
          {1, {-20, 12, -25}},
          {2, {25, 12, 20}},
          {3, {25, 12, 0}},
          {4, {-25, 12, 0}},
          {5, {25, 12, 25}}},
         {}},
        {"out waits outside",
         0,
         {0, 0, -1, -1, -1, -1},
         {0, 0x40},
         {},
         false,
         {{0, {-20, 12, -25}}},
         {1}},
        {"outside the ring by team",
         0,
         {1, 3, 5, -1, -1, -1},
         {0x02, 0x02, 0x02},
         {},
         false,
         {{0, {20, 0, 45}}, {1, {45, 0, -20}}, {2, {45, 0, 0}}},
         {}},
        {"legal by team",
         RuleFlag::kPartnerMode,
         {2, 4, -1, -1, -1, -1},
         {0x01, 0x01},
         {},
         false,
         {{0, {-20, 12, 25}}, {1, {-25, 12, 0}}},
         {}},
        // The partner-mode spot of team 0 lies on the apron band, which takes the wrestler.
        {"partner mode",
         RuleFlag::kPartnerMode,
         {0, 2, -1, -1, -1, -1},
         {},
         {},
         false,
         {{0, {-31, 12, -22}}, {1, {-20, 12, 20}}},
         {}},
        {"stage spots, the last one shared",
         0,
         {0, 0, 0, 0, 0, -1},
         {},
         {1, 1, 1, 1, 1},
         false,
         {{0, {0, 2, 300}},
          {1, {15, 2, 320}},
          {2, {-10, 2, 310}},
          {3, {5, 2, 310}},
          {4, {5, 2, 310}}},
         {}},
        {"inter-scene attacker and victim stay",
         0,
         {0, 0, 0, -1, -1, -1},
         {},
         {},
         true,
         {{2, {-20, 12, -25}}},
         {0, 1}},
    };
    for (const Lineup& l : lineups) {
        SCOPED_TRACE(l.what);
        // A new game for each lineup, so no slot or flag carries over.
        SlotFixture f;
        MatchRules& rules = f.Match().rules;
        rules.ruleWord = l.ruleWord;
        for (int i = 0; i < 6; ++i) {
            if (l.team[i] < 0) continue;
            WrestlerSlot& s = f.Fill(i);
            s.position = untouched;
            s.stageStart = l.stage[i];
            rules.team[i] = static_cast<uint8_t>(l.team[i]);
            rules.participantFlags[i] = l.flags[i];
        }
        f.Slots().interScene.active = l.interScene;
        // Set in every lineup, though active is true in just one: the slot numbers alone must not
        // hold anyone back.
        f.Slots().interScene.attackerSlot = 0;
        f.Slots().interScene.entrantSlot = 1;
        f.Slots().PlaceAll();
        for (const Placed& p : l.placed) {
            SCOPED_TRACE(p.slot);
            EXPECT_EQ(f.Slots().slots[p.slot].position, p.at);
            EXPECT_EQ(f.Slots().slots[p.slot].waitingOutside, 0);
        }
        for (int slot : l.notPlaced) {
            SCOPED_TRACE(slot);
            const WrestlerSlot& s = f.Slots().slots[slot];
            EXPECT_EQ(s.position, untouched);
            // Being left in place is not the same as waiting: the inter-scene pair must not get
            // the mark.
            EXPECT_EQ(s.waitingOutside, (l.flags[slot] & 0x40) ? 1 : 0);
        }
    }
}

// Gives back a token of its own and records what it was asked.
class RecordingHands : public ItemHands {
public:
    ItemInstance* GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) override {
        gives.push_back({id, wrestler.id, skeleton});
        return Given();
    }
    void Remove(ItemInstance* item) override { removes.push_back(item); }
    // The token is the address of an int, fit to be compared but not to be read as an item.
    ItemInstance* Given() { return reinterpret_cast<ItemInstance*>(&given); }
    ItemInstance* Old() { return reinterpret_cast<ItemInstance*>(&old); }

    struct Give {
        uint8_t id;
        uint8_t slot;
        Skeleton* skeleton;
    };
    std::vector<Give> gives;
    std::vector<ItemInstance*> removes;
    // Two separate members, so that the old and the given token have different addresses.
    int given = 0;
    int old = 0;
};

TEST(SetItemSet, CopiesTheCarriedItemsAndSwapsTheHeldOne) {
    SlotFixture f;
    RecordingHands hands;
    f.Match().itemHands = &hands;
    WrestlerSlot& s = f.Fill(4);
    s.heldItem = hands.Old();
    // The 255 among the carried ids has to be copied in its place, not skipped.
    const ItemSet set{{1, 2, 3, 255, 9}, 7};
    f.Slots().SetItemSet(4, &set);
    EXPECT_EQ(s.status->carriedItems, set.carried);
    ASSERT_EQ(hands.removes.size(), 1u);
    EXPECT_EQ(hands.removes[0], hands.Old());
    ASSERT_EQ(hands.gives.size(), 1u);
    EXPECT_EQ(hands.gives[0].id, 7);
    EXPECT_EQ(hands.gives[0].slot, 4);
    EXPECT_EQ(hands.gives[0].skeleton, f.skeleton);
    // The slot keeps what the item manager returned, which takes the place of the old item.
    EXPECT_EQ(s.heldItem, hands.Given());

    const ItemSet emptyHands{{255, 255, 255, 255, 255}, 255};
    f.Slots().SetItemSet(4, &emptyHands);
    // The item given by the first call is now removed in turn, and 255 as the held id asks for no
    // new one.
    EXPECT_EQ(hands.removes.size(), 2u);
    EXPECT_EQ(hands.gives.size(), 1u) << "no held item given";
    EXPECT_EQ(s.heldItem, nullptr);
    EXPECT_EQ(s.status->carriedItems, emptyHands.carried);
}

TEST(SetItemSet, DoesNothingWithoutSetStatusOrWrestler) {
    SlotFixture f;
    RecordingHands hands;
    f.Match().itemHands = &hands;
    const ItemSet set{{1, 2, 3, 4, 5}, 7};
    WrestlerSlot& s = f.Fill(0);
    s.status->carriedItems = {9, 9, 9, 9, 9};
    f.Slots().SetItemSet(0, nullptr);
    EXPECT_EQ(s.status->carriedItems[0], 9);
    // Slot 1 was not filled, and 6 below is past the last slot.
    f.Slots().SetItemSet(1, &set);
    f.Slots().SetItemSet(6, &set);
    WrestlerSlot& noStatus = f.Fill(2);
    // A slot in use but without a status, which is a different case from an empty slot.
    noStatus.status = nullptr;
    f.Slots().SetItemSet(2, &set);
    EXPECT_TRUE(hands.gives.empty());
    EXPECT_TRUE(hands.removes.empty());

    // Without an item manager the carried ids are still taken.
    f.Match().itemHands = nullptr;
    f.Slots().SetItemSet(0, &set);
    // The ids are plain data in the status and need no manager; only the held item does.
    EXPECT_EQ(s.status->carriedItems, set.carried);
    EXPECT_EQ(s.heldItem, nullptr);
}

TEST(PoseWrestler, HandShapesFollowTheHandleChannelsWithinZeroToTwentyOne) {
    // Hand handle x at frames 0, 4 and 8.
    SlotFixture f(169, {{0, 10.0f, -1.0f}, {4, -1.0f, 0.0f}, {8, 2.0f, 5.0f}});
    WrestlerSlot& s = f.Fill(0);
    f.Slots().PlaceWrestler(0, 0, 12, 0);
    struct Case {
        float time;
        int left;
        int right;
    };
    // The shape is five times the handle's x, held between 0 and 21: 2 gives 10, 5 would give 25
    // and stops at 21, and -1 stops at 0.
    const Case cases[] = {{0, 21, 0}, {4, 0, 0}, {8, 10, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        s.status->pose.motionTime = c.time;
        // Set anew for each case because posing clears 0x20. The other bit must survive, so the
        // flags are not simply zeroed.
        s.status->flags2 = 0x21;
        f.Slots().PoseWrestler(0);
        EXPECT_EQ(s.status->leftHandShape, c.left);
        EXPECT_EQ(s.status->rightHandShape, c.right);
        EXPECT_EQ(s.status->flags2, 0x1u) << "the new-action reset may run again";
    }
}

TEST(PoseWrestler, LooksAtThePartnersHeadOnlyInLookingActions) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    WrestlerSlot& partner = f.Fill(1);
    partner.headPoint = {5, 20, 7};
    f.Slots().PlaceWrestler(0, 0, 12, 0);
    BoneEntry* neck = f.Models().bones.Find("e_neck");
    ASSERT_NE(neck, nullptr);
    struct Case {
        int partner;
        int action;
        bool looks;
    };
    // Actions 0 and 57 look at the partner and 5 does not. In the last case the wrestler is its
    // own partner, so there is nobody to look at.
    const Case cases[] = {{1, 0, true}, {1, 57, true}, {1, 5, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.partner << " " << c.action);
        s.partner = static_cast<int8_t>(c.partner);
        s.status->action = c.action;
        f.Slots().PoseWrestler(0);
        // The cases that do not look follow those that do, so a target left over from an earlier
        // pose would be noticed.
        EXPECT_EQ(neck->worldTarget, c.looks ? 1 : 0);
        // Looking turns (5, 20, 7) into (5, 8, 7) by taking away the position; otherwise the neck
        // keeps its own offset of (0, 8, 0).
        const Vec3 local = s.status->pose.poseBuffer[neck->index].GetTranslation();
        // Facing 0 at (0, 12, 0): the partner's head relative to the wrestler.
        EXPECT_EQ(local, (c.looks ? Vec3{5, 8, 7} : Vec3{0, 8, 0}));
    }
}

}  // namespace
}  // namespace bex::test
