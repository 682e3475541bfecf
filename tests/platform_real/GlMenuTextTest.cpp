#include <gtest/gtest.h>

#include <vector>

#include "FrontEndFiles.h"
#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

constexpr uint32_t kGlMenuTextBackdrop = 0xFF202830u;

Matrix At(float x, float y, float scale = 1.0f) {
    Matrix size;
    Matrix place;
    MatrixScratch::Scale(size, scale, scale, scale);
    MatrixScratch::Translate(place, x, y, 0);
    return size * place;
}

// Every kind of menu text over one backdrop, lit by the menu's main light: a biography wrapped
// in a narrow box and a fitted rule message, three labels of the batch (centred, left-aligned,
// squeezed), a 3D string, a name being edited with its cursor partly faded, and the keyboard's
// upper page.
TEST_F(GlFrontEnd, MenuTextDrawsMessagesLabelsStringsAndTheKeyboard) {
    GameMenu& menu = g_.menu;
    ASSERT_NE(menu.messageText, nullptr);
    ASSERT_NE(menu.textRenderer, nullptr);
    ASSERT_NE(menu.lights, nullptr);
    MessageText& text = *menu.messageText;
    ASSERT_GT(text.Count(), 117) << "the sample's MES_Text.str";
    MessageText biographies;
    ASSERT_TRUE(biographies.Init());
    ASSERT_TRUE(biographies.Load(datakit::FrontEndPath::kBiographies));

    AimFrom({0, 0, -30}, {0, 0, 0});
    g_.graphics.Clear(kGlMenuTextBackdrop, 1.0f, 0);
    g_.graphics.BeginScene();
    // The states and lights a menu frame starts from.
    menu.SetMenuRenderStates();
    menu.lights->DisableAll();
    menu.lights->SetMainLight();

    biographies.SetBoxSize(7.0f, 4.0f);
    biographies.centred = 0;
    EXPECT_TRUE(biographies.DrawMessage3D(0, At(-10.5f, 8, 0.8f), 1.0f));
    text.SetBoxSize(8.0f, 1.0f);
    EXPECT_TRUE(text.DrawMessage3D(116, At(6, 7), 1.0f));

    text.SetBoxSize(40.0f, 2.0f);
    text.centred = 1;
    text.DrawString3D("KOV BEX", At(0, 2), 1.5f, 1.0f);
    g_.frame.delta = 1.0f;
    // Advanced by 6 to 30 degrees: the cursor shows three quarters opaque.
    g_.editBlinkPhase = 24.0f;
    text.DrawEditString3D("NAME_", At(0, 0), 1.0f, 4);
    text.DrawKeyboard3D(At(0, -5.5f, 0.6f), true);

    MenuTextRenderer& labels = *menu.textRenderer;
    labels.Clear();
    labels.SetBoxSize(30.0f, 2.0f);
    labels.AddString("CENTRED LABEL", At(0, 4.5f), 1.0f, 0xFFFFD040u, MenuTextRenderer::kCentre);
    labels.AddString("LEFT LABEL", At(-10.5f, 0.5f), 0.8f, 0xFF80FF80u, 0);
    labels.SetBoxSize(5.0f, 2.0f);
    labels.AddString("A SQUEEZED LONG LABEL", At(5.5f, 0.5f), 0.8f, 0xFF80C0FFu, 0);
    labels.Flush();
    g_.graphics.EndScene();

    ExpectGolden("menu_text_messages_labels_keyboard", ReadBackBuffer(g_));
    biographies.Release();
}

}  // namespace
}  // namespace bex::test
