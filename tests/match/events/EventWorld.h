#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixtures.h"
#include "SoundTables.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/ActionDispatcher.h"
#include "match/events/HitSparks.h"
#include "shell/sound/SeParamTable.h"
#include "shell/sound/SoundEngine.h"
#include "support/MatchWorld.h"
#include "support/RecordingItems.h"

namespace bex::test {

// One call through the camera, flash, particle or effect seams.
struct EventCall {
    std::string op;
    float a = 0.0f;
    float b = 0.0f;
    bool operator==(const EventCall&) const = default;
};

class RecordingCamera : public MatchCamera {
public:
    void ShakeAtLeast(float time, float amplitude) override {
        calls.push_back({"ShakeAtLeast", time, amplitude});
    }
    std::vector<EventCall> calls;
};

class RecordingFlashes : public CrowdFlashes {
public:
    void StartBurst(int interval, int ticks) override {
        calls.push_back({"StartBurst", static_cast<float>(interval), static_cast<float>(ticks)});
    }
    std::vector<EventCall> calls;
};

// Keeps the template each emitted particle would copy.
class RecordingParticles : public ParticleSystem {
public:
    void EmitBurst(int n) override { Emit("EmitBurst", n); }
    void EmitCone(int n) override { Emit("EmitCone", n); }
    void Emit(const char* op, int n) {
        calls.push_back({op, static_cast<float>(n)});
        emitted.push_back(emitter);
    }
    std::vector<EventCall> calls;
    std::vector<EmitterTemplate> emitted;
};

// Answers `id` for every spawn.
class RecordingEffects : public WrestlerEffects {
public:
    uint8_t Spawn(WrestlerSlot& anchor, int type, int strength) override {
        calls.push_back({"Spawn", static_cast<float>(type), static_cast<float>(strength)});
        anchors.push_back(&anchor);
        return id;
    }
    uint8_t SpawnDefault(WrestlerSlot& anchor, int type) override {
        calls.push_back({"SpawnDefault", static_cast<float>(type)});
        anchors.push_back(&anchor);
        return id;
    }
    std::vector<EventCall> calls;
    std::vector<WrestlerSlot*> anchors;
    uint8_t id = 9;
};

// The kit's wrestlers in slots 0 and 2 with every seam the motion events reach recording, and
// the sound layer loaded from a table without chained effects, so that each row an event plays
// is the only one that starts.
class EventWorld {
public:
    static constexpr int kPlay = 5;

    EventWorld() : world(Files()) {
        world.Load(world.Request(0));
        world.Load(world.Request(2));
        MatchObjects& match = world.Game();
        match.ringRopes = &ring;
        match.itemHands = &items;
        match.stage.camera = &camera;
        match.cameraFlashes = &flashes;
        match.stage.particles = &particles;
        match.effectList = &effects;
        EXPECT_TRUE(world.Game().sound.Init());
        world.Game().sound.LoadSoundGroup(kGroupAll);
    }
    ~EventWorld() {
        MatchObjects& match = world.Game();
        match.ringRopes = nullptr;
        match.itemHands = nullptr;
        match.stage.camera = &match.stage.standIns.camera;
        match.cameraFlashes = nullptr;
        match.stage.particles = &match.stage.standIns.particles;
        match.effectList = nullptr;
    }

    WrestlerSlots& Slots() { return world.Game().wrestlers; }
    WrestlerSlot& Slot() { return Slots().slots[0]; }
    WrestlerStatus& Status() { return *Slot().status; }
    // A first-table record of slot 0 for the test to fill in; a fresh copy of the kit's.
    DescB& Record(int n = 20) { return Slot().motionHeaders->records[0][n]; }

    // Starts the record's motion as a handler would; the first dispatch runs its first tick.
    void Start(DescB& move) {
        Status().move = &move;
        Status().action = kPlay;
        Status().lastAction = kPlay;
        Slots().StartActionMotion(0);
    }
    // One dispatch of slot 0: the motion clock advances by a tick, then the events run.
    void Tick() { DispatchAction(Slots(), 0, Lookup); }

    // Effect rows whose sounds started since the last call, in row order.
    std::vector<int> TakePlayedRows() {
        std::vector<int> rows;
        SoundEngine& engine = world.Game().app.sound;
        for (int row = 0; row < kSeParamRows; ++row) {
            const SoundInstance* instance = engine.Instance(row);
            if (instance && instance->state == SoundState::kPlaying) rows.push_back(row);
        }
        world.Game().sound.StopAllSe();
        // A stopped sound's audio path rests for a while before it takes another.
        for (int i = 0; i < SoundEngine::kPathCoolDown; ++i)
            engine.Update(true);
        return rows;
    }

    MatchWorld world;
    RecordingRing ring;
    RecordingItemHands items;
    StubItems stubItems;
    RecordingCamera camera;
    RecordingFlashes flashes;
    RecordingParticles particles;
    RecordingEffects effects;

private:
    static std::vector<datakit::ArchiveFile> Files() {
        std::vector<datakit::SeInfoRow> rows = datakit::StandardSeInfoRows();
        for (datakit::SeInfoRow& row : rows)
            row.chainedId = 0;
        return {datakit::MatchMoveHeaderFile(datakit::MatchMoveHeaders()),
                {"PELLWICKFILES\\se_info.bin", datakit::SeInfoBytes(rows)},
                {"PELLWICKFILES\\bgm_vol.bin", datakit::BgmVolBytes(datakit::SampleBgmVolRows())}};
    }
    // Action 5 keeps playing what was started.
    static void Hold(WrestlerSlots&, int) {}
    static const ActionEntry* Lookup(int32_t id) {
        static constexpr ActionEntry kHold = {kPlay, Hold, Hold};
        return id == kPlay ? &kHold : nullptr;
    }
};

}  // namespace bex::test
