/*
 * Holds the table of whole-match cases and plays one of them from its set-up to the menus, within
 * that case's limit.
 */
#include "match/flow/WholeMatch.h"

#include <gtest/gtest.h>

#include "shell/loop/GameRoot.h"

namespace bex::test {

// Tests pick cases by index, [1] and [2], so the order must stay.
const std::vector<WholeMatchCase>& WholeMatchCases() {
    static const std::vector<WholeMatchCase> cases = {
        {"CountOut", datakit::CountOutScenario, true, 3000},
        {"Pinfall", datakit::PinfallScenario, false, 7200},
        {"SixWrestlers", datakit::SixWrestlerScenario, false, 40000},
    };
    return cases;
}

bool PlayWholeMatch(MatchDriver& driver, const WholeMatchCase& c,
                    const std::function<void()>& onFrame) {
    driver.setUp = DriverSetUp(c.setUp());
    driver.Game().random.Reset();
    driver.Start();
    if (!driver.RunUntilState(RootState::kPlayHall, 20)) return false;
    if (c.bOutside) driver.Slots().PlaceWrestler(2, 0, 0, 50);
    return driver.RunUntil(
        [&] {
            // The callback may be empty, and it is skipped outside the play state.
            if (onFrame && driver.State() == RootState::kPlayHall) onFrame();
            return driver.State() == RootState::kMenu;
        },
        c.limit);
}

}  // namespace bex::test
