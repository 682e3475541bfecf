#pragma once
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "support/FrontEndWorld.h"

namespace bex::test {

// Runs the front end frame by frame while watching a mode screen's main clock: until the clock
// reads a value, and with buttons pressed when the clock first reads theirs.
class ModeDriver {
public:
    ModeDriver(FrontEndWorld& world, std::function<float()> clock)
        : world_(world), clock_(std::move(clock)) {}

    // The button goes down in the frame after the one that leaves the clock at `at`.
    void PressAt(float at, MenuButton button) { presses_.push_back({at, button, false}); }

    // Runs frames until the clock reads t after one; fails naming the clock it stopped at when
    // limit frames pass first.
    ::testing::AssertionResult RunTo(float t, int limit = 2000);
    // Runs n frames, pressing as scripted.
    void Run(int n);
    // One frame; the clock values it passed through are kept in `visited`.
    void Step();

    std::vector<float> visited;

private:
    struct Press {
        float at;
        MenuButton button;
        bool done;
    };
    void PressDue();

    FrontEndWorld& world_;
    std::function<float()> clock_;
    std::vector<Press> presses_;
};

}  // namespace bex::test
