#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex {

// The game's shared planar and spatial tests. Most operations read their inputs from the fields
// and leave their results in fields: fill, call, read, without anything in between.
//
// The ground-plane operations (segments, circles, Heading, Distance2D, HeadingAndDistance) take
// world x from .x and world z from .y of a and b.
class GeometryToolbox {
public:
    virtual ~GeometryToolbox() = default;

    // Point A; segment A runs from (a.x, a.y) to (valueA, extraA).
    Vec3 a;
    // Radius of A, or the Hermite end value p1.
    float valueA = 0.0f;
    // End of segment A (second coordinate), or the Hermite end tangent m1.
    float extraA = 0.0f;
    // Point B; segment B and the screen rectangle run from (b.x, b.y) to (valueB, extraB).
    Vec3 b;
    // Radius of B.
    float valueB = 0.0f;
    float extraB = 0.0f;

    int32_t cellX = 0;
    int32_t cellY = 0;
    // A power of two, at least 1.
    int32_t cellSize = 1;

    // Never null: they start at the identity.
    const Matrix* view;
    const Matrix* projection;

    Vec3 capsuleSphereCentre;
    Vec3 capsuleStart;
    Vec3 capsuleEnd;
    float capsuleSphereRadius = 0.0f;
    float capsuleSegmentRadius = 0.0f;

    float result1 = 0.0f;
    float result2 = 0.0f;
    float result3 = 0.0f;
    float result4 = 0.0f;
    int32_t cellColumn = 0;
    int32_t cellRow = 0;
    float intersectionX = 0.0f;
    float intersectionZ = 0.0f;
    float distance = 0.0f;
    float overlapDepth = 0.0f;

    // Marks an intersection coordinate as not found.
    static constexpr float kUnset = 3.4028235e38f;

    GeometryToolbox();

    // Segments A and B cross: intersection point in intersectionX, intersectionZ.
    virtual bool SegmentsIntersect();
    // Circle (a.x, a.y) radius valueA touches segment B: contact point in result1, result2,
    // depth in result4.
    virtual bool CircleSegmentContact();
    // Circles A and B (radii valueA, valueB) overlap: depth in overlapDepth.
    virtual bool CirclesOverlap();
    // Spheres A and B overlap: depth in overlapDepth.
    virtual bool SpheresOverlap();
    // The capsule sphere meets the capsule segment: depth in overlapDepth.
    virtual bool CapsuleSphereOverlap();
    // The short turn from angle a.x to angle b.x (radians) is positive.
    virtual bool TurnsPositive();
    virtual bool TurnsPositiveDegrees();
    virtual float Heading();
    virtual float Distance2D();
    // Heading in result1, distance in result2.
    virtual void HeadingAndDistance();
    // From a to b in space: pitch in result1, yaw in result2.
    virtual void YawPitchBetween();
    // a through view and projection into the rectangle: x, y in result1, result2, depth in
    // result3.
    virtual void ProjectPoint();
    virtual float ViewDepth();
    // Steps of a value starting at speed a.x and slowing by a.y each step until its running
    // sum falls below the limit a.z.
    virtual int CountFallSteps();
    // From a.x to a.y at t = a.z.
    virtual float Lerp();
    // p0 a.x, m0 a.y, u a.z, p1 valueA, m1 extraA.
    virtual float Hermite();
    // Interleaved index of the cell (cellX, cellY) in a square of cellSize, laid out in rows of
    // cellSize: cellColumn, cellRow. Consumes the cell inputs.
    virtual void InterleaveCell();
    // Of the vector a: yaw in result1, pitch in result2.
    virtual void YawPitchOf();
    // Joint angles in result3, result4 for reaching a with bones of lengths b.x and b.y.
    virtual void SolveTwoBone();
    // Distance from point to the segment's line in distance; false when the point lies beyond
    // the segment and both end points are farther than radius.
    virtual bool PointSegmentDistance(const Vec3& start, const Vec3& end, const Vec3& point,
                                      float radius);
    virtual float SegmentSegmentDistance(const Vec3& start, const Vec3& end, const Vec3& p1,
                                         const Vec3& p2);
    // The line through two points as slope x - 1 y + intercept = 0.
    virtual void LineThrough(float x1, float y1, float x2, float y2, float& slope, float& yFactor,
                             float& intercept);
    virtual float Distance3D(float x1, float x2, float y1, float y2, float z1, float z2);
    // x kept to n decimals: a remainder above 0.4 of the last unit rounds up; negatives
    // therefore lean toward zero. n above 6 leaves x alone.
    virtual float FixDecimals(float x, int n);
    virtual float SafeDivide(float numerator, float denominator);
};

}  // namespace bex
