/*
 * Compares vectors and matrices element by element within an absolute tolerance, 1e-5 unless the
 * caller passes another; a mismatch is a non-fatal failure, so one call can report several
 * elements.
 */
#pragma once
#include <gtest/gtest.h>

#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex::test {

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], tolerance) << "element " << i << j;
        }
    }
}

}  // namespace bex::test
