/*
 * Checks the passage from the ladder screen into a match and back. A confirm at the ladder runs
 * the clock to 631, where the match is loaded and the clock stands still; a fake driver then plays
 * the match with a scripted result. The first menu frame afterwards rebuilds the menu, and
 * crossing 635 applies the result. The tests follow this path for the load count, the final flag,
 * the camera view, the background wall and the device resources.
 */
#include "frontend/widgets/BackgroundCamera.h"
#include "match/MatchObjects.h"
#include "modes/titlematch/TitleMatchFixture.h"
#include "platform/null/RecordingDevice.h"
#include "support/FakeMatchDriver.h"

namespace bex::test {
namespace {

using LadderHandOffTest = TitleMatchFixture;

// Result 1 is a win and 2 a loss. The opponent gets the opposite value and the winner slot
// follows, so PlayerResult(2) makes slot 1 the winner.
ScriptedMatchResult PlayerResult(uint8_t player) {
    ScriptedMatchResult scripted;
    scripted.result[0] = player;
    scripted.result[1] = player == 1 ? 2 : 1;
    scripted.winnerSlot = player == 1 ? 0 : 1;
    return scripted;
}

TEST_F(LadderHandOffTest, EachLadderMatchLoadsOnceAndTheFinalIsFlagged) {
    FakeMatchDriver match(W().Game(), PlayerResult(1));
    ASSERT_TRUE(ToLadder(5));
    EXPECT_EQ(T().ladderLength, 3);
    // A copy taken before the first match, so that each round is checked against the ladder as it
    // was first drawn up.
    const std::array<uint8_t, 12> ladder = T().opponents;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(T().wins, round);
        W().Press(MenuButton::kConfirm);
        // The load count is awaited, not a clock value, because the load is the event under test;
        // the clock is checked afterwards and must have stopped at 631.
        ASSERT_TRUE(W().RunUntil([&] { return T().loadCalls > round; }, 200));
        EXPECT_EQ(T().loadCalls, round + 1);
        EXPECT_EQ(Clock(), 631.0f);
        EXPECT_EQ(Previous(), 630.5f);
        EXPECT_EQ(W().Game().root.state, RootState::kInitHall);
        // With a ladder of 3 the final is the match begun with two wins, so the flag is 0, 0, 1
        // over the rounds. It is cleared again once the result is in.
        EXPECT_EQ(W().Menu().entrants.finalMatch, round == 2 ? 1 : 0);
        EXPECT_EQ(W().Menu().entrants.rosterIds[1], ladder[static_cast<size_t>(round)]);

        // The first front-end frame after the match rebuilds before it draws anything.
        ASSERT_TRUE(W().RunUntil([&] { return Clock() != 631.0f; }, 400));
        EXPECT_NE(W().Menu().Screen(GameMenu::kMainMenu), nullptr);
        ASSERT_TRUE(W().RunUntil([&] { return T().wins == round + 1; }, 10))
            << "the result is applied crossing 635";
        EXPECT_EQ(W().Menu().entrants.finalMatch, 0);
        if (round < 2) {
            // Drops the sounds queued up to here, so that the one music request found later
            // belongs to the way back to 560.
            W().TakeSoundRequests();
            ASSERT_TRUE(driver.RunTo(560.0f, 100));
            const auto music = Music();
            ASSERT_EQ(music.size(), 1u) << "crossing 650";
            EXPECT_EQ(music[0].name, MusicName(8));
        }
    }
    EXPECT_EQ(T().wins, 3);
    ASSERT_TRUE(W().RunUntil(
        [&] {
            // A confirm every 20 frames gets past whichever screens wait for one, without the test
            // knowing how many there are.
            if (W().frames % 20 == 0) W().Press(MenuButton::kConfirm);
            return W().Menu().GetScreen() == GameMenu::kMainMenu;
        },
        1200))
        << "the belt won: past its new items, banner and save to the main menu; clock " << Clock();
    // Counts the matches really played, which catches a second start that loadCalls alone would
    // not show.
    EXPECT_EQ(match.matches, 3);
}

TEST_F(LadderHandOffTest, ALostMatchEndsAtTheRetryGateAndLeaves) {
    FakeMatchDriver match(W().Game(), PlayerResult(2));
    ASSERT_TRUE(ToLadder(2));
    // Shows that the picture was loaded, so that the null check at the end means it was released.
    ASSERT_NE(T().textures[TitleMatchScreen::kOpponentPicture], nullptr);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return Clock() >= 1200.0f; }, 600));
    EXPECT_EQ(T().wins, 0);
    // No at "Retry?".
    ASSERT_TRUE(W().RunUntil([&] { return Clock() == 1290.0f; }, 200));
    // The cursor starts on Yes. One step down moves it to No, and the frames in between let the
    // move finish before the confirm.
    W().Press(MenuButton::kDown);
    W().RunFrames(8);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 300));
    EXPECT_EQ(T().textures[TitleMatchScreen::kOpponentPicture], nullptr)
        << "the opponent's picture is not kept";
}

// Stands in for the match camera while it lives, noting how many draws the device had seen at
// each ApplyView.
class ViewCounter : public MatchCamera {
public:
    // The constructor swaps itself in and the destructor puts the old camera back, so the stage
    // has to outlive this object. A copy would restore the camera a second time, hence the deleted
    // copies.
    ViewCounter(MatchStage& stage, const RecordingDevice& device)
        : stage_(stage), was_(stage.camera), device_(device) {
        stage.camera = this;
    }
    ~ViewCounter() override { stage_.camera = was_; }
    ViewCounter(const ViewCounter&) = delete;
    ViewCounter& operator=(const ViewCounter&) = delete;
    void ApplyView() override {
        // Noted before the base call, so the number is the count of draws made ahead of this view.
        at.push_back(device_.Draws().size());
        MatchCamera::ApplyView();
    }
    std::vector<size_t> at;

private:
    MatchStage& stage_;
    MatchCamera* was_;
    const RecordingDevice& device_;
};

TEST_F(LadderHandOffTest, TheFirstFrameBackRebuildsOnceAndAppliesTheView) {
    FakeMatchDriver match(W().Game(), PlayerResult(1));
    ViewCounter camera(W().Game().stage, W().Device());
    ASSERT_TRUE(ToLadder(5));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return T().loadCalls == 1; }, 200));
    size_t frameStart = 0;
    // Each pass clears the list, so after the loop it holds only the frame in which the clock left
    // 631, the one that rebuilds.
    for (int i = 0; i < 400 && Clock() == 631.0f; ++i) {
        camera.at.clear();
        frameStart = W().Device().Draws().size();
        W().Frame();
    }
    ASSERT_NE(Clock(), 631.0f);
    // The menu frame applies the view before every screen; the rebuild applies it once more,
    // and the screen draws after it.
    ASSERT_EQ(camera.at.size(), 2u);
    // The first view comes before the frame has drawn anything; the check after it shows that
    // something is drawn once the second view is set.
    EXPECT_EQ(camera.at[0], frameStart);
    EXPECT_GT(W().Device().Draws().size(), camera.at[1]);
    camera.at.clear();
    W().Frame();
    EXPECT_EQ(camera.at.size(), 1u) << "the next frame does not rebuild";
}

TEST_F(LadderHandOffTest, TheWallIsNotDrawnAroundTheHandOff) {
    FakeMatchDriver match(W().Game(), PlayerResult(1));
    ASSERT_TRUE(ToLadder(5));
    W().Press(MenuButton::kConfirm);
    // The clock each frame's draw saw, and whether the wall was drawn in that frame; the menu
    // rebuilt after the match brings a camera of its own.
    struct Seen {
        float t;
        bool drawn;
    };
    std::vector<Seen> seen;
    int afterResult = 0;
    while (afterResult < 5 && seen.size() < 600) {
        if (T().wins == 1) ++afterResult;
        const float t = Clock();
        // Zeroing the matrix first makes a draw visible: if it is still zero after the frame, the
        // wall was not drawn.
        if (BackgroundCamera* camera = W().Menu().backgroundCamera.get())
            camera->faceMatrix = Matrix{};
        W().Frame();
        // Fetched again, because the frame may have rebuilt the menu and replaced the camera read
        // above.
        const BackgroundCamera* camera = W().Menu().backgroundCamera.get();
        seen.push_back({t, camera && camera->faceMatrix != Matrix{} &&
                               camera->faceMatrix != Matrix::Identity()});
    }
    ASSERT_EQ(T().wins, 1);
    int around = 0;
    for (const Seen& s : seen) {
        // From 630 up to but not including 635 the wall has to be absent. In the rest of the
        // ladder view, from 600 on, it has to be there; clocks below 600 are not judged.
        if (s.t >= 630.0f && s.t < 635.0f) {
            ++around;
            EXPECT_FALSE(s.drawn) << "at " << s.t;
        } else if ((s.t >= 600.0f && s.t < 630.0f) || s.t >= 635.0f) {
            EXPECT_TRUE(s.drawn) << "at " << s.t;
        }
    }
    // Without this the test would pass even if no frame had fallen into the window.
    EXPECT_GT(around, 0);
    EXPECT_GE(seen.back().t, 635.0f);
}

// What a match and the rebuild after it take, they give back: from the first match on, the
// ladder view stands on as many textures and buffers before each match.
TEST_F(LadderHandOffTest, MatchAfterMatchLeavesTheDeviceAsItFoundIt) {
    FakeMatchDriver match(W().Game(), PlayerResult(1));
    ASSERT_TRUE(ToLadder(5));
    RecordingDevice& device = W().Device();
    int textures = 0;
    int vertexBuffers = 0;
    int indexBuffers = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return T().wins == round; }, 600));
        ASSERT_TRUE(driver.RunTo(560.0f, 200));
        // The first match only sets the baseline, measured back at 560 with the ladder in view.
        // The second is compared at the same clock, so a resource kept per match shows up as a
        // higher count.
        if (round == 1) {
            textures = device.LiveTextures();
            vertexBuffers = device.LiveVertexBuffers();
            indexBuffers = device.LiveIndexBuffers();
            continue;
        }
        EXPECT_EQ(device.LiveTextures(), textures);
        EXPECT_EQ(device.LiveVertexBuffers(), vertexBuffers);
        EXPECT_EQ(device.LiveIndexBuffers(), indexBuffers);
    }
}

}  // namespace
}  // namespace bex::test
