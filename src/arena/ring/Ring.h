#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "common/Matrix.h"
#include "common/Vector.h"
#include "engine/scene/FrameTreeGround.h"
#include "match/flow/ArenaStage.h"
#include "match/wrestlers/RingRopes.h"

namespace bex {

struct ModelData;
struct TextureEntry;

// The ring vertex: position, diffuse, specular and one texture pair (28 bytes).
using RingVertex = WhiteVertex;

// The wrestling ring: mat, apron, skirts, twelve ropes, corner chains, turnbuckles, posts, the
// floor overlay and the three arena screens that belong to it. Ropes are numbered
// 3 x side + height (side 0..3, height 0 top .. 2 bottom); a rope point k is rope k.
class Ring : public RingStage, public RingRopes {
public:
    static constexpr int kRopes = 12;
    static constexpr int kRopePoints = kRopes;
    static constexpr int kRopeVertices = 20;
    static constexpr int kMatVertices = 16;
    static constexpr int kMatIndices = 24;
    static constexpr int kSkirtVertices = 10;
    static constexpr int kRopeIndices = 72;
    static constexpr uint8_t kNoStyle = 255;

    struct RopeRecord {
        Matrix placement = Matrix::Identity();
        std::array<RingVertex, kRopeVertices> vertices{};
        uint32_t vertexBuffer = 0;
        // 0 until the rope's first update, then 16 (bent through a push point) or 24 (straight).
        uint16_t triangleCount = 0;
        uint8_t releaseLatch = 0;
        // 1 pushed this tick, 0 free; 2 only while a straight rope is built.
        uint16_t pushFlag = 0;
        // In the rope's own frame: x into the ring, y up (always 0), z along the rope.
        Vec3 pushPoint{};
    };

    struct CellRect {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    struct ScreenAnimation {
        float clock = 0.0f;
        uint16_t cell = 0;
        uint16_t previousCell = 0;
        CellRect current{};
        CellRect previous{};
        float blend = 0.0f;
    };

    // The chain of one rope index: the file's vertices, the first five of which follow the ropes.
    struct Chain {
        std::vector<RingVertex> vertices;
        uint32_t vertexBuffer = 0;
    };

    // Loading, textures and release.
    bool Load();
    void LoadTextures() override;
    Texture* MatTexture() override;
    void Release();

    // The geometry the ring generates itself, into the vertex arrays below (no buffers).
    void BuildMatGrid();
    void BuildSkirt();
    void BuildRopes();

    // One tick.
    void Frame() override;
    void RopeStep();
    void UpdateRope(int rope);
    void UpdateChains();
    void AnimateScreens();

    // Disturbances.
    void PushRopes(float x, float y, float z, float radius) override;
    void Bounce(float strength) override;
    void ShakeRopes(float strength) override;
    void ResetRopes() override;
    // Bends rope `point` through an offset from its resting middle, in the rope's own frame,
    // for the next update only.
    void SetRopeOverride(int point, const Vec3& offset);

    // Drawing.
    void Draw() override;
    void DrawModels() override;

    uint8_t style = kNoStyle;
    TextureEntry* sphereMap = nullptr;

    float matClock = 0.0f;
    std::array<RingVertex, kMatVertices> matVertices{};
    uint32_t matVertexBuffer = 0;
    uint32_t matIndexBuffer = 0;
    // 64 entries as allocated; 0..15 are the y offsets of the mat vertices.
    std::array<float, 64> matHeights{};
    TextureEntry* matTexture = nullptr;
    float matDrop = 0.0f;

    uint32_t apronVertexBuffer = 0;
    uint32_t apronVertexCount = 0;
    TextureEntry* apronTexture = nullptr;
    std::array<RingVertex, kSkirtVertices> skirtVertices{};
    uint32_t skirtVertexBuffer = 0;
    TextureEntry* skirtBackTexture = nullptr;
    uint32_t skirtBackVertexBuffer = 0;
    uint32_t skirtBackVertexCount = 0;

    float ropeGateClock = 0.0f;
    uint8_t ropeGate = 0;
    std::array<float, kRopes> ropeAmplitudes{};
    std::array<float, kRopes> ropeOffsets{};
    std::array<RopeRecord, kRopes> ropes{};
    uint32_t ropeIndexBuffer = 0;
    TextureEntry* ropeTexture = nullptr;
    // Written by a scene's rope motion, used and cleared by the next rope update.
    std::array<Vec3, kRopePoints> ropeOverrides{};
    std::array<uint8_t, kRopePoints> ropeOverridden{};

    TextureEntry* chainTexture = nullptr;
    std::array<Chain, kRopes> chains{};
    uint32_t chainIndexBuffer = 0;
    uint32_t chainIndexCount = 0;

    ModelData* postModel = nullptr;
    ModelData* turnbuckleModel = nullptr;
    ModelData* floorModel = nullptr;

    TextureEntry* sideScreenTexture = nullptr;
    TextureEntry* underScreenTexture = nullptr;
    uint32_t sideScreenBuffer = 0;
    uint32_t mainScreenBuffer = 0;
    uint32_t underScreenBuffer = 0;
    ScreenAnimation sideScreen{};
    ScreenAnimation underScreen{};

    // Loading and drawing state added by the loader and the draws.
    static constexpr int kScreenVertices = 4;
    static constexpr int kApronVertices = 6;
    static constexpr int kSkirtBackVertices = 16;
    static constexpr int kChainVertices = 17;
    static constexpr int kChainIndices = 66;

    // The side and under screens as loaded: each pass rewrites their u, v and alpha from these.
    std::array<RingVertex, kScreenVertices> sideScreenVertices{};
    std::array<RingVertex, kScreenVertices> underScreenVertices{};
    // Load's steps; false as soon as a table, model or buffer is missing.
    bool LoadParts();

    // Tick state added by the motion.
    // Rope heights by height index (0 top .. 2 bottom).
    static constexpr std::array<float, 3> kRopeHeights = {24.3f, 20.2f, 16.1f};
    static constexpr float RopeHeight(int height) {
        return kRopeHeights[static_cast<size_t>(height)];
    }
};

}  // namespace bex
