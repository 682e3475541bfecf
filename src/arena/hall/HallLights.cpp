/*
 * Applies a scene's light record to the hall and the arena's lights, and takes that lighting down
 * again. The switches set through SetSwitch decide which parts of the record HallLights uses, so
 * they must be set before it is called. OnInterSceneStart marks the scene lighting as over and
 * saves the hall colour, OnInterSceneEnd sets the fade speed, and FadeStep lowers sceneLightLevel
 * towards 0. A ResetLights that arrives during this fade is put off, and FadeStep carries it out
 * once the level is 0.
 */
#include <algorithm>
#include <cstring>

#include "arena/ArenaObjects.h"
#include "arena/hall/Hall.h"
#include "arena/scenes/SceneFiles.h"
#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr const char* kSweepTable = "QuibFiles\\Fda\\LightData\\LListA.fda";

// A record made in code may hold any index; past the table is its last entry.
int PresetIndex(uint16_t index) {
    return std::min<int>(index, static_cast<int>(kHallColourPresets.size()) - 1);
}

const HallColour& Preset(uint16_t index) {
    return kHallColourPresets[static_cast<size_t>(PresetIndex(index))];
}

void ApplyStageControlColour(Hall& hall, float level) {
    HallModelList::Entry* entry = hall.stageControl.entry;
    // The entry is null when the stage control model has not been loaded.
    if (!entry) return;
    entry->r = entry->g = entry->b = entry->a = level;
    hall.modelList.ApplyColour(*entry);
}

// The sweep spots from the table's rows; false when the spots cannot be set up.
bool SetUpSweepSpots(Hall& hall) {
    LightSet& lights = Engine().lights;
    // The settings in newLight are shared by all the spots; only the position changes from row to
    // row before AddLight.
    lights.newLight.flags =
        LightFlag::kFacingFollowsCamera | LightFlag::kLensFlare | LightFlag::kStarFlare;
    lights.newLight.target = {0.0f, 20.0f, 200.0f};
    lights.newLight.width = 3.0f;
    lights.newLight.height = 120.0f;
    lights.newLight.spread = 0.1f;
    lights.spriteChoice = {0, 0};

    FchTable* table = LoadFchTable(Shell().app.install.MakeInstallPath(kSweepTable).c_str());
    if (!table) {
        DebugLine("HallLights: %s does not load; no sweep spots", kSweepTable);
        // A table that is missing or has rows that are too short still counts as success: the
        // scene runs without sweep spots. Only a failed spots.Setup makes the result false.
        return true;
    }
    // The copy below takes three floats from each row and would read past the end of a shorter
    // one.
    if (table->rowSize < 3 * sizeof(float)) {
        DebugLine("HallLights: %s has rows of %u bytes, fewer than x, y, z; no sweep spots",
                  kSweepTable, table->rowSize);
        FreeFchTable(table);
        return true;
    }
    // The spot count is a byte.
    const size_t rows = std::min<size_t>(table->rowCount, 255);
    SpotLights& spots = Arena().spotLights;
    if (!spots.Setup(static_cast<int>(rows))) {
        FreeFchTable(table);
        return false;
    }
    hall.sweepLights.reserve(rows);
    for (size_t row = 0; row < rows; ++row) {
        float xyz[3];
        // Copying the bytes avoids any demand on the alignment of the row.
        std::memcpy(xyz, table->Row(static_cast<uint32_t>(row)), sizeof(xyz));
        // Table units are a tenth of scene units: 1.5 becomes 15.
        const Vec3 position{10.0f * xyz[0], 10.0f * xyz[1], 10.0f * xyz[2]};
        lights.newLight.position = position;
        // The position and target arrays may be shorter than the table, so each is checked on its
        // own; rows past their end still get a light node.
        if (row < spots.positions.size()) spots.positions[row] = position;
        if (row < spots.targets.size()) spots.targets[row] = lights.newLight.target;
        if (row < hall.spotTargets.size()) hall.spotTargets[row] = lights.newLight.target;
        // A full light set adds no more nodes; the list keeps those that exist.
        LightNode* node = lights.AddLight();
        if (!node) continue;
        node->intensity = 1.0f;
        hall.sweepLights.push_back(node);
    }
    FreeFchTable(table);
    ApplyStageControlColour(hall, 1.0f);
    return true;
}

}  // namespace

void Hall::SetSwitch(int hallSwitch, bool on) {
    if (hallSwitch < 0 || hallSwitch >= kSwitches) return;
    switches[static_cast<size_t>(hallSwitch)] = on ? 1 : 0;
}

void Hall::ResetLights() {
    // Resetting now would make the lights jump. Once the level is 0 the condition fails and the
    // reset goes through.
    if (!sceneLighting && sceneLightLevel > 0.0f) {
        // A fade runs: the reset waits for its end.
        resetPending = 1;
        return;
    }
    resetPending = 0;
    switches = {};
    for (int group = 0; group < kGroups; ++group) {
        groups[static_cast<size_t>(group)].phase = 0.0f;
        // SetGroupSpeed keeps the sign of the old speed, so a group may start downwards; with its
        // phase at 0 it turns round at its first step.
        SetGroupSpeed(group, 0);
        SetGroupMode(group, 3);
    }
    SetColour(1.0f, 1.0f, 1.0f);
    Arena().flashes.Reset();
    Arena().audience.SetLighting(false);
    ReleaseSweepLights();
    rig.ReleaseLights();
    Arena().hallFog.SetMode(0);
}

void Hall::OnInterSceneStart() {
    // A second call during the fade must not get through, or savedColour would be replaced by a
    // colour that is already partly faded.
    if (!sceneLighting) return;
    sceneLighting = 0;
    Arena().audience.SetLighting(false);
    Arena().hallFog.SetMode(2);
    savedColour = colour;
}

void Hall::OnInterSceneEnd() {
    // The level is at most 1, so the next FadeStep ends the fade in a single step.
    fadeSpeed = 1.0f;
}

void Hall::FadeStep() {
    sceneLightLevel = std::max(sceneLightLevel - fadeSpeed, 0.0f);
    // Only the first kSpots sweep lights are dimmed here, and fewer if the list is shorter.
    for (size_t i = 0; i < std::min<size_t>(sweepLights.size(), kSpots); ++i)
        sweepLights[i]->intensity = sceneLightLevel;
    ApplyStageControlColour(*this, sceneLightLevel);
    const float level = sceneLightLevel;
    // The hall moves from the scene's colour to full white as the level falls. A saved red of 0.24
    // at level 0.5 gives 1 - 0.76 * 0.5 = 0.62, and level 0 gives 1, the same colour ResetLights
    // sets.
    SetColour(1.0f + (savedColour.r - 1.0f) * level, 1.0f + (savedColour.g - 1.0f) * level,
              1.0f + (savedColour.b - 1.0f) * level);
    // Safe to try at each step, as ResetLights marks itself pending again while the level is above
    // 0.
    if (resetPending) ResetLights();
}

void Hall::ReleaseSweepLights() {
    for (LightNode* node : sweepLights)
        Engine().lights.RemoveLight(node);
    // The nodes are gone from the light set, so the list must not keep their pointers.
    sweepLights.clear();
}

bool HallLights(Hall& hall, const HallLightRecord& record) {
    ArenaObjects& arena = Arena();
    // This is a reference to the live switches, which ResetLights clears.
    const auto& on = hall.switches;
    hall.sceneLightLevel = 1.0f;
    hall.fadeSpeed = 0.0f;
    hall.sceneLighting = 1;
    hall.resetPending = 0;

    arena.characterLight.SetSlot(1, on[0]);
    if (on[0]) {
        hall.loops.SetSpeed(record.loopSpeed);
        hall.loops.SetMode(record.loopMode);
        for (int i = 0; i < StageLoops::kLoops; ++i)
            hall.loops.SetColour(i, Preset(record.loopColours[static_cast<size_t>(i)]));
    }

    for (int group = 0; group < 2; ++group) {
        // Called for both states, so lamps left lit by an earlier scene go off when the switch is
        // off.
        hall.EnableGroup(group, on[1]);
        if (!on[1]) continue;
        hall.SetGroupColour(group, Preset(record.stageLampColour));
        hall.SetGroupMode(group, record.stageLampMode);
        hall.SetGroupSpeed(group, record.stageLampSpeed);
    }

    const uint16_t wallColours[3] = {record.wallColourA, record.wallColourB, record.wallColourC};
    for (int k = 0; k < 3; ++k) {
        hall.EnableGroup(2 + k, on[2]);
        if (on[2]) hall.SetGroupColour(2 + k, Preset(wallColours[k]));
    }

    if (on[3]) {
        hall.sprites.SetSpeed(record.spriteSpeed);
        for (int i = 0; i < StageSprites::kSprites; ++i)
            hall.sprites.SetColour(i, Preset(record.spriteColour));
        hall.sprites.SetMode(record.spriteMode);
    }

    arena.characterLight.SetSlot(2, on[4]);
    if (on[4]) {
        // For switching, group 5 means both mat rows; the colours below need groups 5 and 6
        // separately.
        hall.EnableGroup(5, true);
        hall.SetGroupMode(5, record.matLampMode);
        hall.SetGroupSpeed(5, record.matLampSpeed);
        hall.SetGroupColour(5, Preset(record.matColourA));
        hall.SetGroupColour(6, Preset(record.matColourB));
    }

    arena.audience.SetLighting(on[6]);
    if (on[6]) {
        arena.audience.SetZoneColour(PresetIndex(record.crowdColour));
        arena.audience.SetZoneMode(record.crowdMode);
        arena.audience.SetZoneSpeed(record.crowdSpeed);
    }

    // The reset comes first, so with switch 7 off nothing of the last scene's fog settings is
    // applied again.
    arena.hallFog.Reset();
    if (on[7]) {
        arena.hallFog.SetMode(1);
        arena.hallFog.colour = Preset(record.fogColour);
    }

    // The old spots and their light nodes are released even when the new scene has none, and
    // before new nodes need room in the light set.
    arena.spotLights.Release();
    hall.ReleaseSweepLights();
    if (on[8]) {
        hall.sweepMode = record.sweepMode;
        if (!SetUpSweepSpots(hall)) {
            // Nothing of a half-applied scene lighting stays.
            hall.ResetLights();
            for (int slot = 0; slot < 3; ++slot)
                arena.characterLight.SetSlot(slot, false);
            // Cleared only after ResetLights: with sceneLighting at 0 and the level still at 1,
            // that call would merely have marked itself pending.
            hall.sceneLighting = 0;
            hall.sceneLightLevel = 0.0f;
            return false;
        }
    }

    arena.characterLight.SetSlot(0, on[9]);
    if (on[9]) {
        arena.characterLight.SetColor(Preset(record.characterLightColour));
        arena.characterLight.SetMode(record.characterLightMode);
        arena.characterLight.SetSpeed(record.characterLightSpeed);
    }

    arena.flashes.Reset();
    // The record counts presets from 0 and SetPreset is given one more: a 0 in the record asks for
    // preset 1.
    if (on[10]) arena.flashes.SetPreset(record.flashPreset + 1);

    hall.rig.ReleaseLights();
    // The rig's new lights start at intensity 0 and are brought up by AnimateGroups.
    if (on[4]) hall.rig.LoadLights(record.matColourA, record.matColourB);

    // The lamps' vertex offsets were applied once, when they loaded.
    const float brightness =
        kHallBrightness[std::min<size_t>(record.brightness, kHallBrightness.size() - 1)];
    // A record built in code may hold a brightness index beyond the table; 9 would use the last
    // entry, 1.0.
    hall.SetColour(brightness, brightness, brightness);
    return true;
}

bool HallLights(Hall& hall, const SceneHeader& header) {
    return HallLights(hall, ReadHallLightRecord(header.light));
}

}  // namespace bex
