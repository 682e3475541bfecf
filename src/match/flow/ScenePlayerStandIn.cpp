#include "match/flow/ArenaStage.h"

#include <cstddef>

namespace bex {

void ScenePlayerStage::Start() {
    current = scenes.empty() ? -1 : 0;
    sceneFrames = 0;
    shown = 1;
    active = current >= 0 ? 1 : 0;
    finished = current >= 0 ? 0 : 1;
}

void ScenePlayerStage::Frame(int) {
    if (!active) return;
    if (++sceneFrames < scenes[static_cast<std::size_t>(current)].frames) return;
    sceneFrames = 0;
    const int next = scenes[static_cast<std::size_t>(current)].next;
    if (next >= 0 && next < static_cast<int>(scenes.size())) {
        current = next;
        return;
    }
    Stop(0);
}

void ScenePlayerStage::Stop(int) {
    active = 0;
    finished = 1;
    current = -1;
}

const SceneRecord* ScenePlayerStage::CurrentScene() const {
    if (current < 0 || current >= static_cast<int>(scenes.size())) return nullptr;
    return &scenes[static_cast<std::size_t>(current)];
}

}  // namespace bex
