/*
 * Builds a time value from known wall-clock parts with mktime and checks that LocalDateTimeAt
 * gives the same parts back.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/host/HostLocalTime.h"

namespace bex {
namespace {

TEST(HostLocalTime, GivesTheFullYearAndMonthsFromOne) {
    const LocalDateTime cases[] = {
        {2003, 2, 1, 4, 5, 6},
        {1999, 12, 31, 23, 59, 59},
        {2024, 1, 15, 12, 0, 0},
    };
    for (const LocalDateTime& time : cases) {
        // The same wall-clock moment in whatever zone the test runs in.
        std::tm parts{};
        parts.tm_year = time.year - 1900;
        parts.tm_mon = time.month - 1;
        parts.tm_mday = time.day;
        parts.tm_hour = time.hour;
        parts.tm_min = time.minute;
        parts.tm_sec = time.second;
        // -1 lets mktime find out whether daylight time applies; a fixed 0 could move the hour by
        // one.
        parts.tm_isdst = -1;
        EXPECT_EQ(LocalDateTimeAt(std::mktime(&parts)), time) << time.year;
    }
}

}  // namespace
}  // namespace bex
