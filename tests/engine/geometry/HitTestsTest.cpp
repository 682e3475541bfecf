/*
 * Checks how attack spheres become hit records and how a defender's spheres are tested against
 * them. An attack writes records into the current buffer of ModelManager; SwapHitBuffers makes
 * that the previous buffer, and TestHits then looks for contact with the spheres of the slot in
 * hitSlot. A contact whose serial is not yet in the defender's last-attacker list may be passed to
 * one HitResponses method, chosen by the attack. Tests drive this through Attack, SwapHitBuffers
 * and Defend, in that order, and read back the recorded calls. The last ones cover placing spheres
 * by bone and storing limb points.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/Matrix.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/geometry/HitRecord.h"
#include "engine/geometry/HitResponses.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionHeaders.h"
#include "engine/motion/PoseBlock.h"

namespace bex {
namespace {

// Records every response and answers from its queue, then with answer.
class RecordingResponses : public HitResponses {
public:
    struct Call {
        std::string what;
        uint8_t attacker;
        uint8_t defender;
        int32_t serial;
    };

    bool ItemHit(uint8_t a, uint8_t d, const HitRecord& r) override {
        return Note("ItemHit", a, d, r);
    }
    bool GrappleContact(uint8_t a, uint8_t d, const HitRecord& r) override {
        return Note("GrappleContact", a, d, r);
    }
    bool Strike(uint8_t a, uint8_t d, const HitRecord& r) override {
        return Note("Strike", a, d, r);
    }
    bool HoldStrike(uint8_t a, uint8_t d, const HitRecord& r) override {
        return Note("HoldStrike", a, d, r);
    }
    bool Grapple(uint8_t a, uint8_t d, const HitRecord& r) override {
        return Note("Grapple", a, d, r);
    }
    bool RearReversal(uint8_t a, uint8_t d, const HitRecord& r) override {
        return Note("RearReversal", a, d, r);
    }
    bool Reversal(uint8_t a, uint8_t d, const HitRecord& r) override {
        return Note("Reversal", a, d, r);
    }

    std::vector<Call> calls;
    std::deque<bool> answers;
    bool answer = true;

private:
    // The serial is copied because the record itself may be cleared once TestHits has its answer.
    // Queued answers are used up front to back; after that each call gets answer, so a queue of
    // one false refuses one hit and accepts the next.
    bool Note(const char* what, uint8_t attacker, uint8_t defender, const HitRecord& record) {
        calls.push_back({what, attacker, defender, record.attackSerial});
        if (answers.empty()) return answer;
        const bool next = answers.front();
        answers.pop_front();
        return next;
    }
};

// World and local centres start equal, so a sphere can be tested without running TransformSpheres
// first.
CollisionSphere Sphere(float x, float y, float z, float radius, uint32_t kind) {
    CollisionSphere sphere;
    sphere.kind = kind;
    sphere.localX = sphere.worldX = x;
    sphere.localY = sphere.worldY = y;
    sphere.localZ = sphere.worldZ = z;
    sphere.radius = radius;
    return sphere;
}

DescB Move(uint8_t kind, uint8_t classByte) {
    DescB move;
    move.kind = kind;
    move.classByte = classByte;
    return move;
}

// Only the address matters, as an identity to compare. It is the same on each call, and there is
// no ItemInstance behind it, so it must not be dereferenced.
ItemInstance* SomeItem() {
    static int item;
    return reinterpret_cast<ItemInstance*>(&item);
}

// Slot 0 defends with one sphere of radius 1 at the origin; other slots attack.
class HitTests : public ::testing::Test {
protected:
    HitTests() {
        models.hitResponses = &responses;
        defender.spheres = {Sphere(0, 0, 0, 1, SphereKind::kDefending)};
        defender.count = 1;
    }

    // A record of slot's attack in the current buffer.
    void Attack(uint8_t slot, int32_t serial, const DescB* attack, Vec3 at, float radius = 1) {
        // AddHitRecord takes owner, attack, item and serial from these shared fields; item is
        // cleared so that one left by an earlier step does not turn the record into an item's.
        models.hitSlot = slot;
        models.attack = attack;
        models.item = nullptr;
        models.attackSerial = serial;
        models.AddHitRecord(at.x, at.y, at.z, radius);
    }
    // The last-attacker list stays filled between calls, so a serial that has touched this slot
    // once is ignored until six newer ones push it out or the test resets the list.
    bool Defend(uint8_t slot = 0) {
        models.hitSlot = slot;
        models.spheres = &defender;
        models.lastAttackers = lastAttackers[slot].data();
        return models.TestHits();
    }
    int RecordsOf(uint8_t owner) const {
        int n = 0;
        for (const auto& buffer : models.hitBuffers) {
            for (const HitRecord& record : buffer)
                n += record.used && record.owner == owner;
        }
        return n;
    }

    std::unique_ptr<ModelManager> owned = std::make_unique<ModelManager>();
    ModelManager& models = *owned;
    RecordingResponses responses;
    CollisionSpheres defender;
    std::array<std::array<int32_t, 6>, 6> lastAttackers{};
    // Records point at their move, so it must outlive them; kind 1 with class byte 0 leads to
    // Strike.
    const DescB strike = Move(1, 0);
};

TEST_F(HitTests, SpheresHitWhenTheirDistanceIsAtMostTheSumOfTheRadii) {
    struct Case {
        Vec3 at;
        float radius;
        uint32_t defenderKind;
        bool hits;
    };
    // The defender's radius is 1: at (3, 0, 0) radius 2 reaches exactly and hits, while 3.001
    // misses. The last two rows differ only in the kDefending bit, without which the sphere takes
    // no hit.
    const Case cases[] = {
        {{3, 0, 0}, 2, SphereKind::kDefending, true},
        {{0, -4, 0}, 3, SphereKind::kDefending, true},
        {{0, 0, 2.5f}, 1.5f, SphereKind::kDefending, true},
        {{3.001f, 0, 0}, 2, SphereKind::kDefending, false},
        {{0.5f, 0.5f, 0}, 0.1f, SphereKind::kDefending | SphereKind::kBodyPoint, true},
        {{0.5f, 0.5f, 0}, 0.1f, SphereKind::kBodyPoint, false},
    };
    int32_t serial = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << ", " << c.at.z);
        defender.spheres[0].kind = c.defenderKind;
        models.ClearHitBuffers();
        // A fresh serial for each case, since a repeated one would be dropped as the same attack.
        Attack(1, serial++, &strike, c.at, c.radius);
        models.SwapHitBuffers();
        EXPECT_EQ(Defend(), c.hits);
    }
}

TEST_F(HitTests, AWrestlersOwnRecordsNeverHitIt) {
    Attack(0, 1, &strike, {0, 0, 0});
    models.SwapHitBuffers();
    EXPECT_FALSE(Defend(0));
    EXPECT_TRUE(responses.calls.empty());
    EXPECT_TRUE(Defend(1)) << "another slot's sphere in the same place is hit";
}

TEST_F(HitTests, OneAttackHitsADefenderOnceHoweverLongItsWindowStaysOpen) {
    int hits = 0;
    // Testing before attacking means each record is met one tick later. The first tick finds
    // nothing, the second hits, and the other eight meet serial 5 in the list.
    for (int tick = 0; tick < 10; ++tick) {
        models.SwapHitBuffers();
        hits += Defend();
        Attack(1, 5, &strike, {1, 0, 0});
    }
    EXPECT_EQ(hits, 1);
    ASSERT_EQ(responses.calls.size(), 1u);
    // Moves the last record of serial 5 out of the current buffer; the second swap then discards
    // it, leaving serial 6 alone.
    models.SwapHitBuffers();
    Attack(1, 6, &strike, {1, 0, 0});
    models.SwapHitBuffers();
    EXPECT_TRUE(Defend()) << "a new attack hits again";
}

TEST_F(HitTests, ASeventhAttackPushesTheOldestOutOfTheLastAttackerList) {
    for (int32_t serial = 1; serial <= 7; ++serial) {
        models.ClearHitBuffers();
        Attack(1, serial, &strike, {1, 0, 0});
        models.SwapHitBuffers();
        ASSERT_TRUE(Defend()) << serial;
    }
    EXPECT_EQ(lastAttackers[0], (std::array<int32_t, 6>{7, 6, 5, 4, 3, 2}));
    // 7 is still listed and is ignored; 1 was pushed out by 7 and hits as if new.
    for (int32_t serial : {7, 1}) {
        models.ClearHitBuffers();
        Attack(1, serial, &strike, {1, 0, 0});
        models.SwapHitBuffers();
        EXPECT_EQ(Defend(), serial == 1) << serial;
    }
}

TEST_F(HitTests, TheFirstAttackAfterStartUpHits) {
    const int32_t serial = models.NextAttackSerial();
    EXPECT_EQ(serial, 1) << "a zero-filled last-attacker list must not already hold it";
    EXPECT_EQ(models.NextAttackSerial(), 2);
    Attack(1, serial, &strike, {1, 0, 0});
    models.SwapHitBuffers();
    EXPECT_TRUE(Defend());
}

TEST_F(HitTests, AttackSpheresAreEmittedInPartOrderWhileTheWindowIsOpen) {
    CollisionSpheres attacker;
    // Centre x is the sphere's index and the radius is index + 1, so each record shows which
    // sphere it came from.
    for (int i = 0; i < 15; ++i)
        attacker.spheres.push_back(Sphere(static_cast<float>(i), 0, 0, 1.0f + i, 0));
    attacker.count = 15;
    CollisionSpheres fiveSpheres;
    fiveSpheres.spheres.assign(attacker.spheres.begin(), attacker.spheres.begin() + 5);
    fiveSpheres.count = 5;
    PoseBlock pose;
    pose.motionTime = 10;
    pose.attackSerial = 42;
    struct Case {
        uint8_t kind;
        uint16_t parts;
        const CollisionSpheres* spheres;
        std::vector<int> emitted;
    };
    // Records follow a fixed order of parts, not of bits: 0x287 sets bits 0, 1, 2, 7 and 9 and
    // gives the first five spheres of the list that 0x7FF gives. Kind 2 emits those same five
    // although its mask has only bit 0. In the short list only index 4 exists.
    const Case cases[] = {
        {1, 0x287, &attacker, {14, 13, 12, 4, 5}},
        {1, 0x7FF, &attacker, {14, 13, 12, 4, 5, 6, 7, 0, 1, 2, 3}},
        {2, 0x001, &attacker, {14, 13, 12, 4, 5}},
        // Parts past the end of a short list are left out.
        {1, 0x287, &fiveSpheres, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " parts " << c.parts);
        DescB move = Move(c.kind, 0);
        // For kind 1 the window runs from 10 to 10 and for kind 2 from 0 to 10, so the motion time
        // of 10 is inside both.
        move.values = {0, 10, 10, c.parts};
        models.ClearHitBuffers();
        models.hitSlot = 3;
        models.spheres = const_cast<CollisionSpheres*>(c.spheres);
        models.pose = &pose;
        models.attack = &move;
        EXPECT_TRUE(models.EmitAttackSpheres());
        EXPECT_EQ(models.attackSerial, 42);
        ASSERT_EQ(models.currentHitCount, static_cast<int>(c.emitted.size()));
        for (size_t i = 0; i < c.emitted.size(); ++i) {
            const HitRecord& record = models.currentHits[i];
            EXPECT_EQ(record.x, static_cast<float>(c.emitted[i])) << i;
            EXPECT_EQ(record.radius, 1.0f + c.emitted[i]) << i;
            EXPECT_EQ(record.owner, 3);
            EXPECT_EQ(record.attackSerial, 42);
            EXPECT_EQ(record.attack, &move);
        }
    }
}

TEST_F(HitTests, AttackWindowsIncludeBothEnds) {
    CollisionSpheres attacker;
    for (int i = 0; i < 15; ++i)
        attacker.spheres.push_back(Sphere(0, 0, 0, 1, 0));
    attacker.count = 15;
    struct Case {
        uint8_t kind;
        uint16_t parts;
        float time;
        bool emits;
    };
    // Kind 1 opens from value 2 to value 3, kind 2 from value 1 to value 2.
    const Case cases[] = {
        {1, 0x80, 9.99f, false},  {1, 0x80, 10, true},  {1, 0x80, 20, true},
        {1, 0x80, 20.01f, false}, {1, 0, 15, false},    {2, 0, 4.99f, false},
        {2, 0, 5, true},          {2, 0, 10, true},     {2, 0, 10.01f, false},
        {0, 0x80, 15, false},     {3, 0x80, 15, false},
    };
    PoseBlock pose;
    models.spheres = &attacker;
    models.pose = &pose;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " time " << c.time);
        DescB move = Move(c.kind, 0);
        // This opens kind 1 from 10 to 20 and kind 2 from 5 to 10. Kind 1 emits nothing when its
        // part mask is 0; kind 2 emits even then, and kinds 0 and 3 do not emit.
        move.values = {5, 10, 20, c.parts};
        models.attack = &move;
        pose.motionTime = c.time;
        models.ClearHitBuffers();
        EXPECT_EQ(models.EmitAttackSpheres(), c.emits);
        EXPECT_EQ(models.currentHitCount > 0, c.emits);
    }
    models.pose = nullptr;
    EXPECT_FALSE(models.EmitAttackSpheres());
    models.pose = &pose;
    models.attack = nullptr;
    EXPECT_FALSE(models.EmitAttackSpheres());
}

TEST_F(HitTests, AddHitRecordFillsTheFirstFreeRecordAndDropsThe101st) {
    // The loop adds one record too many, and the last, with serial 100, finds no place. Record 7
    // goes to slot 2 so that clearing that slot opens a gap in the middle, which the item's record
    // must then fill.
    for (int i = 0; i <= ModelManager::kHitRecords; ++i)
        Attack(i == 7 ? 2 : 1, i, &strike, {static_cast<float>(i), 0, 0});
    EXPECT_EQ(models.currentHitCount, ModelManager::kHitRecords);
    for (int i = 0; i < ModelManager::kHitRecords; ++i)
        EXPECT_EQ(models.currentHits[i].attackSerial, i);
    models.ClearHitsOf(2);
    EXPECT_EQ(models.currentHitCount, ModelManager::kHitRecords - 1);
    // An item's record names the item's owner, not the current slot.
    models.attack = nullptr;
    models.item = SomeItem();
    models.itemOwner = 4;
    models.attackSerial = 200;
    models.AddHitRecord(1, 2, 3, 0.5f);
    const HitRecord& item = models.currentHits[7];
    EXPECT_TRUE(item.used);
    EXPECT_EQ(item.owner, 4);
    EXPECT_EQ(item.attackSerial, 200);
    EXPECT_EQ(item.item, SomeItem());
    EXPECT_EQ(item.attack, nullptr);
    EXPECT_EQ(models.currentHitCount, ModelManager::kHitRecords);
}

TEST_F(HitTests, SwapKeepsOneTickAndClearingFollowsTheCounts) {
    Attack(1, 1, &strike, {0, 0, 0});
    models.SwapHitBuffers();
    Attack(1, 2, &strike, {0, 0, 0});
    Attack(2, 3, &strike, {0, 0, 0});
    // Serial 1 was in the previous buffer until now; this swap replaces it with serials 2 and 3
    // and leaves the current buffer empty.
    models.SwapHitBuffers();
    EXPECT_EQ(models.previousHitCount, 2);
    EXPECT_EQ(models.currentHitCount, 0);
    EXPECT_EQ(RecordsOf(1) + RecordsOf(2), 2) << "the first tick's record is gone";
    EXPECT_EQ(models.previousHits[0].attackSerial, 2);
    Attack(1, 4, &strike, {0, 0, 0});
    Attack(2, 5, &strike, {0, 0, 0});
    // Removes serial 2 from the previous buffer and serial 4 from the current one, and lowers both
    // counts to match.
    models.ClearHitsOf(1);
    EXPECT_EQ(RecordsOf(1), 0);
    EXPECT_EQ(RecordsOf(2), 2);
    EXPECT_EQ(models.previousHitCount, 1);
    EXPECT_EQ(models.currentHitCount, 1);
    models.ClearHitBuffers();
    EXPECT_EQ(RecordsOf(2), 0);
    EXPECT_EQ(models.previousHitCount + models.currentHitCount, 0);
}

TEST_F(HitTests, TheAttackDecidesTheResponse) {
    struct Case {
        bool item;
        uint8_t kind;
        uint8_t classByte;
        const char* response;
    };
    // An item's record goes to ItemHit and kind 2 to GrappleContact; for kind 1 the class byte
    // decides. Class 3 is a Grapple, adding 32 makes it RearReversal (35), adding 64 makes it
    // Reversal (67), and adding 128 changes nothing (131). With class 2 the 64 makes no difference
    // (66). Kind 0 and the classes 4 and 32 get no response, and Defend then returns false.
    const Case cases[] = {
        {true, 1, 0, "ItemHit"},        {false, 0, 0, nullptr},     {false, 2, 0, "GrappleContact"},
        {false, 1, 0, "Strike"},        {false, 1, 2, "Strike"},    {false, 1, 66, "Strike"},
        {false, 1, 1, "HoldStrike"},    {false, 1, 3, "Grapple"},   {false, 1, 131, "Grapple"},
        {false, 1, 35, "RearReversal"}, {false, 1, 67, "Reversal"}, {false, 1, 4, nullptr},
        {false, 1, 32, nullptr},
    };
    int32_t serial = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " kind " << int(c.kind) << " class "
                                        << int(c.classByte));
        const DescB move = Move(c.kind, c.classByte);
        models.ClearHitBuffers();
        responses.calls.clear();
        if (c.item) {
            models.attack = nullptr;
            models.item = SomeItem();
            models.itemOwner = 2;
            models.attackSerial = serial++;
            models.AddHitRecord(1, 0, 0, 1);
        } else {
            Attack(2, serial++, &move, {1, 0, 0});
        }
        models.SwapHitBuffers();
        EXPECT_EQ(Defend(), c.response != nullptr);
        if (!c.response) {
            EXPECT_TRUE(responses.calls.empty());
            continue;
        }
        ASSERT_EQ(responses.calls.size(), 1u);
        EXPECT_EQ(responses.calls[0].what, c.response);
        EXPECT_EQ(responses.calls[0].attacker, 2);
        EXPECT_EQ(responses.calls[0].defender, 0);
    }
}

TEST_F(HitTests, AResolvedHitClearsTheDefendersRecordsAndForGrapplesTheAttackers) {
    struct Case {
        uint8_t classByte;
        bool answer;
        bool attackerCleared;
        bool defenderCleared;
    };
    // Each side has one record in either buffer, so 2 means untouched and 0 means cleared from
    // both. An accepted hit clears the defender's; Grapple (3) and RearReversal (35) clear the
    // attacker's too, while Reversal (67) does not. A refused answer clears nothing.
    const Case cases[] = {
        {0, true, false, true},  {3, true, true, true},  {35, true, true, true},
        {67, true, false, true}, {1, true, false, true}, {3, false, false, false},
    };
    const DescB far = Move(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << int(c.classByte) << " answer " << c.answer);
        const DescB move = Move(1, c.classByte);
        models.ClearHitBuffers();
        responses.answer = c.answer;
        // Serial 1 comes back in each case, so the list has to be emptied or the second case would
        // not hit.
        lastAttackers[0].fill(0);
        Attack(1, 1, &move, {1, 0, 0});
        Attack(0, 2, &far, {50, 0, 0});
        models.SwapHitBuffers();
        Attack(1, 3, &far, {50, 0, 0});
        Attack(0, 4, &far, {50, 0, 0});
        EXPECT_EQ(Defend(), c.answer);
        EXPECT_EQ(RecordsOf(1), c.attackerCleared ? 0 : 2);
        EXPECT_EQ(RecordsOf(0), c.defenderCleared ? 0 : 2);
    }
}

TEST_F(HitTests, UnansweredHitsGoOnToTheNextRecord) {
    const DescB none = Move(0, 0);
    Attack(1, 11, &none, {1, 0, 0});
    Attack(2, 12, &strike, {1, 0, 0});
    Attack(3, 13, &strike, {1, 0, 0});
    models.SwapHitBuffers();
    // The queue holds one answer: slot 2 is refused and slot 3 falls back to answer, which is
    // true. Slot 1's kind 0 calls nothing, but its serial is listed all the same, as is the
    // refused one.
    responses.answers = {false};
    EXPECT_TRUE(Defend());
    ASSERT_EQ(responses.calls.size(), 2u);
    EXPECT_EQ(responses.calls[0].attacker, 2);
    EXPECT_EQ(responses.calls[1].attacker, 3);
    EXPECT_EQ(lastAttackers[0], (std::array<int32_t, 6>{13, 12, 11, 0, 0, 0}));

    models.hitResponses = nullptr;
    Attack(4, 14, &strike, {1, 0, 0});
    models.SwapHitBuffers();
    EXPECT_FALSE(Defend()) << "nothing answers without the match";
    EXPECT_EQ(RecordsOf(4), 1);
}

TEST_F(HitTests, ItemHitsAndGrappleContactsEndTheTestWhateverTheyAnswer) {
    const DescB contact = Move(2, 0);
    for (const bool item : {true, false}) {
        SCOPED_TRACE(item ? "item" : "grapple contact");
        models.ClearHitBuffers();
        lastAttackers[0].fill(0);
        responses.calls.clear();
        // The strike of slot 2 would be tested next if a false answer let the search go on, as it
        // does for strikes.
        responses.answer = false;
        if (item) {
            models.hitSlot = 1;
            models.attack = nullptr;
            models.item = SomeItem();
            models.itemOwner = 1;
            models.attackSerial = 21;
            models.AddHitRecord(1, 0, 0, 1);
        } else {
            Attack(1, 21, &contact, {1, 0, 0});
        }
        Attack(2, 22, &strike, {1, 0, 0});
        models.SwapHitBuffers();
        EXPECT_TRUE(Defend());
        ASSERT_EQ(responses.calls.size(), 1u) << "the next record is never tested";
        EXPECT_EQ(RecordsOf(0), 0);
        EXPECT_EQ(RecordsOf(1), 1) << "only a grapple or rear reversal clears the attacker";
    }
}

TEST_F(HitTests, TransformSpheresPlacesEachSphereByItsBonesPoseMatrix) {
    BoneEntry* bone = models.bones.Add("arm");
    models.bones.Add("other");
    CollisionSpheres list;
    list.spheres = {Sphere(1, 2, 3, 1, 0), Sphere(7, 7, 7, 1, 0)};
    list.spheres[0].bone = bone;
    list.spheres[1].worldX = 99;
    list.count = 2;
    std::vector<Matrix> matrices(PoseBlock::kMatrixCount, Matrix::Identity());
    // The left factor is applied first: (1, 2, 3) doubles to (2, 4, 6) and then moves to (12, 4,
    // 6). The other order would give x 22.
    matrices[bone->index] = Matrix::Scaling(2, 2, 2) * Matrix::Translation(10, 0, 0);
    PoseBlock pose;
    pose.boneMatrices = matrices.data();
    models.spheres = &list;
    models.pose = &pose;
    models.TransformSpheres();
    EXPECT_FLOAT_EQ(list.spheres[0].worldX, 12);
    EXPECT_FLOAT_EQ(list.spheres[0].worldY, 4);
    EXPECT_FLOAT_EQ(list.spheres[0].worldZ, 6);
    EXPECT_EQ(list.spheres[1].worldX, 99) << "a sphere without a bone is left alone";
}

TEST_F(HitTests, StoreLimbPointsTakesTheLastSphereOfEachKind) {
    const Vec3 position{1, 2, 3};
    Vec3 body{-1, -1, -1}, left{-1, -1, -1}, right{-1, -1, -1}, hand{5, 5, 5};
    // Body and feet fall back to position when no sphere has their kind. Starting them at -1 shows
    // that the fallback is written, not left over.
    models.limbPoints = {&position, &body, &left, &right, &hand};
    CollisionSpheres list;
    list.spheres = {
        Sphere(9, 9, 9, 1, SphereKind::kDefending),
        Sphere(10, 0, 0, 1, SphereKind::kLeftFoot),
        // The first of the kind bits counts: this is a left-foot sphere.
        Sphere(11, 0, 0, 1, SphereKind::kLeftFoot | SphereKind::kRightFoot),
    };
    models.spheres = &list;
    models.StoreLimbPoints();
    EXPECT_EQ(body, position);
    EXPECT_EQ(left, (Vec3{11, 0, 0}));
    EXPECT_EQ(right, position);
    EXPECT_EQ(hand, (Vec3{5, 5, 5})) << "the hand point has no default";

    // The sphere at 22 has two kind bits and goes to the body point, so the hand keeps 21. There
    // is no left-foot sphere, so left goes from 11 back to position.
    list.spheres = {
        Sphere(20, 0, 0, 1, SphereKind::kBodyPoint | SphereKind::kDefending),
        Sphere(21, 0, 0, 1, SphereKind::kHand),
        Sphere(22, 0, 0, 1, SphereKind::kBodyPoint | SphereKind::kHand),
        Sphere(23, 0, 0, 1, SphereKind::kRightFoot),
    };
    // A null target is allowed: the right-foot sphere at 23 then has nowhere to be stored and is
    // passed over.
    models.limbPoints.rightFoot = nullptr;
    models.StoreLimbPoints();
    EXPECT_EQ(body, (Vec3{22, 0, 0}));
    EXPECT_EQ(left, position);
    EXPECT_EQ(hand, (Vec3{21, 0, 0}));
}

}  // namespace
}  // namespace bex
