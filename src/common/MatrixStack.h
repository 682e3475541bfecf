#pragma once
#include <array>

#include "common/Matrix.h"

namespace bex {

// A stack of matrices for walking bone trees. Its storage is fixed so that posing never
// allocates; a push beyond the capacity, or a pop of the last level, is refused.
class MatrixStack {
public:
    static constexpr int kCapacity = 256;

    MatrixStack();

    // Duplicates the top. False (nothing changes) when the stack is full.
    bool Push();
    // Drops the top. False (nothing changes) when only one level is left.
    bool Pop();
    void LoadIdentity();
    void LoadMatrix(const Matrix& m);
    // top = m x top: m acts first, in the frame of the current top.
    void MultiplyLocal(const Matrix& m);
    // top = top x m.
    void Multiply(const Matrix& m);
    const Matrix& Top() const { return levels_[depth_ - 1]; }
    // Levels in use, at least 1.
    int Depth() const { return depth_; }

private:
    std::array<Matrix, kCapacity> levels_;
    int depth_ = 1;
};

}  // namespace bex
