#include "frontend/widgets/BackgroundCamera.h"

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/menu/FrontEndLoads.h"

namespace bex {

bool BackgroundCamera::Init() {
    // A second Init must not lose the models of the first.
    Release();
    Reset();
    // The wall and the logo each load at a material factor of their own; whatever loads later
    // (the match's models too) takes the factor the caller had.
    ModelManager& models = Engine().models;
    const float factor = models.materialLoadFactor;
    models.materialLoadFactor = kWallMaterialFactor;
    models.materialFlag = 1;
    wallModel = LoadFML(kWallModel, kTextureFolder, 0);
    models.materialLoadFactor = kFrontEndMaterialFactor;
    models.materialFlag = 0;
    logoModel = LoadFML(kLogoModel, kTextureFolder, 0);
    models.materialLoadFactor = factor;
    material = Material{};
    material.diffuse = {0.7f, 0.7f, 0.7f, 1.0f};
    material.ambient = {0.5f, 0.5f, 0.5f, 1.0f};
    material.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    material.power = 50.0f;
    return wallModel && logoModel;
}

void BackgroundCamera::Release() {
    ModelManager& models = Engine().models;
    // The current-model slots must not keep pointing at what goes here.
    if (models.model && (models.model == wallModel || models.model == logoModel)) {
        models.model = nullptr;
    }
    for (const Matrix* own : {&faceMatrix, &backMatrix, &logoMatrix}) {
        if (models.worldMatrix == own) models.worldMatrix = nullptr;
    }
    models.FreeFML(wallModel);
    models.FreeFML(logoModel);
    wallModel = nullptr;
    logoModel = nullptr;
}

void BackgroundCamera::Reset() {
    wallSize = {78.4f, 52.2f};
    screenOffset = {0.0f, 0.0f, -27.0f};
    screenRotation = {};
    screenPosition = {};
    pitch = 0.0f;
    yaw = 0.0f;
    spare = 0.0f;
    moveClock = 0.0f;
    modelScale = 0.42f;
    wallX = 0.0f;
    wallY = 0.0f;
    wallDepth = -27.0f;
    pivotDepth = 6.0f;
    moving = 1;
}

}  // namespace bex
