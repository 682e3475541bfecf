/*
 * Supplies the ground-plane angles used to decide how two wrestlers stand to each other, and the
 * step that starts an action. Headings go through the engine's shared toolbox, whose points are
 * overwritten on each call.
 */
#include "match/hits/HitGeometry.h"

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/EngineObjects.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex {

namespace {

constexpr float kQuarterTurn = 0.7853982f;
constexpr float kSevenQuarterTurns = 5.4977875f;
constexpr int32_t kForceNewAction = 255;

float HeadingBetween(const Vec3& from, const Vec3& to) {
    GeometryToolbox& toolbox = Engine().toolbox;
    // The toolbox works in a plane, so z takes the place of y and height is ignored.
    toolbox.a = {from.x, from.z, 0.0f};
    toolbox.b = {to.x, to.z, 0.0f};
    return toolbox.Heading();
}

}  // namespace

float Wrapped(float angle) {
    return WrapPeriod(angle, kTwoPi);
}

float BodyHeading(const WrestlerSlot& w) {
    return w.facing + w.status->pose.rootYaw;
}

float GroundHeading(const WrestlerSlot& from, const WrestlerSlot& to) {
    return HeadingBetween(from.bodyPoint, to.bodyPoint);
}

float RelativeAngle(const WrestlerSlot& w, const Vec3& point) {
    // The heading is negated to match the sense of facings before the body's own heading is taken
    // off.
    return Wrapped(-HeadingBetween(w.bodyPoint, point) - BodyHeading(w));
}

bool WithinFront45(const WrestlerSlot& w, const Vec3& point) {
    const float angle = RelativeAngle(w, point);
    return angle <= kQuarterTurn || angle >= kSevenQuarterTurns;
}

// The angle must already be wrapped to 0 to 2 pi. An unwrapped -3, which is nearly behind, would
// pass as in front.
bool InFrontHalf(float angle) {
    return angle < kPi / 2 || angle > 3 * kPi / 2;
}

bool InHeldPair(const WrestlerStatus& s, int32_t first, int32_t second) {
    return (s.action == first || s.action == second) && !(s.flags & MoveFlag::kPairReleased);
}

void SetAction(WrestlerStatus& s, int32_t action, const DescB* record) {
    s.action = action;
    s.lastAction = kForceNewAction;
    // Without a record the earlier move stays in place, so a caller relying on the new action's
    // move must pass one.
    if (record) s.move = record;
}

}  // namespace bex
