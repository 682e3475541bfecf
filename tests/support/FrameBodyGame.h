#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/loop/GameFrame.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A headless game whose root stands in a state no subsystem uses, so that each frame of the
// run loop runs the test's body: for what happens inside a game frame (nested platform
// steps, loads that keep the window alive).
class FrameBodyGame {
public:
    static constexpr uint8_t kState = 250;

    FrameBodyGame() {
        started = headless.Start();
        GameContext& game = headless.Game();
        game.root.state = kState;
        game.root.stateHandlers[kState] = [this] {
            ++frames;
            pressedAtStart = headless.Game().pads.Pressed(0);
            if (body) body();
        };
    }

    // The frames of the shut-down must not run a body whose captures are gone.
    ~FrameBodyGame() {
        body = nullptr;
        Game().root.stateHandlers[kState] = nullptr;
    }
    FrameBodyGame(const FrameBodyGame&) = delete;
    FrameBodyGame& operator=(const FrameBodyGame&) = delete;

    GameContext& Game() { return headless.Game(); }
    // The keys held from the next poll on.
    void Hold(const std::vector<uint8_t>& keys) { headless.Platform().input.HoldKeys(keys); }
    // One platform step inside the frame, with the keys held.
    void NestedPoll(const std::vector<uint8_t>& keys) {
        Hold(keys);
        PlatformFrame(Game());
    }
    // One frame of the run loop with the keys held at its start; the press edges it saw.
    uint32_t Frame(const std::vector<uint8_t>& keys) {
        Hold(keys);
        EXPECT_EQ(headless.RunFrames(1), 1);
        return pressedAtStart;
    }

    HeadlessGame headless;
    bool started = false;
    // What the frame does after it noted its press edges.
    std::function<void()> body;
    int frames = 0;
    uint32_t pressedAtStart = 0;
};

}  // namespace bex::test
