#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "support/FrontEndWorld.h"

namespace bex::test {

// The booted front end switched to the exhibition screen, with its sound requests sorted into
// what the tests ask about.
class ExhibitionFixture : public ::testing::Test {
protected:
    using Kind = SoundManager::Request::Kind;

    void SetUp() override {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        W().Menu().screenIndex = GameMenu::kExhibition;
        // The frame that enters the screen re-enters it, at -180.
        W().Frame();
        W().TakeSoundRequests();
    }

    ExhibitionScreen& X() {
        auto* screen = dynamic_cast<ExhibitionScreen*>(W().Menu().Screen(GameMenu::kExhibition));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    float Clock() { return X().fClock; }
    bool RunToClock(float t, int limit = 2000) {
        return W().RunUntil([&] { return Clock() == t; }, limit);
    }
    // Puts the clock on a hold as if it had run there.
    void HoldAt(float hold) {
        X().clockTimeline.Set(hold);
        W().Frame();
    }
    // Everything the match type needs picked, the cursor on position 0 with its stamp down.
    void PickMains(uint8_t type) {
        X().bExhibitionType = type;
        for (int p = 0; p < 4; ++p)
            X().abParticipant[static_cast<size_t>(p)] = static_cast<uint8_t>(p);
        X().bSelectCursor = 0;
        X().abStamp[0] = ExhibitionScreen::kStampDown;
    }

    std::vector<int> TakeEffects() {
        std::vector<int> rows;
        for (const SoundManager::Request& r : W().TakeSoundRequests())
            if (r.kind == Kind::kEffect) rows.push_back(r.number);
        return rows;
    }
    static int Count(const std::vector<int>& rows, int row) {
        return static_cast<int>(std::count(rows.begin(), rows.end(), row));
    }
    static int Cue(int cue) { return MenuSoundRow(cue); }
    static int LastMovieRow() { return Frontend().menuMovies.lastStartedEntry; }

    FrontEndWorld& W() { return *world_; }

private:
    std::unique_ptr<FrontEndWorld> world_ = std::make_unique<FrontEndWorld>();
};

}  // namespace bex::test
