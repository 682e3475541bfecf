/*
 * Checks that ApplyRuleDefaults writes a match type's default rules into both the caller's values
 * and the rule panel, and that a type without defaults passes the caller's values on to the panel
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/widgets/RulePanel.h"
#include "modes/exhibition/RuleDefaults.h"
#include "shell/ShellObjects.h"
#include "support/FrontEndWorld.h"

namespace bex {
namespace {

class RuleDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(panel.Init()); }
    RuleValues PanelValues() const {
        RuleValues out{};
        panel.GetValues(out);
        return out;
    }

    // Members are built in order and destroyed in reverse, so the world is there before the panel
    // and outlives it.
    test::FrontEndWorld world;
    RulePanel panel;
};

TEST_F(RuleDefaultsTest, EachMatchTypeStartsFromItsRowAndOtherTypesKeepTheRules) {
    // Differs from each default row in its first and last values, so kept rules cannot be mistaken
    // for defaults.
    const RuleValues kept = {1, 0, 0, 0, 0, 0, 0, 1};
    struct Case {
        uint8_t type;
        RuleValues rules;
    };
    const Case cases[] = {
        {0, {0, 3, 2, 1, 1, 1, 1, 0}},
        {1, {0, 3, 2, 1, 1, 1, 1, 0}},
        {2, {0, 3, 2, 1, 1, 1, 1, 0}},
        {3, {0, 3, 0, 1, 1, 0, 0, 0}},
        {4, {0, 3, 0, 1, 1, 0, 0, 0}},
        {5, {0, 3, 0, 1, 0, 0, 1, 0}},
        {6, {0, 3, 0, 1, 1, 1, 1, 0}},
        {7, {0, 3, 0, 1, 1, 1, 1, 0}},
        {8, kept},
        {255, kept},
    };
    for (const Case& c : cases) {
        RuleValues rules = kept;
        // Zeroed first, so that for types 8 and 255 the panel can match only if the call wrote the
        // kept rules to it.
        panel.SetValues({0, 0, 0, 0, 0, 0, 0, 0});
        ApplyRuleDefaults(c.type, rules, panel);
        EXPECT_EQ(rules, c.rules) << "type " << int{c.type};
        EXPECT_EQ(PanelValues(), c.rules) << "type " << int{c.type};
    }
}

TEST_F(RuleDefaultsTest, ChoosingTagAgainBringsTheCountOutBack) {
    constexpr uint8_t kTag = 1;
    RuleValues rules{};
    ApplyRuleDefaults(kTag, rules, panel);
    // Count-out from 20 to none: one press right on its row.
    panel.SetPlayer(0);
    panel.SetRow(CountOut);
    world.Menu().ClearScreen();
    Shell().pads.Pad(0).pressed[0] = PadBit::kRight;
    // Drawing is also what handles the press: the count-out changes in this call, from 2 to 0.
    panel.Draw(Matrix::Identity(), true);
    panel.GetValues(rules);
    ASSERT_EQ(rules[CountOut], 0);

    ApplyRuleDefaults(kTag, rules, panel);
    EXPECT_EQ(rules[CountOut], 2);
    EXPECT_EQ(PanelValues()[CountOut], 2);
}

}  // namespace
}  // namespace bex
