/*
 * Walks the tournament screen through its menus frame by frame and checks where its clock stops,
 * where it jumps and which sounds and movies start on the way. Some tests take the road with the
 * driver, others write the clock or a timer directly and then run frames. Current and previous
 * values are read as a pair to pin the frame in which something happened.
 */
#include <algorithm>

#include "frontend/menu/MenuSounds.h"
#include "modes/tournament/TournamentFixture.h"

namespace bex::test {
namespace {

using TournamentScreenTest = TournamentFixture;

// Compares exactly, so a clock that only ran past a value, such as from 268 to 272 past 270, does
// not count as a visit.
bool Visited(const std::vector<float>& clocks, float t) {
    return std::find(clocks.begin(), clocks.end(), t) != clocks.end();
}

TEST_F(TournamentScreenTest, InitBuildsTheScreenAndLeavesTheModelScale) {
    TournamentScreen& t = T();
    EXPECT_EQ(t.NextMode(), GameMenu::kTournament);
    EXPECT_NE(t.pKindPlates, nullptr);
    EXPECT_NE(t.pRingA, nullptr);
    EXPECT_NE(t.pHelpBar, nullptr);
    for (ModelData* model : t.apModel)
        EXPECT_NE(model, nullptr) << "the sample has every model";
    for (TextureEntry* texture : t.apTexture)
        EXPECT_NE(texture, nullptr) << "the sample has every texture";
    W().Game().models.modelScale = 1.0f;
    t.Init();
    EXPECT_EQ(W().Game().models.modelScale, 1.06f);
    EXPECT_EQ(t.abRuleValue, (std::array<uint8_t, 8>{0, 0, 0, 1, 1, 1, 0, 0}));
}

TEST_F(TournamentScreenTest, EveryHoldOfTheRoadStopsTheClockWithAFrameStepOfFour) {
    FakeMatchDriver match(W().Game(), ScriptedMatchResult::OneOnOne(0));
    W().frameDelta = 4.0f;
    ASSERT_TRUE(ToSideSelection(0));
    // The gaps between these holds are 45, 135 and 130, none a multiple of four, so plain steps of
    // four from one hold would jump over the next. Finding the exact values shows that the clock
    // was brought to rest on them.
    for (float hold : {90.0f, 135.0f, 270.0f, 400.0f})
        EXPECT_TRUE(Visited(driver.visited, hold)) << hold;
    EXPECT_FALSE(Visited(driver.visited, 2000.0f));
    // Seconds were preset on the way in, and the fill left them.
    for (size_t i = 1; i < 16; i += 2)
        EXPECT_EQ(T().abEntrant[i], TournamentScreen::kNoSecond) << i;
    // Entrants lie in pairs, an even index for the first and the odd one after it for the second.
    for (size_t i = 0; i < 16; i += 2)
        EXPECT_LE(T().abEntrant[i], 46) << "the fill gave every wrestler a superstar; " << i;
    EXPECT_EQ(T().abNode[7], 7) << "the first round seeded";

    W().Press(MenuButton::kStart);
    // Stops in the frame of the first load, so the two clock values below tell when it happens: on
    // the step from 460 to 461.
    ASSERT_TRUE(W().RunUntil([&] { return T().nLoadCalls == 1; }, 100));
    EXPECT_EQ(Clock(), 461.0f);
    EXPECT_EQ(Previous(), 460.0f);
    EXPECT_EQ(W().Game().root.state, RootState::kInitHall);
}

TEST_F(TournamentScreenTest, CancelAtTheKindMenuLeavesForTheMainMenu) {
    ASSERT_TRUE(driver.RunTo(90.0f));
    W().TakeSoundRequests();
    movies.clear();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Previous(), 2000.0f) << "set to 2000, then run on by the frame's step";
    std::vector<int> effects;
    for (const SoundManager::Request& r : W().TakeSoundRequests())
        if (r.kind == Kind::kEffect) effects.push_back(r.number);
    EXPECT_EQ(effects, std::vector<int>{MenuSoundRow(7)});
    EXPECT_TRUE(std::any_of(movies.begin(), movies.end(), [](const Movie& m) {
        return m.kind == Movie::Kind::kPlayEntry && m.entry == 0;
    }));

    // Leaving re-enters every mode screen, so the clock is read before each frame.
    float before = Clock();
    // The limit of 100 frames turns a screen that never leaves into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 100 && W().Menu().GetScreen() == GameMenu::kTournament; ++frame) {
        before = Clock();
        W().Frame();
    }
    ASSERT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu);
    EXPECT_EQ(before, 2029.0f) << "left crossing 2030";
    ASSERT_NE(W().Menu().MainMenu(), nullptr);
    EXPECT_EQ(W().Menu().MainMenu()->clock, 330.0f) << "the main menu at its plate choice";
}

TEST_F(TournamentScreenTest, LeavingTheEditingClearsTheBracketAndReopensTheRules) {
    ASSERT_TRUE(ToSideSelection(3));
    T().mainClock.Set(270.0f);
    // Values unlike the cleared state, here and in the ring entry disabled below, make the reset
    // visible at the end.
    T().abSlotController = {1, 2, 3, 4, 5, 5};
    T().pRingB->SetDisabled(3, 1);
    // The pair is set as if the timer had just moved from 0.5 to 1, so it counts as running.
    T().fLeaveTimer = 1.0f;
    T().fLeaveTimerPrevious = 0.5f;
    for (int frame = 0; frame < 28; ++frame) {
        W().Frame();
        ASSERT_EQ(Clock(), 270.0f) << "the clock stands while the timer runs; frame " << frame;
    }
    // After 28 frames of standing still, the jump has to come within the next three.
    ASSERT_TRUE(W().RunUntil([&] { return Clock() != 270.0f; }, 3));
    EXPECT_EQ(Clock(), 1000.0f);
    ASSERT_TRUE(driver.RunTo(135.0f, 60));
    TournamentScreen& t = T();
    EXPECT_EQ(t.bKind, 3) << "the kind is kept";
    EXPECT_TRUE(std::all_of(t.abEntrant.begin(), t.abEntrant.end(),
                            [](uint8_t b) { return b == TournamentScreen::kEmpty; }));
    EXPECT_TRUE(std::all_of(t.abNode.begin(), t.abNode.end(),
                            [](uint8_t b) { return b == TournamentScreen::kEmpty; }));
    EXPECT_EQ(t.abSlotController, (std::array<uint8_t, 6>{5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(t.pRingB->abDisabled[3], 0);
}

TEST_F(TournamentScreenTest, MusicAndMoviesFollowTheClock) {
    W().TakeSoundRequests();
    ASSERT_TRUE(driver.RunTo(90.0f));
    const auto music = Music();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].name, MusicName(3));
    EXPECT_EQ(music[0].delay, 10);
    ASSERT_FALSE(movies.empty());
    EXPECT_EQ(movies.back().kind, Movie::Kind::kPlay);
    EXPECT_EQ(movies.back().entry, 6);

    // The editing shows row 7 until the first match was reached, row 11 after.
    T().bFirstMatchReached = 0;
    // One frame from here still picks a movie; the next one crosses 429, which stops it and sets
    // the flag.
    T().mainClock.Set(428.0f);
    W().Frame();
    EXPECT_EQ(movies.back().entry, 7);
    W().Frame();
    EXPECT_EQ(movies.back().kind, Movie::Kind::kStop) << "crossing 429";
    EXPECT_EQ(T().bFirstMatchReached, 1);
    T().mainClock.Set(300.0f);
    W().Frame();
    EXPECT_EQ(movies.back().entry, 11);
}

TEST_F(TournamentScreenTest, ThePickerStageHoldsAtTheRingAndTheList) {
    TournamentScreen& t = T();
    t.mainClock.Set(90.0f);
    t.fPickerStage = 1.0f;
    t.fPickerStagePrevious = 0.0f;
    W().frameDelta = 4.0f;
    ASSERT_TRUE(W().RunUntil([&] { return t.fPickerStage == 40.0f; }, 20));
    EXPECT_EQ(t.fPickerStagePrevious, 39.5f);
    W().RunFrames(3);
    EXPECT_EQ(t.fPickerStage, 40.0f) << "held at the list";
    // The panel takes the id of the entry the ring stands on when the stage crosses 59, so the
    // ring is turned first.
    t.pRingA->SetIndex(5);
    t.fPickerStage = 41.0f;
    ASSERT_TRUE(W().RunUntil([&] { return t.fPickerStage == 0.0f; }, 20));
    EXPECT_EQ(t.fPickerStagePrevious, -0.5f);
    EXPECT_EQ(t.bPanelRosterId, t.pRingA->GetCurrentId()) << "crossing 59";
    W().RunFrames(3);
    EXPECT_EQ(t.fPickerStage, 0.0f) << "held at the ring";
}

}  // namespace
}  // namespace bex::test
