/*
 * Plays a list of scenes by counting frames, with no drawing or camera of its own here. Start
 * picks the first scene, Frame follows each scene's next index, and Stop marks the list finished.
 */
#include "match/flow/ArenaStage.h"

#include <cstddef>

namespace bex {

bool ScenePlayerStandIn::Start() {
    // An empty list finishes at once, so PlayScene can leave for its kill state.
    current = scenes.empty() ? -1 : 0;
    sceneFrames = 0;
    pastStart = 1;
    playing = current >= 0 ? 1 : 0;
    listFinished = current >= 0 ? 0 : 1;
    return true;
}

void ScenePlayerStandIn::Frame(bool) {
    if (!playing) return;
    // A scene of 3 frames ends on the third call; one of 0 still takes one call.
    if (++sceneFrames < scenes[static_cast<std::size_t>(current)].frames) return;
    sceneFrames = 0;
    const int next = scenes[static_cast<std::size_t>(current)].next;
    if (next >= 0 && next < static_cast<int>(scenes.size())) {
        current = next;
        return;
    }
    Stop(false);
}

void ScenePlayerStandIn::Stop(bool) {
    playing = 0;
    listFinished = 1;
    current = -1;
}

const std::array<uint8_t, 3>* ScenePlayerStandIn::CurrentPerformers() const {
    if (current < 0 || current >= static_cast<int>(scenes.size())) return nullptr;
    return &scenes[static_cast<std::size_t>(current)].performers;
}

bool ScenePlayerStandIn::IsPerformer(int slot) const {
    // Searches the whole list, not just the current scene.
    for (const StandInScene& scene : scenes) {
        for (uint8_t performer : scene.performers) {
            if (performer == slot) return true;
        }
    }
    return false;
}

}  // namespace bex
