#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "support/BootedGame.h"
#include "support/RecordingOverlays.h"

namespace bex::test {

// A booted sample game in a running match: slot 0 is played with pad 0 (connected) and slot 2
// by the computer, teams 0 and 1; the front end is a recorder whose menu screen a test sets.
class PauseMenuWorld : public ::testing::Test {
protected:
    static constexpr int64_t kFrameNs = 18'000'000;

    void SetUp() override {
        GameContext& game = Game();
        menuFrontEnd_ = game.stage.frontEnd;
        game.stage.frontEnd = &front;
        MatchRules& rules = game.rules;
        rules.running = 1;
        rules.decided = 0;
        rules.humanPresent = 1;
        rules.twoSided = 1;
        rules.team = {0, 1, 1, 3, 4, 5};
        Slot(0).controller = 1;
        Slot(2).controller = 5;
        rules.perSlot[0].shown = rules.perSlot[2].shown = 1;
        game.pads.Pad(0).connected = 1;
        game.root.state = RootState::kPlayHall;
        Menu().Reset();
        booted.TakePlayedRows();
    }
    // The game shuts down from the menus, with its own front end.
    void TearDown() override {
        GameContext& game = Game();
        game.stage.frontEnd = menuFrontEnd_;
        game.rules.running = 0;
        game.root.state = RootState::kMenu;
    }

    GameContext& Game() { return booted.Game(); }
    PauseMenu& Menu() { return Game().pauseMenu; }
    MatchRules& Rules() { return Game().rules; }
    WrestlerSlot& Slot(int s) { return Game().wrestlers.slots.at(static_cast<size_t>(s)); }

    // One frame of the menu with the pad's press edges; the clock moves on by a frame.
    void Frame(uint32_t edges = 0, int pad = 0) {
        PadState& pads = Game().pads;
        pads.Pad(pad).pressed[0] = edges;
        Menu().Frame();
        pads.Pad(pad).pressed[0] = 0;
        booted.headless.Platform().clock.Advance(kFrameNs);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames without input until done holds; false when limit frames pass first.
    bool FramesUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Opens the menu with Start on pad 0 and runs the opening.
    void OpenAndSettle() {
        Frame(PadBit::kStart);
        Frames(PauseMenu::kCountdown + 1);
        ASSERT_EQ(Menu().state, PauseMenu::kIdle);
        ASSERT_TRUE(Menu().IsOpen());
    }
    // Waits for the message's question, moves to its first answer and takes it.
    void AnswerYes(uint8_t message) {
        SystemMessages& messages = Game().systemMessages;
        ASSERT_TRUE(FramesUntil([&] {
            return messages.state == 1 && messages.Top() && messages.Top()->number == message;
        }));
        Frame(PadBit::kUp);
        Frame(PadBit::kButton0);
    }

    BootedGame booted;
    StageLog log;
    FrontEndRecorder front{log};

private:
    FrontEndStage* menuFrontEnd_ = nullptr;
};

}  // namespace bex::test
