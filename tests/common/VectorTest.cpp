#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "common/Vector.h"

namespace bex {
namespace {

using test::ExpectNear;

TEST(Vector, CrossFollowsTheAxisOrder) {
    EXPECT_EQ(Cross({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ(Cross({0, 1, 0}, {0, 0, 1}), (Vec3{1, 0, 0}));
    EXPECT_EQ(Cross({2, 3, 4}, {5, 6, 7}), (Vec3{-3, 6, -3}));
    EXPECT_FLOAT_EQ(Dot(Vec3{2, 3, 4}, Vec3{5, 6, 7}), 56.0f);
}

TEST(Vector, LengthAndNormalize) {
    EXPECT_FLOAT_EQ(Length(Vec3{2, 3, 6}), 7.0f);
    EXPECT_FLOAT_EQ(Length(Vec2{3, 4}), 5.0f);
    ExpectNear(Normalize(Vec3{0, 3, 4}), {0, 0.6f, 0.8f});
    // No direction, no NaN.
    EXPECT_EQ(Normalize(Vec3{}), Vec3{});
    EXPECT_EQ(Normalize(Vec2{}), Vec2{});
    EXPECT_EQ(Normalize(Vec4{}), Vec4{});
}

TEST(Vector, LerpAndHermiteMeetTheirEnds) {
    ExpectNear(Lerp(Vec3{0, 10, 20}, Vec3{10, 10, 0}, 0.25f), {2.5f, 10, 15});
    const Vec3 p0{1, 2, 3}, m0{4, -4, 0}, p1{-1, 0, 9}, m1{0, 8, 1};
    EXPECT_EQ(Hermite(p0, m0, p1, m1, 0.0f), p0);
    EXPECT_EQ(Hermite(p0, m0, p1, m1, 1.0f), p1);
    // Without tangents the curve eases: halfway is the average.
    EXPECT_FLOAT_EQ(Hermite(2.0f, 0.0f, 6.0f, 0.0f, 0.5f), 4.0f);
    // With equal tangents matching the slope it is a straight line.
    EXPECT_FLOAT_EQ(Hermite(0.0f, 3.0f, 3.0f, 3.0f, 0.25f), 0.75f);
}

}  // namespace
}  // namespace bex
