/*
 * Checks that WrapPeriod returns 0 where ordinary wrapping would leave the range or divide by an
 * unusable period.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/WrapPeriod.h"

namespace bex::test {
namespace {

TEST(WrapPeriod, StaysInRangeAndNeverDividesByNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float value, period, wrapped;
    };
    // Floats near 50 lie about 4e-6 apart, so 50 - 1e-9 rounds to 50 itself, which is outside the
    // range.
    const Case cases[] = {
        {"a tiny negative value would round up to the period", -1e-9f, 50.0f, 0.0f},
        {"a period of 0", 7.0f, 0.0f, 0.0f},
        {"a negative period", 7.0f, -3.0f, 0.0f},
        {"a period that is not a number", 7.0f, nan, 0.0f},
        {"an endless period", 7.0f, inf, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WrapPeriod(c.value, c.period), c.wrapped);
    }
}

}  // namespace
}  // namespace bex::test
