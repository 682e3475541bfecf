#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "engine/models/ModelData.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

constexpr uint32_t kGlPlateCarouselBackdrop = 0xFF202830u;

// A five-plate list with the selection on plate 2, its plate half-way out of the list (u = 22):
// turned about X and Y, swung towards the viewer, the other plates in their rows behind it.
TEST_F(GlFrontEnd, PlateCarouselChosenPlateHalfWayOut) {
    ModelManager& models = g_.models;
    const float scale = models.modelScale;
    models.modelScale = 0.106f;
    ModelData* plate = LoadFML("Menu\\p_menu.fml", "Menu\\", ModelFlag::kNoTextures);
    models.modelScale = 1.06f;
    ModelData* cursor = LoadFML("Menu\\cursor2.fml", "Menu\\", 0);
    models.modelScale = scale;
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(cursor, nullptr);

    PlateCarousel carousel;
    carousel.artSource = [&] { return PlateCarouselArt{plate, cursor, nullptr}; };
    carousel.SetPlateCount(5);
    ASSERT_TRUE(carousel.Init());
    const char* const pictures[] = {"Sample\\CHECKER", "System\\mpeg&adx", "System\\licensse_kof",
                                    "System\\licensse_dorv", "Sample\\CHECKER"};
    for (uint8_t k = 0; k < 5; ++k)
        ASSERT_NE(carousel.LoadPlateTexture(k, pictures[k]), nullptr) << pictures[k];
    carousel.current = 2;
    carousel.currentRow = 2;
    carousel.Reset();
    carousel.chosenClock = 22.0f;

    // Set up as the menu frame is: the 45-degree view from (0, 0, -100), the menu's states and
    // its main light.
    g_.graphics.fieldOfView = 45.0f;
    AimFrom({0, 0, -100}, {0, 0, 0});
    g_.menu.SetMenuRenderStates();
    models.skipAlphaStates = 1;
    models.skipLightingStates = 1;
    ASSERT_NE(g_.menu.lights, nullptr);
    g_.menu.lights->DisableAll();
    g_.menu.lights->SetMainLight();
    g_.camera.ApplyViewport();
    g_.graphics.Clear(kGlPlateCarouselBackdrop, 1.0f, 0);
    carousel.DrawChosen();
    carousel.EndDraw();
    ExpectGolden("plate_carousel_chosen", ReadBackBuffer(g_));

    carousel.Release();
    models.FreeFML(plate);
    models.FreeFML(cursor);
}

}  // namespace
}  // namespace bex::test
