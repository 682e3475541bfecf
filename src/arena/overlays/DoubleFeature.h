#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"
#include "match/flow/ArenaStage.h"

namespace bex {

struct ModelData;
struct TextureEntry;

// The frame around a finisher's instant replay: border strips, a flying piece, a frame that
// follows the shrinking live view, the replay panel and side pieces. The gauge display calls
// Draw while the replay plays back.
class DoubleFeature : public DoubleFeatureStage {
public:
    static constexpr int kMinimumRows = 15;
    static constexpr int kBorderVertices = 8;

    bool Load();
    void Start() override;
    void Draw();

    ModelData* model = nullptr;
    TextureEntry* texture = nullptr;
    uint32_t panelBuffer = 0;
    uint32_t panelRows = 0;
    uint32_t borderBuffer = 0;
    Matrix view = Matrix::Identity();
    Matrix frontProjection = Matrix::Identity();
    Matrix sideProjection = Matrix::Identity();
    Matrix frameMatrix = Matrix::Identity();
    Matrix panelMatrix = Matrix::Identity();
    Matrix flyerMatrix = Matrix::Identity();
    Matrix sideMatrix = Matrix::Identity();
    float lastProgress = 0.0f;
    // The sound cue state, 0..3; 3 plays nothing until the next Start.
    uint8_t phase = 3;
};

}  // namespace bex
