#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "TitleMatchFiles.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "support/FrontEndWorld.h"
#include "support/ModeDriver.h"

namespace bex::test {

// The booted front end switched to the title match (the frame that enters it has run), with
// logs of its menu movies and sound requests, and a driver on its main clock.
class TitleMatchFixture : public ::testing::Test {
protected:
    using Kind = SoundManager::Request::Kind;
    using Movie = MenuMovieList::Call;

    explicit TitleMatchFixture(const FrontEndWorld::Options& options = {})
        : world_(std::make_unique<FrontEndWorld>(options)),
          driver(*world_, [this] { return Clock(); }) {}

    void SetUp() override {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        W().Game().menuMovies.log = &movies;
        W().Menu().screenIndex = GameMenu::kTitleMatch;
        W().Frame();
        W().TakeSoundRequests();
    }
    void TearDown() override { W().Game().menuMovies.log = nullptr; }

    FrontEndWorld& W() { return *world_; }
    TitleMatchScreen& T() {
        auto* screen = dynamic_cast<TitleMatchScreen*>(W().Menu().Screen(GameMenu::kTitleMatch));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    float Clock() { return T().clock; }
    float Previous() { return T().TitleClock.Previous(); }

    // Puts the clock on a hold as if it had run there.
    void HoldAt(float hold) {
        T().TitleClock.Set(hold);
        W().Frame();
    }
    // From the belt menu to the ladder view's hold: the belt, the rules, the roster superstar
    // under ring A and Yes at the confirm dialog.
    ::testing::AssertionResult ToLadder(int belt) {
        if (auto r = driver.RunTo(120.0f); !r) return r;
        T().beltPlates->current = static_cast<int8_t>(belt);
        W().Press(MenuButton::kConfirm);
        for (float hold : {180.0f, 300.0f}) {
            if (auto r = driver.RunTo(hold); !r) return r;
            W().Press(MenuButton::kConfirm);
        }
        if (auto r = driver.RunTo(360.0f); !r) return r;
        T().yesNoCursor = 0;
        W().Press(MenuButton::kConfirm);
        return driver.RunTo(560.0f);
    }

    std::vector<int> Effects() { return W().TakeEffectRows(); }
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

private:
    std::unique_ptr<FrontEndWorld> world_;

protected:
    ModeDriver driver;
};

}  // namespace bex::test
