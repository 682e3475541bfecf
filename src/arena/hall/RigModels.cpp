/*
 * Collects a model's vertices into one flat list and later recolours the model from it. TintModel
 * must receive the list gathered from the same unchanged model, because both walks pair vertices
 * by a running index over the roots in order.
 */
#include "arena/hall/RigModels.h"

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"

namespace bex {

void GatherModelVertices(const ModelData& model, std::vector<ColouredVertex>& vertices) {
    uint32_t count = 0;
    for (const auto& root : model.frames)
        CountFrameVertices(*root, count);
    vertices.assign(count, ColouredVertex{});
    uint32_t index = 0;
    for (const auto& root : model.frames)
        GatherFrameVertices(*root, vertices, index);
}

void TintModel(ModelData& model, std::span<const ColouredVertex> gathered, float r, float g,
               float b) {
    uint32_t index = 0;
    for (auto& root : model.frames)
        TintFrameVertices(*root, gathered, index, r, g, b);
}

void DrawRigModel(ModelData* model, const Matrix* world) {
    if (!model) return;
    ModelManager& models = Engine().models;
    // The manager is shared, so its model and world are saved here and put back after the draw.
    ModelData* const previousModel = models.model;
    const Matrix* const previousWorld = models.worldMatrix;
    models.model = model;
    models.worldMatrix = world;
    models.DrawModel();
    // The world may be the caller's local.
    models.model = previousModel;
    models.worldMatrix = previousWorld;
}

}  // namespace bex
