#include "match/scripts/AiScript.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr const char* kInterSceneNames[WrestlerSlots::kInterSceneScripts] = {
    "InterSceneA0000.fpu", "InterSceneA0001.fpu", "InterSceneP0000.fpu", "InterSceneP0001.fpu"};

// A retried boot step keeps what it loaded before and loads only what is missing.
template <size_t N>
void LoadMissing(std::array<AiScript*, N>& scripts, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (!scripts[i]) scripts[i] = LoadFPU(names[i]);
    }
}

template <size_t N>
void LoadMissing(std::array<AiScript*, N>& scripts, const char* name) {
    for (AiScript*& script : scripts) {
        if (!script) script = LoadFPU(name);
    }
}

}  // namespace

bool WrestlerSlots::LoadSceneScripts() {
    LoadMissing(homeScripts, "MoveHome.fpu");
    LoadMissing(interSceneScripts, kInterSceneNames);
    LoadMissing(runInScripts, "InterMatch0000.fpu");
    const bool loaded =
        homeScripts[0] && interSceneScripts[0] && interSceneScripts[2] && runInScripts[0];
    ResetSceneScriptState();
    return loaded;
}

void WrestlerSlots::ResetSceneScriptState() {
    interScene = InterSceneRecord{};
    runIn = RunInState{};
    runIn.queue.fill(RunInState::kEmpty);
    runIn.lastCameraTarget = RunInState::kEmpty;
    pairCamera = PairCameraShot{};
    replay = FinisherRecording{};
}

void WrestlerSlots::RewindSceneScripts() {
    for (AiScript* script : homeScripts)
        if (script) AiScriptRunner::Rewind(script);
    for (AiScript* script : interSceneScripts)
        if (script) AiScriptRunner::Rewind(script);
    for (AiScript* script : runInScripts)
        if (script) AiScriptRunner::Rewind(script);
}

void WrestlerSlots::SetInterSceneSlots() {
    interScene.attackerSlot = 0;
    interScene.entrantSlot = 1;
}

}  // namespace bex
