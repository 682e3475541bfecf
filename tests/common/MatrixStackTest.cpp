/*
 * Checks the matrix stack's starting level, its capacity, what push and pop report, and the side
 * on which its two products apply. Each test builds its own stack, so no state passes between
 * them.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "common/MatrixStack.h"

namespace bex {
namespace {

using test::ExpectNear;

TEST(MatrixStack, StartsAtOneIdentityLevel) {
    MatrixStack stack;
    EXPECT_EQ(stack.Depth(), 1);
    EXPECT_TRUE(stack.Top().IsIdentity());
    EXPECT_FALSE(stack.Pop());
    EXPECT_EQ(stack.Depth(), 1);
}

TEST(MatrixStack, HoldsOneLevelPerBoneAndMore) {
    MatrixStack stack;
    // A chain of 128 bones under a posing push and a caller's push.
    for (int i = 0; i < 130; ++i) {
        ASSERT_TRUE(stack.Push());
        stack.MultiplyLocal(Matrix::Translation(1, 0, 0));
    }
    // The starting level plus 130 pushes make 131. Each level adds one unit to the copy it started
    // from, so on the way down level i must still read x = i.
    EXPECT_EQ(stack.Depth(), 131);
    EXPECT_FLOAT_EQ(stack.Top().m[3][0], 130.0f);
    for (int i = 130; i > 0; --i) {
        EXPECT_FLOAT_EQ(stack.Top().m[3][0], static_cast<float>(i));
        ASSERT_TRUE(stack.Pop());
    }
    EXPECT_TRUE(stack.Top().IsIdentity());
}

TEST(MatrixStack, RefusesToGrowPastItsCapacity) {
    MatrixStack stack;
    while (stack.Depth() < MatrixStack::kCapacity)
        ASSERT_TRUE(stack.Push());
    // A full stack can still have its top replaced. The distinctive scaling shows that the refused
    // push changes neither depth nor contents.
    stack.LoadMatrix(Matrix::Scaling(2, 2, 2));
    EXPECT_FALSE(stack.Push());
    EXPECT_EQ(stack.Depth(), MatrixStack::kCapacity);
    EXPECT_EQ(stack.Top(), Matrix::Scaling(2, 2, 2));
}

TEST(MatrixStack, LocalProductsActBeforeTheTopAndPlainOnesAfter) {
    const Matrix turn = Matrix::RotationY(1.0f);
    const Matrix move = Matrix::Translation(5, 0, 0);
    MatrixStack stack;
    stack.LoadMatrix(move);
    stack.MultiplyLocal(turn);
    ExpectNear(stack.Top(), turn * move);
    stack.LoadMatrix(move);
    stack.Multiply(turn);
    ExpectNear(stack.Top(), move * turn);

    // A pushed level starts as a copy and leaves the level below untouched.
    stack.LoadIdentity();
    stack.MultiplyLocal(move);
    ASSERT_TRUE(stack.Push());
    EXPECT_EQ(stack.Top(), move);
    stack.LoadIdentity();
    ASSERT_TRUE(stack.Pop());
    EXPECT_EQ(stack.Top(), move);
}

}  // namespace
}  // namespace bex
