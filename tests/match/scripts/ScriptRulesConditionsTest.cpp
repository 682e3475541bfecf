/*
 * Checks script conditions 224 to 234, which answer from the match rules. Each test writes the
 * rules through Match() and then asks a ConditionWorld, so an answer depends on what was written
 * just before the question. The first test gives each condition one setup for true and one for
 * false. The other two follow the arithmetic of 231 and the number mapping of 234.
 */
#include <gtest/gtest.h>

#include "match/scripts/ScriptConditionWorld.h"

namespace bex::test {
namespace {

// The value is a template argument so that each instance is a plain function that fits a setup
// column of the case table.
template <uint32_t Rules>
void SetRules(ConditionWorld&) {
    Match().rules.ruleWord = Rules;
}

template <uint8_t Type>
void SetMatchType(ConditionWorld&) {
    Match().rules.matchType = Type;
}

void CountOutAt300(ConditionWorld&) {
    Match().rules.ruleWord = RuleFlag::kCountOut600;
    Match().rules.countOutState = 0x1;
    Match().rules.countOutCount = 300.0f;
}

TEST(ScriptRulesConditions, EachConditionAnswersTrueAndFalse) {
    // The world starts with no rule bits, no count-out running, match type 12, windows closed.
    const Case cases[] = {
        {224, 0, 0, SetRules<RuleFlag::kFallsInRing>, SetRules<RuleFlag::kFallsAnywhere>},
        {225, 0, 0, nullptr, SetRules<RuleFlag::kPinfalls>},
        {226, 0, 0, nullptr, SetRules<RuleFlag::kSubmissions>},
        {227, 0, 0, nullptr, SetRules<RuleFlag::kRopeBreaks>},
        {228, 0, 0, nullptr, SetRules<RuleFlag::kItemDq>},
        {229, 0, 0, nullptr, SetRules<RuleFlag::kElimination>},
        {230, 0, 0, nullptr, SetRules<RuleFlag::kNoCountOut>},
        {231, 6, 0, nullptr, CountOutAt300},
        {232, 0, 0, SetRules<RuleFlag::kPartnerMode>, nullptr},
        {232, 0, 0, SetRules<RuleFlag::kPartnerMode>,
         [](ConditionWorld&) {
             Match().rules.ruleWord = RuleFlag::kPartnerMode;
             // The rule bit alone makes 232 true, so this window bit is what turns the answer.
             Match().rules.teamWindows[0].flags = 0x1;
         }},
        {233, 0, 0, SetMatchType<5>, SetMatchType<3>},
        {233, 0, 0, SetMatchType<2>, SetMatchType<4>},
        {234, 7, 0, SetMatchType<7>, nullptr},
    };
    ConditionWorld f;
    for (const Case& c : cases)
        ExpectBothAnswers(f, c);
}

TEST(ScriptRulesConditions, CountOutMarginInSecondsOfTheRunningCount) {
    // The answer is false while limit - count is below seconds * 60. The INT32_MAX row needs a
    // product that does not wrap: in 32 bits it would become -60, and 300 is not below that.
    struct Row {
        uint32_t rules;
        uint8_t state;
        int32_t seconds;
        bool want;
    };
    const Row rows[] = {
        {RuleFlag::kCountOut600, 0x1, 6, false},    // 600 - 300 < 360
        {RuleFlag::kCountOut600, 0x1, 5, true},     // 300 is not below 300
        {RuleFlag::kCountOut1200, 0x1, 16, false},  // 900 < 960
        {RuleFlag::kCountOut1200, 0x1, 15, true},
        {RuleFlag::kCountOut600, 0x0, 6, true},  // no count running
        {RuleFlag::kNoCountOut, 0x1, 100, true},
        {RuleFlag::kCountOut600, 0x1, INT32_MAX, false},
        {RuleFlag::kCountOut600, 0x1, INT32_MIN, true},
    };
    ConditionWorld f;
    for (const Row& row : rows) {
        Match().rules.ruleWord = row.rules;
        Match().rules.countOutState = row.state;
        Match().rules.countOutCount = 300.0f;
        EXPECT_EQ(f.Ask(231, row.seconds), row.want) << row.rules << " " << row.seconds;
    }
}

TEST(ScriptRulesConditions, MatchTypeNamesMapSevenToTypeTwelve) {
    // A match answers false. Parameters 0 and 6 stand for their own type, 7 for type 12, and 8 and
    // 12 for one less, 7 and 11.
    struct Row {
        int32_t p1;
        uint8_t type;
        bool want;
    };
    const Row rows[] = {
        {7, 12, false},  {7, 7, true},   {0, 0, false},  {6, 6, false}, {8, 7, false},
        {12, 11, false}, {12, 12, true}, {13, 12, true}, {-1, 0, true}, {3, 4, true},
    };
    ConditionWorld f;
    for (const Row& row : rows) {
        Match().rules.matchType = row.type;
        EXPECT_EQ(f.Ask(234, row.p1), row.want) << row.p1 << " " << int{row.type};
    }
}

}  // namespace
}  // namespace bex::test
