/*
 * Loads, rewinds and frees the walking scripts of the scenes, and resets the state that goes with
 * them. The set fills only places that are still null, so loading can be repeated until it
 * succeeds. The WrestlerSlots methods tie the scripts to the inter-scene, run-in, pair camera and
 * replay records.
 */
#include "match/wrestlers/SceneScripts.h"

#include <span>

#include "match/scripts/AiScript.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr const char* kInterSceneNames[] = {"InterSceneA0000.fpu", "InterSceneA0001.fpu",
                                            "InterSceneP0000.fpu", "InterSceneP0001.fpu"};

template <size_t N>
void LoadEach(std::array<AiScript*, N>& scripts, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (!scripts[i]) scripts[i] = LoadFPU(names[i]);
    }
}

// Calls the loader once for each empty place, though all places name the same file.
template <size_t N>
void LoadEach(std::array<AiScript*, N>& scripts, const char* name) {
    for (AiScript*& script : scripts) {
        if (!script) script = LoadFPU(name);
    }
}

void RewindEach(std::span<AiScript* const> scripts) {
    // A place whose script did not load is null and is passed over.
    for (AiScript* script : scripts)
        if (script) AiScriptRunner::Rewind(script);
}

void FreeEach(std::span<AiScript* const> scripts) {
    for (AiScript* script : scripts)
        AiScriptRunner::FreeScript(script);
}

}  // namespace

bool SceneScriptSet::LoadMissing() {
    LoadEach(home_, "MoveHome.fpu");
    LoadEach(interScene_, kInterSceneNames);
    LoadEach(runIn_, "InterMatch0000.fpu");
    // Index 2 is the first of the "P" scripts. The remaining places may still be null when this
    // returns true.
    return home_[0] && interScene_[0] && interScene_[2] && runIn_[0];
}

void SceneScriptSet::RewindAll() {
    RewindEach(home_);
    RewindEach(interScene_);
    RewindEach(runIn_);
}

void SceneScriptSet::RewindRunIns() {
    RewindEach(runIn_);
}

void SceneScriptSet::Free() {
    FreeEach(home_);
    FreeEach(interScene_);
    FreeEach(runIn_);
}

bool WrestlerSlots::LoadSceneScripts() {
    const bool loaded = sceneScripts.LoadMissing();
    // The state is reset even if a script is missing.
    ResetSceneScriptState();
    return loaded;
}

void WrestlerSlots::ResetSceneScriptState() {
    interScene = InterSceneRecord{};
    runIn = RunInState{};
    // Empty places need the marker, because the triggers compare every byte of the queue with a
    // slot number.
    runIn.queue.fill(RunInState::kEmpty);
    // No slot matches the marker, so the first wrestler the entry camera watches counts as a new
    // target.
    runIn.lastCameraTarget = RunInState::kEmpty;
    pairCamera = PairCameraShot{};
    replay = FinisherRecording{};
}

void WrestlerSlots::RewindSceneScripts() {
    sceneScripts.RewindAll();
}

// Call this after ResetSceneScriptState, which replaces the whole record.
void WrestlerSlots::SetInterSceneSlots() {
    interScene.attackerSlot = 0;
    interScene.entrantSlot = 1;
}

}  // namespace bex
