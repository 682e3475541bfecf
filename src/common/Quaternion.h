#pragma once
#include "common/Vector.h"

namespace bex {

struct Matrix;

// Rotation quaternion (x, y, z) sin(angle / 2), w cos(angle / 2), in the same row-vector,
// left-handed sense as the rotation matrices: RotationQuaternion(FromAxisAngle(a, t)) equals
// RotationAxis(a, t).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quaternion Identity() { return {}; }
    // The rotation part of m (its upper 3 x 3, assumed orthonormal).
    static Quaternion FromRotationMatrix(const Matrix& m);
    static Quaternion FromAxisAngle(const Vec3& axis, float angle);
    static Quaternion FromYawPitchRoll(float yaw, float pitch, float roll);

    bool operator==(const Quaternion&) const = default;
};

float Dot(const Quaternion& a, const Quaternion& b);
// A zero quaternion stays zero.
Quaternion Normalize(const Quaternion& q);
// Spherical interpolation along the shorter arc: t = 0 gives a, t = 1 gives b or -b.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

}  // namespace bex
