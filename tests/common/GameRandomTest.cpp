#include <gtest/gtest.h>

#include "common/GameRandom.h"

namespace bex {

TEST(GameRandom, FollowsTheRuntimeSequence) {
    GameRandom random;
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(random.Next(), value);
    random.Reset();
    EXPECT_EQ(random.Next(), 41);
}

}  // namespace bex
