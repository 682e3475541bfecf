/*
 * Lights a performer according to where they stand between stage and ring. LightAt chooses the key
 * and ambient levels, blends them with the hall's scene level, aims device lights 0 and 1 from two
 * points that slide along fixed lines, and then may add light from the stage, the ramp or the ring
 * lamps. Frame runs the falling level that makes the stage light alternate. LightAt switches the
 * extra lights on but not off, so DisableExtraLights has to run before a performer who should not
 * inherit them.
 */
#include "arena/hall/CharacterLight.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "arena/ArenaObjects.h"
#include "arena/scenes/ScenePerformers.h"
#include "engine/EngineObjects.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Keys of value, slope 1, slope 2, position.
using CurveKeys = float[][4];
constexpr CurveKeys kCurveA = {{0.15f, 0, 0, 0},   {0.4f, 0, 0, 15},   {0.4f, 0, 0, 85},
                               {0.15f, 0, 0, 100}, {0.85f, 0, 0, 185}, {0.85f, 0, 0, 310},
                               {0.0f, 0, 0, 385}};
constexpr CurveKeys kCurveB = {{0.0f, 0, 0, 0},    {0.35f, 0, 0, 15}, {0.35f, 0, 0, 85},
                               {0.35f, 0, 0, 165}, {0.1f, 0, 0, 310}, {0.0f, 0, 0, 390}};
// The result is the share of the way along each key-light line: 1 near the ring is the line's end,
// 0 from position 165 outward its start.
constexpr CurveKeys kCurveC = {{1, 0, 0, 0},   {1, 0, 0, 15},  {1, 0, 0, 85},
                               {0, 0, 0, 165}, {0, 0, 0, 310}, {0, 0, 0, 390}};

// Views the rows as one run of floats, so seven keys become 28. Nothing is copied; the tables are
// static and outlive the view.
template <size_t N>
std::span<const float> Floats(const float (&keys)[N][4]) {
    return {&keys[0][0], N * 4};
}

constexpr Vec3 kExtraLightPosition{0.0f, -100.0f, 0.0f};

struct RingLamp {
    uint32_t light;
    // Index into the hall's lamps, whose fade level and colour drive this light.
    size_t lampModel;
    std::array<std::array<float, 2>, 4> points;
};
constexpr RingLamp kRingLamps[] = {
    {CharacterLight::kFirstExtraLight, 11, {{{-30, -30}, {-30, 30}, {30, -30}, {30, 30}}}},
    {CharacterLight::kSecondExtraLight, 7, {{{0, -30}, {0, 30}, {-30, 0}, {30, 0}}}},
};

void EnableLight(uint32_t index, bool on) {
    if (RenderDevice* device = Shell().app.Device()) device->LightEnable(index, on);
}

void SetExtraLight(uint32_t index, float r, float g, float b, const Vec3& direction) {
    Engine().lights.SetDirectional(index, r, g, b, kExtraLightPosition, direction);
    EnableLight(index, true);
}

void LightStage(const CharacterLight& light, float z) {
    // Fades in over the first 5 units past the ramp: z = 260 gives 0, 262 gives 0.4, 265 and
    // beyond give 1. LightAt calls this only from 260 up, so it is not negative.
    const float n = std::min((z - 260.0f) * 0.2f, 1.0f);
    const float r = light.colour.r * n, g = light.colour.g * n, b = light.colour.b * n;
    const Vec3 right{1.0f, -1.0f, 0.0f};
    const Vec3 left{-1.0f, -1.0f, 0.0f};
    if (light.mode == 0) {
        SetExtraLight(CharacterLight::kFirstExtraLight, r, g, b, right);
        SetExtraLight(CharacterLight::kSecondExtraLight, r, g, b, left);
    } else if (light.level >= 0.5f) {
        SetExtraLight(CharacterLight::kFirstExtraLight, r, g, b, right);
    } else {
        SetExtraLight(CharacterLight::kSecondExtraLight, r, g, b, left);
    }
}

void LightRamp(float x, float z) {
    // Rises from 0 at z = 260 to 1 at 255. Further in, the other end takes over: 125 still gives
    // 1, 120 gives 0.5 and 115 gives 0.
    float o = (260.0f - z) * 0.2f;
    if (o > 1.0f) o = std::min((z - 115.0f) * 0.1f, 1.0f);
    // Picks the light strip under the performer: x = 0 gives 4.5, strip 4. The caller keeps x at
    // -25 or more, so the index cannot go negative.
    const auto strip = static_cast<size_t>(
        std::min(static_cast<int>((x + 25.0f) * 0.18f), StageLoops::kLoops - 1));
    const StageLoops& loops = Arena().hall.loops;
    const float lit = o * loops.levels[strip];
    const HallColour& c = loops.colours[strip];
    // The colour is raised by half and capped before the fade is applied: 0.8 becomes 1.2, then 1.
    // The light points up, from the floor.
    SetExtraLight(CharacterLight::kSecondExtraLight, lit * std::min(1.5f * c.r, 1.0f),
                  lit * std::min(1.5f * c.g, 1.0f), lit * std::min(1.5f * c.b, 1.0f),
                  Vec3{0.0f, 1.0f, 0.0f});
}

void LightRing(float x, float z) {
    const Hall& hall = Arena().hall;
    for (const RingLamp& lamp : kRingLamps) {
        float nearest = std::numeric_limits<float>::max();
        for (const auto& point : lamp.points) {
            const float dx = x - point[0], dz = z - point[1];
            nearest = std::min(nearest, dx * dx + dz * dz);
        }
        // Squared distances are compared, 625 being 25 squared, so the root is taken only for a
        // lamp in reach. A lamp out of reach leaves its light untouched.
        if (nearest >= 625.0f) continue;
        const HallLightModel& model = hall.lamps[lamp.lampModel];
        // Falls off evenly: 15 units away leaves 10 / 25 = 0.4 of the fade level, which the
        // doubling below makes 0.8.
        const float o = model.fadeLevel * (25.0f - std::sqrt(nearest)) / 25.0f;
        SetExtraLight(lamp.light, std::min(2.0f * o * model.colour.r, 1.0f),
                      std::min(2.0f * o * model.colour.g, 1.0f),
                      std::min(2.0f * o * model.colour.b, 1.0f), Vec3{0.0f, -1.0f, 0.0f});
    }
}

}  // namespace

CharacterLight::CharacterLight() {
    curveA.Build(Floats(kCurveA));
    curveB.Build(Floats(kCurveB));
    curveC.Build(Floats(kCurveC));
    lines[0] = {Vec3{0.0f, 100.0f, 400.0f}, Vec3{200.0f, 100.0f, 0.0f}};
    lines[1] = {Vec3{0.0f, 100.0f, -400.0f}, Vec3{-200.0f, 100.0f, 0.0f}};
}

void CharacterLight::Frame() {
    // SetSpeed accepts only 0 to 4, which keeps this index in range.
    level -= Shell().frame.delta * kLightSpeedSteps[static_cast<size_t>(speedStep)] * 2.0f;
    if (level <= 0.0f) {
        // The overshoot is dropped, so a long frame causes one restart and at most one new colour.
        level = 1.0f;
        if (mode == 2) PickRandomColourPreset(colour);
    }
}

void CharacterLight::LightCharacter(const ScenePerformer& performer) {
    if (performer.slot) LightAt(performer.slot->position.x, performer.slot->position.z);
}

void CharacterLight::LightAt(float x, float z) {
    ArenaObjects& arena = Arena();
    // The counter is refilled while the hold lasts, so the flash lighting outlives it briefly. It
    // runs down per call, not per frame, so several performers use it up faster.
    if (arena.hallFog.hold > 0) flashCounter = 2;
    if (flashCounter > 0) {
        key0 = key1 = 0.8f;
        ambient = 0.5f;
        // A long frame must not carry the counter below zero, where it would never end.
        flashCounter = std::max(0, flashCounter - static_cast<int>(Shell().frame.delta));
    } else if (arena.scenePlayer.IsSpecialLightScene()) {
        ambient = 0.025f;
        key0 = curveA.Evaluate(z + 50.0f);
        key1 = 0.65f * key0;
    } else {
        ambient = curveB.Evaluate(z + 50.0f);
        key0 = key1 = 0.5f;
    }
    const float sceneLevel = arena.hall.sceneLightLevel;
    if (sceneLevel < 1.0f) {
        // Pulls the levels toward fixed ones as the scene level falls: at 0 they are 1, 0.75 and
        // 0.25. With both keys at 0.5 and a scene level of 0.5 they become 0.75 and 0.625.
        key0 = sceneLevel * (key0 - 1.0f) + 1.0f;
        key1 = (key1 - 0.75f) * sceneLevel + 0.75f;
        ambient = sceneLevel * (ambient - 0.25f) + 0.25f;
    }

    LightSet& lights = Engine().lights;
    // A hall level outside 0..1 must not wrap the byte.
    const auto grey = static_cast<uint8_t>(std::clamp(ambient * 255.0f, 0.0f, 255.0f));
    lights.ambientRed = lights.ambientGreen = lights.ambientBlue = grey;
    lights.ApplyAmbient();

    const float t = curveC.Evaluate(z);
    const float keys[2] = {key0, key1};
    for (uint32_t i = 0; i < 2; ++i) {
        const Vec3& start = lines[i][0];
        const Vec3& end = lines[i][1];
        const Vec3 q{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t,
                     start.z + (end.z - start.z) * t};
        // The direction runs from the point on the line to the performer's feet at height 0, hence
        // the plain -q.y.
        lights.SetDirectional(i, keys[i], keys[i], keys[i], Vec3{x, 0.0f, z},
                              Vec3{x - q.x, -q.y, z - q.z});
        EnableLight(i, true);
    }
    // Set on each call because other drawing, such as the sprite quads, turns lighting off.
    if (RenderDevice* device = Shell().app.Device())
        device->SetRenderState(RenderState::Lighting, Engine().graphics.lighting ? 1 : 0);

    // The zones are half open, so z = 260 belongs to the stage alone. A stage or ramp slot that is
    // off ends the choice there and does not fall through to the ring.
    const bool onRampLine = x >= -25.0f && x < 25.0f;
    if (onRampLine && z >= 260.0f && z < 340.0f) {
        if (slots[0]) LightStage(*this, z);
    } else if (onRampLine && z >= 115.0f && z < 260.0f) {
        if (slots[1]) LightRamp(x, z);
    } else if (x >= -40.0f && x < 40.0f && z >= -40.0f && z < 40.0f && slots[2]) {
        LightRing(x, z);
    }
}

void CharacterLight::DisableExtraLights() {
    EnableLight(kFirstExtraLight, false);
    EnableLight(kSecondExtraLight, false);
}

void CharacterLight::SetSlot(int slot, bool on) {
    if (slot >= 0 && slot < static_cast<int>(slots.size()))
        slots[static_cast<std::size_t>(slot)] = on;
}
void CharacterLight::SetColor(const HallColour& newColour) {
    colour = newColour;
}
// Mode 0 lights both stage sides, 1 alternates them, and 2 also takes a random colour at each
// restart of the level. Other values leave the mode as it was.
void CharacterLight::SetMode(int newMode) {
    if (newMode >= 0 && newMode < 3) mode = newMode;
}
void CharacterLight::SetSpeed(int step) {
    if (step >= 0 && step < 5) speedStep = step;
}

}  // namespace bex
