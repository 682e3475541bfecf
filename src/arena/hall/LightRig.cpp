/*
 * Loads, lights and draws the overhead light rig, whose models repeat around the Y axis through
 * the arm matrices. Init loads the models and must succeed before the draws show anything;
 * LoadLights then places light nodes from a table and sets the two colours. Even arms and even
 * lights go with colour A, odd ones with colour B. Draw renders the solid parts and ends with
 * DrawLamps, while DrawRays is a separate additive pass. The rig holds pointers to nodes of the
 * shared light set, so ReleaseLights has to remove them there.
 */
#include "arena/hall/LightRig.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "arena/hall/RigModels.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "engine/models/ModelData.h"
#include "engine/scene/LightSet.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr const char* kLightRigTextureFolder = "Ruvex\\HALL\\";
constexpr std::array<const char*, LightRig::kModels> kModelNames{
    "Ruvex\\TAKO\\TAKO_L6.fml",    "Ruvex\\TAKO\\TAKO_L12.fml",      "Ruvex\\TAKO\\TAKO_LONG.fml",
    "Ruvex\\TAKO\\TAKO_SHORT.fml", "Ruvex\\TAKO\\TAKO_SP.fml",       "Ruvex\\TAKO\\TAKO_RTAKO.fml",
    "Ruvex\\TAKO\\TAKO_RCL.fml",   "Ruvex\\LIGHTMODEL\\TAKO_L6L.fml"};
constexpr const char* kPositionTable = "QuibFiles\\Fda\\LightData\\LightPos1.fda";
constexpr int kArmModel = 0;
constexpr int kBaseModel = 4;
constexpr int kLampHeadModel = 5;
constexpr int kLensModel = 6;
constexpr int kRayModel = 7;
// About pi / 8, or 22.5 degrees between arms, which puts arm 8 opposite arm 0.
constexpr float kArmStep = 0.392699f;
constexpr float kRigHeight = 40.0f;
constexpr uint32_t kOne = static_cast<uint32_t>(BlendFactor::One);

// Arms 7, 8 and 9 hang over the entrance side; they are left out unless all arms are drawn.
bool EntranceArm(int arm) {
    return arm >= 7 && arm <= 9;
}

Matrix Raised(const Matrix& arm) {
    // Both the turn and the lift are along the Y axis, so the lift changes only the height.
    return arm * Matrix::Translation(0.0f, kRigHeight, 0.0f);
}

void SetAdditive(RenderDevice& device) {
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::SrcBlend, kOne);
    device.SetRenderState(RenderState::DestBlend, kOne);
}

}  // namespace

LightRig::LightRig() {
    for (int i = 0; i < kArms; ++i)
        arms[static_cast<size_t>(i)] = Matrix::RotationY(static_cast<float>(i) * kArmStep);
}

bool LightRig::Init() {
    Release();
    Engine().models.modelScale = 1.0f;
    for (size_t i = 0; i < kModels; ++i) {
        models[i] = LoadFML(kModelNames[i], kLightRigTextureFolder, ModelFlag::kPreLit);
        if (!models[i]) {
            LoadFailed("LightRig::Init: Load Failed  %s", kModelNames[i]);
            // Models loaded before the failure stay in place until Release frees them.
            return false;
        }
    }
    std::vector<ColouredVertex> rays;
    // The lens vertices must come first in the joint list, because DrawLamps passes the whole list
    // when it tints the lens model.
    GatherModelVertices(*models[kLensModel], vertices);
    GatherModelVertices(*models[kRayModel], rays);
    vertices.insert(vertices.end(), rays.begin(), rays.end());
    return true;
}

bool LightRig::LoadLights(int presetA, int presetB) {
    ReleaseLights();
    const std::string path = Shell().app.install.MakeInstallPath(kPositionTable);
    FchTable* table = LoadFchTable(path.c_str());
    // A rig without its position table is not an error: it is drawn without lights, and lights
    // stays empty. The same goes for rows too short to hold a position.
    if (!table) return true;
    if (table->rowSize < 3 * sizeof(float)) {
        DebugLine("LightRig::LoadLights: %s: rows of %u bytes hold no position", path.c_str(),
                  table->rowSize);
        FreeFchTable(table);
        return true;
    }
    const int last = static_cast<int>(kHallColourPresets.size()) - 1;
    // HallLights passes the record's indexes on unchanged, and a record built in code may exceed
    // the preset table.
    presetA = std::clamp(presetA, 0, last);
    presetB = std::clamp(presetB, 0, last);
    colourA = kHallColourPresets[static_cast<size_t>(presetA)];
    colourB = kHallColourPresets[static_cast<size_t>(presetB)];
    LightSet& set = Engine().lights;
    set.spriteChoice = {static_cast<uint16_t>(presetA), static_cast<uint16_t>(presetB)};
    set.newLight.flags =
        LightFlag::kFacingFollowsCamera | LightFlag::kLensFlare | LightFlag::kStarFlare;
    set.newLight.target = {0.0f, 0.0f, 0.0f};
    set.newLight.width = 4.0f;
    set.newLight.height = 75.0f;
    set.newLight.spread = 0.2f;
    lights.reserve(table->rowCount);
    for (uint32_t row = 0; row < table->rowCount; ++row) {
        float p[3];
        std::memcpy(p, table->Row(row), sizeof p);
        // Positions are scaled by ten and then lifted like the arms: a table height of 2 ends at
        // 60.
        set.newLight.position = {10.0f * p[0], 10.0f * p[1] + kRigHeight, 10.0f * p[2]};
        LightNode* node = set.AddLight();
        // The light set is full: the rig does without the rest.
        if (!node) {
            DebugLine("LightRig::LoadLights: %s: the light set is full at row %u", path.c_str(),
                      row);
            break;
        }
        // New lights stay dark until AnimateGroups gives them an intensity.
        node->intensity = 0.0f;
        lights.push_back(node);
    }
    FreeFchTable(table);
    return true;
}

void LightRig::ReleaseLights() {
    LightSet& set = Engine().lights;
    for (LightNode* node : lights)
        set.RemoveLight(node);
    lights.clear();
}

void LightRig::Draw(bool allArms) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !models[kArmModel]) return;
    device->LightEnable(0, true);
    for (int arm = 0; arm < kArms; ++arm) {
        if (!allArms && EntranceArm(arm)) continue;
        const Matrix world = Raised(arms[static_cast<size_t>(arm)]);
        DrawRigModel(models[kArmModel], &world);
    }
    for (size_t m = 1; m <= 3; ++m) {
        // Models 1 to 3 hang on every second arm only.
        for (int arm = 0; arm < kArms; arm += 2) {
            // Among the even arms only 8 belongs to the entrance side; model 2 also leaves out arm
            // 10.
            const bool skipped = arm == 8 || (m == 2 && arm == 10);
            if (!allArms && skipped) continue;
            const Matrix world = Raised(arms[static_cast<size_t>(arm)]);
            DrawRigModel(models[m], &world);
        }
    }
    // Device light 0 serves the arms only, and is off again before the base and the lamps.
    device->LightEnable(0, false);
    const Matrix identity = Matrix::Identity();
    DrawRigModel(models[kBaseModel], &identity);
    DrawLamps();
}

void LightRig::DrawLamps() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !models[kLampHeadModel]) return;
    // The additive lamps leave the depth buffer alone, so they cannot hide what is drawn behind
    // them later.
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::FogEnable, 0);
    SetAdditive(*device);
    Engine().models.skipAlphaStates = 1;
    // Heads and lenses use the plain arm matrix, without the lift that the arms and rays get.
    for (const Matrix& arm : arms)
        DrawRigModel(models[kLampHeadModel], &arm);
    // Without rig lights there is no intensity to tint the lenses with, so only the heads are
    // drawn.
    if (lights.empty()) return;
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kDiffuse);
    // The lenses of even arms follow rig light 0 and colour A, odd arms light 1 and colour B;
    // a table of one row lights only the even arms.
    for (size_t i = 0; i < 2 && i < lights.size(); ++i) {
        const HallColour& colour = i == 0 ? colourA : colourB;
        const float k = lights[i]->intensity;
        // All lenses share one model, so each tint must be followed by the draws of its own arms
        // before the next tint overwrites it. Colour 0.8 at intensity 0.5 gives 0.4.
        TintModel(*models[kLensModel], vertices, colour.r * k, colour.g * k, colour.b * k);
        for (size_t arm = i; arm < kArms; arm += 2)
            DrawRigModel(models[kLensModel], &arms[arm]);
    }
}

void LightRig::DrawRays() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !models[kRayModel]) return;
    device->SetRenderState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::VertexBlend, static_cast<uint32_t>(VertexBlend::Disable));
    SetAdditive(*device);
    Engine().models.skipAlphaStates = 1;
    // Even arms are drawn first, then odd ones. The entrance arms are left out here in every case,
    // as there is no allArms choice.
    for (int first : {0, 1}) {
        for (int arm = first; arm < kArms; arm += 2) {
            if (EntranceArm(arm)) continue;
            const Matrix world = Raised(arms[static_cast<size_t>(arm)]);
            DrawRigModel(models[kRayModel], &world);
        }
    }
    // Fog was turned off for the rays and is turned on again for what follows; lighting is left
    // off.
    Engine().graphics.SetFogState(RenderState::FogEnable, 1);
    device->SetRenderState(RenderState::Lighting, 0);
}

void LightRig::Release() {
    ModelManager& manager = Engine().models;
    for (ModelData*& model : models) {
        if (model) manager.FreeFML(model);
        // The loop variable is a reference, so this clears the slot itself and the draw methods
        // see that the model is gone.
        model = nullptr;
    }
    ReleaseLights();
    vertices.clear();
}

}  // namespace bex
