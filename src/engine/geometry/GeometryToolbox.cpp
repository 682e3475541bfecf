/*
 * Answers planar and spatial questions: crossings, overlaps, turns, headings, projection, joint
 * angles and cell order. Most methods share the same input fields and write to a few result
 * fields, so a result has to be read before the next call that uses the same field. Many of the
 * tests first pass coordinates and radii through FixDecimals, so that tiny differences do not
 * decide the outcome. WrapAngle, InRange and FootOnLine hold the arithmetic that the methods build
 * on.
 */
#include "engine/geometry/GeometryToolbox.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/MathConstants.h"

namespace bex {

namespace {

// The local static is built on first use and lives until the program ends, so the default view and
// projection pointers are valid even for a toolbox constructed during static initialisation.
const Matrix& IdentityMatrix() {
    static const Matrix identity = Matrix::Identity();
    return identity;
}

// A fall that never gets below its limit (no deceleration, or a limit of minus infinity) is
// reported as uncountable instead of looping forever.
constexpr int kMaxFallSteps = 100000;

// Into 0..period by whole turns.
float WrapAngle(float angle, float period) {
    // Far out, stepping by one turn would no longer change the value.
    if (!(std::fabs(angle) < period * 64.0f)) angle = std::fmod(angle, period);
    // fmod keeps the sign of the angle, so a negative remainder still needs a turn added. A tiny
    // negative angle can round to exactly period here, which the second loop brings to 0. NaN
    // fails both comparisons and is returned.
    while (angle < 0.0f)
        angle += period;
    while (angle >= period)
        angle -= period;
    return angle;
}

// From 350 to 10 degrees d is -340, which is below -180, so the short way is the positive turn of
// 20. Equal angles give false. At exactly half a turn the order decides: 0 to 180 is false, 180 to
// 0 is true.
bool ShortTurnIsPositive(float first, float second, float period) {
    float half = period * 0.5f;
    float d = WrapAngle(second, period) - WrapAngle(first, period);
    return (d > 0.0f && d < half) || d <= -half;
}

// The bounds may come in either order, as segment ends do.
bool InRange(float v, float a, float b, float margin) {
    return std::min(a, b) - margin <= v && v <= std::max(a, b) + margin;
}

// Drops the fourth component without dividing by it, so a perspective divide is left to the
// caller.
Vec3 ThroughAffine(const Vec3& v, const Matrix& m) {
    Vec4 r = Transform(v, m);
    return {r.x, r.y, r.z};
}

// The foot of the perpendicular from point on the line through start and end. A segment of no
// length has no direction; its start stands in for the foot.
template <typename V>
V FootOnLine(const V& start, const V& end, const V& point) {
    V d = end - start;
    float lengthSq = Dot(d, d);
    if (lengthSq == 0.0f) return start;
    // The factor is not clamped: 0 is start, 1 is end, and 1.5 lies half a length past end.
    // Callers that care about the segment itself test the foot with InRange.
    return start + d * (Dot(point - start, d) / lengthSq);
}

}  // namespace

GeometryToolbox::GeometryToolbox() : view(&IdentityMatrix()), projection(&IdentityMatrix()) {}

float GeometryToolbox::FixDecimals(float x, int n) {
    if (n > 6) return x;
    n = std::max(n, 0);
    float p = 1.0f;
    for (int k = 0; k < n; ++k)
        p *= 10.0f;
    float scaled = x * p;
    // Converting NaN to an integer is undefined, so it is handed back before the cast below.
    if (std::isnan(scaled)) return x;
    // Beyond the range of a 32-bit count of units the count saturates rather than wraps.
    constexpr float kTwoTo31 = 2147483648.0f;
    // With n = 4 the limit is reached near 214748.4, so larger coordinates all collapse to that
    // value.
    if (scaled >= kTwoTo31) {
        return static_cast<float>(std::numeric_limits<int32_t>::max()) / p;
    }
    if (scaled < -kTwoTo31) {
        return static_cast<float>(std::numeric_limits<int32_t>::min()) / p;
    }
    // The cast cuts toward zero. With n = 2, 1.2345 gives 123.45, and the remainder 0.45 lifts it
    // to 1.24, while 1.233 stays at 1.23. For -1.239 the remainder is negative, so the result is
    // -1.23.
    int32_t units = static_cast<int32_t>(scaled);
    if ((scaled - static_cast<float>(units)) * 10.0f > 4.0f) ++units;
    return static_cast<float>(units) / p;
}

// Only an exact zero is caught; the numerator then comes back as if divided by 1.
float GeometryToolbox::SafeDivide(float numerator, float denominator) {
    return denominator == 0.0f ? numerator : numerator / denominator;
}

void GeometryToolbox::LineThrough(float x1, float y1, float x2, float y2, float& slope,
                                  float& yFactor, float& intercept) {
    float dx = x2 - x1;
    float dy = y2 - y1;
    yFactor = -1.0f;
    // The intercept is derived from the rounded slope so that the line still passes through the
    // first point: (2, 1) to (4, 5) gives slope 2 and intercept -3. A vertical line reports slope
    // 0 with its x as the intercept, so the caller must compare the x values to tell it from a
    // horizontal one.
    if (dx != 0.0f) {
        slope = FixDecimals(dy / dx, 4);
        intercept = y1 - slope * x1;
    } else {
        slope = 0.0f;
        intercept = x1;
    }
}

bool GeometryToolbox::SegmentsIntersect() {
    // Reset first, so parallel segments leave both at kUnset. When the lines cross outside the
    // segments, the result is false but the crossing point is still stored.
    intersectionX = kUnset;
    intersectionZ = kUnset;
    const float ax0 = FixDecimals(a.x, 4), az0 = FixDecimals(a.y, 4);
    const float ax1 = FixDecimals(valueA, 4), az1 = FixDecimals(extraA, 4);
    const float bx0 = FixDecimals(b.x, 4), bz0 = FixDecimals(b.y, 4);
    const float bx1 = FixDecimals(valueB, 4), bz1 = FixDecimals(extraB, 4);

    bool xFixed = false;
    bool zFixed = false;
    float x = 0.0f;
    float z = 0.0f;
    // A flat line pins one coordinate: x for a segment along z, else z for one along x.
    auto pin = [&](float slope, float x0, float z0, float x1, float z1) {
        // Slope 0 stands for vertical as well as horizontal, so the end points decide. A very
        // shallow segment whose slope merely rounds to 0 pins nothing.
        if (slope != 0.0f) return;
        if (x0 == x1) {
            xFixed = true;
            x = x0;
        } else if (z0 == z1) {
            zFixed = true;
            z = z0;
        }
    };
    float a1, c1, a2, c2, unused;
    LineThrough(ax0, az0, ax1, az1, a1, unused, c1);
    pin(a1, ax0, az0, ax1, az1);
    LineThrough(bx0, bz0, bx1, bz1, a2, unused, c2);
    pin(a2, bx0, bz0, bx1, bz1);

    // Equal slopes mean parallel only when nothing is pinned: a vertical segment at x = 2 and a
    // horizontal one at z = 3 both have slope 0, yet cross at (2, 3).
    if (a1 == a2 && !xFixed && !zFixed) return false;
    // Sets a1 * x + c1 equal to a2 * x + c2. For z = x and z = -x + 4 this gives (0 - 4) / (-1 -
    // 1) = 2, and z is 2 as well. The next line avoids a vertical second line, whose c2 is an x
    // and not a height.
    if (!xFixed) x = SafeDivide(c1 - c2, a2 - a1);
    if (!zFixed) z = a2 == 0.0f ? a1 * x + c1 : a2 * x + c2;

    x = FixDecimals(x, 4);
    z = FixDecimals(z, 4);
    intersectionX = x;
    intersectionZ = z;
    // Rounding the slope and the coordinates can push a crossing at an end point slightly outside
    // the segment; the margin absorbs that.
    constexpr float kMargin = 0.001f;
    return InRange(x, ax0, ax1, kMargin) && InRange(z, az0, az1, kMargin) &&
           InRange(x, bx0, bx1, kMargin) && InRange(z, bz0, bz1, kMargin);
}

bool GeometryToolbox::CircleSegmentContact() {
    const Vec2 centre{a.x, a.y};
    const float radius = valueA;
    const Vec2 start{b.x, b.y};
    const Vec2 end{valueB, extraB};
    auto touches = [&](Vec2 p) {
        float d = Length(centre - p);
        // Strict, so a circle that only grazes the point does not count. On a miss the result
        // fields keep their old values.
        if (!(d < radius)) return false;
        result1 = p.x;
        result2 = p.y;
        result4 = radius - d;
        return true;
    };
    Vec2 foot = FootOnLine(start, end, centre);
    // A foot inside the segment is its nearest point to the centre, so if that misses, the ends
    // cannot touch either.
    if (InRange(foot.x, start.x, end.x, 0.0f) && InRange(foot.y, start.y, end.y, 0.0f)) {
        return touches(foot);
    }
    return touches(start) || touches(end);
}

bool GeometryToolbox::CirclesOverlap() {
    const float ax = FixDecimals(a.x, 4), ay = FixDecimals(a.y, 4), ra = FixDecimals(valueA, 4);
    const float bx = FixDecimals(b.x, 4), by = FixDecimals(b.y, 4), rb = FixDecimals(valueB, 4);
    const float dx = bx - ax;
    const float dy = by - ay;
    const float d = FixDecimals(std::sqrt(dx * dx + dy * dy), 4);
    const float sum = ra + rb;
    // Circles that just touch count, with depth 0. Centres 3 and 4 apart on the two axes give d =
    // 5, so radii 2 and 4 overlap by 1. On a miss overlapDepth is left alone.
    if (d > sum) return false;
    overlapDepth = sum - d;
    return true;
}

bool GeometryToolbox::SpheresOverlap() {
    const float ax = FixDecimals(a.x, 4), ay = FixDecimals(a.y, 4), az = FixDecimals(a.z, 4);
    const float bx = FixDecimals(b.x, 4), by = FixDecimals(b.y, 4), bz = FixDecimals(b.z, 4);
    const float ra = FixDecimals(valueA, 4), rb = FixDecimals(valueB, 4);
    const float dx = bx - ax;
    const float dy = by - ay;
    const float dz = bz - az;
    const float d = FixDecimals(std::sqrt(dx * dx + dy * dy + dz * dz), 4);
    const float sum = std::fabs(ra + rb);
    if (d > sum) return false;
    overlapDepth = sum - d;
    return true;
}

bool GeometryToolbox::CapsuleSphereOverlap() {
    auto fix = [this](const Vec3& v) {
        return Vec3{FixDecimals(v.x, 4), FixDecimals(v.y, 4), FixDecimals(v.z, 4)};
    };
    const Vec3 centre = fix(capsuleSphereCentre);
    const Vec3 start = fix(capsuleStart);
    const Vec3 end = fix(capsuleEnd);
    const float reach = FixDecimals(capsuleSphereRadius, 4) + FixDecimals(capsuleSegmentRadius, 4);
    // distance is written only when this call returns true, so the comparison after it must stay
    // second.
    if (!PointSegmentDistance(start, end, centre, reach)) return false;
    if (!(distance <= reach)) return false;
    overlapDepth = reach - distance;
    return true;
}

bool GeometryToolbox::PointSegmentDistance(const Vec3& start, const Vec3& end, const Vec3& point,
                                           float radius) {
    Vec3 foot = FootOnLine(start, end, point);
    bool beyond = !InRange(foot.x, start.x, end.x, 0.0f) || !InRange(foot.y, start.y, end.y, 0.0f);
    if (beyond && Length(start - point) > radius && Length(end - point) > radius) return false;
    distance = FixDecimals(Length(point - foot), 4);
    return true;
}

float GeometryToolbox::SegmentSegmentDistance(const Vec3& start, const Vec3& end, const Vec3& p1,
                                              const Vec3& p2) {
    // Each point is measured to the segment's line even where PointSegmentDistance would refuse
    // it, so a distance left over from an earlier call is never returned.
    float d1 = FixDecimals(Length(p1 - FootOnLine(start, end, p1)), 4);
    float d2 = FixDecimals(Length(p2 - FootOnLine(start, end, p2)), 4);
    // The larger value is returned, so a small result means that both p1 and p2 lie near the line.
    return std::max(d1, d2);
}

bool GeometryToolbox::TurnsPositive() {
    return ShortTurnIsPositive(a.x, b.x, kTwoPi);
}

bool GeometryToolbox::TurnsPositiveDegrees() {
    return ShortTurnIsPositive(a.x, b.x, 360.0f);
}

float GeometryToolbox::Heading() {
    // With the x difference first, 0 points along positive z and a quarter turn along positive x.
    // The result lies between -pi and pi.
    return std::atan2(b.x - a.x, b.y - a.y);
}

float GeometryToolbox::Distance2D() {
    const float dx = b.x - a.x;
    const float dz = b.y - a.y;
    return std::sqrt(dx * dx + dz * dz);
}

void GeometryToolbox::HeadingAndDistance() {
    result1 = Heading();
    result2 = Distance2D();
}

void GeometryToolbox::YawPitchBetween() {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    result2 = std::atan2(dx, dz);
    // Negated, so a target with a greater y gives a negative pitch.
    result1 = -std::atan2(dy, std::sqrt(dx * dx + dz * dz));
}

void GeometryToolbox::ProjectPoint() {
    const Vec3 p = ThroughAffine(ThroughAffine(a, *view), *projection);
    const float w = p.z;
    // Maps -1..1 onto the rectangle, with y flipped. In a width of 0 to 640 an x / w of 0.5 lands
    // at 480; in a height of 0 to 480 a y / w of 0.5 lands at 120.
    result1 = b.x + (valueB - b.x) * 0.5f * (p.x / w + 1.0f);
    result2 = b.y + (1.0f - p.y / w) * (extraB - b.y) * 0.5f;
    result3 = w;
}

// The same value ProjectPoint leaves in result3, without touching the result fields.
float GeometryToolbox::ViewDepth() {
    return ThroughAffine(ThroughAffine(a, *view), *projection).z;
}

int GeometryToolbox::CountFallSteps() {
    const float speed = a.x;
    const float deceleration = a.y;
    const float limit = a.z;
    if (limit > 0.0f) return 0;
    float sum = 0.0f;
    float v = speed;
    // The step that crosses the limit is counted. Speed 3, deceleration 2 and limit -1 give the
    // sums 3, 4, 3, 0, -5, so the answer is 5.
    for (int n = 1;; ++n) {
        sum += v;
        v -= deceleration;
        if (sum < limit) return n;
        if (n == kMaxFallSteps) return 0;
    }
}

float GeometryToolbox::Lerp() {
    return (1.0f - a.z) * a.x + a.z * a.y;
}

float GeometryToolbox::Hermite() {
    // The qualifier is needed because this method's name hides the free function.
    return bex::Hermite(a.x, a.y, valueA, extraA, a.z);
}

void GeometryToolbox::InterleaveCell() {
    // A size below 1 is taken as 1: nothing to split.
    const int64_t start = std::max<int32_t>(cellSize, 1);
    // Held in 64 bits because size * size no longer fits 32 bits from a size of 65536 on.
    int64_t size = start;
    int64_t sum = 0;
    // Each halving adds a quarter of the square for the right half and two quarters for the lower
    // half. Cell (3, 0) of size 4 adds 4, then 1; index 5 is column 1, row 1.
    while (size > 1) {
        const int64_t half = size / 2;
        const int64_t quarter = size * size / 4;
        if (cellX >= half) {
            sum += quarter;
            cellX -= static_cast<int32_t>(half);
        }
        if (cellY >= half) {
            sum += 2 * quarter;
            cellY -= static_cast<int32_t>(half);
        }
        size = half;
    }
    cellSize = 1;
    cellColumn = static_cast<int32_t>(sum % start);
    cellRow = static_cast<int32_t>(sum / start);
}

// Here yaw turns in the x-y plane from positive x, and z is the height, unlike in YawPitchBetween.
// The two result fields are swapped as well.
void GeometryToolbox::YawPitchOf() {
    result1 = std::atan2(a.y, a.x);
    result2 = -std::atan2(a.z, std::sqrt(a.x * a.x + a.y * a.y));
}

void GeometryToolbox::SolveTwoBone() {
    const float d = Length(a);
    const float l1 = b.x;
    const float l2 = b.y;
    result3 = 0.0f;
    result4 = 0.0f;
    // A target out of reach, or at exactly full stretch, leaves both angles at 0.
    if (!(d < l1 + l2)) return;
    // A bone or target distance of 0 leaves an angle undefined (0 / 0); such an angle stays 0.
    const float den1 = 2.0f * d * l1;
    const float den2 = 2.0f * l1 * l2;
    if (den1 != 0.0f) {
        // Law of cosines: bones 3 and 4 with distance 5 give acos(0.6), about 0.927, here and pi /
        // 2 + pi for result4. The clamp covers rounding and also targets too near for a triangle,
        // where acos would return NaN.
        result3 = std::acos(std::clamp((d * d + l1 * l1 - l2 * l2) / den1, -1.0f, 1.0f));
    }
    if (den2 != 0.0f) {
        result4 = std::acos(std::clamp((l1 * l1 + l2 * l2 - d * d) / den2, -1.0f, 1.0f)) + kPi;
    }
}

// The arguments are paired by axis, not by point.
float GeometryToolbox::Distance3D(float x1, float x2, float y1, float y2, float z1, float z2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float dz = z2 - z1;
    return FixDecimals(std::sqrt(dx * dx + dy * dy + dz * dz), 4);
}

}  // namespace bex
