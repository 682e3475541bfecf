/*
 * Checks that the exhibition screen gives back the textures and vertex buffers it takes, by
 * comparing the device's live counts, and that the versus letters follow the clock and the frames.
 */
#include "modes/exhibition/ExhibitionFixture.h"

namespace bex::test {
namespace {

using ExhibitionResourcesTest = ExhibitionFixture;

TEST_F(ExhibitionResourcesTest, InitAndReleaseLeaveTexturesAndBuffersAsBefore) {
    // Releases what SetUp left loaded, so that the counts below are those without this screen's
    // resources.
    X().Release();
    const int textures = W().Device().LiveTextures();
    const int buffers = W().Device().LiveVertexBuffers();
    X().Init();
    EXPECT_GT(W().Device().LiveTextures(), textures);
    // A second Init without a Release must not lose what the first one made: the single Release
    // has to bring both counts back.
    X().Init();
    X().Release();
    EXPECT_EQ(W().Device().LiveTextures(), textures);
    EXPECT_EQ(W().Device().LiveVertexBuffers(), buffers);
    X().Init();
}

TEST_F(ExhibitionResourcesTest, AVisitToTheTypeMenuAndBackLeavesNothingBehind) {
    const int textures = W().Device().LiveTextures();
    const int buffers = W().Device().LiveVertexBuffers();
    ASSERT_TRUE(RunToClock(-90.0f));
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }));
    EXPECT_EQ(W().Device().LiveTextures(), textures);
    EXPECT_EQ(W().Device().LiveVertexBuffers(), buffers);
}

TEST_F(ExhibitionResourcesTest, TheVersusLettersFadeInAndTurnOnceEvery180Ticks) {
    X().clockTimeline.Set(-55.0f);
    EXPECT_FLOAT_EQ(X().VsAlpha(), 0.5f);
    HoldAt(-45.0f);
    EXPECT_FLOAT_EQ(X().VsAlpha(), 1.0f);
    Frontend().vsAngle = 0.0f;
    W().RunFrames(180);
    // The angle grows by 1 a frame and does reach 180; the frame after that puts it back to 0.
    EXPECT_FLOAT_EQ(Frontend().vsAngle, 180.0f);
    W().Frame();
    EXPECT_FLOAT_EQ(Frontend().vsAngle, 0.0f) << "a whole turn of the letters (twice the angle)";
}

}  // namespace
}  // namespace bex::test
