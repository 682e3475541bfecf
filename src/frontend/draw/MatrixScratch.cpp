/*
 * Overwrites a caller-owned matrix with a single transform; nothing is multiplied into its old
 * contents, so combining transforms is left to the caller.
 */
#include "frontend/draw/MatrixScratch.h"

namespace bex::MatrixScratch {

namespace {
// Single precision, as the menu data's angles were tuned with.
constexpr float kRadiansPerDegree = 0.017453292f;
}  // namespace

// 90 degrees becomes about 1.5708 radians. The returned reference is out itself, so each factor of
// a product needs its own matrix.
Matrix& RotateX(Matrix& out, float degrees) {
    out = Matrix::RotationX(degrees * kRadiansPerDegree);
    return out;
}

Matrix& RotateY(Matrix& out, float degrees) {
    out = Matrix::RotationY(degrees * kRadiansPerDegree);
    return out;
}

Matrix& RotateZ(Matrix& out, float degrees) {
    out = Matrix::RotationZ(degrees * kRadiansPerDegree);
    return out;
}

Matrix& Scale(Matrix& out, float x, float y, float z) {
    out = Matrix::Scaling(x, y, z);
    return out;
}

Matrix& Translate(Matrix& out, float x, float y, float z) {
    out = Matrix::Translation(x, y, z);
    return out;
}

}  // namespace bex::MatrixScratch
