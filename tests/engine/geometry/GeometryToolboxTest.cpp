/*
 * Checks the geometry helpers of GeometryToolbox against tables of worked cases. Some methods take
 * arguments, but many read their input from the object's own fields, such as a, b, valueA and
 * extraB, and leave their answers in others, such as result1 or overlapDepth. The meaning of those
 * fields changes from method to method, and they keep their values between calls. That is why the
 * loops set the inputs before each call and often preset an output, so that an answer that was not
 * written shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/MathConstants.h"
#include "common/Matrix.h"
#include "engine/geometry/GeometryToolbox.h"

namespace bex {
namespace {

TEST(GeometryToolbox, FixDecimals) {
    struct Case {
        float x;
        int n;
        float expected;
    };
    // The value is counted in units of the last decimal, then rounded. 2.345441 at 4 is 23454.41
    // units and becomes 23455, while 2.39 at 0 stays 2. Negatives are cut towards zero, so
    // -23459.9 units give -2.3459. The count stops at 2147483647 units, which is 214748.36 at 4
    // decimals.
    const Case cases[] = {
        {2.34565f, 4, 2.3457f},
        // A remainder of 0.41 of the last unit already rounds up.
        {2.345441f, 4, 2.3455f},
        {2.34539f, 4, 2.3454f},
        // Negative values never round away from zero.
        {-2.34565f, 4, -2.3456f},
        {-2.34599f, 4, -2.3459f},
        {1.23456789f, 7, 1.23456789f},
        {2.5f, 0, 3.0f},
        {2.39f, 0, 2.0f},
        {214748.0f, 4, 214748.0f},
        // Past a 32-bit count of units the count saturates instead of wrapping round.
        {300000.0f, 4, 214748.36f},
        {-300000.0f, 4, -214748.36f},
        {1e30f, 4, 214748.36f},
        {-1e30f, 6, -2147.4836f},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " at " << c.n);
        EXPECT_FLOAT_EQ(toolbox.FixDecimals(c.x, c.n), c.expected);
    }
    EXPECT_TRUE(std::isnan(toolbox.FixDecimals(std::numeric_limits<float>::quiet_NaN(), 4)));
}

TEST(GeometryToolbox, LineThroughSafeDivideAndDistance3D) {
    struct Case {
        float x1, y1, x2, y2;
        float slope, intercept;
    };
    // The line is slope * x + yFactor * y + intercept = 0, so (0, 1) to (2, 5) gives 2x - y + 1.
    // Without an x extent the slope is 0 and the intercept holds x, the same form a level line
    // takes, so a caller has to tell the two apart by its points.
    const Case cases[] = {
        {0, 1, 2, 5, 2.0f, 1.0f},
        {3, 0, 3, 7, 0.0f, 3.0f},  // no x extent: the intercept is x
        {0, 0, 3, 1, 0.3333f, 0.0f},
        {1, 4, 5, 4, 0.0f, 4.0f},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        float slope = 9, yFactor = 9, intercept = 9;
        toolbox.LineThrough(c.x1, c.y1, c.x2, c.y2, slope, yFactor, intercept);
        EXPECT_FLOAT_EQ(slope, c.slope);
        EXPECT_EQ(yFactor, -1.0f);
        EXPECT_FLOAT_EQ(intercept, c.intercept);
    }
    EXPECT_EQ(toolbox.SafeDivide(6, 3), 2.0f);
    EXPECT_EQ(toolbox.SafeDivide(6, 0), 6.0f);
    // Arguments come as x1, x2, y1, y2, z1, z2.
    EXPECT_FLOAT_EQ(toolbox.Distance3D(0, 1, 0, 2, 0, 2), 3.0f);
    EXPECT_FLOAT_EQ(toolbox.Distance3D(1, 2, 1, 2, 1, 2), 1.7321f);
}

TEST(GeometryToolbox, SegmentsIntersect) {
    struct Case {
        const char* name;
        float ax0, az0, ax1, az1;
        float bx0, bz0, bx1, bz1;
        bool crosses;
        float x, z;
    };
    const float kUnset = GeometryToolbox::kUnset;
    // An end may overshoot by a small margin: 0.0005 is accepted and 0.002 is not. When the lines
    // meet outside the segments the point is still stored, as with 1.5, 1.5 where x = z meets x +
    // z = 3, so the stored point means a crossing only if the return value is true.
    const Case cases[] = {
        {"diagonals cross", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
        {"along z meets along x", 1, -1, 1, 1, -1, 0, 2, 0, true, 1, 0},
        {"along z meets a slope", 1, -5, 1, 5, 0, 0, 2, 4, true, 1, 2},
        {"slope meets along x", 0, 0, 4, 4, 0, 3, 4, 3, true, 3, 3},
        {"touching end to end", 0, 0, 1, 1, 1, 1, 2, 0, true, 1, 1},
        {"within the margin", 0, 0, 1, 0, 1.0005f, -1, 1.0005f, 1, true, 1.0005f, 0},
        {"beyond the margin", 0, 0, 1, 0, 1.002f, -1, 1.002f, 1, false, 1.002f, 0},
        {"lines cross beyond the segments", 0, 0, 1, 1, 0, 3, 3, 0, false, 1.5f, 1.5f},
        {"parallel slopes", 0, 0, 2, 2, 0, 1, 2, 3, false, kUnset, kUnset},
        {"parallel along x", -5, 0, 5, 0, -5, 1, 5, 1, false, -1, 1},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox.a = {c.ax0, c.az0, 0};
        toolbox.valueA = c.ax1;
        toolbox.extraA = c.az1;
        toolbox.b = {c.bx0, c.bz0, 0};
        toolbox.valueB = c.bx1;
        toolbox.extraB = c.bz1;
        EXPECT_EQ(toolbox.SegmentsIntersect(), c.crosses);
        EXPECT_FLOAT_EQ(toolbox.intersectionX, c.x);
        EXPECT_FLOAT_EQ(toolbox.intersectionZ, c.z);
    }
}

TEST(GeometryToolbox, CircleSegmentContact) {
    struct Case {
        const char* name;
        float x0, z0, x1, z1;
        bool contact;
        float px, pz, depth;
    };
    // The circle has radius 1 at the origin, and depth is the radius less the distance to the
    // contact point. The ends count only when the foot of the perpendicular falls outside the
    // segment: from (0.5, 0) to (3, 0) it does, so the start gives depth 0.5. A distance equal to
    // the radius is a miss here, unlike in the circle and sphere tests below.
    const Case cases[] = {
        {"foot inside", -2, 0.5f, 2, 0.5f, true, 0, 0.5f, 0.5f},
        {"tangent is no contact", -2, 1, 2, 1, false, 0, 0, 0},
        {"foot inside but far: ends not tried", -2, 3, 2, 3, false, 0, 0, 0},
        {"start within reach", 0.5f, 0, 3, 0, true, 0.5f, 0, 0.5f},
        {"end within reach", 3, 0, 0.6f, 0, true, 0.6f, 0, 0.4f},
        {"beyond the end", 1.5f, 0, 3, 0, false, 0, 0, 0},
        {"a segment of no length", 0.5f, 0, 0.5f, 0, true, 0.5f, 0, 0.5f},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox.a = {0, 0, 0};
        toolbox.valueA = 1.0f;
        toolbox.b = {c.x0, c.z0, 0};
        toolbox.valueB = c.x1;
        toolbox.extraB = c.z1;
        toolbox.result1 = toolbox.result2 = toolbox.result4 = 0;
        EXPECT_EQ(toolbox.CircleSegmentContact(), c.contact);
        EXPECT_FLOAT_EQ(toolbox.result1, c.px);
        EXPECT_FLOAT_EQ(toolbox.result2, c.pz);
        EXPECT_FLOAT_EQ(toolbox.result4, c.depth);
    }
}

TEST(GeometryToolbox, CirclesAndSpheresOverlap) {
    // Circles read x and the second coordinate; spheres all three.
    struct Case {
        const char* name;
        Vec3 a;
        float ra;
        Vec3 b;
        float rb;
        bool circles;
        float circleDepth;
        bool spheres;
        float sphereDepth;
    };
    // For the row touching in space the circles see only (1, 2), a distance of 2.2361 against
    // radii of 3, hence 0.7639; the spheres see (1, 2, 2), a distance of exactly 3. In the last
    // row the excess of 0.00002 is rounded away.
    const Case cases[] = {
        {"touching", {0, 0, 0}, 2, {3, 4, 0}, 3, true, 0, true, 0},
        {"overlapping", {0, 0, 0}, 2, {3, 0, 0}, 2, true, 1, true, 1},
        {"apart", {0, 0, 0}, 1, {3, 0, 0}, 1, false, -1, false, -1},
        {"apart only in the third axis", {0, 0, 0}, 1, {1, 0, 5}, 1, true, 1, false, -1},
        {"touching in space", {0, 0, 0}, 1, {1, 2, 2}, 2, true, 0.7639f, true, 0},
        {"radii beyond 4 decimals", {0, 0, 0}, 1.00001f, {2, 0, 0}, 1.00001f, true, 0, true, 0},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox.a = c.a;
        toolbox.valueA = c.ra;
        toolbox.b = c.b;
        toolbox.valueB = c.rb;
        // Only an overlap writes the depth, so -1 marks a miss; it is set again below because the
        // first call may have overwritten it.
        toolbox.overlapDepth = -1;
        EXPECT_EQ(toolbox.CirclesOverlap(), c.circles);
        EXPECT_NEAR(toolbox.overlapDepth, c.circleDepth, 1e-6f);
        toolbox.overlapDepth = -1;
        EXPECT_EQ(toolbox.SpheresOverlap(), c.spheres);
        EXPECT_NEAR(toolbox.overlapDepth, c.sphereDepth, 1e-6f);
    }
    // Spheres add the radii and take the size of the sum.
    toolbox.a = {0, 0, 0};
    toolbox.b = {2, 0, 0};
    toolbox.valueA = -1;
    toolbox.valueB = -2;
    EXPECT_TRUE(toolbox.SpheresOverlap());
    EXPECT_FLOAT_EQ(toolbox.overlapDepth, 1.0f);
}

TEST(GeometryToolbox, PointSegmentDistance) {
    struct Case {
        const char* name;
        Vec3 start, end, point;
        float radius;
        bool near;
        float distance;
    };
    // A point is near when its foot on the line lies within the segment's x and y range, or when
    // an end is within radius. The stored distance is to the line even then: (12, 3) is 3.61 from
    // the end at (10, 0), within 4, yet 3 is stored. A refused point leaves the field alone.
    const Case cases[] = {
        {"beside the segment", {0, 0, 0}, {10, 0, 0}, {5, 3, 0}, 0, true, 3},
        {"above the segment", {0, 0, 0}, {10, 0, 0}, {5, 0, 4}, 0, true, 4},
        {"beyond, ends out of reach", {0, 0, 0}, {10, 0, 0}, {12, 3, 0}, 1, false, -1},
        {"beyond, end within reach: line distance", {0, 0, 0}, {10, 0, 0}, {12, 3, 0}, 4, true, 3},
        {"only x and y bound the segment", {0, 0, 0}, {0, 0, 10}, {3, 0, 20}, 0, true, 3},
        {"a segment of no length", {1, 1, 1}, {1, 1, 1}, {1, 1, 4}, 0, true, 3},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox.distance = -1;
        EXPECT_EQ(toolbox.PointSegmentDistance(c.start, c.end, c.point, c.radius), c.near);
        EXPECT_FLOAT_EQ(toolbox.distance, c.distance);
    }
}

TEST(GeometryToolbox, SegmentSegmentDistanceMeasuresBothPointsEveryTime) {
    GeometryToolbox toolbox;
    // The second point lies beyond the segment, where the near test refuses it; its distance to
    // the line still counts, and no earlier distance is picked up.
    toolbox.distance = 99;
    // The result is the larger of the two points' distances, here 2 and 5; the next call has 2 and
    // 1 and returns 2.
    EXPECT_FLOAT_EQ(toolbox.SegmentSegmentDistance({0, 0, 0}, {10, 0, 0}, {5, 2, 0}, {20, 5, 0}),
                    5.0f);
    EXPECT_FLOAT_EQ(toolbox.SegmentSegmentDistance({0, 0, 0}, {10, 0, 0}, {5, 2, 0}, {6, 1, 0}),
                    2.0f);
}

TEST(GeometryToolbox, CapsuleSphereOverlap) {
    struct Case {
        const char* name;
        Vec3 centre;
        bool overlaps;
        float depth;
    };
    // The two radii of 1 make a reach of 2, and depth is that reach less the distance to the line.
    // At (12, 0, 0) the end is just within reach, but the line passes through the centre, so the
    // depth is the full 2.
    const Case cases[] = {
        {"beside", {5, 1.5f, 0}, true, 0.5f},
        {"touching", {5, 0, 2}, true, 0},
        {"too far", {5, 3, 0}, false, -1},
        {"past the end, end within reach", {12, 0, 0}, true, 2},
        {"past the end, out of reach", {13, 0, 0}, false, -1},
    };
    GeometryToolbox toolbox;
    toolbox.capsuleStart = {0, 0, 0};
    toolbox.capsuleEnd = {10, 0, 0};
    toolbox.capsuleSegmentRadius = 1;
    toolbox.capsuleSphereRadius = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox.capsuleSphereCentre = c.centre;
        toolbox.overlapDepth = -1;
        EXPECT_EQ(toolbox.CapsuleSphereOverlap(), c.overlaps);
        EXPECT_FLOAT_EQ(toolbox.overlapDepth, c.depth);
    }
}

TEST(GeometryToolbox, TurnsPositive) {
    struct Case {
        float from, to;
        bool positive;
    };
    // True when the shorter way round from a.x to b.x is upwards. From 6.2 to 0.1 the difference
    // of -6.1 becomes +0.18 once a full turn is added. Equal angles are not positive.
    const Case radians[] =
        {
            {6.2f, 0.1f, true},  // across the seam
            {0.1f, 6.2f, false},     {0.0f, 1.0f, true},        {1.0f, 0.0f, false},
            {1.0f, 1.0f, false},     {0.0f, kPi + 0.1f, false}, {-0.5f, 0.5f, true},
            {13.0f, 13.5f, true},  // more than two turns
            {-13.0f, -13.5f, false},
        };
    GeometryToolbox toolbox;
    for (const Case& c : radians) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        toolbox.a.x = c.from;
        toolbox.b.x = c.to;
        EXPECT_EQ(toolbox.TurnsPositive(), c.positive);
    }
    const Case degrees[] = {
        {350, 10, true}, {10, 350, false}, {-90, 0, true}, {720.5f, 721, true}, {0, 181, false},
    };
    for (const Case& c : degrees) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " degrees");
        toolbox.a.x = c.from;
        toolbox.b.x = c.to;
        EXPECT_EQ(toolbox.TurnsPositiveDegrees(), c.positive);
    }
    // Angles too large to bring round turn by turn, or not numbers at all, still come back.
    for (float huge : {1e20f, -1e20f, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()}) {
        // At 1e20 a float is too coarse for one turn to change it, so a loop that adds or
        // subtracts turns would never end. Only returning is tested here, not the answer.
        toolbox.a.x = huge;
        toolbox.b.x = 0.5f;
        (void)toolbox.TurnsPositive();
        (void)toolbox.TurnsPositiveDegrees();
    }
}

TEST(GeometryToolbox, HeadingsAndDistancesInTheGroundPlane) {
    struct Case {
        float bx, bz;
        float heading, distance;
    };
    // The heading is the arc tangent of dx over dz: 0 along +z and a quarter turn along +x. Unlike
    // Distance3D, the distance is not rounded to 4 decimals.
    const Case cases[] = {
        {0, 1, 0, 1},
        {1, 0, kPi / 2, 1},
        {1, 1, kPi / 4, std::sqrt(2.0f)},
        {0, -1, kPi, 1},
        {-3, -4, std::atan2(-3.0f, -4.0f), 5},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << ", " << c.bz);
        // Ground z sits in .y; .z plays no part.
        toolbox.a = {1, 2, 50};
        toolbox.b = {1 + c.bx, 2 + c.bz, -50};
        EXPECT_FLOAT_EQ(toolbox.Heading(), c.heading);
        EXPECT_FLOAT_EQ(toolbox.Distance2D(), c.distance);
        toolbox.HeadingAndDistance();
        EXPECT_FLOAT_EQ(toolbox.result1, c.heading);
        EXPECT_FLOAT_EQ(toolbox.result2, c.distance);
    }
}

TEST(GeometryToolbox, YawAndPitch) {
    GeometryToolbox toolbox;
    toolbox.a = {0, 0, 0};
    toolbox.b = {0, 1, 1};
    // result2 is the yaw, 0 along +z, and result1 the pitch, which is negative when b lies above
    // a.
    toolbox.YawPitchBetween();
    EXPECT_FLOAT_EQ(toolbox.result2, 0.0f);
    EXPECT_FLOAT_EQ(toolbox.result1, -kPi / 4);
    toolbox.b = {1, 0, 0};
    toolbox.YawPitchBetween();
    EXPECT_FLOAT_EQ(toolbox.result2, kPi / 2);
    EXPECT_FLOAT_EQ(toolbox.result1, 0.0f);

    toolbox.a = {1, 1, 0};
    // YawPitchOf takes a as a direction and measures from +x instead, with pitch positive upwards:
    // (1, 1, 0) gives +45 degrees where a point above gave -45 in the first call.
    toolbox.YawPitchOf();
    EXPECT_FLOAT_EQ(toolbox.result1, kPi / 4);
    EXPECT_FLOAT_EQ(toolbox.result2, 0.0f);
    toolbox.a = {1, 0, 1};
    toolbox.YawPitchOf();
    EXPECT_FLOAT_EQ(toolbox.result1, 0.0f);
    EXPECT_FLOAT_EQ(toolbox.result2, -kPi / 4);
}

TEST(GeometryToolbox, ProjectPointIntoTheRectangle) {
    struct Case {
        const char* name;
        Vec3 point;
        float left, top, right, bottom;
        float x, y, depth;
    };
    // With no matrices set, x / depth and y / depth from -1 to 1 span the rectangle from left to
    // right and from bottom to top. At (-2.5, 0, 5) the quotient is -0.5, a quarter of the way
    // across 512, which is 128.
    const Case cases[] = {
        {"centre", {0, 0, 5}, 0, 0, 512, 512, 256, 256, 5},
        {"top right corner", {5, 5, 5}, 0, 0, 512, 512, 512, 0, 5},
        {"left of centre", {-2.5f, 0, 5}, 0, 0, 512, 512, 128, 256, 5},
        {"offset rectangle", {0, 0, 5}, 100, 50, 740, 530, 420, 290, 5},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox.a = c.point;
        toolbox.b = {c.left, c.top, 0};
        toolbox.valueB = c.right;
        toolbox.extraB = c.bottom;
        toolbox.ProjectPoint();
        EXPECT_FLOAT_EQ(toolbox.result1, c.x);
        EXPECT_FLOAT_EQ(toolbox.result2, c.y);
        EXPECT_FLOAT_EQ(toolbox.result3, c.depth);
        EXPECT_FLOAT_EQ(toolbox.ViewDepth(), c.depth);
    }

    // Through a camera: the depth is the third component after the projection.
    const Matrix view = Matrix::Translation(0, 0, 5);
    const Matrix projection = Matrix::PerspectiveFovLH(kPi / 2, 1.0f, 1.0f, 1100.0f);
    toolbox.view = &view;
    toolbox.projection = &projection;
    toolbox.a = {0, 0, 5};
    toolbox.b = {0, 0, 0};
    toolbox.valueB = 512;
    toolbox.extraB = 512;
    toolbox.ProjectPoint();
    // The view moves the point to depth 10; the projection maps that to (10 - 1) * 1100 / (1100 -
    // 1), about 9.008, and the value is taken before the division by w.
    const float depth = 9.0f * 1100.0f / 1099.0f;
    EXPECT_FLOAT_EQ(toolbox.result1, 256);
    EXPECT_FLOAT_EQ(toolbox.result2, 256);
    EXPECT_NEAR(toolbox.result3, depth, 1e-4f);
    EXPECT_NEAR(toolbox.ViewDepth(), depth, 1e-4f);
}

TEST(GeometryToolbox, CountFallSteps) {
    struct Case {
        float speed, deceleration, limit;
        int steps;
    };
    // Each step adds the speed to a sum and then lowers the speed by the deceleration, until the
    // sum falls below the limit. For speed 1, deceleration 0.5 and limit 0 the sums run 1, 1.5,
    // 1.5, 1, 0, -1.5, which makes 6 steps.
    const Case cases[] = {
        {0.5f, 0.06f, 1.0f, 0},  // a limit above 0 is never counted
        // The sum is tested after its first step: 0 is not below 0, so a second step is taken.
        {0.0f, 0.06f, 0.0f, 2},
        {0.0f, 1.0f, -3.0f, 4},
        {1.0f, 0.5f, 0.0f, 6},
        {-1.0f, 0.0f, -2.5f, 3},
        // Nothing ever brings the sum below the limit: uncounted, not endless.
        {0.0f, 0.0f, 0.0f, 0},
        {1.0f, -1.0f, -1.0f, 0},
        {-1.0f, 0.0f, -std::numeric_limits<float>::infinity(), 0},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << ", " << c.deceleration << ", " << c.limit);
        toolbox.a = {c.speed, c.deceleration, c.limit};
        EXPECT_EQ(toolbox.CountFallSteps(), c.steps);
    }
}

TEST(GeometryToolbox, LerpAndHermite) {
    GeometryToolbox toolbox;
    toolbox.a = {2, 10, 0.25f};
    EXPECT_FLOAT_EQ(toolbox.Lerp(), 4.0f);

    struct Case {
        float u, expected;
    };
    // p0 1, m0 4, p1 3, m1 2.
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 3.0f}, {0.5f, 2.25f}};
    for (const Case& c : cases) {
        // a holds p0, m0 and u, while p1 and m1 go in valueA and extraA. Halfway the weights are
        // 0.5, 0.125, 0.5 and -0.125, so 0.5 + 0.5 + 1.5 - 0.25 = 2.25.
        toolbox.a = {1, 4, c.u};
        toolbox.valueA = 3;
        toolbox.extraA = 2;
        EXPECT_FLOAT_EQ(toolbox.Hermite(), c.expected);
    }
}

TEST(GeometryToolbox, InterleaveCell) {
    struct Case {
        int x, y, size;
        int column, row;
    };
    // The bits of x and y are interleaved, x lowest, into an index equal to row * size + column.
    // For x 5 and y 2 in a square of 8, x gives 1 + 16 and y gives 8; 25 is row 3, column 1.
    const Case cases[] = {
        {0, 0, 4, 0, 0}, {1, 0, 4, 1, 0}, {0, 1, 4, 2, 0}, {1, 1, 4, 3, 0},
        {2, 0, 4, 0, 1}, {2, 1, 4, 2, 1}, {0, 2, 4, 0, 2}, {3, 3, 4, 3, 3},
        {5, 2, 8, 1, 3}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " of " << c.size);
        toolbox.cellX = c.x;
        toolbox.cellY = c.y;
        toolbox.cellSize = c.size;
        toolbox.InterleaveCell();
        EXPECT_EQ(toolbox.cellColumn, c.column);
        EXPECT_EQ(toolbox.cellRow, c.row);
        EXPECT_EQ(toolbox.cellSize, 1);
    }
    // The inputs are used up: what is left is the offset inside the last cell, here none.
    toolbox.cellX = 3;
    toolbox.cellY = 2;
    toolbox.cellSize = 4;
    toolbox.InterleaveCell();
    EXPECT_EQ(toolbox.cellX, 0);
    EXPECT_EQ(toolbox.cellY, 0);
    // A large square does not overflow.
    toolbox.cellX = 65535;
    toolbox.cellY = 65535;
    toolbox.cellSize = 65536;
    toolbox.InterleaveCell();
    EXPECT_EQ(toolbox.cellColumn, 65535);
    EXPECT_EQ(toolbox.cellRow, 65535);
}

TEST(GeometryToolbox, SolveTwoBone) {
    struct Case {
        const char* name;
        Vec3 target;
        float l1, l2;
        float angle1, angle2;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first angle lies between the first bone and the line to the target; the second is the
    // angle between the bones plus half a turn. Bones 3 and 4 with a target at 5 give acos((9 + 25
    // - 16) / 30) = acos(0.6), and a right angle plus pi. Where no solution is accepted, both
    // angles are written as 0.
    const Case cases[] = {
        {"equal bones at distance 1", {1, 0, 0}, 1, 1, 1.0471976f, 4.1887902f},
        {"out of reach", {3, 0, 0}, 1, 1, 0, 0},
        {"just in reach is out", {0, 2, 0}, 1, 1, 0, 0},
        {"right angle", {0, 3, 4}, 3, 4, std::acos(0.6f), kPi / 2 + kPi},
        {"zero lengths", {0.5f, 0, 0}, 0, 0, 0, 0},
        {"zero first bone", {0.5f, 0, 0}, 0, 1, 0, 0},
        {"zero second bone", {0.5f, 0, 0}, 1, 0, 0, 0},
        {"target at the joint", {0, 0, 0}, 1, 1, 0, kPi},
        {"no target", {nan, 0, 0}, 1, 1, 0, 0},
    };
    GeometryToolbox toolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbox.a = c.target;
        toolbox.b = {c.l1, c.l2, 0};
        toolbox.result3 = toolbox.result4 = 9;
        toolbox.SolveTwoBone();
        EXPECT_FLOAT_EQ(toolbox.result3, c.angle1);
        EXPECT_FLOAT_EQ(toolbox.result4, c.angle2);
    }
}

}  // namespace
}  // namespace bex
