#include <gtest/gtest.h>

#include "GlGame.h"
#include "GlMenuFrame.h"
#include "GoldenImages.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/RulePanel.h"
#include "game/GameContext.h"
#include "modes/exhibition/RuleDefaults.h"
#include "support/MenuWindowModels.h"

namespace bex::test {
namespace {

constexpr uint8_t kBattleRoyal = 5;

// The rule panel of a battle royal in an open type-12 window, its picture on the window's tab,
// row 1 current: 30 minutes, no count-out, pin falls and disqualification on, the rest off.
// Locked, with hardcore rules, every chosen value shows its locked text, and count-out and
// disqualification have gone to none.
TEST_F(GlFrontEnd, RulePanelOpenAndLocked) {
    MenuWindowModels models;
    ASSERT_TRUE(models.AllLoaded());
    MenuWindowFrame window;
    window.modelLookup = MenuWindowModels::Lookup;
    window.SetType(MenuWindowFrame::kTabTypeB);
    window.SetPosition(0.0f, -5.75f);
    window.Reset();
    RulePanel panel;
    ASSERT_TRUE(panel.Init());
    RuleValues rules{};
    ApplyRuleDefaults(kBattleRoyal, rules, panel);
    panel.SetRow(TimeLimit);
    panel.SetPlayer(RulePanel::kNoPad);

    g_.frame.delta = 1.0f;
    AimFrom({0, 0, -100}, {0, 0, 0});
    const auto drawFrame = [&] {
        BeginMenuFrame(g_);
        window.Draw();
        Matrix tab, body;
        window.GetTabMatrix(tab);
        panel.DrawTabPicture(tab);
        window.GetMatrix(body);
        panel.Draw(body, false);
        g_.graphics.EndScene();
    };
    drawFrame();
    const std::vector<uint32_t> open = ReadBackBuffer(g_);
    ExpectGolden("rule_panel_battle_royal", open);
    drawFrame();
    EXPECT_TRUE(ReadBackBuffer(g_) == open) << "the next frame draws the same picture";

    panel.LockAllRows();
    rules[Hardcore] = 1;
    panel.SetValues(rules);
    drawFrame();
    panel.GetValues(rules);
    EXPECT_EQ(rules, (RuleValues{1, 3, 0, 1, 0, 0, 0, 0}));
    ExpectGolden("rule_panel_locked_hardcore", ReadBackBuffer(g_));
    panel.Release();
}

}  // namespace
}  // namespace bex::test
