/*
 * Checks the matrix builders and operations against values worked out by hand, under the
 * row-vector convention in which the left factor of a product acts first and the translation sits
 * in row 3. Points go through TransformCoord, which divides by w, and directions through
 * TransformNormal, which leaves the translation out. The tables run under SCOPED_TRACE so that a
 * failure names its case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"
#include "common/MathConstants.h"
#include "common/Matrix.h"

namespace bex {
namespace {

using test::ExpectNear;

TEST(Matrix, LookAtPutsTheTargetStraightAheadAtItsDistance) {
    const Vec3 eye{1.0f, 100.0f, -100.0f};
    const Matrix view = Matrix::LookAtLH(eye, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    // 1 + 10000 + 10000 = 20001, so the target must come out about 141.42 deep with x and y at 0.
    const float distance = std::sqrt(20001.0f);  // |eye|

    ExpectNear(TransformCoord({0.0f, 0.0f, 0.0f}, view), {0.0f, 0.0f, distance}, 1e-4f);
    ExpectNear(TransformCoord(eye, view), {0.0f, 0.0f, 0.0f}, 1e-4f);
    // (100, 0, 1) lies along the view's x axis (up x forward) through the target.
    ExpectNear(TransformCoord({100.0f, 0.0f, 1.0f}, view), {std::sqrt(10001.0f), 0.0f, distance},
               1e-3f);
    // World up stays up on screen: (0, 1, 0) is above the target, a little nearer.
    ExpectNear(TransformCoord({0.0f, 1.0f, 0.0f}, view), {0.0f, 0.70712446f, 140.71780f}, 1e-3f);
}

TEST(Matrix, PerspectiveMapsNearAndFarPlanesToDepthZeroAndOne) {
    const float fov = 32.0f * kRadiansPerDegree;
    const Matrix projection = Matrix::PerspectiveFovLH(fov, 1.2857143f, 1.0f, 1100.0f);
    // At depth z the view reaches z * halfHeight above its centre, and that times the aspect ratio
    // to the side; points on those edges must land on exactly 1.
    const float halfHeight = std::tan(fov * 0.5f);

    struct Case {
        Vec3 point;
        Vec3 expected;
    };
    // Depth is not linear: at z = 10 it is 1100 / 1099 * (10 - 1) / 10 = 0.9008189, so nine tenths
    // of the range is used up within the first ten units.
    const Case cases[] = {
        {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 1100.0f}, {0.0f, 0.0f, 1.0f}},
        // The top edge of the field of view at depth 10, and the right edge by the aspect.
        {{0.0f, 10.0f * halfHeight, 10.0f}, {0.0f, 1.0f, 0.9008189f}},
        {{10.0f * halfHeight * 1.2857143f, 0.0f, 10.0f}, {1.0f, 0.0f, 0.9008189f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.z);
        ExpectNear(TransformCoord(c.point, projection), c.expected);
    }
    // w carries the view depth.
    EXPECT_FLOAT_EQ(Transform(Vec3{3.0f, 4.0f, 50.0f}, projection).w, 50.0f);
}

TEST(Matrix, RotationsTurnAxesTheLeftHandedRowVectorWay) {
    const float quarter = kPi / 2.0f;
    struct Case {
        const char* name;
        Matrix rotation;
        Vec3 from;
        Vec3 to;
    };
    // A quarter turn about y takes x to -z and z to x. The axis {0, 2, 0} is not of unit length,
    // so the builder has to normalise it, and a zero axis has to give no rotation instead of NaN.
    const Case cases[] = {
        {"y", Matrix::RotationY(quarter), {1, 0, 0}, {0, 0, -1}},
        {"y", Matrix::RotationY(quarter), {0, 0, 1}, {1, 0, 0}},
        {"x", Matrix::RotationX(quarter), {0, 1, 0}, {0, 0, 1}},
        {"z", Matrix::RotationZ(quarter), {1, 0, 0}, {0, 1, 0}},
        {"axis y", Matrix::RotationAxis({0, 2, 0}, quarter), {1, 0, 0}, {0, 0, -1}},
        {"yaw", Matrix::RotationYawPitchRoll(quarter, 0, 0), {1, 0, 0}, {0, 0, -1}},
        {"pitch", Matrix::RotationYawPitchRoll(0, quarter, 0), {0, 1, 0}, {0, 0, 1}},
        {"roll", Matrix::RotationYawPitchRoll(0, 0, quarter), {1, 0, 0}, {0, 1, 0}},
        // Roll first, then pitch, then yaw: x -> y (roll) -> z (pitch) -> x (yaw).
        {"roll pitch yaw",
         Matrix::RotationYawPitchRoll(quarter, quarter, quarter),
         {1, 0, 0},
         {1, 0, 0}},
        {"zero axis", Matrix::RotationAxis({0, 0, 0}, quarter), {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(TransformNormal(c.from, c.rotation), c.to);
    }
}

TEST(Matrix, RotationAboutAnAnyAxisAgreesWithTheAxisRotations) {
    for (float angle : {0.3f, -1.2f, 2.9f}) {
        ExpectNear(Matrix::RotationAxis({1, 0, 0}, angle), Matrix::RotationX(angle));
        // The axis points down z and has length 3: its length must not matter, and turning about
        // the opposite axis is the same as turning by the opposite angle.
        ExpectNear(Matrix::RotationAxis({0, 0, -3}, angle), Matrix::RotationZ(-angle));
    }
    // Turning a third of a circle about the diagonal cycles the axes x -> y -> z.
    const Matrix third = Matrix::RotationAxis({1, 1, 1}, 2.0f * kPi / 3.0f);
    ExpectNear(TransformNormal({1, 0, 0}, third), {0, 1, 0});
    ExpectNear(TransformNormal({0, 1, 0}, third), {0, 0, 1});
}

TEST(Matrix, ProductsApplyTheLeftMatrixFirst) {
    const Matrix scale = Matrix::Scaling(2.0f, 3.0f, 4.0f);
    const Matrix move = Matrix::Translation(10.0f, 20.0f, 30.0f);
    // Scaling first gives 1 * 2 + 10 = 12 in x; moving first gives (1 + 10) * 2 = 22.
    ExpectNear(TransformCoord({1, 1, 1}, scale * move), {12, 23, 34});
    ExpectNear(TransformCoord({1, 1, 1}, move * scale), {22, 63, 124});
    // Directions ignore the translation row.
    ExpectNear(TransformNormal({1, 1, 1}, scale * move), {2, 3, 4});
    EXPECT_EQ((scale * move).GetTranslation(), (Vec3{10, 20, 30}));
    // Transposing carries the x translation from m[3][0] to m[0][3].
    EXPECT_EQ(Transpose(move).m[0][3], 10.0f);
    EXPECT_TRUE(Matrix::Identity().IsIdentity());
    EXPECT_FALSE(move.IsIdentity());
}

TEST(Matrix, InverseUndoesTheMatrixAndReportsTheDeterminant) {
    const Matrix m = Matrix::Scaling(2.0f, 3.0f, 4.0f) *
                     Matrix::RotationYawPitchRoll(0.4f, -1.1f, 2.0f) *
                     Matrix::Translation(-5.0f, 7.0f, 11.0f);
    float determinant = 0.0f;
    const auto inverse = Inverse(m, &determinant);
    ASSERT_TRUE(inverse.has_value());
    // The scaling contributes 2 * 3 * 4 = 24, while the rotation and the translation each have
    // determinant 1.
    EXPECT_NEAR(determinant, 24.0f, 1e-4f);
    // Multiplying from both sides catches a result that inverts in one order only.
    ExpectNear(m * *inverse, Matrix::Identity());
    ExpectNear(*inverse * m, Matrix::Identity());
    const Vec3 p{1.5f, -2.0f, 0.25f};
    ExpectNear(TransformCoord(TransformCoord(p, m), *inverse), p, 1e-4f);

    // A general matrix, every element in play.
    Matrix g;
    // The last column is not 0, 0, 0, 1, so a shortcut for affine matrices would fail here.
    // Expanding along the first row gives 2 * 17 - 1 * 17 + 0 - 3 * 51 = -136.
    const float values[16] = {2, 1, 0, 3, 1, 3, 2, 0, 0, 1, 4, 1, 5, 0, 1, 2};
    // The values are laid out by rows: index 6 lands in m[1][2].
    for (int i = 0; i < 16; ++i)
        g.m[i / 4][i % 4] = values[i];
    EXPECT_FLOAT_EQ(Determinant(g), -136.0f);
    const auto gInverse = Inverse(g);
    ASSERT_TRUE(gInverse.has_value());
    ExpectNear(g * *gInverse, Matrix::Identity());
}

TEST(Matrix, SingularMatrixHasNoInverse) {
    // Starting from 1 shows that Inverse writes the determinant even when it returns no matrix.
    float determinant = 1.0f;
    EXPECT_FALSE(Inverse(Matrix::Scaling(1.0f, 0.0f, 1.0f), &determinant).has_value());
    EXPECT_EQ(determinant, 0.0f);
    // A default-constructed matrix is singular as well, so code that wants the identity has to ask
    // for it. The determinant argument can be left out.
    EXPECT_FALSE(Inverse(Matrix{}).has_value());
}

TEST(Matrix, TransformCoordDividesByW) {
    Matrix m = Matrix::Identity();
    // With w scaled to 2, TransformCoord halves (2, 4, 6) to (1, 2, 3), whereas Transform returns
    // the undivided vector with w = 2.
    m.m[3][3] = 2.0f;
    ExpectNear(TransformCoord({2, 4, 6}, m), {1, 2, 3});
    const Vec4 withW = Transform(Vec4{2, 4, 6, 1}, m);
    EXPECT_EQ(withW, (Vec4{2, 4, 6, 2}));
}

}  // namespace
}  // namespace bex
