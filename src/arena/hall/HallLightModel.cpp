/*
 * Loads a lamp model, keeps a copy of its vertices and tints the model from that copy whenever its
 * colour or fade level changes. SetOn only stores the wanted state; Fade, called repeatedly, moves
 * fadeLevel towards it by a tenth per call and retints. Draw skips a lamp whose level is 0.
 */
#include "arena/hall/HallLightModel.h"

#include <algorithm>
#include <cmath>

#include "arena/ArenaObjects.h"
#include "arena/hall/RigModels.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"

namespace bex {

namespace {
constexpr const char* kTextureFolder = "Ruvex\\HALL\\";
constexpr float kFadeSteps = 10.0f;
}  // namespace

bool HallLightModel::Load(const char* name) {
    // Frees an earlier model first, so a lamp can be loaded again.
    Release();
    ModelManager& models = Engine().models;
    models.modelScale = 1.0f;
    model = LoadFML(name, kTextureFolder, ModelFlag::kPreLit);
    if (!model) {
        LoadFailed("HallLightModel::Load: Load Failed  %s", name);
        return false;
    }
    GatherModelVertices(*model, vertices);
    // A lamp starts dark.
    TintModel(*model, vertices, 0.0f, 0.0f, 0.0f);
    // The model is black but switched on, so from a fadeLevel of 0 it takes ten calls of Fade to
    // reach full colour.
    on = 1;
    return true;
}

void HallLightModel::SetOn(int newOn) {
    on = newOn;
}

void HallLightModel::SetColour(const HallColour& newColour) {
    colour = newColour;
    if (model) TintModel(*model, vertices, colour.r, colour.g, colour.b);
}

void HallLightModel::Offset(float dx, float dy, float dz) {
    if (!model) return;
    for (auto& root : model->frames)
        OffsetFrameVertices(*root, dx, dy, dz);
}

void HallLightModel::Fade() {
    if (!model) return;
    const float sceneLevel = Arena().hall.sceneLightLevel;
    if (sceneLevel != 1.0f) {
        // During a scene fade the tint is redone on each call, since the scene level can change
        // while fadeLevel stands still.
        const float k = fadeLevel * sceneLevel;
        TintModel(*model, vertices, colour.r * k, colour.g * k, colour.b * k);
    }
    const float before = fadeLevel;
    // Counted in whole tenths, so that ten steps end exactly at 0 or 1.
    if (on && fadeLevel < 1.0f) {
        // From 0.3 this gives round(4.0) / 10 = 0.4; rounding keeps float errors from adding up.
        fadeLevel = std::min(std::round(fadeLevel * kFadeSteps + 1.0f) / kFadeSteps, 1.0f);
    } else if (!on && fadeLevel > 0.0f) {
        fadeLevel = std::max(std::round(fadeLevel * kFadeSteps - 1.0f) / kFadeSteps, 0.0f);
    }
    if (fadeLevel != before) {
        TintModel(*model, vertices, colour.r * fadeLevel, colour.g * fadeLevel,
                  colour.b * fadeLevel);
    }
}

void HallLightModel::Draw() {
    // The test is exact, which works because Fade lands on exactly 0.
    if (fadeLevel != 0.0f) DrawRigModel(model, nullptr);
}

void HallLightModel::Release() {
    if (model) Engine().models.FreeFML(model);
    model = nullptr;
    vertices.clear();
}

}  // namespace bex
