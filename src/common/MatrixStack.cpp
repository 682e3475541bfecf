/*
 * Keeps the running matrix of a nested walk on top of a fixed array, where depth_ counts the
 * levels in use and the top is at depth_ - 1.
 */
#include "common/MatrixStack.h"

namespace bex {

MatrixStack::MatrixStack() {
    levels_[0] = Matrix::Identity();
}

bool MatrixStack::Push() {
    if (depth_ >= kCapacity) return false;
    // Later changes touch only this copy, so Pop brings the old top back.
    levels_[depth_] = levels_[depth_ - 1];
    ++depth_;
    return true;
}

bool MatrixStack::Pop() {
    if (depth_ <= 1) return false;
    --depth_;
    return true;
}

void MatrixStack::LoadIdentity() {
    levels_[depth_ - 1] = Matrix::Identity();
}

void MatrixStack::LoadMatrix(const Matrix& m) {
    levels_[depth_ - 1] = m;
}

void MatrixStack::MultiplyLocal(const Matrix& m) {
    levels_[depth_ - 1] = m * levels_[depth_ - 1];
}

void MatrixStack::Multiply(const Matrix& m) {
    levels_[depth_ - 1] = levels_[depth_ - 1] * m;
}

}  // namespace bex
