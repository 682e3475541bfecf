/*
 * Carries a hit test across two buffers of records. TransformSpheres places the spheres in the
 * world from the current pose, EmitAttackSpheres copies the attacking ones into the current
 * buffer, SwapHitBuffers turns that into the previous buffer, and TestHits compares the defending
 * spheres with it and passes a match to HitResponses. The world positions must therefore be up to
 * date before emitting, testing or storing limb points. Filled records are marked by used and may
 * have gaps between them, and the two counts have to change together with those marks.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Matrix.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/geometry/HitResponses.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionHeaders.h"
#include "engine/motion/PoseBlock.h"

namespace bex {

namespace {

// Attacking-part flags in emission order, each with the sphere it selects.
struct AttackPart {
    uint16_t flag;
    uint8_t sphere;
};
// The order matters when the buffer is nearly full: AddHitRecord drops what no longer fits, so the
// later parts are lost first.
constexpr AttackPart kAttackParts[] = {
    {0x1, 14}, {0x2, 13},  {0x4, 12},  {0x80, 4}, {0x200, 5}, {0x8, 6},
    {0x20, 7}, {0x100, 0}, {0x400, 1}, {0x10, 2}, {0x40, 3},
};
// Spheres 14, 13, 12, 4 and 5.
constexpr uint16_t kGrappleParts = 0x287;
// The number of attack serials behind lastAttackers, newest first. TestHits reads and shifts this
// many, so the array must be at least this long.
constexpr int kLastAttackers = 6;

// Both ends belong to the window, and a start after the end gives a window that is never open.
bool InWindow(float time, uint16_t start, uint16_t end) {
    return static_cast<float>(start) <= time && time <= static_cast<float>(end);
}

enum class Response {
    None,
    ItemHit,
    GrappleContact,
    Strike,
    HoldStrike,
    Grapple,
    RearReversal,
    Reversal
};

// The order of the tests decides: an item record is answered without looking at an attack, and
// kind 2 is settled before the class byte is read.
Response ResponseTo(const HitRecord& record) {
    if (record.item) return Response::ItemHit;
    if (!record.attack || record.attack->kind == 0) return Response::None;
    if (record.attack->kind == 2) return Response::GrappleContact;
    switch (record.attack->classByte) {
        case 0:
        case 2:
        case 66:
            return Response::Strike;
        case 1:
            return Response::HoldStrike;
        case 3:
        case 131:
            return Response::Grapple;
        case 35:
            return Response::RearReversal;
        case 67:
            return Response::Reversal;
        default:
            return Response::None;
    }
}

bool Answer(HitResponses& responses, Response response, uint8_t defender, const HitRecord& record) {
    const uint8_t attacker = record.owner;
    switch (response) {
        case Response::ItemHit:
            return responses.ItemHit(attacker, defender, record);
        case Response::GrappleContact:
            return responses.GrappleContact(attacker, defender, record);
        case Response::Strike:
            return responses.Strike(attacker, defender, record);
        case Response::HoldStrike:
            return responses.HoldStrike(attacker, defender, record);
        case Response::Grapple:
            return responses.Grapple(attacker, defender, record);
        case Response::RearReversal:
            return responses.RearReversal(attacker, defender, record);
        case Response::Reversal:
            return responses.Reversal(attacker, defender, record);
        case Response::None:
            break;
    }
    return false;
}

bool Overlaps(const CollisionSphere& sphere, const HitRecord& record) {
    const float dx = sphere.worldX - record.x;
    const float dy = sphere.worldY - record.y;
    const float dz = sphere.worldZ - record.z;
    // Spheres that just touch count as overlapping.
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= sphere.radius + record.radius;
}

}  // namespace

void ModelManager::TransformSpheres() {
    // Without a pose or its matrices the spheres keep their last world positions.
    if (!spheres || !pose || !pose->boneMatrices) return;
    for (CollisionSphere& sphere : spheres->spheres) {
        if (!sphere.bone) continue;
        const Vec3 world = TransformCoord({sphere.localX, sphere.localY, sphere.localZ},
                                          pose->boneMatrices[sphere.bone->index]);
        sphere.worldX = world.x;
        sphere.worldY = world.y;
        sphere.worldZ = world.z;
    }
}

int32_t ModelManager::NextAttackSerial() {
    return attackSerialCounter++;
}

bool ModelManager::EmitAttackSpheres() {
    if (!pose || !attack) return false;
    uint16_t parts = 0;
    if (attack->kind == 1) {
        if (!InWindow(pose->motionTime, attack->Kind1WindowStart(), attack->Kind1WindowEnd()))
            return false;
        parts = attack->AttackParts();
        if (parts == 0) return false;
    } else if (attack->kind == 2) {
        if (!InWindow(pose->motionTime, attack->Kind2WindowStart(), attack->Kind2WindowEnd()))
            return false;
        parts = kGrappleParts;
    } else {
        return false;
    }
    // The records made below carry the pose's serial. While that number stays the same, TestHits
    // can recognise an attack emitted on several ticks and count it once per defender.
    attackSerial = pose->attackSerial;
    for (const AttackPart& part : kAttackParts) {
        if (!(parts & part.flag)) continue;
        // A list shorter than the body order has no sphere for this part.
        if (!spheres || part.sphere >= spheres->spheres.size()) continue;
        const CollisionSphere& sphere = spheres->spheres[part.sphere];
        AddHitRecord(sphere.worldX, sphere.worldY, sphere.worldZ, sphere.radius);
    }
    // True means the attack is inside its window with parts to emit, even if the list was too
    // short or the buffer too full to store a record.
    return true;
}

void ModelManager::AddHitRecord(float x, float y, float z, float radius) {
    // Nothing could answer a record of neither an attack nor an item.
    if (!attack && !item) return;
    HitRecord* const end = currentHits + kHitRecords;
    HitRecord* record = std::find_if(currentHits, end, [](const HitRecord& r) { return !r.used; });
    // With no free record the sphere is dropped without notice.
    if (record == end) return;
    *record = HitRecord{};
    record->used = 1;
    record->attackSerial = attackSerial;
    record->x = x;
    record->y = y;
    record->z = z;
    record->radius = radius;
    // An attack takes precedence when both are set, and the owner comes from a different field in
    // each case. A record thus holds either an attack or an item, which ResponseTo relies on.
    if (attack) {
        record->owner = hitSlot;
        record->attack = attack;
    } else {
        record->owner = itemOwner;
        record->item = item;
    }
    ++currentHitCount;
}

void ModelManager::ClearHitsOf(uint8_t slot) {
    // Each buffer travels with the address of its count, so that removing a record lowers the
    // matching one. TestHits leaves early when the previous count is 0.
    for (auto [buffer, count] :
         {std::pair{previousHits, &previousHitCount}, std::pair{currentHits, &currentHitCount}}) {
        for (HitRecord* record = buffer; record != buffer + kHitRecords; ++record) {
            if (!record->used || record->owner != slot) continue;
            *record = HitRecord{};
            --*count;
        }
    }
}

void ModelManager::SwapHitBuffers() {
    // Only the pointers change places. The buffer that becomes current still holds the older
    // records, so it has to be emptied after the swap, and the count must be handed over before it
    // is reset.
    std::swap(previousHits, currentHits);
    previousHitCount = currentHitCount;
    std::fill(currentHits, currentHits + kHitRecords, HitRecord{});
    currentHitCount = 0;
}

void ModelManager::ClearHitBuffers() {
    // Works on the storage itself, so it does not matter which buffer is current.
    for (auto& buffer : hitBuffers)
        buffer.fill(HitRecord{});
    previousHitCount = 0;
    currentHitCount = 0;
}

bool ModelManager::TestHits() {
    // A resolved hit returns at once, so one call settles at most one hit.
    if (!spheres || previousHitCount <= 0) return false;
    for (const CollisionSphere& sphere : spheres->spheres) {
        if (!(sphere.kind & SphereKind::kDefending)) continue;
        for (int i = 0; i < kHitRecords; ++i) {
            // A wrestler's own records are skipped so that he cannot hit himself.
            if (!previousHits[i].used || previousHits[i].owner == hitSlot) continue;
            // A copy: the answer may clear the buffers.
            const HitRecord record = previousHits[i];
            if (lastAttackers && std::find(lastAttackers, lastAttackers + kLastAttackers,
                                           record.attackSerial) != lastAttackers + kLastAttackers) {
                continue;
            }
            if (!Overlaps(sphere, record)) continue;
            // The serial is stored before the answer is known. An attack that overlapped but was
            // not answered is therefore not offered to this defender again while it stays in the
            // list, not even through another of its spheres.
            if (lastAttackers) {
                // Shifts the list one place and drops the oldest entry: 7 5 3 2 1 0 with a new 9
                // becomes 9 7 5 3 2 1. The ranges overlap, so the copy has to run from the back.
                std::copy_backward(lastAttackers, lastAttackers + kLastAttackers - 1,
                                   lastAttackers + kLastAttackers);
                lastAttackers[0] = record.attackSerial;
            }
            const Response response = ResponseTo(record);
            if (response == Response::None) continue;
            // With no responses registered nothing is answered, but an item hit or a grapple
            // contact still ends the test.
            const bool answered = hitResponses && Answer(*hitResponses, response, hitSlot, record);
            // An item hit and a grapple contact end the test whatever their answer; the other
            // responses let an unanswered hit go on to the next record.
            const bool always =
                response == Response::ItemHit || response == Response::GrappleContact;
            if (!answered && !always) continue;
            // Grapples and rear reversals end the attacker's attack as well.
            if (response == Response::Grapple || response == Response::RearReversal)
                ClearHitsOf(record.owner);
            // Being hit also ends the defender's own attack, by removing his records from both
            // buffers.
            ClearHitsOf(hitSlot);
            return true;
        }
    }
    return false;
}

void ModelManager::StoreLimbPoints() {
    // Runs parallel to kKinds, with the hand last because the default loop below covers only the
    // first three. A null entry means that point is not wanted.
    Vec3* const points[] = {limbPoints.body, limbPoints.leftFoot, limbPoints.rightFoot,
                            limbPoints.hand};
    constexpr uint32_t kKinds[] = {SphereKind::kBodyPoint, SphereKind::kLeftFoot,
                                   SphereKind::kRightFoot, SphereKind::kHand};
    // The hand point has no default: it keeps its last value.
    if (limbPoints.position) {
        for (int k = 0; k < 3; ++k) {
            if (points[k]) *points[k] = *limbPoints.position;
        }
    }
    // The defaults are already written, so without spheres the three points stay at the position.
    if (!spheres) return;
    for (const CollisionSphere& sphere : spheres->spheres) {
        for (int k = 0; k < 4; ++k) {
            // Only the first matching kind is served, so a sphere marked as body point and hand
            // sets just the body point. When several spheres share a kind, the last one in the
            // list wins.
            if (!(sphere.kind & kKinds[k])) continue;
            if (points[k]) *points[k] = {sphere.worldX, sphere.worldY, sphere.worldZ};
            break;
        }
    }
}

}  // namespace bex
