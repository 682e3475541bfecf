/*
 * Turns pushes, releases and scene overrides into rope vertices, and takes in the knocks that set
 * mat and ropes swinging. PushRopes and SetRopeOverride only record what happens to a rope;
 * UpdateRope, run for the ropes at the end of RopeStep, uses the record up, rebuilds the four
 * vertex rings and commits them. Pushes therefore have to come before the step that is to show
 * them. Points are in the rope's local space, x inward and z along the rope.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "arena/ring/Ring.h"
#include "arena/ring/RingVertexWrite.h"

namespace bex {

namespace {

constexpr float kRingRopesRopeLine = 31.0f;
constexpr float kRingRopesRopeRadius = 0.2f;
constexpr float kReleaseKick = 0.5f;
constexpr float kRestSag = 0.15f;
// The four inner points of the 4 by 4 mat grid; the rim is left out, so it stays level.
constexpr std::array<size_t, 4> kInnerMatVertices = {5, 6, 9, 10};

// The flag also sizes the rope: UpdateRope's (flag + 1) * 8 gives 16 triangles for kPushed and 24
// for kStraight, so the values cannot be renumbered freely.
constexpr uint16_t kFree = 0;
constexpr uint16_t kPushed = 1;
constexpr uint16_t kStraight = 2;
constexpr uint16_t kBentTriangles = 16;

// Ring `ring` of a rope: five vertices around the centre, the last closing the loop.
void PlaceRing(Ring::RopeRecord& rope, int ring, float cx, float cy, float cz) {
    const std::array<std::array<float, 2>, 5> around = {{{0.0f, kRingRopesRopeRadius},
                                                         {kRingRopesRopeRadius, 0.0f},
                                                         {0.0f, -kRingRopesRopeRadius},
                                                         {-kRingRopesRopeRadius, 0.0f},
                                                         {0.0f, kRingRopesRopeRadius}}};
    for (size_t k = 0; k < around.size(); ++k) {
        RingVertex& vertex = rope.vertices[static_cast<size_t>(5 * ring) + k];
        vertex.x = cx + around[k][0];
        vertex.y = cy + around[k][1];
        vertex.z = cz;
        vertex.u = cz;
    }
}

// A side's rope line seen from a sphere centre: how far inside the line the centre lies and
// where along the line it is.
struct SideCoordinates {
    float inside;
    float along;
};

// Undoes the rope's placement: the two results are the point's local x and z. For side 1, x = 5
// and z = 30 lie 1 inside the line and 5 along it.
SideCoordinates OnSide(int side, float x, float z) {
    switch (side) {
        case 0:
            return {x + kRingRopesRopeLine, z};
        case 1:
            return {kRingRopesRopeLine - z, x};
        case 2:
            return {kRingRopesRopeLine - x, -z};
        default:
            return {z + kRingRopesRopeLine, -x};
    }
}

}  // namespace

void Ring::UpdateRope(int rope) {
    if (rope < 0 || rope >= kRopes) return;
    const auto i = static_cast<size_t>(rope);
    RopeRecord& record = ropes[i];
    const float offset = ropeOffsets[i];
    if (ropeOverridden[i]) {
        // A scene's rope motion wins over any push of the tick and leaves the release alone.
        const Vec3& point = ropeOverrides[i];
        PlaceRing(record, 0, 0.0f, offset, -kRingRopesRopeLine);
        PlaceRing(record, 1, point.x, point.y, point.z);
        PlaceRing(record, 2, 0.0f, offset, kRingRopesRopeLine);
        PlaceRing(record, 3, 0.0f, offset, kRingRopesRopeLine);
        CommitRingVertices(record.vertexBuffer, record.vertices.data(), record.vertices.size());
        record.triangleCount = kBentTriangles;
        record.pushFlag = kFree;
        ropeOverridden[i] = 0;
        ropeOverrides[i] = {};
        return;
    }

    // A set latch without a new push means the rope has been let go. The kick goes away from zero:
    // 0.3 becomes 0.8, -0.2 becomes -0.7 and 0 becomes -0.5, while a swing of 0.5 or more is left
    // alone. It shows once RopeStep next derives an offset from the amplitude.
    if (record.releaseLatch && record.pushFlag == kFree) {
        record.releaseLatch = 0;
        float& amplitude = ropeAmplitudes[i];
        if (amplitude > 0.0f && amplitude < kReleaseKick) {
            amplitude += kReleaseKick;
        } else if (amplitude <= 0.0f && amplitude > -kReleaseKick) {
            amplitude -= kReleaseKick;
        }
    }

    PlaceRing(record, 0, 0.0f, offset, -kRingRopesRopeLine);
    if (record.pushFlag == kPushed) {
        const Vec3& point = record.pushPoint;
        PlaceRing(record, 1, point.x, point.y, point.z);
        PlaceRing(record, 2, 0.0f, offset, kRingRopesRopeLine);
        // The whole rope is drawn: its third segment folds up at the rope's end, rather than
        // reaching to wherever the last ring was (out of the ring on a rope bent before it was
        // ever straight).
        PlaceRing(record, 3, 0.0f, offset, kRingRopesRopeLine);
    } else {
        record.pushFlag = kStraight;
        // The middle moves three times as far as the ends and hangs 0.15 lower: an offset of 0.1
        // puts it at 0.15.
        const float middle = 3.0f * offset - kRestSag;
        PlaceRing(record, 1, 0.0f, middle, -10.0f);
        PlaceRing(record, 2, 0.0f, middle, 10.0f);
        PlaceRing(record, 3, 0.0f, offset, kRingRopesRopeLine);
    }
    CommitRingVertices(record.vertexBuffer, record.vertices.data(), record.vertices.size());
    record.triangleCount = static_cast<uint16_t>((record.pushFlag + 1) * 8);
    record.pushFlag = kFree;
}

void Ring::PushRopes(float x, float y, float z, float radius) {
    for (int side = 0; side < 4; ++side) {
        const SideCoordinates at = OnSide(side, x, z);
        if (!(at.inside - radius < 0.0f && at.along + radius > -kRingRopesRopeLine &&
              at.along - radius < kRingRopesRopeLine)) {
            continue;
        }
        for (int height = 0; height < 3; ++height) {
            const float d = y - RopeHeight(height);
            if (!(d + radius > 0.0f && d - radius < 0.0f)) continue;
            // The test above keeps d within the radius, so the radius is above zero and the root
            // is real. With inside 1, radius 2 and d 1.2 the ratio is 0.6 and e = 1 - 2 * 0.8 =
            // -0.6: the sphere pushes the rope 0.6 outward.
            const float ratio = d / radius;
            const float e = at.inside - radius * std::sqrt(1.0f - ratio * ratio);
            if (!(e < 0.0f)) continue;
            RopeRecord& record = ropes[static_cast<size_t>(3 * side + height)];
            // The first sphere to reach a rope in a tick holds it.
            if (record.pushFlag != kFree) continue;
            record.pushPoint = {e, 0.0f, at.along};
            record.releaseLatch = 1;
            record.pushFlag = kPushed;
        }
    }
}

void Ring::Bounce(float strength) {
    // A drop already at or past -strength is not deepened, which bounds repeated bounces: with
    // strength 2, -1.5 goes to -3.5, and another bounce then adds nothing until Frame has eased
    // it.
    if (matDrop > -strength) matDrop -= strength;
    const float half = strength / 2.0f;
    for (size_t v : kInnerMatVertices) {
        if (matHeights[v] > -half) matHeights[v] -= half;
    }
}

void Ring::ShakeRopes(float strength) {
    const float half = strength / 2.0f;
    // Lifts the swing to at least half the strength and keeps its sign, zero counting as negative:
    // with strength 1, 0.2 becomes 0.5, 0 becomes -0.5 and -0.8 stays.
    for (float& amplitude : ropeAmplitudes)
        amplitude = amplitude > 0.0f ? std::max(amplitude, half) : std::min(amplitude, -half);
}

void Ring::SetRopeOverride(int point, const Vec3& offset) {
    if (point < 0 || point >= kRopePoints) return;
    ropeOverrides[static_cast<size_t>(point)] = offset;
    ropeOverridden[static_cast<size_t>(point)] = 1;
}

void Ring::ResetRopes() {
    // Only waiting pushes and overrides are dropped; amplitudes and release latches are kept, so a
    // swing under way goes on.
    for (RopeRecord& record : ropes)
        record.pushFlag = kFree;
    ropeOverrides = {};
    ropeOverridden = {};
}

}  // namespace bex
