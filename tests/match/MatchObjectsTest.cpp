/*
 * Pins the display flags, rule word and match type that a default-constructed MatchRules starts
 * with.
 */
#include <gtest/gtest.h>

#include "match/rules/MatchRules.h"

namespace bex {
namespace {

TEST(MatchRules, StartsWithTheDefaultSetUp) {
    const MatchRules rules;
    EXPECT_EQ(rules.displayFlags, 0x1187Fu);
    EXPECT_EQ(rules.ruleWord, 0x3FA41u);
    EXPECT_EQ(rules.matchType, 12);
}

}  // namespace
}  // namespace bex
