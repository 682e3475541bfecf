#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlGame.h"
#include "GlUnreadFrames.h"
#include "GoldenImages.h"
#include "common/OptionFlags.h"
#include "game/GameContext.h"
#include "support/ExhibitionRoad.h"

namespace bex::test {
namespace {

datakit::SampleOptions NoBootScreens() {
    return datakit::WithDebugSettings({{"NOBOOTSYS", 1}});
}

// What a run along the road is told: once the game has booted, right before the pass that draws
// a picture and right after it is drawn.
struct RoadWatch {
    std::function<void()> booted;
    std::function<void(ExhibitionRoad::Picture)> ahead;
    std::function<void(ExhibitionRoad::Picture)> drawn;
};

// One exhibition along the road, the generator's state after every pass. The background
// movies are off in the game's options too, since every screen that reads the options (the
// results' among them) would turn them back on; so no decoding enters the pictures.
std::vector<uint32_t> PlayRoad(HeadlessGame& headless, const RoadWatch& watch) {
    ExhibitionRoad road(headless);
    road.ahead = watch.ahead;
    road.drawn = watch.drawn;
    EXPECT_TRUE(road.Boot());
    if (watch.booted) watch.booted();
    headless.Game().app.flags.gameOptions |= GameOption::kBackgroundMoviesOff;
    headless.Game().movieLayer.SetBackgroundMovies(false);
    // The recording device keeps no draws: only the generator is compared.
    if (RecordingDevice* device = headless.Platform().graphics.lastDevice)
        device->recording = false;
    EXPECT_TRUE(road.PlayExhibition());
    EXPECT_TRUE(road.LeaveResults());
    return road.random;
}

// The road on the GL device, the match played to the referee's decision: the selection at its
// 120 hold with position 0's carousel, the loading line-up's draw 40 and the results at the 300
// stop, as the game composed them; and the same random draws as on the recording device.
// Only the passes that draw a picture are rasterised; the line-up's are the loading screen's
// draws up to its 40th.
TEST(GlExhibitionRoad, ShowsTheSelectionTheLineUpAndTheResultsAndDrawsAsTheRecordingDevice) {
    std::vector<uint32_t> gl;
    int pictures = 0;
    {
        GlGame game(NoBootScreens());
        RoadWatch watch;
        watch.booted = [] { LeaveFramesUndrawn(true); };
        watch.ahead = [](ExhibitionRoad::Picture) { LeaveFramesUndrawn(false); };
        watch.drawn = [&](ExhibitionRoad::Picture picture) {
            static const char* const kNames[] = {"road_selection", "road_line_up", "road_results"};
            ExpectGolden(kNames[static_cast<int>(picture)], ReadBackBuffer(game.Headless().Game()));
            ++pictures;
            LeaveFramesUndrawn(true);
        };
        gl = PlayRoad(game.Headless(), watch);
    }
    if (HasFailure()) return;
    EXPECT_EQ(pictures, 3);

    std::vector<uint32_t> recording;
    {
        HeadlessGame headless(NoBootScreens());
        recording = PlayRoad(headless, RoadWatch{});
    }
    ASSERT_EQ(recording.size(), gl.size()) << "both ran the same passes";
    for (size_t i = 0; i < gl.size(); ++i)
        ASSERT_EQ(recording[i], gl[i]) << "random state after pass " << i + 1;
}

}  // namespace
}  // namespace bex::test
