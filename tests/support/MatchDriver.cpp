#include "support/MatchDriver.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <type_traits>

#include "MatchFixtures.h"
#include "engine/motion/MotionHeaders.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {

namespace {

std::vector<datakit::ArchiveFile> WithScripts(const std::vector<datakit::ArchiveFile>& extra) {
    std::vector<datakit::ArchiveFile> files = {
        {"QUIBFILES\\Fpu\\Idle.fpu", datakit::FpuBytes(datakit::IdleScript())},
        {"QUIBFILES\\Fpu\\Attack.fpu", datakit::FpuBytes(datakit::AttackScript())},
        {"QUIBFILES\\Fpu\\Brawl.fpu", datakit::FpuBytes(datakit::BrawlScript())}};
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

// Calls visit(name, a, b) for every field of two slot rows, in a fixed order.
template <typename Visit>
void VisitFields(const SlotTrace& a, const SlotTrace& b, Visit&& visit) {
    visit("loaded", a.loaded, b.loaded);
    visit("action", a.action, b.action);
    visit("lastAction", a.lastAction, b.lastAction);
    visit("moveSlot", a.moveSlot, b.moveSlot);
    visit("moveTable", a.moveTable, b.moveTable);
    visit("moveIndex", a.moveIndex, b.moveIndex);
    visit("position.x", a.position.x, b.position.x);
    visit("position.y", a.position.y, b.position.y);
    visit("position.z", a.position.z, b.position.z);
    visit("facing", a.facing, b.facing);
    static constexpr const char* kGauges[7] = {"Body",       "Spirit", "Momentum",    "Escape",
                                               "HoldDamage", "Stun",   "RecoveryRate"};
    for (size_t g = 0; g < a.gauges.size(); ++g)
        visit(kGauges[g], a.gauges[g], b.gauges[g]);
    visit("partner", a.partner, b.partner);
}

// Bytes print as numbers.
template <typename T>
auto Printable(T value) {
    if constexpr (sizeof(T) == 1) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

}  // namespace

DriverSetUp::DriverSetUp() : DriverSetUp(datakit::CountOutScenario()) {}

DriverSetUp::DriverSetUp(const datakit::MatchSetUp& kit)
    : ruleWord(kit.ruleWord),
      matchType(kit.matchType),
      displayFlags(kit.displayFlags),
      ringVariant(kit.ringVariant) {
    for (const datakit::MatchEntrant& e : kit.entrants) {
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
    }
}

std::string FirstDifference(const std::vector<TickTrace>& a, const std::vector<TickTrace>& b) {
    std::ostringstream out;
    const size_t rows = std::min(a.size(), b.size());
    for (size_t t = 0; t < rows; ++t) {
        const TickTrace& x = a[t];
        const TickTrace& y = b[t];
        if (x.frame != y.frame) {
            out << "tick " << t << " frame: " << x.frame << " vs " << y.frame;
            return out.str();
        }
        if (x.random != y.random) {
            out << "tick " << t << " random: " << x.random << " vs " << y.random;
            return out.str();
        }
        for (size_t s = 0; s < x.slots.size(); ++s) {
            bool found = false;
            VisitFields(x.slots[s], y.slots[s], [&](const char* name, auto u, auto v) {
                if (found || u == v) return;
                found = true;
                out << "tick " << t << " slot " << s << " " << name << ": " << Printable(u)
                    << " vs " << Printable(v);
            });
            if (found) return out.str();
        }
    }
    if (a.size() != b.size()) out << "ticks: " << a.size() << " vs " << b.size();
    return out.str();
}

MatchDriver::MatchDriver(const std::vector<datakit::ArchiveFile>& extraFiles)
    : world(WithScripts(extraFiles)) {
    Attach();
}

MatchDriver::MatchDriver(MatchWorld::SampleInstall sample, const datakit::MatchSetUp& kit)
    : world(sample) {
    Attach();
    setUp = DriverSetUp(kit);
}

void MatchDriver::Attach() {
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

MatchDriver::MatchDriver(const datakit::MatchSetUp& kit,
                         const std::vector<datakit::ArchiveFile>& extraFiles)
    : MatchDriver(extraFiles) {
    setUp = DriverSetUp(kit);
}

MatchDriver::~MatchDriver() {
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

void MatchDriver::SetRecording(bool on) {
    recording_ = on;
    stage.log.enabled = on;
    Game().sound.playLog = on ? &played : nullptr;
    if (RecordingDevice* device = world.headless.Platform().graphics.lastDevice)
        device->recording = on;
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
        request.skeletonName = s.skeleton.c_str();
        request.collisionName = s.collision.c_str();
        request.motionHeaderName = s.motionHeaders.c_str();
        for (size_t m = 0; m < s.models.size(); ++m)
            request.modelNames[m] = s.models[m].empty() ? nullptr : s.models[m].c_str();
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
    road.clear();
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
    if (!recording_) return;
    TickTrace row;
    row.frame = frames;
    row.random = Game().random.State();
    for (int i = 0; i < MatchRules::kSlots; ++i) {
        const WrestlerSlot* live = Slots().Live(i);
        if (!live) continue;
        const WrestlerStatus& status = *live->status;
        SlotTrace& s = row.slots[static_cast<size_t>(i)];
        s.loaded = live->loaded != 0;
        s.action = status.action;
        s.lastAction = status.lastAction;
        for (int owner = 0; status.move && owner < MatchRules::kSlots; ++owner) {
            const WrestlerSlot* holder = Slots().Live(owner);
            if (!holder || !holder->motionHeaders) continue;
            const MoveRef ref = holder->motionHeaders->RefOf(status.move);
            if (ref.Empty()) continue;
            s.moveSlot = static_cast<int8_t>(owner);
            s.moveTable = ref.table;
            s.moveIndex = ref.index;
            break;
        }
        s.position = live->position;
        s.facing = live->facing;
        s.gauges = {status.Body,       status.Spirit, status.Momentum,    status.Escape,
                    status.HoldDamage, status.Stun,   status.RecoveryRate};
        s.partner = live->partner;
    }
    trace.push_back(row);
}

uint64_t MatchDriver::TraceHash() const {
    Fnv1a hash;
    for (const TickTrace& row : trace) {
        hash.Add(row.frame);
        hash.Add(row.random);
        for (const SlotTrace& s : row.slots) {
            VisitFields(s, s, [&](const char*, auto u, auto) { hash.Add(u); });
        }
    }
    return hash.Value();
}

}  // namespace bex::test
