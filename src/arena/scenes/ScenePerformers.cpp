#include "arena/scenes/ScenePerformers.h"

#include "arena/ArenaObjects.h"
#include "arena/scenes/PerformerDrawStates.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kSetUpSlots = 3;

// A set-up slot can carry a performer only when a wrestler with a status stands in it.
bool Usable(const WrestlerSlot* slot) {
    return slot && slot->status;
}

}  // namespace

ScenePerformers::~ScenePerformers() {
    // Without a game the model manager that holds the motions is gone with it.
    if (HasContext()) Release();
}

bool ScenePerformers::Init(const ScenePerformerSetup& setup) {
    // A scene left unreleased gives its wrestlers back first.
    if (count) Release();
    Arena().items.ResetHeldMatrices();
    if (!ReadMotionScript(setup.scriptPath)) {
        Release();
        return false;
    }
    for (int i = 0; i < kSetUpSlots; ++i)
        performers[i].Init(setup.slots[i], setup.slotNumbers[i]);

    const bool wantsProp = setup.propNames[0] != ScenePerformerSetup::kNoProp &&
                           setup.propNames[1] != ScenePerformerSetup::kNoProp;
    // The script's count is checked here: the set-up has three wrestler slots and a prop can
    // take only the last performer.
    const int wrestlerPerformers = count - (wantsProp ? 1 : 0);
    bool fits = count >= 1 && count <= kPerformers && wrestlerPerformers <= kSetUpSlots;
    for (int i = 0; fits && i < wrestlerPerformers; ++i)
        fits = Usable(setup.slots[i]);
    if (!fits) {
        Release();
        return false;
    }

    if (wantsProp) {
        PerformerProp::Description description;
        description.modelScale = performers[0].slot ? performers[0].slot->modelScale : 1.0f;
        description.skeletonName = setup.propNames[0];
        description.modelNames[0] = setup.propNames[1];
        if (!prop.Create(description) || !prop.Load()) {
            Release();
            return false;
        }
        // The last performer keeps its script lines and start but walks the prop.
        ScenePerformer& last = performers[count - 1];
        std::vector<PerformerMotion> chain = std::move(last.chain);
        last.chain.clear();
        const Vec3 start = last.start;
        last.Release();
        last.Init(prop.slot.get(), -1);
        last.chain = std::move(chain);
        last.start = start;
    }

    if (!rope.Load(setup.ropePath)) {
        Release();
        return false;
    }
    if (keyTrack) keyTrack->Reset();

    FaceList faces;
    if (faces.Read(setup.facePath)) {
        for (size_t i = 0; i < count && i < faces.entries.size(); ++i)
            performers[i].faceTracks = faces.entries[i];
    }
    return true;
}

void ScenePerformers::SetStartFrame(int frame) {
    for (int i = 0; i < count; ++i)
        performers[i].faceClockOffset = frame;
}

void ScenePerformers::Start() {
    for (int i = 0; i < count; ++i)
        performers[i].Start();
    if (prop.slot && performers[0].slot) prop.slot->modelScale = performers[0].slot->modelScale;
    rope.time = 0.0f;
    if (keyTrack) keyTrack->Start();
    active = 0;
}

void ScenePerformers::Tick() {
    if (!active) return;
    for (int i = 0; i < count; ++i)
        performers[i].Tick();
    rope.Tick(true);
    if (keyTrack) keyTrack->Apply();
}

void ScenePerformers::Draw() {
    if (!active) return;
    SetPerformerStates();
    for (int i = 0; i < count; ++i) {
        ScenePerformer& performer = performers[i];
        performer.Draw(performer.slot && performer.slot->moveTable);
    }
    EndPerformerStates();
}

void ScenePerformers::Release() {
    active = 0;
    for (ScenePerformer& performer : performers)
        performer.Release();
    prop.Release();
    rope.Release();
    if (keyTrack) keyTrack->Reset();
    count = 0;
}

}  // namespace bex
