#pragma once
#include "common/Matrix.h"
#include "frontend/text/TextVertex.h"
#include "platform/RenderTypes.h"

namespace bex {

// Move a vertex's position to (x, y, z, 1) x matrix, without a divide by w; the position is
// read from a copy first, and every other member stays as it was.
void TransformPoint(TextVertex& vertex, const Matrix& matrix);
void TransformVertex(ScreenVertex& vertex, const Matrix& matrix);

}  // namespace bex
