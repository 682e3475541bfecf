/*
 * Launches sprites one at a time from a fixed ring of puffs, then fades, moves and turns each over
 * its life. Setup makes the ring and its buffers but leaves emission off; Reset starts it, Update
 * launches and ages the puffs, and Draw shows the living ones. Two flags steer the end: emitting
 * allows launches, while alive allows drawing and falls at the first draw that finds emission off
 * and no puff left.
 */
#include "arena/effects/PuffEmitter.h"

#include <cmath>

#include "arena/effects/EffectQuads.h"
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr float kPi = 3.1415927f;
// Six times kPi, and the narrow spin 0.3 times: a draw of 0.75 gives a quarter of either as the
// spin.
constexpr float kWideSpin = 18.849556f;
constexpr float kNarrowSpin = 0.9424779f;
constexpr uint32_t kAlphaReference = 127;

// Puts the puff back at its start for the emitter's mode, drawing its random numbers.
void Launch(Puff& puff, const Vec3& from, int mode) {
    switch (mode) {
        case 0:
        case 1: {
            EffectRandom();  // drawn and never used
            // Both modes start still and are lifted by acceleration alone; mode 1 starts 5 higher,
            // accelerates at 50 instead of 20 and adds 7 to the growth.
            const bool rising = mode == 1;
            puff.position = rising ? from + Vec3{0.0f, 5.0f, 0.0f} : from;
            puff.velocity = Vec3{};
            puff.acceleration = Vec3{0.0f, rising ? 50.0f : 20.0f, 0.0f};
            puff.spin = (EffectRandom() - 0.5f) * kWideSpin;
            puff.growth = (rising ? 8.0f : 1.0f) + EffectRandom() * 8.0f;
            break;
        }
        case 2: {
            // The sideways speed is 10 whatever the draw, u setting only its direction: a draw of
            // 0.5 points it along z.
            const float u = EffectRandom() * kPi;
            puff.acceleration = Vec3{0.0f, EffectRandom() * 20.0f, 0.0f};
            puff.velocity.x = 10.0f * std::cos(u);
            puff.velocity.y = -10.0f * EffectRandom();
            puff.velocity.z = 10.0f * std::sin(u);
            // Separate statements fix the order in which random numbers are taken, y before x
            // before z; merging them into the vector below would change which offset gets which
            // number.
            const float oy = (EffectRandom() - 0.5f) * 4.0f;
            const float ox = (EffectRandom() - 0.5f) * 4.0f;
            const float oz = (EffectRandom() - 0.5f) * 4.0f;
            puff.position = from + Vec3{ox, oy, oz};
            puff.spin = (EffectRandom() - 0.5f) * kNarrowSpin;
            puff.growth = 1.0f + EffectRandom() * 40.0f;
            break;
        }
        default:
            puff.position = from;
            puff.velocity = Vec3{};
            puff.acceleration = Vec3{};
            puff.spin = 0.0f;
            puff.growth = 1.0f + EffectRandom() * 8.0f;
            break;
    }
    SpriteQuad& sprite = puff.sprite;
    // Only playback restarts here; the textures, life, pivot and loop count from Setup stay.
    sprite.clock = 0.0f;
    sprite.frame = 0;
    sprite.loopsDone = 0;
    sprite.alive = 1;
}

// Fades, grows, moves and turns a puff over its life.
void Age(Puff& puff, float dt, float baseSize) {
    SpriteQuad& sprite = puff.sprite;
    // Update has already marked dead a puff without a positive cycleTime, so this does not divide
    // by zero.
    const float age = sprite.clock / sprite.cycleTime;
    // Falls slowly, then fast: 1 at birth, 0.75 at half life and 0 at the end.
    const float fade = 1.0f - age * age;
    // Written to the puff's vertices when it is drawn: a frame may step several ticks.
    sprite.colour = {fade, fade, fade, 1.0f};
    // The size shrinks over the life: a base of 10 with growth 8 gives 14 at birth, 12 at half
    // life and 6 at the end.
    sprite.width = sprite.height = (fade - 0.5f) * puff.growth + baseSize;
    puff.position = puff.position + dt * puff.velocity;
    puff.velocity = puff.velocity + dt * puff.acceleration;
    sprite.position = puff.position;
    // The rotation starts at the full spin and unwinds to zero as the puff fades.
    sprite.rotation = fade * puff.spin;
}

}  // namespace

bool PuffEmitter::Setup(int count, const TextureList* list, float size, float pivotX, float pivotY,
                        float life, float interval, int mode) {
    // A zero or negative count gives an empty ring, on which Reset and Update do nothing.
    puffs.resize(count > 0 ? static_cast<size_t>(count) : 0u);
    for (Puff& puff : puffs) {
        SpriteQuad& sprite = puff.sprite;
        sprite.CreateBuffer();
        sprite.textures = list;
        sprite.clock = 0.0f;
        sprite.frame = 0;
        sprite.loopsDone = 0;
        sprite.loops = 1;
        sprite.position = position;
        sprite.width = sprite.height = size;
        sprite.cycleTime = life;
        sprite.pivotX = pivotX;
        sprite.pivotY = pivotY;
        sprite.SetPivot();
        sprite.alive = 0;
    }
    cursor = 0;
    // Starting with a full interval makes the first Update after Reset launch at once; Reset sets
    // the timer the same way.
    timer = this->interval = interval;
    baseSize = size;
    this->mode = mode;
    emitting = 0;
    return true;
}

void PuffEmitter::Reset() {
    if (puffs.empty()) return;
    for (Puff& puff : puffs)
        puff.sprite.alive = 0;
    timer = interval;
    cursor = 0;
    alive = 1;
    emitting = 1;
}

bool PuffEmitter::Update(float dt) {
    if (puffs.empty()) return false;
    if (emitting) {
        timer += dt;
        // At most one launch a call, with the excess kept: an interval of 0.1, a timer at 0.08 and
        // a dt of 0.05 launch one puff and leave 0.03.
        if (timer >= interval) {
            timer -= interval;
            // The next slot is taken even if its puff still lives. Ten puffs at 0.1 seconds come
            // round after one second, so a longer life is cut short.
            Launch(puffs[cursor], position, mode);
            cursor = (cursor + 1) % puffs.size();
        }
    }
    bool updated = false;
    for (Puff& puff : puffs) {
        // A puff without a life ends at once: it never steps frames for ever nor divides by
        // its life.
        if (!(puff.sprite.cycleTime > 0.0f)) puff.sprite.alive = 0;
        if (!puff.sprite.Update(dt)) continue;
        Age(puff, dt, baseSize);
        updated = true;
    }
    return updated;
}

bool PuffEmitter::Draw() {
    if (!alive) return false;
    RenderDevice* device = Shell().app.Device();
    if (!device) return false;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetFogState(RenderState::FogEnable, 1);
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::VertexBlend, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // Source colour over inverse source colour makes brightness act as opacity: black leaves the
    // picture unchanged. Age therefore fades red, green and blue and keeps alpha at 1.
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcColor));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcColor));
    SetColourModulateStage(*device, TextureArg::kTexture);
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    device->SetRenderState(RenderState::AlphaRef, kAlphaReference);
    bool drawn = false;
    for (Puff& puff : puffs) {
        if (!puff.sprite.alive) continue;
        puff.sprite.ApplyColour();
        puff.sprite.Draw();
        drawn = true;
    }
    // While emitting, a frame without puffs does not end the emitter. Afterwards the first empty
    // draw does, so the end is noticed by Draw and not by Update.
    if (!emitting) alive = alive && drawn;
    return alive != 0;
}

void PuffEmitter::Release() {
    // The buffers are given back before clear destroys the puffs that hold them.
    for (Puff& puff : puffs)
        puff.sprite.ReleaseBuffer();
    puffs.clear();
    emitting = 0;
}

}  // namespace bex
