/*
 * Moves vertices through one template that needs only x, y and z members. The product's w is
 * dropped, so a perspective matrix would give wrong positions.
 */
#include "frontend/draw/PointTransforms.h"

namespace bex {

namespace {
template <typename Vertex>
void MovePosition(Vertex& vertex, const Matrix& matrix) {
    const Vec4 moved = Transform(Vec3{vertex.x, vertex.y, vertex.z}, matrix);
    vertex.x = moved.x;
    vertex.y = moved.y;
    vertex.z = moved.z;
}
}  // namespace

void TransformPoint(TextVertex& vertex, const Matrix& matrix) {
    MovePosition(vertex, matrix);
}

void TransformVertex(ScreenVertex& vertex, const Matrix& matrix) {
    MovePosition(vertex, matrix);
}

}  // namespace bex
