#pragma once
#include <span>
#include <vector>

#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct Matrix;
struct ModelData;

// The vertex walks and the draw the lamps and the rig share over whole models (every root
// frame in order).
void GatherModelVertices(const ModelData& model, std::vector<ColouredVertex>& vertices);
// Each vertex colour becomes the gathered one times the factors.
void TintModel(ModelData& model, std::span<const ColouredVertex> gathered, float r, float g,
               float b);
// Rigid draw; a null world keeps the device's current world matrix.
void DrawRigModel(ModelData* model, const Matrix* world);

}  // namespace bex
