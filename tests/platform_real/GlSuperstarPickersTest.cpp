#include <gtest/gtest.h>

#include <array>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

constexpr float kGlSuperstarPickersMenuFieldOfView = 45.0f;
constexpr uint8_t kNoPad = 4;
// Every lock bit but the last one of roster id 11.
constexpr uint32_t kAllButElevenUnlocked = 0x37;

// The two pickers of a select screen as a menu frame draws them: on the left a 32-entry wheel
// at rest on entry 5, entry 3 grey, the locked id 11 in dark red from its locked cell (edge-on
// at the top of the near window), the far side grey; on the right the large picture half-way
// through a forward flip (clock 3): the old picture shrunk to the bottom half, the new one grown
// over the top half.
TEST_F(GlFrontEnd, SuperstarCarouselBesideAFlippingPicturePanel) {
    g_.settings.Image().rankWord = kAllButElevenUnlocked;
    ASSERT_NE(g_.menu.faceBatch, nullptr);
    SuperstarFaceBatch& batch = *g_.menu.faceBatch;
    SuperstarCarousel carousel;
    ASSERT_TRUE(carousel.Init());
    carousel.SetIndex(5);
    carousel.SetDisabled(3, 1);
    carousel.SetLocked(11, 1);

    RosterPicturePanel panel;
    ASSERT_TRUE(panel.Init());
    const std::array<uint8_t, 5> ids = {7, 30, 47, 11, 100};
    panel.SetCount(static_cast<int>(ids.size()));
    panel.Open(16.0f, 20.0f, ids.data());

    g_.graphics.fieldOfView = kGlSuperstarPickersMenuFieldOfView;
    AimFrom({0, 0, -100}, {0, 0, 0});
    g_.graphics.fieldOfView = 32.0f;
    g_.frame.delta = 1.0f;
    g_.menu.SetMenuRenderStates();
    g_.models.skipAlphaStates = 1;
    g_.models.skipLightingStates = 1;
    g_.menu.lights->DisableAll();
    g_.menu.lights->SetMainLight();

    // The flip starts in the first frame at clock 1; the third frame draws clock 3.
    for (int frame = 0; frame < 3; ++frame) {
        g_.graphics.Clear(0xFF202830u, 1.0f, 0);
        batch.Begin();
        carousel.Draw(-30.0f, 0.0f, 60.0f, 0.0f, 0.0f, 0.0f, 1.0f, kNoPad);
        batch.Flush();
        g_.menuInput.menuDirection[0] = frame == 0 ? MenuInput::kDown : MenuInput::kNone;
        if (frame == 2) {
            EXPECT_EQ(panel.fFlip, 3.0f);
        }
        panel.Frame(14.0f, 0.0f, -20.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0);
    }
    EXPECT_EQ(carousel.GetCurrentIndex(), 5);
    ExpectGolden("superstar_pickers", ReadBackBuffer(g_));

    panel.Release();
    carousel.Release();
}

}  // namespace
}  // namespace bex::test
