#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"
#include "match/flow/ArenaStage.h"
#include "platform/RenderTypes.h"

namespace bex {

struct FchTable;
struct ModelData;
struct TextureEntry;

// A screen-space corner of a border strip.
struct BorderVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f, rhw = 1.0f;
    uint32_t colour = 0xFFFFFFFFu;
    float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(BorderVertex) == 28);

// A corner of a panel quad in the presentation's own 3D space.
struct PanelVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    uint32_t colour = 0xFFFFFFFFu;
    float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(PanelVertex) == 24);

// The frame around a finisher's instant replay: border strips, a flying piece, a frame that
// follows the shrinking live view, the replay panel and side pieces. The gauge display calls
// Draw while the replay plays back.
class DoubleFeature : public DoubleFeatureStage {
public:
    static constexpr const char* kModelName = "Pellwick\\DoubleFeature.fml";
    static constexpr const char* kModelTextureFolder = "pellwick\\";
    static constexpr const char* kTextureName = "Pellwick\\DoubleFeature";
    static constexpr const char* kTablePath = "PellwickFiles\\Fda\\DoubleFeature.fda";
    static constexpr uint32_t kPanelFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    static constexpr uint32_t kBorderFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
    // One row of the table: left, right, top, bottom, uA, uB, vA, vB.
    static constexpr uint32_t kRowBytes = 32;
    static constexpr uint32_t kVerticesPerRow = 6;
    static constexpr int kMinimumRows = 15;
    static constexpr int kBorderVertices = 8;
    // Row roles.
    static constexpr uint32_t kFlyerRow = 0, kFlyerRows = 3;
    static constexpr uint32_t kFrameRow = 3, kFrameRows = 8;
    static constexpr uint32_t kPanelRow = 11;
    static constexpr uint32_t kSideRow = 12, kSideRows = 3;
    // Sound cues (effect rows).
    static constexpr int kOpenSe = 59;
    static constexpr int kFullSe = 57;

    DoubleFeature() = default;
    // The frame stays loaded until the game exits; its model goes with the object (the exit
    // sweeps the buffers and textures).
    ~DoubleFeature() override;
    DoubleFeature(const DoubleFeature&) = delete;
    DoubleFeature& operator=(const DoubleFeature&) = delete;

    // The model, the texture, the table and both buffers, then the fixed transforms. False (with
    // a line naming the file) at the first that is missing or cannot be used; nothing stays
    // loaded then.
    bool Load();
    // Load's steps once the table is read; path only names the file in the messages.
    bool LoadTable(const FchTable& table, const char* path);
    // Gives back the model, the texture and both buffers.
    void Release();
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

private:
    void DrawBorders();
    void DrawRows(uint32_t first, uint32_t count);
    void PlayCue(float progress);
    // Row 11 again with the next recorded frame over it, faded in by the accumulator.
    void DrawNextFrame(float accumulator);
    void DrawModel();
    void RestoreStates();
};

}  // namespace bex
