/*
 * Runs one launch as a unit: the inherited particle emitter decides when it starts and ends, and
 * the sprites, puffs and flare follow it. Schedule stores the duration and delay and then calls
 * Reset, which walks spriteCount and reads the flare's delay, so the parts have to be set up
 * before it. Update then advances everything and Draw paints what is still alive.
 */
#include "arena/effects/FireworkEffect.h"

#include <algorithm>

#include "engine/EngineObjects.h"
#include "platform/RenderDevice.h"
#include "shell/ShellObjects.h"

namespace bex {

// The parts release their own buffers as they go, and the base emitter its own.
FireworkEffect::~FireworkEffect() = default;

void FireworkEffect::Release() {
    for (SpriteQuad& sprite : sprites)
        sprite.ReleaseBuffer();
    spriteCount = 0;
    flare.Release();
    puffs.Release();
    ParticleEmitter::Release();
}

void FireworkEffect::Schedule(float seconds, float startDelay) {
    duration = seconds;
    delay = startDelay;
    emitting = 0;
    Reset();
}

void FireworkEffect::Reset() {
    Restart();
    puffs.Reset();
    for (int i = 0; i < spriteCount; ++i) {
        SpriteQuad& sprite = sprites[static_cast<size_t>(i)];
        sprite.clock = 0.0f;
        sprite.frame = 0;
        sprite.loopsDone = 0;
        sprite.alive = 1;
    }
    flare.clock = -flare.delay;
    flare.active = 1;
}

bool FireworkEffect::Update(float dt) {
    bool moving = ParticleEmitter::Update(dt);
    // A negative clock means the start delay is still running: the parts stay frozen, and true
    // counts the waiting launch as moving.
    if (emitting && clock < 0.0f) return true;

    if (active) {
        puffs.position = position;
    } else {
        puffs.emitting = 0;
    }
    flare.clock += dt;
    // The flare runs on its own clock, which starts at minus its delay, so it cannot expire before
    // reaching zero.
    if (flare.active && flare.clock >= 0.0f && flare.clock > flare.duration) flare.active = 0;
    moving |= puffs.Update(dt);
    for (int i = 0; i < spriteCount; ++i) {
        SpriteQuad& sprite = sprites[static_cast<size_t>(i)];
        if (!sprite.Update(dt)) continue;
        // An endless sprite ends its current pass once the particles are done.
        if (!active && sprite.loops == 0) sprite.loops = 1;
        sprite.position = position;
        moving = true;
    }
    return moving;
}

void FireworkEffect::Draw() {
    if (emitting && clock < 0.0f) return;
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetRenderState(RenderState::ZEnable,
                               Engine().graphics.DepthSurfaceBound() ? 1u : 0u);
    }
    puffs.Draw();
    if (active) ParticleEmitter::Draw();
    // The sprite states are set once, and not at all when no sprite is alive.
    bool spriteStates = false;
    for (int i = 0; i < spriteCount; ++i) {
        SpriteQuad& sprite = sprites[static_cast<size_t>(i)];
        if (!sprite.alive) continue;
        if (!spriteStates) {
            SpriteQuad::SetStates();
            spriteStates = true;
        }
        sprite.Draw();
    }
    // A flare still in its delay reads its curve at time 0; one without a curve keeps its full
    // scale.
    if (flare.active) {
        const float level =
            flare.curve.empty() ? 1.0f : flare.CurveValue(std::max(flare.clock, 0.0f));
        flare.Draw(position, std::max(flare.scale * level, 0.0f));
    }
}

}  // namespace bex
