/*
 * Builds rotation quaternions from matrices, axis and angle, or three angles, and measures,
 * normalises and blends them. The builders work with half angles, and q and -q stand for the same
 * rotation, which Slerp relies on to choose the shorter way round.
 */
#include "common/Quaternion.h"

#include <cmath>

#include "common/Matrix.h"

namespace bex {

// Each branch takes a square root for one component and divides by s, which is four times that
// component. Choosing a large one keeps the divisor away from zero. A half turn about x has the
// diagonal 1, -1, -1: the trace is -1, the second branch gives s = 4, and the result is x = 1 with
// the rest 0.
Quaternion Quaternion::FromRotationMatrix(const Matrix& a) {
    const auto& m = a.m;
    float trace = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q.w = 0.25f * s;
        q.x = (m[1][2] - m[2][1]) / s;
        q.y = (m[2][0] - m[0][2]) / s;
        q.z = (m[0][1] - m[1][0]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        q.x = 0.25f * s;
        q.w = (m[1][2] - m[2][1]) / s;
        q.y = (m[0][1] + m[1][0]) / s;
        q.z = (m[2][0] + m[0][2]) / s;
    } else if (m[1][1] > m[2][2]) {
        float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        q.y = 0.25f * s;
        q.w = (m[2][0] - m[0][2]) / s;
        q.x = (m[0][1] + m[1][0]) / s;
        q.z = (m[1][2] + m[2][1]) / s;
    } else {
        float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
        q.z = 0.25f * s;
        q.w = (m[0][1] - m[1][0]) / s;
        q.x = (m[2][0] + m[0][2]) / s;
        q.y = (m[1][2] + m[2][1]) / s;
    }
    return q;
}

Quaternion Quaternion::FromAxisAngle(const Vec3& axis, float angle) {
    Vec3 n = Normalize(axis);
    float s = std::sin(angle * 0.5f);
    return {n.x * s, n.y * s, n.z * s, std::cos(angle * 0.5f)};
}

// The product applies roll about z first, then pitch about x, then yaw about y.
Quaternion Quaternion::FromYawPitchRoll(float yaw, float pitch, float roll) {
    float sy = std::sin(yaw * 0.5f), cy = std::cos(yaw * 0.5f);
    float sp = std::sin(pitch * 0.5f), cp = std::cos(pitch * 0.5f);
    float sr = std::sin(roll * 0.5f), cr = std::cos(roll * 0.5f);
    return {sy * cp * sr + cy * sp * cr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
            cy * cp * cr + sy * sp * sr};
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Normalize(const Quaternion& q) {
    float length = std::sqrt(Dot(q, q));
    // Written as a negated test so that a NaN length also ends here.
    if (!(length > 0.0f)) return {0.0f, 0.0f, 0.0f, 0.0f};
    float k = 1.0f / length;
    return {q.x * k, q.y * k, q.z * k, q.w * k};
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    float sign = 1.0f;
    // Negating b leaves its rotation unchanged but turns the longer arc into the shorter one.
    if (cosine < 0.0f) {
        cosine = -cosine;
        sign = -1.0f;
    }
    float ka = 1.0f - t;
    float kb = t;
    // Nearly equal rotations: the sine below vanishes, and a straight blend is as good.
    if (1.0f - cosine > 0.001f) {
        // Here the cosine is below 0.999, so acos stays within its domain even if rounding pushes
        // the dot product of equal inputs above 1.
        float theta = std::acos(cosine);
        float sine = std::sin(theta);
        ka = std::sin(ka * theta) / sine;
        kb = std::sin(kb * theta) / sine;
    }
    kb *= sign;
    return {ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z, ka * a.w + kb * b.w};
}

}  // namespace bex
