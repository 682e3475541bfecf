#include "support/MatchDriver.h"

#include <cstring>
#include <type_traits>

#include "MatchFixtures.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {

namespace {

std::vector<datakit::ArchiveFile> WithIdleScript(const std::vector<datakit::ArchiveFile>& extra) {
    std::vector<datakit::ArchiveFile> files = {
        {"QUIBFILES\\Fpu\\Idle.fpu", datakit::FpuBytes(datakit::IdleScript())}};
    files.insert(files.end(), extra.begin(), extra.end());
    return files;
}

class Fnv1a {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_arithmetic_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ ^= b;
            hash_ *= 0x100000001B3ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

DriverSetUp::DriverSetUp() {
    slots[0] = {true, 5, 0, 0, 1.0f, {-20, 12, -25}, 2, "A"};
    slots[2] = {true, 5, 1, 0, 1.0f, {20, 12, 25}, 0, "B"};
}

MatchDriver::MatchDriver(const std::vector<datakit::ArchiveFile>& extraFiles)
    : world(WithIdleScript(extraFiles)) {
    GameContext& game = Game();
    // What the first drawn frame and the boot would have done: the pads get their default
    // button mapping, and the screen effects their quad.
    game.pads.Init();
    game.effects.Create();
    game.sound.playLog = &played;
    stage.Install(game);
    stage.items.onFrame = [this] {
        if (State() == RootState::kPlayHall) RecordTick();
    };
}

MatchDriver::~MatchDriver() {
    stage.Uninstall();
    Game().sound.playLog = nullptr;
}

void MatchDriver::Start() {
    MatchRules& rules = Rules();
    rules.ruleWord = setUp.ruleWord;
    rules.matchType = setUp.matchType;
    rules.displayFlags = setUp.displayFlags;
    rules.ringVariant = setUp.ringVariant;
    rules.demoFlag = setUp.demoFlag;
    Game().scripts.difficulty = 0;
    for (int i = 0; i < MatchRules::kSlots; ++i) {
        const DriverSlot& s = setUp.slots[static_cast<size_t>(i)];
        rules.team[static_cast<size_t>(i)] = s.team;
        rules.participantFlags[static_cast<size_t>(i)] = s.participantFlags;
        if (!s.used) continue;
        WrestlerLoadRequest request = world.Request(i);
        request.controller = s.controller;
        request.modelScale = s.scale;
        request.start = s.spot;
        request.partner = s.partner;
        request.displayName = s.name.c_str();
        request.scriptName = s.script.empty() ? nullptr : s.script.c_str();
        world.Load(request);
    }
    Game().root.state = RootState::kInitHall;
    road = {RootState::kInitHall};
}

void MatchDriver::NextMatch() {
    Game().ResetMatchState();
    frames = ticks = 0;
    trace.clear();
    played.clear();
    stage.log.calls.clear();
    Start();
}

void MatchDriver::Frame() {
    GameContext& game = Game();
    world.headless.Platform().clock.Advance(frameNs);
    game.pads.Update();
    game.frame.delta = frameDelta;
    game.root.Dispatch();
    // As the game's frame does after every dispatch.
    game.random.Next();
    ++frames;
    NoteState();
}

void MatchDriver::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

bool MatchDriver::RunTicks(int n, int limit) {
    const int until = ticks + n;
    return RunUntil([&] { return ticks >= until; }, limit);
}

bool MatchDriver::RunUntilState(uint8_t state, int limit) {
    return RunUntil([&] { return State() == state; }, limit);
}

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
    if (road.empty() || road.back() != State()) road.push_back(State());
}

void MatchDriver::RecordTick() {
    ++ticks;
    TickTrace row;
    row.frame = frames;
    for (int i = 0; i < MatchRules::kSlots; ++i) {
        const WrestlerSlot* live = Slots().Live(i);
        if (!live) continue;
        const WrestlerStatus& status = *live->status;
        row.slots[static_cast<size_t>(i)] = {
            status.action,
            live->position,
            live->facing,
            {status.Body, status.Spirit, status.Momentum, status.Escape, status.HoldDamage,
             status.Stun, status.RecoveryRate}};
    }
    trace.push_back(row);
}

uint64_t MatchDriver::TraceHash() const {
    Fnv1a hash;
    for (const TickTrace& row : trace) {
        hash.Add(row.frame);
        for (const SlotTrace& s : row.slots) {
            hash.Add(s.action);
            hash.Add(s.position.x);
            hash.Add(s.position.y);
            hash.Add(s.position.z);
            hash.Add(s.facing);
            for (float g : s.gauges)
                hash.Add(g);
        }
    }
    return hash.Value();
}

}  // namespace bex::test
