/*
 * Runs whole matches without the front end: it writes the rules and loads the wrestlers itself,
 * then steps the game's root one frame at a time. Attach puts the stage's recorders in place, and
 * a callback on the items' step counts ticks and records a trace while the hall is in play. Start
 * comes before the frames, and NextMatch clears the match state and the logs so that Start can be
 * called again. The game holds pointers into this object, which the destructor takes back.
 */
#include "support/MatchDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <type_traits>

#include "MatchFixtures.h"
#include "arena/ArenaObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "frontend/lists/CharacterHeaders.h"
#include "modes/loader/MatchLoader.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {

namespace {

// Puts the three sample scripts first and the caller's files after them, in the order given.
std::vector<datakit::ArchiveFile> WithScripts(const std::vector<datakit::ArchiveFile>& extra) {
    std::vector<datakit::ArchiveFile> files = {
        {"QUIBFILES\\Fpu\\Idle.fpu", datakit::FpuBytes(datakit::IdleScript())},
        {"QUIBFILES\\Fpu\\Attack.fpu", datakit::FpuBytes(datakit::AttackScript())},
        {"QUIBFILES\\Fpu\\Brawl.fpu", datakit::FpuBytes(datakit::BrawlScript())}};
    files.insert(files.end(), extra.begin(), extra.end());
    return files;
}

}  // namespace

DriverSetUp::DriverSetUp() : DriverSetUp(datakit::CountOutScenario()) {}

DriverSetUp::DriverSetUp(const datakit::MatchSetUp& kit)
    : ruleWord(kit.ruleWord),
      matchType(kit.matchType),
      displayFlags(kit.displayFlags),
      tournamentMatch(kit.tournamentMatch),
      runIns(kit.runIns) {
    for (const datakit::MatchEntrant& e : kit.entrants) {
        // at() throws for a slot number outside the array; slots the kit does not name keep their
        // default values.
        DriverSlot& s = slots.at(e.slot);
        s.used = true;
        s.controller = e.controller;
        s.team = e.team;
        s.participantFlags = e.participantFlags;
        s.scale = e.scale;
        s.spot = {e.start[0], e.start[1], e.start[2]};
        s.partner = e.partner;
        s.name = e.displayName;
        s.script = e.script;
        s.skeleton = e.skeleton;
        s.collision = e.collision;
        s.motionHeaders = e.motionHeaders;
        s.models = e.models;
        s.rosterId = e.rosterId;
    }
}

MatchDriver::MatchDriver(const std::vector<datakit::ArchiveFile>& extraFiles)
    : world(WithScripts(extraFiles)) {
    Attach();
}

// Attach has to come first: it installs the stage and sets the tick callback that is copied to the
// live items below.
MatchDriver::MatchDriver(MatchWorld::SampleInstall sample, const datakit::MatchSetUp& kit)
    : world(sample) {
    Attach();
    setUp = DriverSetUp(kit);
    GameContext& game = Game();
    // What the boot and the front end's start load besides the resident files.
    EXPECT_TRUE(game.items.LoadDefaultHeaders());
    EXPECT_TRUE(LoadCharacterHeaders("FemtalFiles\\charheader\\charhead.dat"));
    // The stage's recorder gives the items' place back to the arena's own items; the stage's
    // uninstall puts them back as they were.
    liveItems_ = std::make_unique<ForwardingItemHands>(game.items);
    // Copies the callback, so a later change to stage.items.onFrame does not reach the live items.
    liveItems_->onFrame = stage.items.onFrame;
    game.itemHands = liveItems_.get();
}

void MatchDriver::Attach() {
    GameContext& game = Game();
    // What the first drawn frame and the boot would have done: the pads get their default
    // button mapping, the screen effects their quad, and the scripts their routes.
    game.pads.Init();
    game.effects.Create();
    game.navGraph.Build();
    game.sound.playLog = &played;
    stage.Install(game);
    // The items also step in other states; only steps in the play state count as ticks.
    stage.items.onFrame = [this] {
        if (State() == RootState::kPlayHall) RecordTick();
    };
}

MatchDriver::MatchDriver(const datakit::MatchSetUp& kit,
                         const std::vector<datakit::ArchiveFile>& extraFiles)
    : MatchDriver(extraFiles) {
    setUp = DriverSetUp(kit);
}

MatchDriver::~MatchDriver() {
    // Done while the members still exist, as the stage and the play log are both part of this
    // object.
    stage.Uninstall();
    Game().sound.playLog = nullptr;
}

void MatchDriver::QueueSampleEntrance() {
    GameContext& game = Game();
    game.stage.scenePlayer = &game.scenePlayer;
    game.stage.keyTrack = &game.keyTrack;
    game.scenePlayer.AddScene(0, "NAME ONE", nullptr, nullptr, 0, SceneType::kEntrance, 0,
                              SceneRecord::kNoSlot, SceneRecord::kNoSlot);
}

// Switches the trace, the stage's call log, the sound log and the graphics recording together.
// Ticks are still counted when it is off, so RunTicks works either way.
void MatchDriver::SetRecording(bool on) {
    recording_ = on;
    stage.log.enabled = on;
    Game().sound.playLog = on ? &played : nullptr;
    // The pointer is null as long as no device has been made.
    if (RecordingDevice* device = world.headless.Platform().graphics.lastDevice)
        device->recording = on;
}

void MatchDriver::Start() {
    MatchRules& rules = Rules();
    rules.ruleWord = setUp.ruleWord;
    rules.matchType = setUp.matchType;
    rules.displayFlags = setUp.displayFlags;
    rules.tournamentMatch = setUp.tournamentMatch;
    rules.demoFlag = setUp.demoFlag;
    Game().scripts.difficulty = 0;
    for (int i = 0; i < MatchRules::kSlots; ++i) {
        const DriverSlot& s = setUp.slots[static_cast<size_t>(i)];
        // Team and flags are written for unused slots too, so nothing from an earlier set-up stays
        // in the rules.
        rules.team[static_cast<size_t>(i)] = s.team;
        rules.participantFlags[static_cast<size_t>(i)] = s.participantFlags;
        if (!s.used) continue;
        // Takes the world's request for this slot as a base and replaces the fields the set-up
        // governs.
        WrestlerLoadRequest request = world.Request(i);
        request.controller = s.controller;
        request.modelScale = s.scale;
        request.start = s.spot;
        request.partner = s.partner;
        // The name pointers lead into the strings of setUp, so these must stay unchanged while the
        // request is in use.
        request.displayName = s.name.c_str();
        request.skeletonName = s.skeleton.c_str();
        request.collisionName = s.collision.c_str();
        request.motionHeaderName = s.motionHeaders.c_str();
        // An empty string stands for no model and is passed as null, as is done for the script
        // below.
        for (size_t m = 0; m < s.models.size(); ++m)
            request.modelNames[m] = s.models[m].empty() ? nullptr : s.models[m].c_str();
        request.scriptName = s.script.empty() ? nullptr : s.script.c_str();
        world.Load(request);
    }
    if (setUp.runIns) LoadRunIns();
    // Set once the loads are requested, so the next Frame begins with the hall's initialisation;
    // the road starts there as well.
    Game().root.state = RootState::kInitHall;
    road = {RootState::kInitHall};
}

void MatchDriver::LoadRunIns() {
    // The exhibition loader's own steps: the pool from the participants' related superstars,
    // the pick, and each run-in loaded into a free slot with its trigger.
    MatchLoader loader(LoaderProfile{});
    loader.ReadRunInTable();
    loader.ResetRunInPool();
    // Clears each id first, so slots without a wrestler keep kNone and only used ones get a roster
    // id.
    loader.abOwnId.fill(MatchLoader::kNone);
    std::array<uint8_t, MatchLoader::kSlots> participant{};
    for (int i = 0; i < MatchLoader::kSlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        const DriverSlot& s = setUp.slots[k];
        // Participant i sits in slot i, so the map is the identity.
        participant[k] = static_cast<uint8_t>(i);
        if (!s.used) {
            loader.MarkAbsent(i);
            continue;
        }
        loader.abOwnId[k] = s.rosterId;
        loader.AddPresetRunInCandidates(s.rosterId, i);
    }
    loader.LoadRunIns(participant);
}

// Keeps setUp, the frame timing and the hooks. The logs are emptied in place, so the game's
// pointer to played stays valid.
void MatchDriver::NextMatch() {
    Game().ResetMatchState();
    frames = ticks = 0;
    trace.clear();
    played.clear();
    stage.log.calls.clear();
    road.clear();
}

void MatchDriver::Frame() {
    GameContext& game = Game();
    world.headless.Platform().clock.Advance(frameNs);
    // The pads are read before the dispatch, so the state's code works with this frame's input.
    game.pads.Update();
    game.frame.delta = frameDelta;
    game.root.Dispatch();
    // As the game's frame does after every dispatch.
    game.random.Next();
    // Counted after the dispatch, so ticks recorded inside the first frame carry frame number 0.
    ++frames;
    NoteState();
}

void MatchDriver::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

// Counts from the current total: at 10 ticks, n = 3 runs until 13. The test is "at least" because
// a frame may add more than one tick, and frames outside the play state add none but still use up
// the limit.
bool MatchDriver::RunTicks(int n, int limit) {
    const int until = ticks + n;
    return RunUntil([&] { return ticks >= until; }, limit);
}

bool MatchDriver::RunUntilState(uint8_t state, int limit) {
    return RunUntil([&] { return State() == state; }, limit);
}

// The condition is first tested after a frame, so one frame runs even if it already holds; a limit
// of 0 runs none and gives false.
bool MatchDriver::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        Frame();
        if (done()) return true;
    }
    return false;
}

uint8_t MatchDriver::State() {
    return Game().root.state;
}

void MatchDriver::NoteState() {
    // Notes only changes seen at the end of a frame: states 5, 5, 6, 5 leave 5, 6, 5. A state
    // entered and left within one dispatch does not appear.
    if (road.empty() || road.back() != State()) road.push_back(State());
}

void MatchDriver::RecordTick() {
    ++ticks;
    if (recording_) trace.push_back(TraceOf(Game(), frames));
}

}  // namespace bex::test
