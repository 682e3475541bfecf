/*
 * Holds the geometry and small lookups that the edge handlers share, with no state of its own.
 * Angles are turned by a quarter turn per side or corner, so that one set of limits serves all
 * four; positions and pushes along a side use matching signs, so that the two can be compared.
 */
#include "match/selection/EdgeGeometry.h"

#include <cmath>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex::edge {

namespace {

constexpr float kQuarterTurn = kPi / 2.0f;
constexpr uint32_t kRunningType = 8;

// The keypad's directions as unit steps in x and z (8 +z, 6 +x); 5 and unknown codes none.
struct Step {
    int x = 0;
    int z = 0;
};

Step StepOf(int direction) {
    switch (direction) {
        case 1:
            return {-1, -1};
        case 2:
            return {0, -1};
        case 3:
            return {1, -1};
        case 4:
            return {-1, 0};
        case 6:
            return {1, 0};
        case 7:
            return {-1, 1};
        case 8:
            return {0, 1};
        case 9:
            return {1, 1};
        default:
            return {};
    }
}

}  // namespace

float QuadrantAngle(const WrestlerSlot& s, int n) {
    // At corner 1, facing the post is 7 pi / 4 with no root yaw; adding pi / 2 and wrapping gives
    // pi / 4, the same as at corner 0.
    return WrapPeriod(s.status->pose.rootYaw + s.facing + static_cast<float>(n) * kQuarterTurn,
                      kTwoPi);
}

int Quarter(float angle) {
    // The angle must already be wrapped: a negative one would fall into quarter 0.
    if (angle < kPi / 4.0f || angle >= 7.0f * kPi / 4.0f) return 0;
    if (angle < 3.0f * kPi / 4.0f) return 1;
    if (angle < 5.0f * kPi / 4.0f) return 2;
    return 3;
}

bool PointsAt(float angle, int side, int quarter) {
    return Quarter(WrapPeriod(angle + static_cast<float>(side) * kQuarterTurn, kTwoPi)) == quarter;
}

bool NearRopes(const Vec3& p, int side, float depth, float along) {
    switch (side) {
        case 0:
            return p.z >= depth && std::fabs(p.x) <= along;
        case 1:
            return p.x >= depth && std::fabs(p.z) <= along;
        case 2:
            return p.z <= -depth && std::fabs(p.x) <= along;
        case 3:
            return p.x <= -depth && std::fabs(p.z) <= along;
        default:
            return false;
    }
}

float AlongSide(const Vec3& p, int side) {
    switch (side) {
        case 0:
            return p.x;
        case 1:
            // Walking clockwise on side 1 runs from +z to -z, so z is negated to make the value
            // grow.
            return -p.z;
        case 2:
            return -p.x;
        case 3:
            return p.z;
        default:
            return 0.0f;
    }
}

int PushAlongSide(int direction, int side) {
    const Step step = StepOf(direction);
    // These signs must match AlongSide, or AtSideEnd would take a push back toward the middle for
    // one past the end. A diagonal counts by its part along the side.
    switch (side) {
        case 0:
            return step.x;
        case 1:
            return -step.z;
        case 2:
            return -step.x;
        case 3:
            return step.z;
        default:
            return 0;
    }
}

bool Running(const WrestlerStatus& status) {
    return (status.flags & MoveFlag::kTypeMask) == kRunningType;
}

const DescB* FirstTableRecord(const WrestlerSlot& s, int n) {
    return s.motionHeaders ? s.motionHeaders->BaseMove(n) : nullptr;
}

const DescB* SecondTableRecord(const WrestlerSlot& s, int n) {
    if (!s.motionHeaders || !s.motionHeaders->linked || n < 0) return nullptr;
    const auto& table = s.motionHeaders->records[1];
    return static_cast<size_t>(n) < table.size() ? &table[static_cast<size_t>(n)] : nullptr;
}

void Start(WrestlerStatus& status, int32_t action, const DescB* record) {
    // Nothing here tests the record for null; the corner and apron handlers do so before calling.
    status.action = action;
    status.move = record;
}

bool HasPartner(const WrestlerSlots& slots, int slot) {
    const WrestlerSlot* s = slots.Live(slot);
    // A partner equal to the slot itself means none.
    return s && s->partner != slot && slots.Live(s->partner);
}

}  // namespace bex::edge
