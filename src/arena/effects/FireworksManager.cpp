/*
 * Plays the placed fireworks. Frame advances the effects and fires queued events against one
 * clock, and Draw paints the effects as a batch. LoadTextureLists must come before any list is
 * placed; Clear drops the effects and events but keeps the textures for the next show, while
 * Release gives those up too. The events stay sorted by time, with the cursor at the next one to
 * fire.
 */
#include "arena/effects/FireworksManager.h"

#include <algorithm>
#include <span>

#include "arena/ArenaObjects.h"
#include "arena/effects/Billboard.h"
#include "arena/effects/EffectQuads.h"
#include "arena/effects/FireworkTables.h"
#include "common/DebugText.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

bool FireworksOff() {
    return (Shell().app.flags.gameOptions & GameOption::kFireworksOff) != 0;
}

// The wrestler of scene performer [index], or null when the scene has no such performer.
WrestlerSlot* PerformerSlot(int32_t index) {
    ScenePerformers& performers = Arena().performers;
    // The index must lie within both the scene's own count and the size of the array.
    if (index < 0 || index >= performers.count || index >= ScenePerformers::kPerformers)
        return nullptr;
    return performers.performers[static_cast<size_t>(index)].slot;
}

}  // namespace

FireworksManager::~FireworksManager() = default;

void FireworksManager::LoadTextureLists() {
    if (loaded) return;
    for (int i = 0; i < kTextureLists; ++i) {
        const std::span<const char* const> names = FireworkTextureNames(i);
        // List 6 has no pictures and is never loaded.
        if (names.empty()) continue;
        textureLists[static_cast<size_t>(i)].Load(names.data(), static_cast<int>(names.size()));
    }
    loaded = 1;
}

void FireworksManager::Release() {
    if (!loaded) return;
    // The effects were set up with pointers to the texture lists, so they are released before the
    // lists are.
    Clear();
    for (TextureList& list : textureLists)
        list.Release();
    running = 0;
    loaded = 0;
}

void FireworksManager::Clear() {
    for (FireworkEffect& instance : instances)
        instance.Release();
    instances.clear();
    events.clear();
    cursor = 0;
    clock = 0.0f;
    // A flash may still be fading on the shared screen effects, so its state is reset with the
    // show.
    ScreenEffects& screen = Engine().effects;
    screen.ResetFade();
    screen.holdTime = 0.0f;
    screen.decayTime = 0.0f;
    screen.afterimageStyle = ScreenEffects::kAfterimageAlpha;
}

void FireworksManager::Rewind() {
    running = 1;
    cursor = 0;
    clock = 0.0f;
}

void FireworksManager::AddEvent(int32_t type, int32_t value, float time, float a, float b,
                                float c) {
    const auto later =
        std::upper_bound(events.begin(), events.end(), time,
                         [](float t, const FireworkEvent& event) { return t < event.time; });
    const size_t at = static_cast<size_t>(later - events.begin());
    events.insert(later, FireworkEvent{type, value, time, a, b, c});
    // The cursor keeps pointing at the event it pointed at.
    if (at < cursor) ++cursor;
}

void FireworksManager::Frame(float dt) {
    // Leaving here also stops the clock, so switching fireworks back on resumes the show where it
    // stood.
    if (!running || FireworksOff()) return;
    for (FireworkEffect& instance : instances)
        instance.Update(dt);
    // One event at most fires in a frame: two due together go out on consecutive frames.
    if (cursor < events.size() && clock >= events[cursor].time) {
        const FireworkEvent& event = events[cursor];
        if (event.type == FireworkEvent::kSound) {
            Shell().sound.PlaySe(event.value, 0, false);
        } else if (event.type == FireworkEvent::kFlash) {
            Engine().effects.Flash(event.a, event.b, event.c);
        } else if (WrestlerSlot* slot = PerformerSlot(event.value)) {
            Arena().arenaEffects.SpawnDefault(*slot, event.type);
        } else {
            DebugLine("FireworksManager: no performer %d for an effect of type %d", event.value,
                      event.type);
        }
        // Moves on even when the performer is missing, or that event would block all the later
        // ones.
        ++cursor;
    }
    // Advanced after the check, so an event at time 0 fires in the first frame.
    clock += dt;
}

void FireworksManager::Draw() {
    if (FireworksOff()) return;
    BeginEffectQuads();
    ComputeBillboard(true, true);
    for (FireworkEffect& instance : instances)
        instance.Draw();
    FlushEffectQuads();
}

}  // namespace bex
