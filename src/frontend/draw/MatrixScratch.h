#pragma once
#include "common/Matrix.h"

namespace bex {

// The builders of the small matrices every front-end placement is made of (typically
// scale x translation x parent, rotations in between). Each writes the caller's output and
// returns it, so that a call can stand as an argument of a product. Angles are in degrees.
namespace MatrixScratch {

Matrix& RotateX(Matrix& out, float degrees);
Matrix& RotateY(Matrix& out, float degrees);
Matrix& RotateZ(Matrix& out, float degrees);
Matrix& Scale(Matrix& out, float x, float y, float z);
Matrix& Translate(Matrix& out, float x, float y, float z);

}  // namespace MatrixScratch

}  // namespace bex
