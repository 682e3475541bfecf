#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "SampleInstall.h"
#include "game/GameContext.h"
#include "support/HeadlessGame.h"
#include "support/MatchTrace.h"

namespace bex::test {

// A match in the full arena on the sample install: a fresh game booted to the front end (boot
// screens skipped), the match set up as a front end's loader would (rules, entrant records, the
// first wrestler's entrance scene, the load requests) and run by the game's own loop over the
// fake clock, every arena object real. The device is the recording one unless beforeStart puts
// another in (the GL tests and benchmarks do).
class ArenaMatch {
public:
    struct Options {
        // Runs on the platform before the game starts.
        std::function<void(NullPlatform&)> beforeStart = {};
        // Runs on the game after beforeStart, before it starts (to watch what the boot does).
        std::function<void(GameContext&)> beforeBoot = {};
        // Debug settings besides the one that skips the boot screens.
        std::vector<std::pair<std::string, int>> debugSettings = {};
    };

    ArenaMatch() : ArenaMatch(Options{}) {}
    explicit ArenaMatch(const Options& options);
    ~ArenaMatch();
    ArenaMatch(const ArenaMatch&) = delete;
    ArenaMatch& operator=(const ArenaMatch&) = delete;

    // True once the boot has reached the front end (state 160).
    bool booted = false;

    // Fills the rules and entrant records, queues the entrance scene of slot 0, loads the
    // wrestlers and sets state 33. The game's random generator restarts, so that a match's
    // trace does not depend on how long the game ran before it.
    void SetUp(const datakit::MatchSetUp& kit = datakit::SampleSixScenario());
    // The decision of the time limit on the next rules step.
    void ForceDecision();
    // Forces the decision, lets the delay after it run as long as it cannot be skipped, skips
    // the rest with a press on pad 1 and runs on to the front end; true once there.
    bool EndMatch(int limit = 5000);

    // One pass of the game's loop.
    void Frame();
    bool RunUntil(const std::function<bool()>& done, int limit = 100000);
    bool RunUntilState(uint8_t state, int limit = 100000);
    bool RunTicks(int n, int limit = 100000);
    uint8_t State() { return Game().root.state; }

    // Off: no trace rows are kept (ticks are still counted), so that long runs stay flat.
    bool recording = true;

    GameContext& Game() { return headless.Game(); }
    RecordingDevice* Recorder() { return headless.Platform().graphics.lastDevice; }

    HeadlessGame headless;
    datakit::MatchSetUp setUp;
    // Since SetUp.
    int frames = 0;
    int ticks = 0;
    // One row per match tick (a pass of state 32 that stepped the simulation).
    std::vector<TickTrace> trace;
    // Every root state since SetUp, each run of one state once.
    std::vector<uint8_t> road;

private:
    void NoteState();
    // One frame with pad 1 pressing a button that skips the end delay; pad 1 is connected only
    // for that frame, so that the next match finds the pads as a fresh game does.
    void PressSkip();
    // The load requests point into these names; they live as long as the match.
    std::vector<std::string> names_;
};

}  // namespace bex::test
