#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PopupBox.h"
#include "game/GameContext.h"
#include "support/MenuWindowModels.h"

namespace bex::test {
namespace {

constexpr float kMenuFieldOfView = 45.0f;

// As a menu frame draws them: a type-11 window at opening clock 25 (caps in, body half
// unrolled, no tab yet) above an open type-12 window with its tab; over them a style-4 pop-up
// at tick 5 (half faded in, one and a half times as wide, half as tall) and a style-0 world
// pop-up at tick 8 (full width, 0.8 of its height), both showing the item icon sheet.
TEST_F(GlFrontEnd, MenuWindowsAndPopupBoxes) {
    MenuWindowModels models;
    ASSERT_TRUE(models.AllLoaded());
    TextureEntry* sheet = g_.textures.LoadTexture("Menu\\item\\Item0", 0);
    ASSERT_NE(sheet, nullptr);

    MenuWindowFrame opening, open;
    opening.modelLookup = open.modelLookup = MenuWindowModels::Lookup;
    opening.SetType(11);
    opening.SetPosition(0.0f, 7.0f);
    open.SetType(12);
    open.SetPosition(0.0f, -9.0f);
    PopupBox flat, bar;
    ASSERT_TRUE(flat.CreateBuffers());
    ASSERT_TRUE(bar.CreateBuffers());
    flat.Open2D(160, 64, 4);
    bar.Open3D(14.0f, 3.0f, 0);
    const Matrix barWorld = Matrix::Translation(-4.0f, -10.0f, -61.0f);

    g_.graphics.fieldOfView = kMenuFieldOfView;
    AimFrom({0, 0, -100}, {0, 0, 0});
    g_.graphics.fieldOfView = 32.0f;
    g_.frame.delta = 1.0f;
    RenderDevice& device = *g_.app.Device();
    g_.menu.SetMenuRenderStates();
    g_.models.skipAlphaStates = 1;
    g_.models.skipLightingStates = 1;
    g_.menu.lights->DisableAll();
    g_.menu.lights->SetMainLight();

    const auto drawScene = [&] {
        opening.DrawOpening();
        open.Draw();
        device.SetTexture(0, sheet->texture);
        flat.Draw2D(300, 250, 1.0f, 1);
        bar.Draw3D(barWorld, 1.0f);
    };
    opening.Reset();
    open.Reset();
    while (opening.clock < 25.0f || flat.clock < 5.0f || bar.clock < 8.0f) {
        if (opening.clock < 25.0f) opening.DrawOpening();
        if (flat.clock < 5.0f) flat.Draw2D(300, 250, 1.0f, 1);
        if (bar.clock < 8.0f) bar.Draw3D(barWorld, 1.0f);
    }
    g_.graphics.Clear(0xFF000000u, 1.0f, 0);
    drawScene();
    EXPECT_FLOAT_EQ(opening.placement(0, 0), 0.5f) << "half unrolled";
    ExpectGolden("menu_windows_popups", ReadBackBuffer(g_));

    flat.ReleaseBuffers();
    bar.ReleaseBuffers();
    g_.textures.ReleaseTexture(sheet);
}

}  // namespace
}  // namespace bex::test
