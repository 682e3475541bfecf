/*
 * Loads the hall's models, panels, loops, lamps, sprites and light rig, and moves its lighting on
 * frame by frame. Init either loads everything or releases what it had and returns false. Frame
 * steps the crowd first, then fades and animates the scene lighting, and last moves the spot
 * targets, which Hall::DrawSpotLights hands to the lights when it draws. Entries of switches
 * decide whether the loops, the sprites and the spots are stepped.
 */
#include "arena/hall/Hall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/ArenaObjects.h"
#include "arena/hall/HallSpots.h"
#include "common/MathConstants.h"
#include "common/OptionFlags.h"
#include "match/flow/FlowSupport.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// A file's position here is its slot in Hall::models, and the slot lists in HallDraw.cpp rely on
// it: slot 18 is STG_CTR and slot 36 is STG_SAKU. Inserting or moving an entry means changing
// those lists too.
constexpr const char* kModelFiles[Hall::kModels] = {
    "Ruvex\\HALL\\STD00.fml",     "Ruvex\\HALL\\STD01.fml",     "Ruvex\\HALL\\STD02.fml",
    "Ruvex\\HALL\\STD03.fml",     "Ruvex\\HALL\\STD04.fml",     "Ruvex\\HALL\\STD05.fml",
    "Ruvex\\HALL\\STD06.fml",     "Ruvex\\HALL\\STD07.fml",     "Ruvex\\HALL\\STD08.fml",
    "Ruvex\\HALL\\STD09.fml",     "Ruvex\\HALL\\STD10.fml",     "Ruvex\\HALL\\STD11.fml",
    "Ruvex\\HALL\\STD12.fml",     "Ruvex\\HALL\\STD13.fml",     "Ruvex\\HALL\\STD14.fml",
    "Ruvex\\HALL\\STD15.fml",     "Ruvex\\HALL\\STD16.fml",     "Ruvex\\HALL\\STD17.fml",
    "Ruvex\\HALL\\STG_CTR.fml",   "Ruvex\\HALL\\STG_STG.fml",   "Ruvex\\HALL\\STG_KAIDAN.fml",
    "Ruvex\\HALL\\TOP.fml",       "Ruvex\\HALL\\YUKA.fml",      "Ruvex\\HALL\\ARCHZ.fml",
    "Ruvex\\HALL\\MEGAS_L_U.fml", "Ruvex\\HALL\\MEGAS_R_U.fml", "Ruvex\\HALL\\MEGAS_A_U.fml",
    "Ruvex\\HALL\\MEGAS_L_I.fml", "Ruvex\\HALL\\MEGAS_R_I.fml", "Ruvex\\HALL\\MEGAS_A_I.fml",
    "Ruvex\\HALL\\MEGAS_L_O.fml", "Ruvex\\HALL\\MEGAS_R_O.fml", "Ruvex\\HALL\\MEGAS_A_O.fml",
    "Ruvex\\HALL\\MEGAS_L_H.fml", "Ruvex\\HALL\\MEGAS_R_H.fml", "Ruvex\\HALL\\MEGAS_A_H.fml",
    "Ruvex\\HALL\\STG_SAKU.fml",
};
constexpr const char* kStageControlFile = "Ruvex\\HALL\\STG_CTL.fml";

struct LampDescription {
    const char* file;
    Vec3 offset;
};

// Lamps 0..14 of the light groups. The offsets seat each lamp on its fitting; they are applied
// once, here, so that successive scenes do not move the lamps further.
constexpr LampDescription kLampFiles[Hall::kLamps] = {
    {"STG_L2_L.fml", {-0.06f, 0.013f, -0.8f}},
    {"STG_L1_L.fml", {0.0f, 0.013f, -0.8f}},
    {"STG_R2_L.fml", {0.06f, 0.013f, -0.8f}},
    {"STG_R1_L.fml", {0.0f, 0.013f, -0.8f}},
    {"MEGAS_L_L1.fml", {}},
    {"MEGAS_A_L1.fml", {}},
    {"MEGAS_R_L1.fml", {}},
    {"MAT_L2.fml", {0.0f, 0.013f, 0.0f}},
    {"MAT_L4.fml", {0.0f, 0.013f, 0.0f}},
    {"MAT_L6.fml", {0.0f, 0.013f, 0.0f}},
    {"MAT_L8.fml", {0.0f, 0.013f, 0.0f}},
    {"MAT_L1.fml", {0.0f, 0.013f, 0.0f}},
    {"MAT_L3.fml", {0.0f, 0.013f, 0.0f}},
    {"MAT_L7.fml", {0.0f, 0.013f, 0.0f}},
    {"MAT_L9.fml", {0.0f, 0.013f, 0.0f}},
};

// Switch 5 is not cleared by the load.
constexpr int kClearedSwitches[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10};

constexpr float kStageFrontZ = 280.0f;

// Closes a twentieth of the gap on each call, so a gap of 100 becomes 95 and then 90.25.
void Follow(Vec3& target, const Vec3& goal) {
    target.x = 0.05f * goal.x + 0.95f * target.x;
    target.y = 0.05f * goal.y + 0.95f * target.y;
    target.z = 0.05f * goal.z + 0.95f * target.z;
}

float Advance(float angle, float step) {
    angle += step;
    // One subtraction is enough because the steps used, 0.1 and 0.2, are far below a full turn.
    if (angle > kTwoPi) angle -= kTwoPi;
    return angle;
}

// Where spot j aims while it follows the performers: performer j mod n, a prop not counted;
// the origin when none walks.
Vec3 PerformerGoal(const ScenePerformers& performers, int spot) {
    if (!performers.active) return {};
    int n = std::clamp<int>(performers.count, 0, ScenePerformers::kPerformers);
    // With 3 performers of which one is a prop, n is 2; with a single performer left, both spots
    // aim at that one.
    if (performers.HasProp() && n > 0) --n;
    if (n == 0) return {};
    const ScenePerformer& performer = performers.performers[static_cast<size_t>(spot % n)];
    Vec3 goal = performer.slot ? performer.slot->position : Vec3{};
    // Past the stage front the aim stays on the centre line: a performer at (50, 0, 400) gives (0,
    // 0, 280).
    if (goal.z > kStageFrontZ) goal = {0.0f, goal.y, kStageFrontZ};
    return goal;
}

}  // namespace

// Zero until sweep lights exist, so loops bounded by it don't index an empty vector.
int HallSpotCount(const Hall& hall) {
    return static_cast<int>(std::min<size_t>(Hall::kSpots, hall.sweepLights.size()));
}

Hall::Hall() = default;

bool Hall::Init() {
    for (int i = 0; i < kModels; ++i) {
        if (!models[static_cast<size_t>(i)].Load(modelList, kModelFiles[i],
                                                 HallModelList::kKeepVertices)) {
            Release();
            return false;
        }
    }
    // The chain stops at the first failure, so Release can run on parts whose Init was never
    // reached and has to cope with that.
    bool loaded = panels.Init() &&
                  stageControl.Load(modelList, kStageControlFile,
                                    HallModelList::kKeepVertices | HallModelList::kNotInApplyAll) &&
                  loops.Init();
    for (size_t i = 0; loaded && i < lamps.size(); ++i) {
        loaded = lamps[i].Load((std::string("Ruvex\\LIGHTMODEL\\") + kLampFiles[i].file).c_str());
        const Vec3& offset = kLampFiles[i].offset;
        if (loaded && (offset.x != 0.0f || offset.y != 0.0f || offset.z != 0.0f))
            lamps[i].Offset(offset.x, offset.y, offset.z);
    }
    loaded = loaded && sprites.Init() && rig.Init();
    if (!loaded) {
        Release();
        return false;
    }
    for (int s : kClearedSwitches)
        switches[static_cast<size_t>(s)] = 0;
    return true;
}

void Hall::Release() {
    ReleaseSweepLights();
    rig.Release();
    panels.Release();
    loops.Release();
    sprites.Release();
    for (HallLightModel& lamp : lamps)
        lamp.Release();
    modelList.Release();
    // Emptied once the list they were loaded through has been released, so no slot is left with an
    // entry from it.
    models = {};
    stageControl = {};
}

void Hall::SetColour(float r, float g, float b) {
    Arena().audience.SetColour({r, g, b, 1.0f});
    modelList.SetColour(r, g, b, 1.0f);
    modelList.ApplyAll();
    panels.SetColour(r, g, b, 1.0f);
    colour = {r, g, b, 1.0f};
}

void Hall::Frame() {
    constexpr uint32_t kBothCrowdPasses =
        GameOption::kCrowdBlocksHidden | GameOption::kCrowdGroupsHidden;
    // The crowd is stepped while at least one of its two passes is drawn, and once for each tick;
    // the rest of this method runs once a call.
    if ((Shell().app.flags.gameOptions & kBothCrowdPasses) != kBothCrowdPasses)
        ForEachTick(Shell().frame, [] { Arena().audience.Frame(); });

    // After a scene's lighting ends the animation goes on while the level fades, and stops once it
    // reaches 0.
    if (!sceneLighting) {
        if (sceneLightLevel <= 0.0f) return;
        FadeStep();
    }
    AnimateGroups();
    if (switches[0]) loops.Frame();
    if (switches[3]) sprites.Frame();
    if (!switches[8]) return;

    const int spots = HallSpotCount(*this);
    if (sweepMode == 1) {
        sweepAngleA = Advance(sweepAngleA, 0.1f);
        sweepAngleB = Advance(sweepAngleB, 0.2f);
        // At angle 0 the goals are x -60 and 60, half a turn later 20 and -20, so the two spots
        // cross. Depth swings between 210 and 270.
        const float across = 40.0f * std::cos(sweepAngleA);
        const float depth = 240.0f + 30.0f * std::sin(sweepAngleB);
        const float goalX[kSpots] = {-20.0f - across, 20.0f + across};
        for (int j = 0; j < spots; ++j) {
            Vec3& target = spotTargets[static_cast<size_t>(j)];
            target.x = 0.1f * goalX[j] + 0.9f * target.x;
            target.z = 0.1f * depth + 0.9f * target.z;
        }
    } else if (sweepMode == 0) {
        // Sweep modes other than 0 and 1 leave the targets where they are.
        for (int j = 0; j < spots; ++j)
            Follow(spotTargets[static_cast<size_t>(j)], PerformerGoal(Arena().performers, j));
    }
}

}  // namespace bex
