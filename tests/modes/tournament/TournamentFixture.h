#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/tournament/TournamentScreen.h"
#include "support/FakeMatchDriver.h"
#include "support/FrontEndWorld.h"
#include "support/ModeDriver.h"

namespace bex::test {

// The booted front end switched to the tournament (the frame that enters it has run), with logs
// of its menu movies and sound requests, and a driver on its main clock.
class TournamentFixture : public ::testing::Test {
protected:
    using Kind = SoundManager::Request::Kind;
    using Movie = MenuMovieList::Call;

    TournamentFixture() : driver(world, [this] { return Clock(); }) {}

    void SetUp() override {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        EnterTournament();
    }
    void TearDown() override { W().Game().menuMovies.log = nullptr; }

    void EnterTournament() {
        W().Game().menuMovies.log = &movies;
        W().Menu().screenIndex = GameMenu::kTournament;
        W().Frame();
        W().TakeSoundRequests();
    }

    FrontEndWorld& W() { return world; }
    TournamentScreen& T() {
        auto* screen = dynamic_cast<TournamentScreen*>(W().Menu().Screen(GameMenu::kTournament));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    float Clock() { return T().fMainClock; }
    float Previous() { return T().mainClock.Previous(); }

    // From the kind menu to the side selection's hold with a filled bracket of the kind: the
    // plate, the rules, start at the editing (the fill, then Yes to the start question).
    ::testing::AssertionResult ToSideSelection(int kind) {
        if (auto r = driver.RunTo(90.0f); !r) return r;
        T().pKindPlates->current = static_cast<int8_t>(kind);
        W().Press(MenuButton::kConfirm);
        if (auto r = driver.RunTo(135.0f); !r) return r;
        W().Press(MenuButton::kConfirm);
        if (auto r = driver.RunTo(270.0f); !r) return r;
        W().Press(MenuButton::kStart);
        if (auto r = AnswerYes(); !r) return r;
        return driver.RunTo(400.0f);
    }

    // Once the editing question stands open (it opens on No): up to Yes, then confirm.
    ::testing::AssertionResult AnswerYes() {
        const auto open = [&] { return T().fDialogClock == 30.0f; };
        if (!W().RunUntil(open, 100)) return ::testing::AssertionFailure() << "no question";
        W().Press(MenuButton::kUp);
        W().Frame();
        if (!W().RunUntil([&] { return T().fDialogCursorMove == 0.0f; }, 20) || !T().bDialogYes)
            return ::testing::AssertionFailure() << "the cursor did not reach Yes";
        W().Press(MenuButton::kConfirm);
        return ::testing::AssertionSuccess();
    }

    std::vector<SoundManager::Request> Music() {
        std::vector<SoundManager::Request> music;
        for (const SoundManager::Request& r : W().TakeSoundRequests())
            if (r.kind == Kind::kMusic) music.push_back(r);
        return music;
    }
    std::string MusicName(int entry) {
        return W().Menu().musicNames[static_cast<size_t>(entry)].data();
    }

    std::vector<Movie> movies;
    FrontEndWorld world;
    ModeDriver driver;
};

}  // namespace bex::test
