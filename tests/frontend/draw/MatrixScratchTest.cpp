/*
 * Checks the matrix builders, which write into a matrix the caller supplies and return a reference
 * to it, and the functions that move a vertex in place by a matrix. Points are row vectors
 * multiplied from the left, so in a product the left matrix acts first and the translation sits in
 * the fourth row. The expected values are worked out by hand from that convention.
 */
#include <gtest/gtest.h>

#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/PointTransforms.h"

namespace bex {
namespace {

// Compares element by element with a tolerance, and names the row and column that differ.
void ExpectNear(const Matrix& actual, const Matrix& expected, const char* what) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), 1e-6f) << what << " [" << r << c << "]";
    }
}

// The output starts as a scaling by 7 before each call, so an element the builder failed to write
// would show up as a difference from the identity.
TEST(MatrixScratch, NeutralArgumentsGiveTheIdentity) {
    Matrix out = Matrix::Scaling(7, 7, 7);
    EXPECT_EQ(MatrixScratch::RotateX(out, 0), Matrix::Identity());
    out = Matrix::Scaling(7, 7, 7);
    EXPECT_EQ(MatrixScratch::RotateY(out, 0), Matrix::Identity());
    out = Matrix::Scaling(7, 7, 7);
    EXPECT_EQ(MatrixScratch::RotateZ(out, 0), Matrix::Identity());
    out = Matrix::Scaling(7, 7, 7);
    EXPECT_EQ(MatrixScratch::Scale(out, 1, 1, 1), Matrix::Identity());
    out = Matrix::Scaling(7, 7, 7);
    EXPECT_EQ(MatrixScratch::Translate(out, 0, 0, 0), Matrix::Identity());
}

// Two axes are turned for each rotation, which fixes the direction as well as the axis: a turn the
// other way would flip both signs. The tolerance is needed because 90 degrees in float radians is
// not exact, so its cosine is only close to 0.
TEST(MatrixScratch, RotationsAreLeftHandedRowVectorMatricesInDegrees) {
    struct Case {
        const char* what;
        Matrix& (*rotate)(Matrix&, float);
        Vec3 from, to;
    };
    const Case cases[] = {
        {"Y: x to -z", MatrixScratch::RotateY, {1, 0, 0}, {0, 0, -1}},
        {"Y: z to x", MatrixScratch::RotateY, {0, 0, 1}, {1, 0, 0}},
        {"X: y to z", MatrixScratch::RotateX, {0, 1, 0}, {0, 0, 1}},
        {"X: z to -y", MatrixScratch::RotateX, {0, 0, 1}, {0, -1, 0}},
        {"Z: x to y", MatrixScratch::RotateZ, {1, 0, 0}, {0, 1, 0}},
        {"Z: y to -x", MatrixScratch::RotateZ, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        Matrix out;
        const Vec4 moved = Transform(c.from, c.rotate(out, 90));
        EXPECT_NEAR(moved.x, c.to.x, 1e-6f) << c.what;
        EXPECT_NEAR(moved.y, c.to.y, 1e-6f) << c.what;
        EXPECT_NEAR(moved.z, c.to.z, 1e-6f) << c.what;
    }
}

// The first matrix is checked after the second call, so builders sharing one buffer would fail
// here.
TEST(MatrixScratch, EachCallWritesOnlyItsOwnOutput) {
    Matrix first, second;
    Matrix& a = MatrixScratch::Translate(first, 1, 2, 3);
    Matrix& b = MatrixScratch::Translate(second, 4, 5, 6);
    EXPECT_EQ(&a, &first);
    EXPECT_EQ(&b, &second);
    EXPECT_EQ(first, Matrix::Translation(1, 2, 3));
    EXPECT_EQ(second, Matrix::Translation(4, 5, 6));

    // Standing as arguments of one product: scale first, then translation.
    Matrix scale, move;
    // Both references are alive within one expression, which works because each has its own
    // storage. Scaling first leaves the translation row at 10, 20, 30; the reverse order would
    // give 20, 60, 120.
    const Matrix world =
        MatrixScratch::Scale(scale, 2, 3, 4) * MatrixScratch::Translate(move, 10, 20, 30);
    ExpectNear(world, Matrix::FromValues({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 10, 20, 30, 1}),
               "scale x translate");
}

// The third case also catches a transform that overwrites x before using it. For (3, -4, 5), x is
// 4 + 10 = 14 and y is 3 + 20 = 23; taking the new x for y would give 34.
TEST(PointTransforms, OnlyThePositionMovesAndWIsNotDividedOut) {
    // The fourth column of this matrix gives w = 2 for every point used here: a divide would
    // halve the results.
    const Matrix matrix = Matrix::FromValues({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 2});
    struct Case {
        const char* what;
        Matrix matrix;
        Vec3 from, to;
    };
    const Case cases[] = {
        {"identity", Matrix::Identity(), {3, -4, 5}, {3, -4, 5}},
        {"translation", Matrix::Translation(1, 2, 3), {3, -4, 5}, {4, -2, 8}},
        {"each output from the input", matrix, {3, -4, 5}, {14, 23, 35}},
    };
    for (const Case& c : cases) {
        // Colour and texture coordinates get distinct values so that a write to any of them shows.
        TextVertex text{c.from.x, c.from.y, c.from.z, 0x80FF4020u, 0.25f, 0.75f};
        TransformPoint(text, c.matrix);
        EXPECT_FLOAT_EQ(text.x, c.to.x) << c.what;
        EXPECT_FLOAT_EQ(text.y, c.to.y) << c.what;
        EXPECT_FLOAT_EQ(text.z, c.to.z) << c.what;
        EXPECT_EQ(text.colour, 0x80FF4020u) << c.what;
        EXPECT_FLOAT_EQ(text.u, 0.25f) << c.what;
        EXPECT_FLOAT_EQ(text.v, 0.75f) << c.what;

        // The rhw must stay at 0.5. Storing 1/w instead would give 1 in the identity and
        // translation cases, where w is 1.
        ScreenVertex screen{c.from.x, c.from.y, c.from.z, 0.5f, 0x80FF4020u, 0.25f, 0.75f};
        TransformVertex(screen, c.matrix);
        EXPECT_FLOAT_EQ(screen.x, c.to.x) << c.what;
        EXPECT_FLOAT_EQ(screen.y, c.to.y) << c.what;
        EXPECT_FLOAT_EQ(screen.z, c.to.z) << c.what;
        EXPECT_FLOAT_EQ(screen.rhw, 0.5f) << c.what;
        EXPECT_EQ(screen.colour, 0x80FF4020u) << c.what;
        EXPECT_FLOAT_EQ(screen.u, 0.25f) << c.what;
        EXPECT_FLOAT_EQ(screen.v, 0.75f) << c.what;
    }
}

}  // namespace
}  // namespace bex
