#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"
#include "common/Vector.h"
#include "engine/scene/FrameTreeCrowd.h"
#include "engine/scene/FrameTreeGround.h"
#include "platform/RenderTypes.h"

namespace bex {

class QuadBatcher;
class Audience;

// A block of spectators on the hall floor: rows along z (10 apart) and columns along x (8
// apart), all turned toward the wrestler they watch.
struct CrowdBlock {
    static constexpr int kMaxCells = 9 * 16;
    static constexpr float kRowStep = 10.0f;
    static constexpr float kColumnStep = 8.0f;

    float facing = 0.0f;
    float defaultFacing = 0.0f;
    int rows = 0;
    int columns = 0;
    Vec3 origin;
    // The four corners and the centre, for culling.
    std::array<Vec3, 5> points{};
    std::array<CrowdCycle, kMaxCells> cells{};
    bool inView = false;
    // To the watched wrestler, in the ground plane; the watched position.
    float watchedDistance = 1.0e9f;
    Vec3 watched;
    bool watching = false;
    int cheerTimer = 0;
    // Counts 0..63: a cell takes a new view direction when its phase equals it.
    uint8_t turnCounter = 0;
    Matrix world = Matrix::Identity();

    // Places the block and resets its cells; false when the block is larger than its cells.
    bool Init(const Vec3& at, int rowCount, int columnCount, float defaultFacingDegrees,
              int16_t& presetCounter);
    int CellCount() const { return rows * columns; }
    void Step(int chanceA, int chanceB);
    // Adds the block's figures (key 1), signs (key 2) and flashes; phase is the crowd's
    // animation phase.
    void Draw(Audience& audience, QuadBatcher& batcher, float cameraHeading, int phase);
    void StartCheer(CrowdCycle& cell, const Vec3& cellPosition, int phase);
};

// A row of spectators along a wall: 20 figures stepping up the stand.
struct CrowdGroup {
    static constexpr int kFigures = 20;
    enum Side : uint8_t { kLeft = 0, kRight = 1, kBack = 2 };

    Vec3 origin;
    Vec3 step;
    uint8_t side = kLeft;
    std::array<Vec3, 5> points{};
    std::array<CrowdCycle, kFigures> cycles{};
    // 0..11, no two neighbours equal.
    std::array<uint8_t, kFigures> figures{};
    bool inView = false;

    void Init(const Vec3& at, const Vec3& stepVector, uint8_t groupSide, int16_t& presetCounter);
    void Step(int chanceA, int chanceB);
    void Draw(Audience& audience, QuadBatcher& batcher);
};

// Six distant banks of 80 vertices (28 bytes each), animated by 120 cycles.
struct CrowdBanks {
    static constexpr int kBanks = 6;
    static constexpr int kVerticesPerBank = 80;
    static constexpr int kVertices = kBanks * kVerticesPerBank;
    static constexpr int kCycles = 120;
    static constexpr uint32_t kVertexFormat =
        Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;
    static constexpr uint32_t kStride = 28;
    static constexpr float kTurns[kBanks] = {1.3089967f,  0.785398f,  0.26179934f,
                                             -1.3089967f, -0.785398f, -0.26179934f};

    uint32_t vertexBuffer = 0;
    std::array<CrowdCycle, kCycles> cycles{};

    bool Init(uint32_t packedColour, int16_t& presetCounter);
    void Release();
    void SetColour(uint32_t packedColour);
    // Steps the cycles and rewrites each quad's texture row.
    void Step(int chanceA, int chanceB);
    void Draw(const Audience& audience);
};

// Flat crowd pictures along the walls and the back, flicking through 16 frames.
struct CrowdCards {
    static constexpr int kCards = 42;
    static constexpr float kHeight = 119.0f;
    // The u offset of each frame.
    static constexpr float kFrameOffsets[16] = {0.0f,   0.125f, 0.25f,  0.375f, 0.5f,   0.625f,
                                                0.75f,  0.875f, 0.875f, 0.75f,  0.625f, 0.5f,
                                                0.375f, 0.25f,  0.125f, 0.0f};
    struct Card {
        Matrix world = Matrix::Identity();
        int limit = 8;
        int counter = 0;
        int frame = 0;
    };

    std::array<Card, kCards> cards{};
    uint32_t vertexBuffer = 0;

    // Random limits, counters and frames; the placements; the shared card vertex buffer.
    bool Init();
    void Release();
    void Animate(int running);
    void Draw(const Audience& audience);
};

// One of the four coloured light patches that sweep the crowd in some scenes.
struct CrowdLightZone {
    LightZone zone;
    float angle1 = 0.0f;
    float angle2 = 0.0f;
    int pathIndex = 0;
    int direction = 1;
    float progress = 0.0f;
    float level = 1.0f;
};

}  // namespace bex
