#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "support/MenuRoad.h"

namespace bex {
class ExhibitionScreen;
class ResultsScreen;
}  // namespace bex

namespace bex::test {

// The road a player takes on the sample install: from the front end's first frame through the
// new title and the main menu into a one-on-one exhibition between the two default picks with
// no seconds and a ten-minute limit, no pad owning a slot, so that the computer fights both
// sides to the referee's own decision; then the loader, the loading screen, the entrances, the
// match, the result states, the results screen and back to the main menu.
class ExhibitionRoad : public MenuRoad {
public:
    // The frames the road shows: the selection at its 120 hold with position 0's carousel, the
    // loading line-up's draw 40 and the results at the 300 stop.
    enum class Picture { kSelection, kLineUp, kResults };

    explicit ExhibitionRoad(HeadlessGame& headless) : MenuRoad(headless) {}

    // From the main menu to the results screen's 300 stop.
    ::testing::AssertionResult PlayExhibition();
    // From the 300 stop, a confirm, back to the main menu.
    ::testing::AssertionResult LeaveResults();

    // Called right before the pass that draws a picture (the line-up is drawn inside the pass
    // that loads the match) and, with the frame in the back buffer, right after it is drawn.
    std::function<void(Picture)> ahead;
    std::function<void(Picture)> drawn;

    ExhibitionScreen& Exhibition();
    ResultsScreen& Results();

    // The loading screen's mode-5 draws seen.
    int lineUpDraws = 0;

private:
    void DescribeScreen(std::ostream& out, int screen) override;
    void OnPoll() override;
};

}  // namespace bex::test
