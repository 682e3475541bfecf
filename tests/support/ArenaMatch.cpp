/*
 * Boots a headless game to the menu, loads a match into it and runs it frame by frame. SetUp has
 * to follow a successful boot and come before any running of the match. The Run methods, EndMatch
 * and PressSkip all advance the game through Frame, which keeps the frame and tick counts, the
 * trace and the road of states in step. Stepping the headless game directly would leave those four
 * behind.
 */
#include "support/ArenaMatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arena/ArenaObjects.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {

namespace {

datakit::SampleOptions SampleFor(const ArenaMatch::Options& options) {
    datakit::SampleOptions sample;
    sample.debugSettings = {{"NOBOOTSYS", 1}};
    for (const auto& key : options.debugSettings)
        sample.debugSettings.push_back(key);
    return sample;
}

// The slot's record as a loader fills it: a preset roster entry announced by its nickname,
// ordered within its team by slot.
EntrantRecord EntrantFor(const datakit::MatchEntrant& entrant, int order) {
    EntrantRecord record;
    record.kind = 0;
    record.style = 0;
    record.team = static_cast<int8_t>(entrant.team);
    record.order = static_cast<int8_t>(order);
    record.rosterId = static_cast<int16_t>(entrant.slot);
    return record;
}

}  // namespace

ArenaMatch::ArenaMatch(const Options& options) : headless(SampleFor(options)) {
    // The hooks run before Start because the boot already uses what they change. If Start fails,
    // booted stays false and no frame is stepped.
    if (options.beforeStart) options.beforeStart(headless.Platform());
    if (options.beforeBoot) options.beforeBoot(Game());
    if (!headless.Start()) return;
    // At most 40 steps are given to the boot; the state is read again below, since the loop may
    // also end by running out.
    for (int i = 0; i < 40 && State() != RootState::kMenu; ++i)
        headless.Step();
    booted = State() == RootState::kMenu;
}

ArenaMatch::~ArenaMatch() = default;

void ArenaMatch::SetUp(const datakit::MatchSetUp& kit) {
    setUp = kit;
    GameContext& game = Game();
    game.random.Reset();
    MatchRules& rules = game.rules;
    rules.ruleWord = kit.ruleWord;
    rules.matchType = kit.matchType;
    rules.displayFlags = kit.displayFlags;
    rules.tournamentMatch = kit.tournamentMatch;
    rules.demoFlag = 0;
    game.scripts.difficulty = 0;

    EntrantRecords& entrants = game.entrants;
    ResetEntrantRecords(entrants);
    std::array<int, 6> teamSize{};
    for (const datakit::MatchEntrant& e : kit.entrants) {
        rules.team[e.slot] = e.team;
        rules.participantFlags[e.slot] = e.participantFlags;
        // The counter is read and then raised, so entrants of teams 0, 1, 0 get the orders 0, 0,
        // 1. The modulo folds team numbers from 6 up into the six counters.
        entrants[e.slot] = EntrantFor(e, teamSize[e.team % 6]++);
    }
    game.scenePlayer.AddScene(0, "NAME ONE", nullptr, nullptr, 0, SceneType::kEntrance, 0,
                              SceneRecord::kNoSlot, SceneRecord::kNoSlot);

    names_.clear();
    // The requests hold c_str pointers into these strings, and a growing vector would move them
    // and leave the pointers dangling. The reserve gives each entrant room for its five single
    // names and six models; raise it when a request gains another name.
    names_.reserve(kit.entrants.size() * 11);
    const auto keep = [this](const std::string& name) -> const char* {
        // An empty name is passed as a null pointer and takes no place in names_.
        if (name.empty()) return nullptr;
        names_.push_back(name);
        return names_.back().c_str();
    };
    for (const datakit::MatchEntrant& e : kit.entrants) {
        WrestlerLoadRequest request;
        request.slot = e.slot;
        request.controller = e.controller;
        request.modelScale = e.scale;
        request.start = {e.start[0], e.start[1], e.start[2]};
        request.partner = e.partner;
        request.displayName = keep(e.displayName);
        request.skeletonName = keep(e.skeleton);
        request.collisionName = keep(e.collision);
        request.motionHeaderName = keep(e.motionHeaders);
        for (size_t m = 0; m < e.models.size(); ++m)
            request.modelNames[m] = keep(e.models[m]);
        request.scriptName = keep(e.script);
        // The request is a local of this loop, so the game's pointer to it is set only for the
        // load and cleared before the request dies.
        game.wrestlers.pendingRequest = &request;
        game.wrestlers.LoadWrestler();
        game.wrestlers.pendingRequest = nullptr;
    }
    game.root.state = RootState::kInitHall;
    frames = ticks = 0;
    trace.clear();
    // Starts with the state just set, so NoteState adds nothing until the game leaves it.
    road = {RootState::kInitHall};
}

void ArenaMatch::ForceDecision() {
    MatchRules& rules = Game().rules;
    // Ten minutes of ticks: the next rules step finds the limit reached.
    rules.matchClock = 36000.0f;
}

bool ArenaMatch::EndMatch(int limit) {
    // The delay's own bound on skipping.
    constexpr float kSkippableAfter = 180.0f;
    ForceDecision();
    const MatchRules& rules = Game().rules;
    // Waits until the delay can be skipped or the match has left the play state by itself. The
    // limit applies to this wait and again to the one for the menu, so the call may take up to
    // twice that many frames, plus the skip.
    const bool waited = RunUntil(
        [&] {
            return State() != RootState::kPlayHall ||
                   (rules.decided && rules.postDecisionClock >= kSkippableAfter);
        },
        limit);
    if (!waited) return false;
    if (State() == RootState::kPlayHall) PressSkip();
    // The menu is tested first because RunUntilState steps a frame before its first look and could
    // run past it.
    return State() == RootState::kMenu || RunUntilState(RootState::kMenu, limit);
}

void ArenaMatch::PressSkip() {
    // Input slot 1 on the keyboard set that shares no key with slot 0's: L is its button 0.
    constexpr int kPadOne = 1;
    constexpr int kKeyboardSet = 3;
    InputSlot& slot = Game().app.input.Slot(kPadOne);
    // The whole slot is saved and put back after the one frame, so the borrowed keyboard set does
    // not outlast the press.
    const InputSlot before = slot;
    slot.enabled = true;
    slot.setups[0] = slot.setups[1] = InputDevices::Preset(kKeyboardSet);
    ScriptedInput& input = headless.Platform().input;
    input.HoldKeys({Key::kL});
    Frame();
    input.HoldKeys({});
    slot = before;
}

void ArenaMatch::Frame() {
    // Read before the step, which may change the state or open the pause menu: the frame counts by
    // what it started in.
    const bool inMatch = State() == RootState::kPlayHall && !Game().pauseMenu.open;
    headless.Step();
    ++frames;
    if (inMatch) {
        // A frame counts as at least one tick, and a delta of 2 counts as two, yet the trace gets
        // one row for it.
        ticks += std::max(1, static_cast<int>(Game().frame.delta));
        if (recording) trace.push_back(TraceOf(Game(), frames));
    }
    NoteState();
}

bool ArenaMatch::RunUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested only after a frame, so one that already holds still costs a frame,
    // and a limit of 0 returns false.
    for (int i = 0; i < limit; ++i) {
        Frame();
        if (done()) return true;
    }
    return false;
}

bool ArenaMatch::RunUntilState(uint8_t state, int limit) {
    return RunUntil([&] { return State() == state; }, limit);
}

bool ArenaMatch::RunTicks(int n, int limit) {
    // The goal counts from the current ticks. A frame worth several ticks can overshoot it, and
    // paused frames use up the limit without nearing it.
    const int until = ticks + n;
    return RunUntil([&] { return ticks >= until; }, limit);
}

void ArenaMatch::NoteState() {
    if (road.empty() || road.back() != State()) road.push_back(State());
}

}  // namespace bex::test
