#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/RulePanel.h"
#include "game/GameContext.h"
#include "modes/exhibition/RuleDefaults.h"
#include "support/MenuWindowModels.h"

namespace bex::test {
namespace {

constexpr float kMenuFieldOfView = 45.0f;
constexpr uint8_t kBattleRoyal = 5;

// The rule panel of a battle royal in an open type-12 window, its picture on the window's tab,
// row 1 current, drawn in a frame set up as the menu sets one up. Locked, with hardcore rules,
// every chosen value shows its locked text and count-out and disqualification show none.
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

    g_.graphics.fieldOfView = kMenuFieldOfView;
    AimFrom({0, 0, -100}, {0, 0, 0});
    g_.graphics.fieldOfView = 32.0f;
    g_.frame.delta = 1.0f;
    g_.menu.SetMenuRenderStates();
    g_.models.skipAlphaStates = 1;
    g_.models.skipLightingStates = 1;

    const auto drawFrame = [&] {
        g_.graphics.Clear(0xFF000000u, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.menu.lights->DisableAll();
        g_.menu.lights->SetMainLight();
        window.Draw();
        Matrix tab, body;
        window.GetTabMatrix(tab);
        panel.DrawTabPicture(tab);
        window.GetMatrix(body);
        panel.Draw(body, false);
        g_.graphics.EndScene();
    };
    drawFrame();
    ExpectGolden("rule_panel_battle_royal", ReadBackBuffer(g_));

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
