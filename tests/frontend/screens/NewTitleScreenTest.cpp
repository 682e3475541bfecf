#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/screens/NewTitleScreen.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "support/FrontEndWorld.h"

namespace bex {
namespace {

using Request = SoundManager::Request;
using Kind = SoundManager::Request::Kind;
using test::MenuButton;

class NewTitleScreenTest : public testing::Test {
protected:
    NewTitleScreen& Title() { return *world.Menu().NewTitle(); }
    // One frame; the number of frames it presented (more than one: a full-screen movie played).
    int FramePresents() {
        const int before = world.Device().presents;
        world.Frame();
        return world.Device().presents - before;
    }
    Request Music() { return {Kind::kMusic, 0, 0, false, world.Menu().musicNames[0].data()}; }
    static Request Effect(int row) { return {Kind::kEffect, row, 0, false, {}}; }
    // Draws of the last frame that put the title quad at its place.
    int TitleDraws(size_t from) {
        const Matrix place = Matrix::Translation(1.0f, 5.0f, -35.1f);
        const std::vector<RecordedDraw>& draws = world.Device().Draws();
        int count = 0;
        for (size_t k = from; k < draws.size(); ++k) {
            const RecordedDraw& draw = draws[k];
            if (draw.world != place || draw.stride != 24 || draw.vertices.size() != 96) continue;
            float corner[2];
            std::memcpy(corner, draw.vertices.data(), sizeof corner);
            count += corner[0] == -25.0f && corner[1] == 12.5f ? 1 : 0;
        }
        return count;
    }

    test::FrontEndWorld world;
};

TEST_F(NewTitleScreenTest, CuttingTheFirstMovieShortGoesStraightToTheTitle) {
    ASSERT_EQ(world.Menu().GetScreen(), GameMenu::kNewTitle);
    world.TakeSoundRequests();
    world.Press(MenuButton::kStart, 2);
    EXPECT_GT(FramePresents(), 1) << "the first movie played full-screen";
    EXPECT_EQ(Title().clock, 2.0f) << "moved to 1 by the cut, then the frame's own step";
    EXPECT_EQ(Title().NextMode(), GameMenu::kNewTitle);
    EXPECT_TRUE(world.TakeSoundRequests().empty()) << "no music or sound between the movies";

    // Not the second movie: every later frame presents once, and the wall shows entry 65.
    while (Title().clock < NewTitleScreen::kTitleFrom) {
        ASSERT_EQ(FramePresents(), 1) << "clock " << Title().clock;
        ASSERT_TRUE(world.TakeSoundRequests().empty()) << "clock " << Title().clock;
    }
    world.Frame();
    EXPECT_EQ(Title().movieEntry, NewTitleScreen::kTitleMovie);
    EXPECT_EQ(world.Game().menuMovies.currentEntry, NewTitleScreen::kTitleMovie);
}

TEST_F(NewTitleScreenTest, BothMoviesToTheirEndPlayTheMusicAndBothSoundsOnceBetweenThem) {
    world.TakeSoundRequests();
    EXPECT_GT(FramePresents(), 1);
    EXPECT_EQ(world.TakeSoundRequests(), (std::vector<Request>{Music(), Effect(100), Effect(108)}));
    EXPECT_EQ(Title().movieEntry, NewTitleScreen::kSecondMovie);
    EXPECT_EQ(Title().clock, 0.0f);

    EXPECT_GT(FramePresents(), 1) << "the second movie";
    EXPECT_TRUE(world.TakeSoundRequests().empty());
    EXPECT_EQ(Title().clock, 2.0f) << "set to 1 at the movie's end, then the frame's own step";

    // The hand-over starts the menu music again, even though it plays.
    ASSERT_TRUE(world.RunUntil([&] { return world.Menu().GetScreen() == GameMenu::kMainMenu; }));
    EXPECT_EQ(world.TakeSoundRequests(), (std::vector<Request>{Music(), Effect(100)}));
}

// Frame n after the cut starts at clock n + 1; the title shows in the frames that start at 30
// or later, and the frame that carries the clock across 65 hands over.
TEST_F(NewTitleScreenTest, ReportsItsOwnIndexUntilTheClockCrosses65ThenTheMainMenuCarriesOn) {
    world.Press(MenuButton::kStart, 2);
    world.Frame();
    ASSERT_EQ(Title().clock, 2.0f);
    while (world.Menu().GetScreen() == GameMenu::kNewTitle) {
        const float start = Title().clock;
        ASSERT_LT(start, 70.0f);
        const size_t draws = world.Device().Draws().size();
        world.Frame();
        EXPECT_EQ(TitleDraws(draws), start >= 30.0f ? 1 : 0) << "clock " << start;
        EXPECT_EQ(Title().NextMode(), start + 1.0f >= 65.0f ? 0 : 8) << "clock " << start;
    }
    EXPECT_EQ(Title().clock, 65.0f);
    EXPECT_EQ(world.Menu().MainMenu()->clock, 0.0f) << "no re-entry: the main menu's own clock";

    // Restarted, it stands at the first movie again.
    Title().Restart();
    EXPECT_EQ(Title().NextMode(), GameMenu::kNewTitle);
    EXPECT_EQ(Title().movieEntry, NewTitleScreen::kFirstMovie);
    EXPECT_EQ(Title().clock, 0.0f);
    EXPECT_TRUE(Title().timeline.Attached());
}

// The low swing starts its move when the clock crosses 2 and runs while the title shows.
TEST_F(NewTitleScreenTest, TheCameraSwingsInFromClockTwo) {
    world.Press(MenuButton::kStart, 2);
    world.Frame();
    BackgroundCamera& camera = *world.Menu().backgroundCamera;
    camera.moveClock = 40.0f;
    world.Frame();
    EXPECT_LE(camera.moveClock, 1.0f) << "clock 2: the move starts over";
    camera.moveClock = 40.0f;
    world.Frame();
    EXPECT_GT(camera.moveClock, 40.0f) << "clock 3: the move carries on";
}

TEST_F(NewTitleScreenTest, ReleaseGivesBackWhatInitMade) {
    RecordingDevice& device = world.Device();
    const int textures = device.LiveTextures();
    const int buffers = device.LiveVertexBuffers();
    Title().Release();
    EXPECT_EQ(Title().titleQuad, 0u);
    EXPECT_EQ(Title().titleTexture, nullptr);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers - 1);
    EXPECT_LE(device.LiveTextures(), textures);
    Title().Release();
    EXPECT_EQ(device.LiveVertexBuffers(), buffers - 1) << "a second release is harmless";
}

TEST(NewTitleScreen, WithoutItsPictureTheTitleStillDraws) {
    test::FrontEndWorld bare({{}, {"TexFiles\\Menu\\new_title.bmp"}});
    NewTitleScreen& title = *bare.Menu().NewTitle();
    EXPECT_EQ(title.titleTexture, nullptr);
    EXPECT_NE(title.titleQuad, 0u);
    title.clock = 40.0f;
    title.DrawTitle();
    EXPECT_EQ(bare.Device().Draws().back().primitiveCount, 2u);
}

}  // namespace
}  // namespace bex
