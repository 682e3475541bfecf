#pragma once
// The sample install booted to the front end on the GL or the recording device, for the
// benchmarks of one front-end frame at a screen's hold.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "GlServices.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/screens/MainMenuScreen.h"
#include "game/GameContext.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "support/HeadlessGame.h"

namespace bench {

// The sample install booted to the front end and brought to a screen's hold.
class HeldMenu {
public:
    HeldMenu(benchmark::State& state, bool gl)
        : gl_(gl ? std::make_unique<GlServices>() : nullptr),
          game_(datakit::WithDebugSettings({{"NOBOOTSYS", 1}, {"WINDOWMODE", 1}})),
          state_(state) {
        if (gl_) gl_->PutIn(game_.Platform());
        ready_ = Boot();
        if (!ready_) state_.SkipWithError("the front end did not start");
        if (bex::RecordingDevice* recorder = game_.Platform().graphics.lastDevice)
            recorder->recording = false;
    }
    ~HeldMenu() {
        if (gl_) GlServices::PutBack(game_.Platform());
    }
    HeldMenu(const HeldMenu&) = delete;
    HeldMenu& operator=(const HeldMenu&) = delete;

    bex::GameContext& G() { return game_.Game(); }
    bool ready() const { return ready_; }

    // Menu frames until done() holds; marks the run failed when it does not in time.
    bool RunUntil(const std::function<bool()>& done, const char* what, int limit = 600) {
        for (int i = 0; ready_ && i < limit; ++i) {
            Frame();
            if (done()) return true;
        }
        ready_ = false;
        state_.SkipWithError(what);
        return false;
    }
    void Frame() {
        // A new game frame, as the root's dispatch counts it.
        ++G().frame.number;
        G().menu.Frame();
        G().graphics.Present();
    }
    void Confirm() {
        G().pads.Pad(0).pressed[0] = bex::menu_keys::kConfirm;
        Frame();
        G().pads.Pad(0).pressed[0] = 0;
    }

    // The main menu at its mode choice, as after a start press at the prompt.
    void HoldMainMenu() {
        if (!RunUntil([&] { return G().menu.GetScreen() == 0; }, "no main menu")) return;
        bex::MainMenuScreen& menu = *G().menu.MainMenu();
        if (!RunUntil([&] { return menu.clock == 5.0f; }, "no start prompt")) return;
        menu.mainTimeline.Set(6.0f);
        RunUntil([&] { return menu.clock == 120.0f; }, "the main menu did not reach 120");
    }

    // The exhibition's one-on-one at its selection hold, position 0's carousel up.
    void HoldExhibition() {
        if (!RunUntil([&] { return G().menu.GetScreen() == 0; }, "no main menu")) return;
        G().menu.screenIndex = bex::GameMenu::kExhibition;
        auto& x =
            *dynamic_cast<bex::ExhibitionScreen*>(G().menu.Screen(bex::GameMenu::kExhibition));
        if (!RunUntil([&] { return x.fClock == -90.0f; }, "no match-type menu")) return;
        Confirm();
        if (!RunUntil([&] { return x.fClock == -45.0f; }, "no pad assignment")) return;
        x.LeavePadAssignment();
        if (!RunUntil([&] { return x.fClock == 0.0f; }, "no rules")) return;
        Confirm();
        RunUntil([&] { return x.fClock == 120.0f; }, "the selection did not reach 120");
    }

private:
    bool Boot() {
        if (!game_.Start()) return false;
        for (int i = 0; i < 20 && G().root.state != 160; ++i)
            game_.Step();
        G().frame.delta = 1.0f;
        return G().root.state == 160;
    }

    // Declared first: the real window outlives the game's device.
    std::unique_ptr<GlServices> gl_;
    bex::test::HeadlessGame game_;
    benchmark::State& state_;
    bool ready_ = false;
};

}  // namespace bench
