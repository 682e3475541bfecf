/*
 * Carries out what happens to a single item when it is pushed, dropped, thrown, hit or worn down.
 * The actions write position, velocity, state and looks, and the per-tick walk in
 * ItemManager::Frame acts on those fields later, for example by removing a broken item.
 * UpdateMatrices derives the world matrix, the shadow matrix and the footprint bounds from
 * position, angle and groundHeight, so it has to run after they change. Hits and wear count down
 * two separate durabilities.
 */
#include <algorithm>
#include <cmath>

#include "arena/items/ItemInstance.h"
#include "arena/items/ItemManager.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

// Owner: instance.
namespace bex {

namespace {

// The entrance ramp's slope about x; items on the ramp lie along it.
constexpr float kRampSlope = 6.161011f;
// A dropped item this close to the ground lands on it; further away it stays where it was let go.
constexpr float kDropSnap = 15.0f;
constexpr float kShadowHeightLimit = 50.0f;
constexpr float kShadowGrowth = 0.02f;
// Shadows sit higher on the ring's mat than on the floor.
constexpr float kShadowLiftRing = 0.2f;
constexpr float kShadowLiftFloor = 0.05f;
constexpr float kThrowMass = 80.0f;
constexpr float kThrowSpin = 1.6f;
constexpr float kTinyLength = 1.1920929e-7f;
constexpr int kBreakFrame = 3;

bool OnRamp(const Vec3& p) {
    return -25.0f < p.x && p.x < 25.0f && 100.0f < p.z && p.z < 260.0f;
}

}  // namespace

// A circle without a header gets size 0, but a box footprint reads the header directly and needs
// one.
void ItemInstance::UpdateMatrices() {
    const float size1 = header ? header->size1 : 0.0f;
    const float x = position.x, z = position.z;
    if (footprint == kCircle) {
        bounds = {x - size1, z - size1, x + size1, z + size1};
    } else if (footprint == kBox) {
        const float size3 = header->size3;
        // Around the rectangle, turned the way the world matrix turns the model.
        const float local[4][2] = {
            {-size1, -size3}, {size1, -size3}, {size1, size3}, {-size1, size3}};
        // Starting from the centre, which lies inside the box, lets the minimum and maximum over
        // the corners give the tight bounds.
        bounds = {x, z, x, z};
        for (size_t i = 0; i < corners.size(); ++i) {
            const float lx = local[i][0], lz = local[i][1];
            corners[i] = {x + lx * cosAngle + lz * sinAngle, z + lz * cosAngle - lx * sinAngle};
            bounds[0] = std::min(bounds[0], corners[i][0]);
            bounds[1] = std::min(bounds[1], corners[i][1]);
            bounds[2] = std::max(bounds[2], corners[i][0]);
            bounds[3] = std::max(bounds[3], corners[i][1]);
        }
    } else {
        bounds = {x, z, x, z};
    }

    Matrix rotation = Matrix::RotationY(angle);
    if (OnRamp(position)) rotation = rotation * Matrix::RotationX(kRampSlope);
    world = rotation;
    world.SetTranslation(position);

    // The shadow grows with height up to the limit: 10 above the ground gives 1 + 0.02 * 10 = 1.2,
    // and 50 or more gives 2.
    const float scale =
        1.0f + kShadowGrowth * std::min(position.y - groundHeight, kShadowHeightLimit);
    shadowMatrix = rotation * Matrix::Scaling(scale, scale, scale);
    const float half = ItemManager::kRingHalf;
    const bool inRing = -half < x && x < half && -half < z && z < half;
    shadowMatrix.SetTranslation(
        {x, groundHeight + (inRing ? kShadowLiftRing : kShadowLiftFloor), z});
}

// Pushes add up, so collisions with several neighbours combine; a thrown item ignores them.
void ItemInstance::Push(float x, float y, float z) {
    if (thrown) return;
    pushed = true;
    push = push + Vec3{x, y, z};
}

void ItemInstance::Drop(float x, float y, float z, float newAngle) {
    velocity = {};
    SetAngle(newAngle);
    groundHeight = Match().arenaCollision.GroundHeightAt(x, z);
    // The distance counts both ways: with the ground at 0, a y of 12 or -12 lands on 0, while 20
    // stays at 20.
    position = {x, std::fabs(groundHeight - y) <= kDropSnap ? groundHeight : y, z};
    SetState((KindFlags() & ItemKind::kFalls) ? kFlying : kFree);
    UpdateMatrices();
}

void ItemInstance::Throw(const Vec3& from, const Vec3& to) {
    SetState(kFree);
    thrown = true;
    position = from;
    const float mass = header->mass;
    // Lighter items go faster, by a fourth root: mass 80 gives 1, mass 5 gives 16 to the power
    // 0.25 = 2, before the header's limits apply.
    const float speed = std::min(
        std::max(std::pow(kThrowMass / mass, 0.25f), header->minThrowSpeed), header->maxThrowSpeed);
    const Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Thrown at its own feet, the item goes straight up.
    const float scale = length > kTinyLength ? speed / length : 0.0f;
    // The lift replaces the vertical part of the direction, yet d.y still counts in length, so a
    // steep throw travels more slowly over the ground.
    velocity = {d.x * scale, header->throwLift, d.z * scale};
    spin = kThrowSpin / mass;
    attackSerial = Engine().models.NextAttackSerial();
}

void ItemInstance::PlaySound(int number) {
    if (number < 0 || number >= kSoundRecords) return;
    Shell().sound.PlaySeRecord(sounds[static_cast<size_t>(number)], 0);
}

// Returns true just for the hit that breaks the item: with 10 left, 4 leaves 6 and returns false,
// and then 6 or more breaks it.
bool ItemInstance::Damage(uint8_t amount, float x, float y, float z, float newAngle) {
    if (hitDurability == 0 || !(KindFlags() & ItemKind::kCanBreak)) return false;
    if (amount < hitDurability) {
        hitDurability = static_cast<uint8_t>(hitDurability - amount);
        return false;
    }
    position = {x, y, z};
    SetAngle(newAngle);
    hitDurability = 0;
    // With frameA equal to lastFrame, Frame removes the item at its next visit without playing a
    // break, and hitBroken selects the faster debris.
    parts[0].frameA = parts[0].frameB = kBreakFrame;
    parts[0].lastFrame = kBreakFrame;
    parts[1].frameA = kBreakFrame;
    hitBroken = true;
    PlaySound(3);
    PlaySound(4);
    return true;
}

bool ItemInstance::Wear(uint8_t amount) {
    if (wearDurability == 0 || !(KindFlags() & ItemKind::kCanBreak)) return false;
    const uint8_t kind = header->kind;
    // Refused kinds leave before the subtraction, so they lose no durability.
    if (kind == 1 || kind == 2 || kind == 3) return false;
    if (kind == 4 && state != kFlying) return false;
    if (amount < wearDurability) {
        wearDurability = static_cast<uint8_t>(wearDurability - amount);
        return false;
    }
    wearDurability = 0;
    SetState(kBreaking);
    return true;
}

}  // namespace bex
