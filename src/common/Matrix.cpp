/*
 * Builds, combines and inverts 4 x 4 matrices and applies them to vectors. The builders start from
 * all zeros or from the identity and fill in only the entries that differ. Since vectors are rows,
 * each row of a matrix is the image of one axis, and the leftmost factor of a product acts first.
 * Determinant and Inverse share one set of 2 x 2 minors, and the vector functions all go through
 * the Vec4 Transform, differing in the w they supply and what they do with the result's.
 */
#include "common/Matrix.h"

#include <cmath>

#include "common/Quaternion.h"

namespace bex {

Matrix Matrix::FromValues(const float (&values)[16]) {
    Matrix r;
    // Row by row: value 7 lands in row 1, column 3.
    for (int i = 0; i < 16; ++i)
        r.m[i / 4][i % 4] = values[i];
    return r;
}

Matrix Matrix::Identity() {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1.0f;
    return r;
}

Matrix Matrix::Scaling(float x, float y, float z) {
    Matrix r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    // The matrix starts as zeros, so this 1 has to be set for w to survive.
    r.m[3][3] = 1.0f;
    return r;
}

Matrix Matrix::Translation(float x, float y, float z) {
    Matrix r = Identity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

// A positive angle turns +y toward +z: at 90 degrees row 1 becomes (0, 0, 1).
Matrix Matrix::RotationX(float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    Matrix r = Identity();
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

// A positive angle turns +z toward +x, which puts the minus sign in row 0, above the diagonal,
// unlike the other two.
Matrix Matrix::RotationY(float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    Matrix r = Identity();
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

// A positive angle turns +x toward +y.
Matrix Matrix::RotationZ(float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    Matrix r = Identity();
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Matrix Matrix::RotationAxis(const Vec3& axis, float angle) {
    Vec3 n = Normalize(axis);
    // With a zero axis the formula below would leave only the cosine on the diagonal, a scaling
    // and not a rotation.
    if (n == Vec3{}) return Identity();
    float c = std::cos(angle);
    float s = std::sin(angle);
    // Rodrigues' formula: the part along the axis is kept and the rest is turned. For the axis (0,
    // 0, 1) it reduces to RotationZ, with m[2][2] = t + c = 1.
    float t = 1.0f - c;
    Matrix r = Identity();
    r.m[0][0] = t * n.x * n.x + c;
    r.m[0][1] = t * n.x * n.y + s * n.z;
    r.m[0][2] = t * n.x * n.z - s * n.y;
    r.m[1][0] = t * n.x * n.y - s * n.z;
    r.m[1][1] = t * n.y * n.y + c;
    r.m[1][2] = t * n.y * n.z + s * n.x;
    r.m[2][0] = t * n.x * n.z + s * n.y;
    r.m[2][1] = t * n.y * n.z - s * n.x;
    r.m[2][2] = t * n.z * n.z + c;
    return r;
}

Matrix Matrix::RotationYawPitchRoll(float yaw, float pitch, float roll) {
    return RotationZ(roll) * RotationX(pitch) * RotationY(yaw);
}

// The quaternion must have unit length, as it is not normalised here. With z and w both about
// 0.7071, zz and wz are 0.5, so row 0 becomes (0, 1, 0), the same as RotationZ at 90 degrees.
Matrix Matrix::RotationQuaternion(const Quaternion& q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix r = Identity();
    r.m[0][0] = 1.0f - 2.0f * (yy + zz);
    r.m[0][1] = 2.0f * (xy + wz);
    r.m[0][2] = 2.0f * (xz - wy);
    r.m[1][0] = 2.0f * (xy - wz);
    r.m[1][1] = 1.0f - 2.0f * (xx + zz);
    r.m[1][2] = 2.0f * (yz + wx);
    r.m[2][0] = 2.0f * (xz + wy);
    r.m[2][1] = 2.0f * (yz - wx);
    r.m[2][2] = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix Matrix::LookAtLH(const Vec3& eye, const Vec3& target, const Vec3& up) {
    Vec3 zAxis = Normalize(target - eye);
    // up must not be parallel to the view direction: their cross product would be zero and give no
    // x axis.
    Vec3 xAxis = Normalize(Cross(up, zAxis));
    // Needs no Normalize, being the product of two perpendicular unit vectors.
    Vec3 yAxis = Cross(zAxis, xAxis);
    Matrix r;
    // The camera's axes stand in the columns, the inverse of its own rotation, and the last row
    // moves the eye to the origin. With the eye at (0, 0, -5) looking at the origin, m[3][2] is 5,
    // so the target gets depth 5.
    r.m[0][0] = xAxis.x;
    r.m[0][1] = yAxis.x;
    r.m[0][2] = zAxis.x;
    r.m[1][0] = xAxis.y;
    r.m[1][1] = yAxis.y;
    r.m[1][2] = zAxis.y;
    r.m[2][0] = xAxis.z;
    r.m[2][1] = yAxis.z;
    r.m[2][2] = zAxis.z;
    r.m[3][0] = -Dot(xAxis, eye);
    r.m[3][1] = -Dot(yAxis, eye);
    r.m[3][2] = -Dot(zAxis, eye);
    r.m[3][3] = 1.0f;
    return r;
}

Matrix Matrix::PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
    // At 90 degrees yScale is 1; an aspect of 2 then makes xScale 0.5.
    float yScale = 1.0f / std::tan(fovY * 0.5f);
    float xScale = yScale / aspect;
    // zNear and zFar must differ. With 1 and 5 the scale is 1.25: z = 1 gives 1.25 - 1.25 = 0, and
    // z = 5 gives 5, which divided by w = 5 is 1.
    float depthScale = zFar / (zFar - zNear);
    Matrix r;
    r.m[0][0] = xScale;
    r.m[1][1] = yScale;
    r.m[2][2] = depthScale;
    // Copies the view depth into w for the later divide; m[3][3] stays 0.
    r.m[2][3] = 1.0f;
    r.m[3][2] = -zNear * depthScale;
    return r;
}

Matrix Matrix::PerspectiveLH(float width, float height, float zNear, float zFar) {
    Matrix r;
    r.m[0][0] = 2.0f * zNear / width;
    r.m[1][1] = 2.0f * zNear / height;
    r.m[2][2] = zFar / (zFar - zNear);
    r.m[2][3] = 1.0f;
    r.m[3][2] = -zNear * zFar / (zFar - zNear);
    return r;
}

Matrix Matrix::PerspectiveOffCenterLH(float left, float right, float bottom, float top, float zNear,
                                      float zFar) {
    Matrix r;
    r.m[0][0] = 2.0f * zNear / (right - left);
    r.m[1][1] = 2.0f * zNear / (top - bottom);
    // Shifts an uneven volume to the centre. For left -1, right 3 and zNear 1, m[0][0] is 0.5 and
    // this is -0.5, so at the near plane x = 3 maps to 1 and x = -1 to -1. An even volume gives 0
    // here, as in PerspectiveLH.
    r.m[2][0] = (left + right) / (left - right);
    r.m[2][1] = (top + bottom) / (bottom - top);
    r.m[2][2] = zFar / (zFar - zNear);
    r.m[2][3] = 1.0f;
    r.m[3][2] = zNear * zFar / (zNear - zFar);
    return r;
}

bool Matrix::IsIdentity() const {
    // An exact comparison: a product that is the identity but for rounding does not pass.
    return *this == Identity();
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] +
                        a.m[i][3] * b.m[3][j];
        }
    }
    return r;
}

Matrix Transpose(const Matrix& a) {
    Matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[j][i];
    }
    return r;
}

namespace {

// The 2 x 2 minors of the lower and upper row pairs, shared by the determinant and the inverse.
struct Minors {
    // From rows 0 and 1; c is from rows 2 and 3. The same index means the same two columns in
    // both: 0 to 5 stand for 01, 02, 03, 12, 13 and 23.
    float s[6];
    float c[6];
};

Minors MinorsOf(const Matrix& a) {
    const auto& m = a.m;
    Minors r;
    r.s[0] = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    r.s[1] = m[0][0] * m[1][2] - m[1][0] * m[0][2];
    r.s[2] = m[0][0] * m[1][3] - m[1][0] * m[0][3];
    r.s[3] = m[0][1] * m[1][2] - m[1][1] * m[0][2];
    r.s[4] = m[0][1] * m[1][3] - m[1][1] * m[0][3];
    r.s[5] = m[0][2] * m[1][3] - m[1][2] * m[0][3];
    r.c[5] = m[2][2] * m[3][3] - m[3][2] * m[2][3];
    r.c[4] = m[2][1] * m[3][3] - m[3][1] * m[2][3];
    r.c[3] = m[2][1] * m[3][2] - m[3][1] * m[2][2];
    r.c[2] = m[2][0] * m[3][3] - m[3][0] * m[2][3];
    r.c[1] = m[2][0] * m[3][2] - m[3][0] * m[2][2];
    r.c[0] = m[2][0] * m[3][1] - m[3][0] * m[2][1];
    return r;
}

float DeterminantOf(const Minors& n) {
    // Laplace expansion over the row pairs: s[i] goes with c[5 - i], whose columns are the two
    // that s[i] leaves out.
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
           n.s[5] * n.c[0];
}

}  // namespace

float Determinant(const Matrix& a) {
    return DeterminantOf(MinorsOf(a));
}

std::optional<Matrix> Inverse(const Matrix& a, float* determinant) {
    Minors n = MinorsOf(a);
    float det = DeterminantOf(n);
    // Stored before the singular case returns, so the caller sees the 0 as well.
    if (determinant) *determinant = det;
    // Only an exact 0 is refused; a nearly singular matrix goes on with a very large k.
    if (det == 0.0f) return std::nullopt;
    const float* s = n.s;
    const float* c = n.c;
    const auto& m = a.m;
    float k = 1.0f / det;
    Matrix r;
    // The adjugate times 1 / det. Columns 0 and 1 of the result use the lower minors c, columns 2
    // and 3 the upper minors s. For Scaling(2, 4, 1) det is 8 and c[5] is 1, so this entry is 4 *
    // 0.125 = 0.5.
    r.m[0][0] = (m[1][1] * c[5] - m[1][2] * c[4] + m[1][3] * c[3]) * k;
    r.m[0][1] = (-m[0][1] * c[5] + m[0][2] * c[4] - m[0][3] * c[3]) * k;
    r.m[0][2] = (m[3][1] * s[5] - m[3][2] * s[4] + m[3][3] * s[3]) * k;
    r.m[0][3] = (-m[2][1] * s[5] + m[2][2] * s[4] - m[2][3] * s[3]) * k;
    r.m[1][0] = (-m[1][0] * c[5] + m[1][2] * c[2] - m[1][3] * c[1]) * k;
    r.m[1][1] = (m[0][0] * c[5] - m[0][2] * c[2] + m[0][3] * c[1]) * k;
    r.m[1][2] = (-m[3][0] * s[5] + m[3][2] * s[2] - m[3][3] * s[1]) * k;
    r.m[1][3] = (m[2][0] * s[5] - m[2][2] * s[2] + m[2][3] * s[1]) * k;
    r.m[2][0] = (m[1][0] * c[4] - m[1][1] * c[2] + m[1][3] * c[0]) * k;
    r.m[2][1] = (-m[0][0] * c[4] + m[0][1] * c[2] - m[0][3] * c[0]) * k;
    r.m[2][2] = (m[3][0] * s[4] - m[3][1] * s[2] + m[3][3] * s[0]) * k;
    r.m[2][3] = (-m[2][0] * s[4] + m[2][1] * s[2] - m[2][3] * s[0]) * k;
    r.m[3][0] = (-m[1][0] * c[3] + m[1][1] * c[1] - m[1][2] * c[0]) * k;
    r.m[3][1] = (m[0][0] * c[3] - m[0][1] * c[1] + m[0][2] * c[0]) * k;
    r.m[3][2] = (-m[3][0] * s[3] + m[3][1] * s[1] - m[3][2] * s[0]) * k;
    r.m[3][3] = (m[2][0] * s[3] - m[2][1] * s[1] + m[2][2] * s[0]) * k;
    return r;
}

Vec4 Transform(const Vec4& v, const Matrix& a) {
    const auto& m = a.m;
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + v.w * m[3][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + v.w * m[3][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + v.w * m[3][2],
            v.x * m[0][3] + v.y * m[1][3] + v.z * m[2][3] + v.w * m[3][3]};
}

Vec4 Transform(const Vec3& v, const Matrix& a) {
    return Transform(Vec4{v.x, v.y, v.z, 1.0f}, a);
}

Vec3 TransformCoord(const Vec3& v, const Matrix& a) {
    Vec4 r = Transform(v, a);
    // The point must not land on w = 0, which would give infinities or NaN. With a last column of
    // (0, 0, 0, 1) w is 1 and the divide changes nothing.
    float k = 1.0f / r.w;
    return {r.x * k, r.y * k, r.z * k};
}

Vec3 TransformNormal(const Vec3& v, const Matrix& a) {
    // A w of 0 cancels the translation row. The length is not restored, so a scaling matrix
    // changes it.
    Vec4 r = Transform(Vec4{v.x, v.y, v.z, 0.0f}, a);
    return {r.x, r.y, r.z};
}

}  // namespace bex
