/*
 * Plays one hall frame with the demo flag off and on, and checks that the screen overlay is drawn
 * once, as the last call, only with the flag on.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/MatchDriver.h"

namespace bex {
namespace {

using test::MatchDriver;

TEST(DemoOverlay, TheHallFrameEndsWithTheScreenOverlayOnlyInTheDemo) {
    for (int32_t demo : {0, 1}) {
        SCOPED_TRACE(demo);
        MatchDriver driver;
        driver.setUp.demoFlag = demo;
        driver.Start();
        ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));
        // Earlier frames are already in the log, so counting starts here.
        const size_t from = driver.stage.log.Size();
        driver.Frame();
        const test::StageLog& log = driver.stage.log;
        EXPECT_EQ(log.Count("ScreenOverlay::Draw", from), demo);
        // Over everything the frame drew.
        if (demo) {
            EXPECT_EQ(log.calls.back(), "ScreenOverlay::Draw");
        }
    }
}

}  // namespace
}  // namespace bex
