/*
 * Finds whether two item footprints overlap on the ground plane and pushes the items apart.
 * CollideItems first rejects pairs by their bounds, then picks a circle or box test that returns a
 * vector pointing from the first item towards the second, as long as the overlap it found. That
 * vector is shared out by mass and handed to ItemInstance::Push. The tests read the bounds and
 * corners that UpdateMatrices stored, so those must be up to date.
 */
#include <cmath>
#include <optional>

#include "arena/items/ItemManager.h"
#include "common/Vector.h"

// Owner: frame.
namespace bex {

namespace {

constexpr float kNoDistance = 1.1920929e-7f;

// Ground points use x and z, so the y of a Vec2 here is the world's z.
Vec2 CentreOf(const ItemInstance& item) {
    return {item.position.x, item.position.z};
}

Vec2 Corner(const ItemInstance& item, size_t i) {
    return {item.corners[i][0], item.corners[i][1]};
}

bool BoundsOverlap(const ItemInstance& a, const ItemInstance& b) {
    return a.bounds[0] <= b.bounds[2] && b.bounds[0] <= a.bounds[2] && a.bounds[1] <= b.bounds[3] &&
           b.bounds[1] <= a.bounds[3];
}

// An edge of a box footprint that faces a point: its start, unit direction, length and the
// unit normal pointing out of the box.
struct Edge {
    Vec2 start;
    Vec2 along;
    float length = 0.0f;
    Vec2 normal;
};

// Edge i of the box when it faces the point; the normal points away from the box's centre
// whichever way the corners turn.
std::optional<Edge> FacingEdge(const ItemInstance& box, size_t i, Vec2 point) {
    const Vec2 start = Corner(box, i);
    const Vec2 end = Corner(box, (i + 1) % 4);
    const float length = Length(end - start);
    if (length <= kNoDistance) return std::nullopt;
    const Vec2 along = (end - start) * (1.0f / length);
    Vec2 normal{along.y, -along.x};
    if (Dot(normal, (start + end) * 0.5f - CentreOf(box)) < 0.0f) normal = -normal;
    // A point on the edge's line or behind it does not face the edge. A point inside the box
    // therefore faces none of its edges.
    if (Dot(normal, point - start) <= 0.0f) return std::nullopt;
    return Edge{start, along, length, normal};
}

bool WithinSpan(const Edge& edge, Vec2 point) {
    const float t = Dot(point - edge.start, edge.along);
    return t >= 0.0f && t <= edge.length;
}

std::optional<Vec2> CircleCircle(const ItemInstance& a, const ItemInstance& b, Vec2 d) {
    const float ra = a.header->size1;
    const float rb = b.header->size1;
    const float r2 = LengthSq(d);
    if (r2 <= kNoDistance) return std::nullopt;
    const float r = std::sqrt(r2);
    if (r >= ra + rb) return std::nullopt;
    // The result has the length of the overlap: radii 3 and 2 with d = (4, 0) give (4, 0) * (5 -
    // 4) / 4 = (1, 0).
    return d * ((ra + rb - r) / r);
}

std::optional<Vec2> CircleBox(const ItemInstance& a, const ItemInstance& b) {
    const Vec2 centre = CentreOf(a);
    const float radius = a.header->size1;
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<Edge> edge = FacingEdge(b, i, centre);
        if (!edge) continue;
        // Corners come before the flat of the edge, so a circle touching both is pushed away from
        // the corner.
        for (const Vec2 corner : {Corner(b, i), Corner(b, (i + 1) % 4)}) {
            const Vec2 away = centre - corner;
            const float distance = Length(away);
            if (distance < radius && distance > kNoDistance)
                return -(away * ((radius - distance) / distance));
        }
        const float distance = Dot(centre - edge->start, edge->normal);
        if (WithinSpan(*edge, centre) && distance < radius)
            return -(edge->normal * (radius - distance));
    }
    return std::nullopt;
}

std::optional<Vec2> BoxBox(const ItemInstance& a, const ItemInstance& b) {
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<Edge> edge = FacingEdge(b, i, CentreOf(a));
        if (!edge) continue;
        for (size_t k = 0; k < 4; ++k) {
            const Vec2 corner = Corner(a, k);
            // Negative behind the edge: the push sends a back out along the normal.
            const float depth = Dot(corner - edge->start, edge->normal);
            // The first corner found behind a facing edge decides, not the deepest one. Corners of
            // b inside a are not looked for here; they turn up when the pair is tested in the
            // other order.
            if (depth < 0.0f && WithinSpan(*edge, corner)) return edge->normal * depth;
        }
    }
    return std::nullopt;
}

}  // namespace

bool ItemManager::CollideItems(ItemInstance& a, ItemInstance& b) {
    if (a.footprint == ItemInstance::kNoFootprint || b.footprint == ItemInstance::kNoFootprint)
        return false;
    if (!BoundsOverlap(a, b)) return false;
    const Vec2 d = CentreOf(b) - CentreOf(a);
    if (d.x == 0.0f && d.y == 0.0f) return false;
    std::optional<Vec2> push;
    if (a.footprint == ItemInstance::kCircle) {
        push = b.footprint == ItemInstance::kCircle ? CircleCircle(a, b, d) : CircleBox(a, b);
    } else if (b.footprint == ItemInstance::kBox) {
        push = BoxBox(a, b);
    }
    // A box against a circle is settled from the circle's side.
    if (!push) return false;
    const float w = Length(*push);
    // From 0.5 up, the two shares together make 0.5, so a deep overlap is worked off gradually; a
    // smaller one is shared out in full. With w = 1 and masses 10 and 30, f is 2 and c is 80, so a
    // gets 30 / 80 = 0.375 and b gets 0.125.
    const float f = w >= 0.5f ? 2.0f * w : 1.0f;
    const float massA = a.header->mass;
    const float massB = b.header->mass;
    const float c = f * (massA + massB);
    // An item without the flag stays put, and its share is not passed on to the other one.
    if (a.header->flags & ItemFlag::kPushed) {
        const Vec2 p = *push * (-massB / c);
        a.Push(p.x, 0.0f, p.y);
    }
    if (b.header->flags & ItemFlag::kPushed) {
        const Vec2 p = *push * (massA / c);
        b.Push(p.x, 0.0f, p.y);
    }
    return true;
}

}  // namespace bex
