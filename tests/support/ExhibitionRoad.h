#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"

namespace bex {
class ExhibitionScreen;
class MainMenuScreen;
class ResultsScreen;
}  // namespace bex

namespace bex::test {

class WatchedInput;

// The road a player takes on the sample install: from the front end's first frame through the
// new title and the main menu into a one-on-one exhibition between the two default picks with
// no seconds and a ten-minute limit, no pad owning a slot, so that the computer fights both
// sides to the referee's own decision; then the loader, the loading screen, the entrances, the
// match, the result states, the results screen and back to the main menu. Only presses of pad
// 0's keys drive it, on whichever device the game was given, through the game's own loop one
// pass at a time. A step fails, naming itself, when its frame limit passes first.
class ExhibitionRoad {
public:
    // The frames the road shows: the selection at its 120 hold with position 0's carousel, the
    // loading line-up's draw 40 and the results at the 300 stop.
    enum class Picture { kSelection, kLineUp, kResults };

    // Call before the game starts: the road watches the input the game polls. The game ends
    // with the road.
    explicit ExhibitionRoad(HeadlessGame& headless);
    ~ExhibitionRoad();
    ExhibitionRoad(const ExhibitionRoad&) = delete;
    ExhibitionRoad& operator=(const ExhibitionRoad&) = delete;

    // Starts the game (boot screens skipped) and runs to the main menu's prompt, where it
    // presses start.
    ::testing::AssertionResult Boot();
    // From the main menu to the results screen's 300 stop.
    ::testing::AssertionResult PlayExhibition();
    // From the 300 stop, a confirm, back to the main menu.
    ::testing::AssertionResult LeaveResults();

    // Called right before the pass that draws a picture (the line-up is drawn inside the pass
    // that loads the match) and, with the frame in the back buffer, right after it is drawn.
    std::function<void(Picture)> ahead;
    std::function<void(Picture)> drawn;

    GameContext& Game() { return headless_.Game(); }
    ExhibitionScreen& Exhibition();
    MainMenuScreen& MainMenu();
    ResultsScreen& Results();

    // One pass of the game's loop, kept.
    void Pass();

    // The generator's state after every pass.
    std::vector<uint32_t> random;
    // Every root state, each run of one state once.
    std::vector<uint8_t> road;
    // Main menus built while an exhibition's match was away.
    int rebuilds = 0;
    // The main menu's clock in the first frame it ran after each return from the results.
    std::vector<float> returnClocks;
    // The loading screen's mode-5 draws seen.
    int lineUpDraws = 0;

private:
    ::testing::AssertionResult Walk(const char* step, const std::function<bool()>& done, int limit);
    // The key goes down for one pass (after a pass without it, so that it is an edge); then
    // passes run until done holds.
    ::testing::AssertionResult Press(const char* step, uint8_t key,
                                     const std::function<bool()>& done, int limit = 10);
    std::string Where();
    void OnPoll();

    HeadlessGame& headless_;
    std::unique_ptr<WatchedInput> input_;
    uint8_t held_ = 0;
    uint8_t lastHeld_ = 0;
    bool mainMenuBuilt_ = false;
    bool watchingReturn_ = false;
};

}  // namespace bex::test
