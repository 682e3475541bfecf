#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "editor/WrestlerEditor.h"
#include "frontend/FrontendObjects.h"
#include "shell/ShellObjects.h"
#include "support/FrontEndWorld.h"
#include "support/ModeDriver.h"

namespace bex::test {

// The booted front end switched to the editor (the frame that enters it has run, so the editor
// stands at its start), with a driver on the editor's main clock.
class EditorFixture : public ::testing::Test {
protected:
    using Kind = SoundManager::Request::Kind;

    EditorFixture() : EditorFixture(FrontEndWorld::Options{}) {}
    explicit EditorFixture(const FrontEndWorld::Options& options)
        : world(options), driver(world, [this] { return E().mainTimeline.now; }) {}

    void SetUp() override {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        W().Menu().screenIndex = GameMenu::kEditor;
        W().Frame();
        W().TakeSoundRequests();
    }

    FrontEndWorld& W() { return world; }
    WrestlerEditor& E() {
        auto* screen = dynamic_cast<WrestlerEditor*>(W().Menu().Screen(GameMenu::kEditor));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    EditorClock& Clock(EditorCategory category) { return E().CategoryClock(category); }

    // Frames until the clock of the category reads t.
    ::testing::AssertionResult CategoryTo(EditorCategory category, float t, int limit = 400) {
        for (int n = 0; n < limit; ++n) {
            if (Clock(category).now == t) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure() << "category " << static_cast<int>(category)
                                             << " clock stopped at " << Clock(category).now;
    }

    // From the start to the profile menu of a new superstar.
    ::testing::AssertionResult ToProfileMenu() {
        if (auto r = driver.RunTo(120.0f); !r) return r;
        W().Press(MenuButton::kConfirm);
        if (auto r = driver.RunTo(150.0f); !r) return r;
        return CategoryTo(EditorCategory::kProfile, 20.0f);
    }

    // One call of fn with the controlling pad's press word, held bits and menu direction set
    // as given, all cleared after.
    static constexpr int8_t kNoDirection = 5;
    template <typename Fn>
    void WithPad(uint32_t pressed, uint32_t held, int8_t direction, Fn fn) {
        const size_t pad = E().controllingPad;
        PadRecord& record = Shell().pads.Pad(static_cast<int>(pad));
        record.pressed[0] = pressed;
        record.held[0] = held | pressed;
        Frontend().menuInput.menuDirection[pad] = direction;
        fn();
        record.pressed[0] = 0;
        record.held[0] = 0;
        Frontend().menuInput.menuDirection[pad] = kNoDirection;
    }

    FrontEndWorld world;
    ModeDriver driver;
};

}  // namespace bex::test
