// Checks of the sample's balance, not of a rule: a keyboard player can beat the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "KeyboardBrawler.h"
#include "MatchSetUps.h"
#include "modes/loader/MatchLoader.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "shell/save/SystemSaveImage.h"
#include "support/DebugCapture.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// One match on the sample install: the keyboard player against the computer on its brawl script,
// with the difficulty option as the options screen leaves it. The player waits `wait` ticks
// after the bell before he moves. Each frame runs `ticksPerFrame` ticks, as a window's frames do
// on a slow machine; the player's hands keep their own pace in ticks, and a frame holds every key
// that his hands hold in any of its ticks. Returns the match's decision line ("" if none came).
std::string PlayTheBrawler(uint8_t difficulty, int wait, int ticksPerFrame = 1) {
    DebugCapture debug;
    MatchDriver driver(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    driver.setUp.slots[kPlayer].controller = 1;
    driver.setUp.slots[kCpu].script = "Brawl.fpu";
    driver.SetRecording(false);
    driver.Game().random.Reset();
    driver.Start();
    std::array<uint8_t, kOptionCount> options{};
    driver.Game().settings.GetOptions(options);
    options[Option::kDifficulty] = difficulty;
    driver.Game().settings.SetOptions(options);
    MatchLoader::ApplyDifficultyOption();

    KeyboardBrawler hands;
    const NavGraph& nav = driver.Game().navGraph;
    driver.RunFrames(wait);
    driver.frameDelta = static_cast<float>(ticksPerFrame);
    driver.frameNs = MatchDriver::kFrameNs * ticksPerFrame;
    for (int f = 0; f < kMatchFrames / ticksPerFrame && !driver.Rules().decided; ++f) {
        std::vector<uint8_t> keys;
        for (int t = 0; t < ticksPerFrame; ++t) {
            for (uint8_t key :
                 hands.Keys(driver.Slot(kPlayer), driver.Slot(kCpu), nav.ZoneOf(kPlayer) == 0))
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
        driver.Input().HoldKeys(keys);
        driver.Frame();
    }
    driver.frameDelta = 1.0f;
    driver.frameNs = MatchDriver::kFrameNs;
    driver.Input().HoldKeys({});
    if (driver.Rules().decided) driver.RunUntilState(RootState::kMenu, 3000);
    for (const std::string& line : debug.lines)
        if (line.starts_with("Match decided by ")) return line;
    return "";
}

// On Normal, as a new game starts, a keyboard player who strikes in every direction and pins the
// worn-down computer wins most of his matches by pinfall; each match differs from the others by
// how long he waits at the bell.
TEST(SampleBalance, AKeyboardPlayerBeatsTheComputerOnNormal) {
    constexpr uint8_t kNormal = 1;
    constexpr int kMatches = 3;
    constexpr int kWaitStep = 7;
    int wins = 0;
    std::string decisions;
    for (int wait = 0; wait < kMatches; ++wait) {
        const std::string decision = PlayTheBrawler(kNormal, kWaitStep * wait);
        decisions += decision + "\n";
        wins += decision.starts_with("Match decided by pinfall") &&
                decision.find("(pad 1) won") != std::string::npos;
    }
    EXPECT_GT(2 * wins, kMatches) << decisions;
}

// The same player in a window whose frames run two to four ticks each.
TEST(SampleBalance, AKeyboardPlayerBeatsTheComputerOnNormalWhenFramesRunSeveralTicks) {
    constexpr uint8_t kNormal = 1;
    constexpr int kMatches = 3;
    constexpr int kWaitStep = 7;
    for (int ticks = 2; ticks <= 4; ++ticks) {
        int wins = 0;
        std::string decisions;
        for (int wait = 0; wait < kMatches; ++wait) {
            const std::string decision = PlayTheBrawler(kNormal, kWaitStep * wait, ticks);
            decisions += decision + "\n";
            wins += decision.starts_with("Match decided by pinfall") &&
                    decision.find("(pad 1) won") != std::string::npos;
        }
        EXPECT_GT(2 * wins, kMatches) << ticks << " ticks a frame\n" << decisions;
    }
}

// The player's first pin in a match against the computer: whether it came, and whether he kicked
// out.
struct FirstPin {
    bool came = false;
    bool kickedOut = false;
};

// A match on Normal in which the keyboard player fights as above but, down or pinned, presses a
// key six times a second, in a window of sixty frames a second; it ends with his first pin. As
// the pin begins his Body is set to `body`, and a fresh player's Spirit and Momentum to their
// starting values; the rest is as the fight left it.
FirstPin FirstPinAtSixPresses(int wait, float body, bool fresh) {
    MatchDriver driver(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    driver.setUp.slots[kPlayer].controller = 1;
    driver.setUp.slots[kCpu].script = "Brawl.fpu";
    driver.SetRecording(false);
    driver.Game().random.Reset();
    driver.frameNs = 16'666'667;
    driver.Start();
    std::array<uint8_t, kOptionCount> options{};
    driver.Game().settings.GetOptions(options);
    options[Option::kDifficulty] = 1;
    driver.Game().settings.SetOptions(options);
    MatchLoader::ApplyDifficultyOption();

    KeyboardBrawler hands;
    hands.hammerEvery = 10;
    const NavGraph& nav = driver.Game().navGraph;
    MatchRules& rules = driver.Rules();
    WrestlerStatus& me = *driver.Slot(kPlayer).status;
    driver.RunFrames(wait);
    FirstPin pin;
    for (int f = 0; f < kMatchFrames && !rules.decided; ++f) {
        driver.Input().HoldKeys(
            hands.Keys(driver.Slot(kPlayer), driver.Slot(kCpu), nav.ZoneOf(kPlayer) == 0));
        driver.Frame();
        const bool pinned = (rules.pinState & 1) && rules.pinned == kPlayer;
        if (pinned && !pin.came) {
            pin.came = true;
            me.Body = body;
            if (fresh) me.Spirit = me.Momentum = me.Body;
        } else if (pin.came && !pinned) {
            pin.kickedOut = !rules.decided;
            break;
        }
    }
    return pin;
}

// Pressing six times a second, a player kicks out of a first pin at half his Body in a third to
// two thirds of the matches, and nearly always while fresh; each match differs from the others by
// how long he waits at the bell.
TEST(SampleBalance, AKeyboardPlayerKicksOutAtSixPressesASecond) {
    struct Case {
        const char* name;
        float body;
        bool fresh;
        float least;
        float most;
    };
    const Case cases[] = {{"half Body", 5000.0f, false, 0.3f, 0.66f},
                          {"fresh", 10000.0f, true, 0.85f, 1.0f}};
    constexpr int kMatches = 24;
    constexpr int kWaitStep = 7;
    for (const Case& c : cases) {
        int pins = 0;
        int kickOuts = 0;
        for (int i = 0; i < kMatches; ++i) {
            const FirstPin p = FirstPinAtSixPresses(kWaitStep * i, c.body, c.fresh);
            pins += p.came;
            kickOuts += p.kickedOut;
        }
        SCOPED_TRACE(std::string(c.name) + ": " + std::to_string(kickOuts) + " kick-outs of " +
                     std::to_string(pins) + " first pins");
        ASSERT_GE(pins, 10);
        const float share = static_cast<float>(kickOuts) / static_cast<float>(pins);
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
    }
}

}  // namespace
}  // namespace bex::test
