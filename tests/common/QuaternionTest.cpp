/*
 * Checks quaternions mostly by turning them into matrices and comparing those with the matrix
 * builders. A quaternion and its negative describe the same rotation, so comparing components
 * directly could reject a correct result. The tests cover construction, conversion from a matrix,
 * interpolation and normalising, including half turns, equal ends and zero length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"
#include "common/MathConstants.h"
#include "common/Matrix.h"
#include "common/Quaternion.h"

namespace bex {
namespace {

using test::ExpectNear;

// Gives the other quaternion for the same rotation, used to check that Slerp does not depend on
// the sign of its input.
Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

TEST(Quaternion, AxisAngleAndYawPitchRollMatchTheMatrixBuilders) {
    for (float angle : {0.0f, 0.7f, -2.2f, kPi}) {
        SCOPED_TRACE(angle);
        // The axis is not of unit length, so both builders have to normalise it to agree.
        const Vec3 axis{0.3f, -1.0f, 0.5f};
        ExpectNear(Matrix::RotationQuaternion(Quaternion::FromAxisAngle(axis, angle)),
                   Matrix::RotationAxis(axis, angle));
        ExpectNear(Matrix::RotationQuaternion(Quaternion::FromYawPitchRoll(angle, 0.4f, -1.3f)),
                   Matrix::RotationYawPitchRoll(angle, 0.4f, -1.3f));
    }
}

TEST(Quaternion, FromRotationMatrixRecoversTheRotation) {
    // Half turns about each axis reach every branch of the conversion (trace at or below 0).
    const Matrix rotations[] = {
        Matrix::RotationYawPitchRoll(0.5f, 0.2f, -0.3f),
        Matrix::RotationX(kPi),
        Matrix::RotationY(kPi),
        Matrix::RotationZ(kPi),
        Matrix::RotationAxis({1, 1, 0}, 3.0f),
        Matrix::RotationAxis({0, 1, 1}, -3.0f),
        Matrix::RotationAxis({1, 0, 1}, 2.8f),
    };
    for (const Matrix& m : rotations) {
        const Quaternion q = Quaternion::FromRotationMatrix(m);
        EXPECT_NEAR(Dot(q, q), 1.0f, 1e-5f);
        ExpectNear(Matrix::RotationQuaternion(q), m);
    }
    // Only the rotation rows are read.
    Matrix moved = Matrix::RotationY(0.5f) * Matrix::Translation(4, 5, 6);
    ExpectNear(Matrix::RotationQuaternion(Quaternion::FromRotationMatrix(moved)),
               Matrix::RotationY(0.5f));
}

TEST(Quaternion, SlerpHalfwayIsTheHalfRotation) {
    const Vec3 up{0, 1, 0};
    const Quaternion from = Quaternion::FromAxisAngle(up, 0.2f);
    const Quaternion to = Quaternion::FromAxisAngle(up, 1.8f);
    // Equal steps of t are equal steps of angle: 0.2 + 0.5 * 1.6 = 1.0, and 0.2 + 0.25 * 1.6 =
    // 0.6.
    ExpectNear(Matrix::RotationQuaternion(Slerp(from, to, 0.5f)), Matrix::RotationY(1.0f));
    ExpectNear(Matrix::RotationQuaternion(Slerp(from, to, 0.25f)), Matrix::RotationY(0.6f));
    ExpectNear(Matrix::RotationQuaternion(Slerp(from, to, 0.0f)), Matrix::RotationY(0.2f));
    ExpectNear(Matrix::RotationQuaternion(Slerp(from, to, 1.0f)), Matrix::RotationY(1.8f));
}

TEST(Quaternion, SlerpTakesTheShorterArc) {
    const Vec3 up{0, 1, 0};
    const Quaternion from = Quaternion::Identity();
    // The same rotation of 90 degrees written with either sign: halfway is 45 degrees, not 135.
    const Quaternion to = Quaternion::FromAxisAngle(up, kPi / 2.0f);
    ExpectNear(Matrix::RotationQuaternion(Slerp(from, to, 0.5f)), Matrix::RotationY(kPi / 4.0f));
    ExpectNear(Matrix::RotationQuaternion(Slerp(from, Negated(to), 0.5f)),
               Matrix::RotationY(kPi / 4.0f));
    // From 170 to -170 degrees the short way passes through 180.
    const Quaternion a = Quaternion::FromAxisAngle(up, 170.0f * kRadiansPerDegree);
    const Quaternion b = Quaternion::FromAxisAngle(up, -170.0f * kRadiansPerDegree);
    // The half angles are 85 and -85 degrees, so the dot product is cos(170), about -0.98. Being
    // negative, it tells Slerp to flip one end; without that the path would run through 0.
    ExpectNear(Matrix::RotationQuaternion(Slerp(a, b, 0.5f)), Matrix::RotationY(kPi), 1e-4f);
}

TEST(Quaternion, SlerpOfNearlyEqualRotationsStaysFinite) {
    const Quaternion q = Quaternion::FromAxisAngle({1, 0, 0}, 0.5f);
    // The angle between the ends is 0, where the usual weights would divide by sin(0).
    const Quaternion r = Slerp(q, q, 0.3f);
    ExpectNear(Matrix::RotationQuaternion(r), Matrix::RotationX(0.5f));
}

TEST(Quaternion, NormalizeScalesToUnitLength) {
    const Quaternion n = Normalize(Quaternion{0.0f, 3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    // Zero length comes back as zero instead of NaN.
    EXPECT_EQ(Normalize(Quaternion{0, 0, 0, 0}), (Quaternion{0, 0, 0, 0}));
}

}  // namespace
}  // namespace bex
