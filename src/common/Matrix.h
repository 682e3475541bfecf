#pragma once
#include <optional>

#include "common/Vector.h"

namespace bex {

struct Quaternion;

// 4 x 4 single-precision matrix for row vectors (p' = p x M), left-handed; the translation stands
// in the fourth row. A x B applies A first, then B.
struct Matrix {
    float m[4][4] = {};

    static Matrix Identity();
    static Matrix Scaling(float x, float y, float z);
    static Matrix Translation(float x, float y, float z);
    static Matrix RotationX(float angle);
    static Matrix RotationY(float angle);
    static Matrix RotationZ(float angle);
    // Rotation by angle about the axis (normalised here); a zero axis gives the identity.
    static Matrix RotationAxis(const Vec3& axis, float angle);
    // Roll about z first, then pitch about x, then yaw about y.
    static Matrix RotationYawPitchRoll(float yaw, float pitch, float roll);
    static Matrix RotationQuaternion(const Quaternion& q);
    // View matrix looking from eye toward target; target lands on +z at depth |target - eye|.
    static Matrix LookAtLH(const Vec3& eye, const Vec3& target, const Vec3& up);
    // Vertical field of view in radians; depth maps near to 0 and far to 1 after the divide by w.
    static Matrix PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
    // From the view volume's width and height at the near plane.
    static Matrix PerspectiveLH(float width, float height, float zNear, float zFar);
    // The same with the view volume at the near plane spanning left..right, bottom..top.
    static Matrix PerspectiveOffCenterLH(float left, float right, float bottom, float top,
                                         float zNear, float zFar);

    // The sixteen values row by row.
    static Matrix FromValues(const float (&values)[16]);

    float& operator()(int row, int col) { return m[row][col]; }
    float operator()(int row, int col) const { return m[row][col]; }
    float* Data() { return &m[0][0]; }
    const float* Data() const { return &m[0][0]; }

    bool IsIdentity() const;
    Vec3 GetTranslation() const { return {m[3][0], m[3][1], m[3][2]}; }
    void SetTranslation(const Vec3& t) {
        m[3][0] = t.x;
        m[3][1] = t.y;
        m[3][2] = t.z;
    }

    bool operator==(const Matrix&) const = default;
};

Matrix Multiply(const Matrix& a, const Matrix& b);
inline Matrix operator*(const Matrix& a, const Matrix& b) {
    return Multiply(a, b);
}
Matrix Transpose(const Matrix& a);
float Determinant(const Matrix& a);
// Nothing when the matrix is singular (determinant 0). The determinant is reported either way.
std::optional<Matrix> Inverse(const Matrix& a, float* determinant = nullptr);

// (v, 1) x M divided by the resulting w.
Vec3 TransformCoord(const Vec3& v, const Matrix& m);
// (v, 0) x M: directions and normals, no translation.
Vec3 TransformNormal(const Vec3& v, const Matrix& m);
// (v, 1) x M with its w kept.
Vec4 Transform(const Vec3& v, const Matrix& m);
Vec4 Transform(const Vec4& v, const Matrix& m);

}  // namespace bex
