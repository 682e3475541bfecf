#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "frontend/text/TextVertex.h"
#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// A face's cell in its atlas, in texture coordinates. Rows below the atlas's fifth are
// meant: the atlases are sampled with wrap-around.
struct FaceRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// The five face atlases of 5 x 5 cells, and where each face id lies in them.
namespace SuperstarFaces {

constexpr int kAtlases = 5;
constexpr int kLockedAtlas = 2;
extern const std::array<const char*, kAtlases> kAtlasNames;

// The atlas of a face id, with the locked pictures of 11, 21, 39 and 40 while they are locked;
// -1 for ids 128 and above, which have no face.
int AtlasOf(uint8_t id);
// The cell of a face id, the fixed cells of 100, 101 and 125 included unless asked otherwise.
FaceRect CellOf(uint8_t id, bool fixedCellFor125 = true);
// Whether the id is shown by its locked picture now.
bool ShowsLocked(uint8_t id);

}  // namespace SuperstarFaces

// Every superstar carousel's faces of one frame, drawn with one call per atlas: Begin, the
// carousels' draws, then Flush.
class SuperstarFaceBatch {
public:
    static constexpr int kAtlases = SuperstarFaces::kAtlases;
    static constexpr uint32_t kVerticesPerQuad = 6;
    static constexpr uint32_t kQuadSlots = 256;
    // One slot is never filled.
    static constexpr uint32_t kMaxQuads = 255;
    static constexpr float kHalfSize = 2.575f;
    static constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    static constexpr uint8_t kStyleNormal = 0;
    static constexpr uint8_t kStyleDisabled = 1;
    static constexpr uint8_t kStyleLocked = 2;

    // Faces 3.5 degrees either side of their centre line meet their neighbours at 7 degrees.
    static float Radius();

    SuperstarFaceBatch() = default;
    ~SuperstarFaceBatch();
    SuperstarFaceBatch(const SuperstarFaceBatch&) = delete;
    SuperstarFaceBatch& operator=(const SuperstarFaceBatch&) = delete;

    bool Init();
    void Release();
    void Begin();
    // A face id without an atlas, or a face past a full atlas, is dropped.
    void AddFace(uint8_t id, float x, float y, float z, float angle, float alpha, uint8_t style);
    void Flush();
    static void GetFaceUV(uint8_t id, FaceRect& out);

    std::array<std::unique_ptr<TextVertex[]>, kAtlases> apVertices;
    std::array<TextureEntry*, kAtlases> apAtlas{};
    std::array<uint32_t, kAtlases> anQuads{};
};

}  // namespace bex
