#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "match/rules/MatchRules.h"
#include "platform/null/ScriptedInput.h"
#include "shell/sound/SoundManager.h"
#include "support/ForwardingItemHands.h"
#include "support/MatchTrace.h"
#include "support/MatchWorld.h"
#include "support/RecordingStage.h"

namespace bex::test {

// One participant as a match loader would set it up.
struct DriverSlot {
    bool used = false;
    // 1 to 4 a pad, 5 the computer.
    uint8_t controller = 5;
    uint8_t team = 0;
    uint8_t participantFlags = 0;
    float scale = 1.0f;
    Vec3 spot;
    int8_t partner = 0;
    std::string name;
    std::string script = "Idle.fpu";
    std::string skeleton = "Male0000.fcl";
    std::string collision = "W.fco";
    std::string motionHeaders = "W.fmh";
    std::array<std::string, 5> models{};
    // The preset whose related superstars may run in against this slot; 255 none.
    uint8_t rosterId = 255;
};

// The rules and participants of one match, as the kit describes it. The default is the kit's
// count-out scenario: a two-wrestler singles match, slots 0 "A" and 2 "B", computer controlled,
// teams 0 and 1, starting at opposite corners and attending to each other; falls in the ring,
// no time limit, count-out at 600, pinfalls.
struct DriverSetUp {
    DriverSetUp();
    explicit DriverSetUp(const datakit::MatchSetUp& kit);

    uint32_t ruleWord = 0;
    uint8_t matchType = 0;
    uint32_t displayFlags = 0;
    uint8_t tournamentMatch = 0;
    int32_t demoFlag = 0;
    // The run-in rule: the exhibition loader's run-in step fills the free slots.
    bool runIns = false;
    std::array<DriverSlot, 6> slots{};
};

// Plays matches headless: it sets up the rules and loads the wrestlers as a match loader
// would, then runs the game root's states one frame at a time over the fake clock, with a
// recorder on every stage object. A tick is one ItemManager::Frame step in state 32 (it runs
// once per tick right after the wrestlers' update), and each tick adds a row to the trace.
class MatchDriver {
public:
    static constexpr int64_t kFrameNs = 18'000'000;

    // The archives hold the kit's scripts "Idle.fpu", "Attack.fpu" and "Brawl.fpu" besides
    // the match fixtures; extraFiles take the place of a file of the same path.
    explicit MatchDriver(const std::vector<datakit::ArchiveFile>& extraFiles = {});
    // As above, with the set-up taken from the kit's description.
    explicit MatchDriver(const datakit::MatchSetUp& kit,
                         const std::vector<datakit::ArchiveFile>& extraFiles = {});
    // Over the sample install's own archives instead of the match fixtures, with the arena's own
    // items (the layouts' items, picked up, used and broken as in the game) in place of the
    // recorder, and the roster's headers that run-ins load from.
    MatchDriver(MatchWorld::SampleInstall, const datakit::MatchSetUp& kit);
    ~MatchDriver();
    MatchDriver(const MatchDriver&) = delete;
    MatchDriver& operator=(const MatchDriver&) = delete;

    // Fills the rules and the load requests from setUp, loads the wrestlers, then, under the
    // run-in rule, the run-ins as the exhibition loader picks and loads them, and sets state 33.
    void Start();
    // After state 160: clears what the last match left behind (the game's documented reset and
    // the driver's records); Start then begins the next match.
    void NextMatch();

    // One frame: the clock moves by frameNs, the pads read the scripted input, FrameDelta is
    // frameDelta, and the game root dispatches.
    void Frame();
    void RunFrames(int n);
    // Runs until n more ticks have run; false when limit frames pass first.
    bool RunTicks(int n, int limit = 100000);
    // Runs until the root state is the given one (checked after each frame).
    bool RunUntilState(uint8_t state, int limit = 100000);
    bool RunUntil(const std::function<bool()>& done, int limit = 100000);

    uint8_t State();
    MatchRules& Rules() { return Game().rules; }
    WrestlerSlots& Slots() { return Game().wrestlers; }
    WrestlerSlot& Slot(int slot) { return Slots().slots.at(static_cast<size_t>(slot)); }
    ScriptedInput& Input() { return world.headless.Platform().input; }
    GameContext& Game() { return world.Game(); }
    // FNV-1a over every field of every row of the trace.
    uint64_t TraceHash() const { return bex::test::TraceHash(trace); }
    // Puts the arena's own scene player and key track on the stage and queues the sample
    // install's entrance scene "c000" for slot 0 (call before Start).
    void QueueSampleEntrance();
    // Off: no trace rows, stage log, sound log or device log are kept (ticks are still
    // counted), so that long runs neither grow nor slow down.
    void SetRecording(bool on);

    MatchWorld world;
    RecordingStage stage;
    DriverSetUp setUp;
    float frameDelta = 1.0f;
    int64_t frameNs = kFrameNs;

    // Since the match started.
    int frames = 0;
    int ticks = 0;
    std::vector<TickTrace> trace;
    std::vector<SoundManager::SePlay> played;
    // Every root state the match passed through, in order, each run of one state once.
    std::vector<uint8_t> road;

private:
    // Readies the game as the first drawn frame and the boot would have, and installs the
    // recorders.
    void Attach();
    void NoteState();
    void LoadRunIns();
    bool recording_ = true;
    // Set over the sample install: the arena's items, counting ticks.
    std::unique_ptr<ForwardingItemHands> liveItems_;
    void RecordTick();
};

}  // namespace bex::test
