/*
 * Drives the front end's hardware lights from one constant table. Enabling a light copies its row
 * into a record, hands that to the graphics layer and switches the light on; disabling only
 * switches. The key, fill and sweep lights replace the main light, so enabling one turns the main
 * light off. The sweep and plate directions come from counters that move on with each enabling
 * call, so a second call in a frame would speed the motion up.
 */
#include "frontend/menu/MenuLights.h"

#include <cmath>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kMainLight = 0;
constexpr uint32_t kKeyLight = 4;
constexpr uint32_t kPanelLight = 5;
constexpr uint32_t kSweepLight = 6;
constexpr uint32_t kPlateLight = 7;
constexpr uint32_t kPointLight = 8;
constexpr uint32_t kFillLight = 15;
constexpr uint32_t kHardwareLights = 16;

// The fields a light sets; every other field of its record is zero.
struct LightRow {
    uint32_t light;
    LightType type;
    ColourValue diffuse, specular, ambient;
    Vector3 position, direction;
    float range, falloff, attenuation0, attenuation1;
};

constexpr ColourValue Grey(float value) {
    return {value, value, value, 1};
}

constexpr LightRow Row(uint32_t light, LightType type, ColourValue diffuse, ColourValue specular,
                       ColourValue ambient, Vector3 position, Vector3 direction, float range,
                       float falloff, float attenuation0, float attenuation1) {
    return {light,     type,  diffuse, specular,     ambient,     position,
            direction, range, falloff, attenuation0, attenuation1};
}

constexpr LightType kDirectional = LightType::Directional;

// The key and fill lights take their direction from the caller, the sweep and plate lights
// compute theirs; the zero directions written here stand for those.
constexpr LightRow kRows[] = {
    // light, type, diffuse, specular, ambient, position, direction, range, falloff, att. 0, 1
    Row(kMainLight, kDirectional, Grey(0.7f), Grey(1), Grey(0.3f), {0, 0, 0}, {1, -1, 1}, 200, 0, 1,
        0),
    Row(kKeyLight, kDirectional, Grey(0.6f), Grey(0.75f), Grey(0), {0, 0, 0}, {}, 200, 0, 1, 0),
    Row(kPanelLight, kDirectional, Grey(0.4f), Grey(0.4f), Grey(0.4f), {0, 0, -100}, {-1, -1, 1},
        200, 0, 1, 0),
    Row(kSweepLight, kDirectional, Grey(0.7f), Grey(1), Grey(0.3f), {0, 0, -100}, {}, 100, 0, 1, 0),
    Row(kPlateLight, kDirectional, Grey(1), Grey(1), Grey(1), {0, 0, -100}, {}, 200, 0, 1, 0),
    Row(kPointLight, LightType::Point, Grey(1), Grey(1), Grey(1), {0, 0, -100}, {0, 0, 1}, 60, 1, 0,
        0.02f),
    Row(kFillLight, kDirectional, Grey(0.8f), Grey(0.75f), Grey(0), {0, 0, 0}, {}, 200, 0, 1, 0),
};

// The device's light record with nothing set (Light's own defaults are not all zero).
Light ZeroLight() {
    Light light;
    light.type = LightType{};
    light.diffuse = {};
    light.direction = {};
    return light;
}

const LightRow& RowOf(uint32_t light) {
    for (const LightRow& row : kRows) {
        if (row.light == light) return row;
    }
    // A light without a row gets the main light's values; every index Set is given here has a row.
    return kRows[0];
}

void Switch(uint32_t light, bool on) {
    if (RenderDevice* device = Shell().app.Device()) device->LightEnable(light, on);
}

}  // namespace

MenuLights::MenuLights() {
    records.fill(ZeroLight());
}

void MenuLights::Set(uint32_t light, const Vector3* direction) {
    const LightRow& row = RowOf(light);
    // Lights 0 and 4 share record 11, so setting the key light overwrites the main light's record.
    // Lights 1 to 3 would map to 14 down to 12, past the 12 records, and must not be passed.
    Light& record = records[static_cast<size_t>(RecordOf(static_cast<int>(light)))];
    record = ZeroLight();
    record.type = row.type;
    record.diffuse = row.diffuse;
    record.specular = row.specular;
    record.ambient = row.ambient;
    record.position = row.position;
    record.direction = direction ? *direction : row.direction;
    record.range = row.range;
    record.falloff = row.falloff;
    record.attenuation0 = row.attenuation0;
    record.attenuation1 = row.attenuation1;
    Engine().graphics.SetLight(light, record);
    // Switched on after its record is set, so that it does not come on with earlier values.
    Switch(light, true);
}

void MenuLights::SetMainLight() {
    Set(kMainLight, nullptr);
}

void MenuLights::EnableKeyLight(float x, float y, float z) {
    Switch(kMainLight, false);
    const Vector3 direction{x, y, z};
    Set(kKeyLight, &direction);
}

void MenuLights::EnableFillLight(float x, float y, float z) {
    Switch(kMainLight, false);
    const Vector3 direction{x, y, z};
    Set(kFillLight, &direction);
}

void MenuLights::DisableKeyAndFillLights() {
    Switch(kKeyLight, false);
    Switch(kFillLight, false);
    // Only switched on, not set again: the main light relies on the values the device already
    // holds for index 0, since the shared record may now carry the key light's.
    Switch(kMainLight, true);
}

void MenuLights::DisableFillLight() {
    // The main light stays off if EnableFillLight turned it off; DisableKeyAndFillLights brings it
    // back.
    Switch(kFillLight, false);
}

void MenuLights::EnablePanelLight() {
    Set(kPanelLight, nullptr);
}

void MenuLights::DisablePanelLight() {
    Switch(kPanelLight, false);
}

void MenuLights::EnableSweepLight() {
    float& counter = Frontend().sweepCounter;
    // The counter is read as degrees: 450 gives 0.5, 540 gives 0, 630 gives -0.5 and 810 gives 0.5
    // again, so the swing leaves and rejoins the resting 0.5 without a jump.
    const float w =
        counter > 450.0f && counter < 810.0f ? 0.5f * std::sin(counter * kRadiansPerDegree) : 0.5f;
    Switch(kMainLight, false);
    const Vector3 direction{w, -1.0f, 0.75f * w};
    Set(kSweepLight, &direction);
    counter += 4.0f * Shell().frame.delta;
    // Subtracting keeps the overshoot: with a delta of 1, 1498 becomes 1502 and then 2.
    if (counter >= kSweepCycle) counter -= kSweepCycle;
}

void MenuLights::DisableSweepLight() {
    Switch(kSweepLight, false);
    Switch(kMainLight, true);
}

void MenuLights::EnablePlateLight() {
    // One dip per cycle: z is 1 at count 0, 0 at 45 and 1 again at 90, where it stays until the
    // counter wraps.
    const float z =
        plateCounter <= 90
            ? std::fabs(std::cos(static_cast<float>(2 * plateCounter) * kRadiansPerDegree))
            : 1.0f;
    const Vector3 direction{-1.0f, -0.7f, z};
    Set(kPlateLight, &direction);
    // Counts calls, not elapsed time as the sweep does; 1200 itself is still used before the wrap
    // to 0.
    if (++plateCounter > kPlateCycle) plateCounter = 0;
}

void MenuLights::DisablePlateLight() {
    Switch(kPlateLight, false);
}

void MenuLights::EnablePointLight() {
    Set(kPointLight, nullptr);
}

void MenuLights::DisablePointLight() {
    Switch(kPointLight, false);
}

void MenuLights::DisableSpareLights() {
    // None of these six indices has a row in the table.
    for (uint32_t light = 14; light >= 9; --light)
        Switch(light, false);
}

void MenuLights::DisableAll() {
    // The main light goes off too, and stays off until SetMainLight or a disabling call that
    // restores it.
    for (uint32_t light = 0; light < kHardwareLights; ++light)
        Switch(light, false);
}

}  // namespace bex
