#include <gtest/gtest.h>

#include "GlGame.h"
#include "GlMenuFrame.h"
#include "GoldenImages.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

constexpr uint8_t kHelpLayout = 0;

// A menu screen at rest, drawn in a frame set up as the menu sets one up: seven plates with the
// selection on plate 2 (rows 0..3 shown, the cursor round the third, the down arrow because
// plates lie below), the bottom bar kind 0, the title bar kind 1 and the button legend of
// layout 0 on the title bar's second piece.
TEST_F(GlFrontEnd, MenuBarsAndPlatesAtRest) {
    PlateCarousel carousel;
    carousel.SetPlateCount(7);
    ASSERT_TRUE(carousel.Init());
    const PlateCarouselArt art = CommonPlateArt();
    ASSERT_NE(art.plate, nullptr);
    ASSERT_NE(art.cursor, nullptr);
    ASSERT_NE(art.arrows, nullptr);
    const char* const pictures[] = {
        "Sample\\CHECKER", "System\\mpeg&adx", "System\\licensse_kof", "System\\licensse_dorv",
        "Sample\\CHECKER", "System\\mpeg&adx", "System\\licensse_kof"};
    for (uint8_t k = 0; k < 7; ++k)
        ASSERT_NE(carousel.LoadPlateTexture(k, pictures[k]), nullptr) << pictures[k];
    carousel.current = 2;
    carousel.currentRow = 2;
    carousel.Reset();

    MenuUnderBar bottom, title;
    bottom.SetKind(0);
    title.SetKind(1);
    HelpBar help;
    ASSERT_TRUE(help.Init());

    g_.frame.delta = 1.0f;
    AimFrom({0, 0, -100}, {0, 0, 0});
    const auto drawFrame = [&] {
        BeginMenuFrame(g_);
        carousel.Frame();
        carousel.EndDraw();
        bottom.Draw();
        title.DrawTitle();
        Matrix second;
        title.GetSecondMatrix(second);
        help.Draw(second, kHelpLayout);
        g_.graphics.EndScene();
    };
    // The cursor's pulse and the bob run on; the picture is taken on a fixed frame.
    for (int frame = 0; frame < 8; ++frame)
        drawFrame();
    ASSERT_EQ(carousel.GetCurrent(), 2);
    ASSERT_EQ(carousel.scrollClock, 0.0f) << "no scroll under way";
    Matrix second;
    title.GetSecondMatrix(second);
    EXPECT_EQ(second(3, 0), 20.0f);
    EXPECT_EQ(second(3, 1), 22.0f);
    ExpectGolden("menu_bars_plates_rest", ReadBackBuffer(g_));

    help.Release();
    carousel.Release();
}

}  // namespace
}  // namespace bex::test
