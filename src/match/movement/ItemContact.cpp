/*
 * Tests a wrestler's sphere against one item and returns the correction for both sides.
 * CollideWithItem picks the test by shape: spheres and cylinders go through RoundContact, boxes
 * through BoxContact, which works in the item's own axes and turns the result back to world axes.
 * An untouched item gives a default ItemContact, whose touched is false. Nothing is changed here;
 * the caller applies the deltas.
 */
#include "match/movement/ItemContact.h"

#include <array>
#include <cmath>

#include "engine/geometry/GeometryToolbox.h"
#include "match/movement/MovementShape.h"

namespace bex {

namespace {

constexpr uint8_t kStateFree = 0;
constexpr uint8_t kStateFlying = 2;
constexpr uint8_t kCollidesResting = 0x01;
constexpr uint8_t kCollidesFlying = 0x02;
constexpr uint8_t kItemContactMovable = 0x04;

constexpr uint8_t kSphere = 0x20;
constexpr uint8_t kCylinder = 0x60;
constexpr uint8_t kBox = 0xA0;
constexpr uint8_t kBoxInHeight = 0xE0;

// Inside a box the wrestler is pushed this far on each axis.
constexpr float kBoxInsidePush = 2.0f;

// Mass 0 takes the full push, 255 none, and 51 takes 0.8 of it.
float PushWeight(uint8_t mass) {
    return 1.0f - static_cast<float>(mass) / 255.0f;
}

// The wrestler's sphere reaches into the item's height range.
bool OverlapsHeight(const ItemHands::ItemView& item, float y, float radius) {
    return y + radius > item.position.y && y - radius < item.position.y + item.height;
}

ItemContact RoundContact(const ItemHands::ItemView& item, const Vec3& centre, float radius,
                         Vec2 forward, bool sphere) {
    // Only the cylinder needs this check; a sphere's height already counts in the distance below.
    if (!sphere && !OverlapsHeight(item, centre.y, radius)) return {};
    Vec3 toItem = item.position - centre;
    // Dropping the height makes the cylinder test a circle test in the ground plane and keeps its
    // push level.
    if (!sphere) toItem.y = 0.0f;
    const float distance = Length(toItem);
    const float penetration = distance - (radius + item.radius1);
    if (!(penetration < 0.0f)) return {};
    // On the very same point there is no direction to divide out, so the facing stands in for it.
    const Vec3 normal =
        distance > 0.0f ? toItem * (1.0f / distance) : Vec3{forward.x, 0.0f, forward.y};
    // Each side takes half the overlap. A penetration of -3 gives -1.5, softened to -1. As h is
    // negative, the wrestler moves 1 against the normal and the item, through the second minus
    // sign, along it.
    const float h = SoftenOverlap(penetration * 0.5f);
    ItemContact contact;
    contact.touched = true;
    contact.deltaCorrection = {normal.x * h, 0.0f, normal.z * h};
    if (item.headerFlags & kItemContactMovable)
        contact.itemPush = normal * (-h * PushWeight(item.mass));
    return contact;
}

// The item's own axes: a turn about y by its angle, as its world matrix has it.
Vec2 ToItemAxes(Vec2 v, float c, float s) {
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
// The inverse turn of ToItemAxes; both must get the same cosine and sine, or the push comes out in
// the wrong direction.
Vec2 ToWorldAxes(Vec2 v, float c, float s) {
    return {c * v.x + s * v.y, -s * v.x + c * v.y};
}

// Sums the pushes of all four box edges on a circle whose centre is offset, in item axes. The
// ground plane's z is carried in Vec2's y throughout.
Vec2 EdgePush(Vec2 offset, float radius, float halfX, float halfZ) {
    const std::array<Vec2, 4> corners = {Vec2{-halfX, -halfZ}, Vec2{halfX, -halfZ},
                                         Vec2{halfX, halfZ}, Vec2{-halfX, halfZ}};
    GeometryToolbox toolbox;
    Vec2 push;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 start = corners[i];
        const Vec2 end = corners[(i + 1) % corners.size()];
        // The inputs are set again for each edge: the circle's centre and radius, then the
        // segment's start in b and its end split over valueB and extraB.
        toolbox.a = {offset.x, offset.y, 0.0f};
        toolbox.valueA = radius;
        toolbox.b = {start.x, start.y, 0.0f};
        toolbox.valueB = end.x;
        toolbox.extraB = end.y;
        if (!toolbox.CircleSegmentContact()) continue;
        const Vec2 away = offset - Vec2{toolbox.result1, toolbox.result2};
        // A centre lying exactly on the contact point has no direction away from it, so the zero
        // fallback adds nothing for that edge.
        push = push + DirectionOr(away, Vec2{}) * toolbox.result4;
    }
    return push;
}

ItemContact BoxContact(const ItemHands::ItemView& item, const Vec3& centre, float radius,
                       Vec2 forward, bool limited) {
    if (limited && !OverlapsHeight(item, centre.y, radius)) return {};
    const float c = std::cos(item.angle);
    const float s = std::sin(item.angle);
    const Vec2 offset = ToItemAxes({centre.x - item.position.x, centre.z - item.position.z}, c, s);
    const float halfX = item.radius1;
    const float halfZ = item.radius2;
    // A quick reject against the box grown by the radius. A circle just off a corner can still
    // pass it, and is then turned down when EdgePush returns zero.
    if (std::fabs(offset.x) > halfX + radius || std::fabs(offset.y) > halfZ + radius) return {};

    Vec2 push;
    // With the centre inside the box the push is a fixed one, toward the side of each axis the
    // centre lies on.
    if (std::fabs(offset.x) <= halfX && std::fabs(offset.y) <= halfZ) {
        Vec2 side = offset;
        // At the exact centre neither axis has a side, so the wrestler backs away from its facing,
        // turned into item axes first.
        if (side.x == 0.0f && side.y == 0.0f) side = ToItemAxes(-forward, c, s);
        push = {side.x < 0.0f ? -kBoxInsidePush : kBoxInsidePush,
                side.y < 0.0f ? -kBoxInsidePush : kBoxInsidePush};
    } else {
        push = EdgePush(offset, radius, halfX, halfZ);
        if (push.x == 0.0f && push.y == 0.0f) return {};
    }

    // Half the push goes to the wrestler, so an inside contact moves it 1 along each item axis;
    // the item gets the other half, reversed and weighted by its mass.
    const Vec2 half = ToWorldAxes(push * 0.5f, c, s);
    ItemContact contact;
    contact.touched = true;
    contact.box = true;
    contact.deltaCorrection = {half.x, 0.0f, half.y};
    if (item.headerFlags & kItemContactMovable) {
        const float w = -PushWeight(item.mass);
        contact.itemPush = {half.x * w, 0.0f, half.y * w};
    }
    return contact;
}

}  // namespace

bool TakesPartInWrestlerCollision(const ItemHands::ItemView& item) {
    if (item.state == kStateFree) return (item.headerFlags & kCollidesResting) != 0;
    if (item.state == kStateFlying) return (item.headerFlags & kCollidesFlying) != 0;
    return false;
}

ItemContact CollideWithItem(const ItemHands::ItemView& item, const Vec3& centre, float radius,
                            Vec2 forward) {
    if (item.shape <= 31 || item.shape >= 240) return {};
    // The upper four bits alone choose the test: 0x65 is handled as 0x60.
    switch (item.shape & 0xF0) {
        case kSphere:
            return RoundContact(item, centre, radius, forward, true);
        case kCylinder:
            return RoundContact(item, centre, radius, forward, false);
        case kBox:
            return BoxContact(item, centre, radius, forward, false);
        case kBoxInHeight:
            return BoxContact(item, centre, radius, forward, true);
        default:
            // Nor do the upper four bits between the four shapes.
            return {};
    }
}

}  // namespace bex
