#include <gtest/gtest.h>

#include <algorithm>

#include "arena/sample/FullArenaRun.h"

namespace bex::test {
namespace {

// The crowd is drawn inside the hall's pass.
std::vector<std::string> HallWithCrowd(std::vector<std::string> passes) {
    for (std::string& pass : passes)
        if (pass == "crowd") pass = "hall";
    return PassesOf(passes);
}

std::string Joined(const std::vector<std::string>& passes) {
    std::string text;
    for (const std::string& pass : passes)
        text += (text.empty() ? "" : ", ") + pass;
    return text;
}

// Empty when the passes come in the order given (a pass that drew nothing may be missing)
// and every required pass drew; else what went wrong.
std::string OrderFault(const std::vector<std::string>& passes,
                       const std::vector<std::string>& order,
                       const std::vector<std::string>& required) {
    auto next = order.begin();
    for (const std::string& pass : passes) {
        next = std::find(next, order.end(), pass);
        if (next == order.end()) return "\"" + pass + "\" out of order in: " + Joined(passes);
        ++next;
    }
    for (const std::string& pass : required) {
        if (std::find(passes.begin(), passes.end(), pass) == passes.end())
            return "\"" + pass + "\" drew nothing in: " + Joined(passes);
    }
    return {};
}

int CountOf(const std::vector<std::string>& labels, const std::string& piece) {
    return static_cast<int>(std::count(labels.begin(), labels.end(), piece));
}

TEST(FullArenaDraw, ASceneFrameDrawsTheArenaInTheSceneStatesOrder) {
    const FullArenaRun& run = PlainRun();
    ASSERT_TRUE(run.booted);
    // Clock 45: the performer walks, the firework burns, the flashes of 40 go on. The spot
    // pass draws the stage under its projected spots, the loops and the lamps (hall pictures);
    // the light set's sprites come before the fireworks, the glows after them.
    const std::vector<std::string> order = {
        "ring",        "wrestlers", "hall", "items",   "shadows",   "hall",    "spots",
        "ring models", "effects",   "nets", "flashes", "fireworks", "flashes", "captions"};
    const std::vector<std::string> required = {"ring",      "wrestlers",   "hall",
                                               "items",     "ring models", "nets",
                                               "fireworks", "flashes",     "captions"};
    EXPECT_EQ(OrderFault(HallWithCrowd(run.sceneDraws), order, required), "");
}

TEST(FullArenaDraw, AMatchFrameDrawsTheArenaThenTheGaugesAndBanners) {
    const FullArenaRun& run = PlainRun();
    ASSERT_TRUE(run.booted);
    // The items' second pass (their shadows) follows the wrestlers' shadows.
    const std::vector<std::string> order = {"ring",    "hall",    "wrestlers",   "items",
                                            "shadows", "items",   "ring models", "nets",
                                            "effects", "flashes", "gauges",      "banners"};
    const std::vector<std::string> required = {"ring",  "hall",    "wrestlers",
                                               "items", "shadows", "ring models",
                                               "nets",  "gauges",  "banners"};
    EXPECT_EQ(OrderFault(HallWithCrowd(run.matchDraws), order, required), "");
}

TEST(FullArenaDraw, HiddenCrowdFireworksAndFlashesDrawNothingAndLeaveTheMatchAlone) {
    const FullArenaRun& plain = PlainRun();
    const FullArenaRun& hidden = OptionsOffRun();
    ASSERT_TRUE(plain.booted);
    ASSERT_TRUE(hidden.booted);
    // The light set's sprites and glows use the flashes' pictures too, so with the flashes off
    // the scene frame keeps those draws and loses only the flashes' own.
    const struct {
        const char* piece;
        const std::vector<std::string> FullArenaRun::*frame;
        bool sharedPictures;
    } kHidden[] = {{"crowd", &FullArenaRun::sceneDraws, false},
                   {"crowd", &FullArenaRun::matchDraws, false},
                   {"fireworks", &FullArenaRun::sceneDraws, false},
                   {"flashes", &FullArenaRun::sceneDraws, true}};
    for (const auto& c : kHidden) {
        SCOPED_TRACE(c.piece);
        const int shown = CountOf(plain.*c.frame, c.piece);
        EXPECT_GT(shown, 0);
        if (c.sharedPictures) {
            EXPECT_LT(CountOf(hidden.*c.frame, c.piece), shown);
        } else {
            EXPECT_EQ(CountOf(hidden.*c.frame, c.piece), 0);
        }
    }
    // The rest of the arena still draws.
    for (const char* piece : {"ring", "hall", "wrestlers", "items"}) {
        SCOPED_TRACE(piece);
        EXPECT_GT(CountOf(hidden.matchDraws, piece), 0);
    }

    // The crowd and the flashes draw from the one game random generator, so the wrestlers may
    // move otherwise; the road, its length and the decision stay.
    EXPECT_EQ(hidden.road, plain.road);
    EXPECT_EQ(hidden.ticks, plain.ticks);
    EXPECT_EQ(hidden.winnerSlot, plain.winnerSlot);
    EXPECT_EQ(hidden.resultKind, plain.resultKind);
    EXPECT_EQ(hidden.debugLines, std::vector<std::string>{});
}

// The sample's heavier strikes spray and start a burst of the crowd's camera flashes: through
// the game's wiring the burst reaches the arena's flashes and the crowd takes photos, unless
// the option turns the flashes off.
TEST(FullArenaDraw, StrikesStartEffectsAndABurstOfTheCrowdsCameraFlashes) {
    const FullArenaRun& plain = PlainRun();
    const FullArenaRun& hidden = OptionsOffRun();
    ASSERT_TRUE(plain.booted);
    ASSERT_TRUE(hidden.booted);
    EXPECT_GT(plain.matchEffects, 0);
    EXPECT_GT(plain.matchBurstTicks, 0);
    EXPECT_GT(plain.matchLiveFlashes, 0);
    EXPECT_GT(hidden.matchBurstTicks, 0);
    EXPECT_EQ(hidden.matchLiveFlashes, 0);
}

}  // namespace
}  // namespace bex::test
