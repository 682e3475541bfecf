#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shell/input/KeyNames.h"
#include "support/HeadlessGame.h"

namespace bex {
class ExhibitionScreen;
class MainMenuScreen;
}  // namespace bex

namespace bex::test {

class WatchedInput;

// What every road a player takes on the sample install shares: only presses of pad 0's keys
// drive the game, on whichever device it was given, through the game's own loop one pass at a
// time, from the boot to the main menu and from there into a mode. A step fails, naming itself
// and where the game stood, when its frame limit passes first.
class MenuRoad {
public:
    // Pad 0's keys under the keyboard's menu assignment.
    static constexpr uint8_t kConfirm = Key::kS;
    static constexpr uint8_t kCancel = Key::kA;
    static constexpr uint8_t kStart = Key::kReturn;
    static constexpr uint8_t kUp = Key::kUp;
    static constexpr uint8_t kDown = Key::kDown;
    static constexpr uint8_t kLeft = Key::kLeft;
    static constexpr uint8_t kRight = Key::kRight;

    // Call before the game starts: the road watches the input the game polls. The game ends
    // with the road.
    explicit MenuRoad(HeadlessGame& headless);
    virtual ~MenuRoad();
    MenuRoad(const MenuRoad&) = delete;
    MenuRoad& operator=(const MenuRoad&) = delete;

    // Starts the game (boot screens skipped) and runs to the main menu's prompt, where it
    // presses start.
    ::testing::AssertionResult Boot();
    // Plays as one who chose difficulty 0 and the auto-save, with the draws no longer recorded
    // (a road runs for many thousands of frames).
    void ChooseEasyAndAutoSave();

    // From the main menu's prompt or a return to its plates' hold at 120.
    ::testing::AssertionResult ToPlates();

    GameContext& Game() { return headless_.Game(); }
    MainMenuScreen& MainMenu();

    // One pass of the game's loop, kept. In the hall the fake clock moves the limiter's most
    // ticks first, as on a slow machine: a match in a quarter of the frames.
    void Pass();

    // The generator's state after every pass.
    std::vector<uint32_t> random;
    // Every root state, each run of one state once.
    std::vector<uint8_t> road;
    // Main menus built while a mode's match was away.
    int rebuilds = 0;
    // The main menu's clock in the first frame it ran after each return from a mode.
    std::vector<float> returnClocks;

protected:
    ::testing::AssertionResult Walk(const char* step, const std::function<bool()>& done, int limit);
    // The key goes down for one pass (after a pass without it, so that it is an edge); then
    // passes run until done holds.
    ::testing::AssertionResult Press(const char* step, uint8_t key,
                                     const std::function<bool()>& done, int limit = 10);
    // From the main menu to its plates, up or down to the plate and into its screen.
    ::testing::AssertionResult ChoosePlate(const char* step, int plate, int8_t screen);
    // From the exhibition's match type menu to its rules page: a one-on-one with the keyboard
    // claiming the first slot.
    ::testing::AssertionResult OneOnOneToRules(ExhibitionScreen& x);
    // The next arrival at the main menu notes its clock in returnClocks.
    void WatchReturn() { watchingReturn_ = true; }

    std::string Where();
    // The mode's own part of Where, for the menu's current screen.
    virtual void DescribeScreen(std::ostream& out, int screen);
    // The loading screen polls once for each frame it draws inside a loader's loop, with the
    // frame composed.
    virtual void OnPoll() {}
    // Right after each pass, with the state the pass started in.
    virtual void AfterPass(uint8_t stateBefore) { (void)stateBefore; }

    HeadlessGame& headless_;

private:
    std::unique_ptr<WatchedInput> input_;
    uint8_t held_ = 0;
    uint8_t lastHeld_ = 0;
    bool mainMenuBuilt_ = false;
    bool watchingReturn_ = false;
};

// Whether a second run's generator states, after each of its passes, are the first run's: the
// second may stop earlier.
::testing::AssertionResult SameRandomStates(const std::vector<uint32_t>& first,
                                            const std::vector<uint32_t>& second);

// Stops the road's function with the step's failure.
#define ROAD_STEP(call)                                                          \
    if (::testing::AssertionResult road_step_result = (call); !road_step_result) \
    return road_step_result

}  // namespace bex::test
