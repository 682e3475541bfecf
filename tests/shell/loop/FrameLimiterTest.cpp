#include <gtest/gtest.h>

#include "platform/null/FakeClock.h"
#include "shell/loop/FrameLimiter.h"

namespace bex {
namespace {

constexpr int64_t kTickNs = 18000000;

struct LimiterCase {
    const char* name;
    double elapsedTicks;  // time since the last boundary when the limiter is entered
    int64_t lateNs;       // how late each sleep wakes
    float expectedTicks;
    double expectedWaitTicks;  // from the end of the first loop to the new boundary
    bool lastResetWithoutWait;
};

void PrintTo(const LimiterCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameLimiterCases : public ::testing::TestWithParam<LimiterCase> {};

TEST_P(FrameLimiterCases, AdvancesWholeTicksAndWaitsForTheRest) {
    const LimiterCase& c = GetParam();
    for (int64_t base : {FakeClock::kDefaultBase, int64_t{1000000} * 1000000000}) {
        FakeClock clock(base);
        FrameLimiter limiter;
        limiter.Run(clock, nullptr);  // the first frame sets the boundary
        const int64_t boundary = limiter.LastBoundary();
        clock.SetSleepLateness(c.lateNs);
        clock.Advance(static_cast<int64_t>(c.elapsedTicks * kTickNs + 0.5));

        int pumps = 0;
        const float ticks = limiter.Run(clock, [&] { ++pumps; });
        const int64_t firstLoopEnd =
            boundary +
            std::max<int64_t>(static_cast<int64_t>(c.elapsedTicks * kTickNs + 0.5), kTickNs);
        EXPECT_EQ(ticks, c.expectedTicks) << c.name << " base " << base;
        const double waited = static_cast<double>(limiter.LastBoundary() - firstLoopEnd) / kTickNs;
        if (c.lastResetWithoutWait) {
            EXPECT_EQ(limiter.LastBoundary(), clock.Nanoseconds()) << c.name;
            EXPECT_NEAR(waited, 0.0, 0.001) << c.name;
        } else {
            EXPECT_NEAR(waited, c.expectedWaitTicks, 0.006) << c.name << " base " << base;
        }
        if (c.elapsedTicks < 1.0) {
            EXPECT_EQ(pumps, 1) << "the first wait is one sleep, then the messages";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameLimiterCases,
    ::testing::Values(
        // Work took half a tick: a sleep that wakes on the tick itself counts one; one that wakes
        // just past it, as a host's sleep does, counts two.
        LimiterCase{"half-on-time", 0.5, 0, 1.0f, 0.9, false},
        LimiterCase{"half-woken-late", 0.5, 7000, 2.0f, 0.9, false},
        LimiterCase{"one", 1.0, 0, 1.0f, 0.9, false},
        LimiterCase{"one-and-a-fifth", 1.2, 50000, 2.0f, 0.72, false},
        LimiterCase{"almost-four", 3.9, 50000, 4.0f, 0.09, false},
        LimiterCase{"over-four", 4.5, 50000, 4.0f, 0.0, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == '-') ch = '_';
        }
        return name;
    });

TEST(FrameLimiter, FirstFrameAdvancesFourTicksWithoutWaiting) {
    FakeClock clock;
    FrameLimiter limiter;
    const int64_t before = clock.Nanoseconds();
    EXPECT_EQ(limiter.Run(clock, nullptr), 4.0f);
    EXPECT_EQ(limiter.LastBoundary(), before);
}

TEST(FrameLimiter, StaysExactAfterHoursOfPlay) {
    // A million seconds in, a frame of exactly one tick still counts as one.
    FakeClock clock(int64_t{1000000} * 1000000000);
    FrameLimiter limiter;
    limiter.Run(clock, nullptr);
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_EQ(limiter.Run(clock, nullptr), 1.0f) << "frame " << frame;
    }
}

}  // namespace
}  // namespace bex
