/*
 * Collects the carousels' faces as ready-placed triangles, with one vertex array and one count per
 * atlas. Init allocates the arrays and loads the textures, Begin sets the counts back to 0, and
 * each AddFace appends six vertices to the array of the id's atlas. The corners are moved into
 * world space here, so that faces at different angles and places can share one array.
 */
#include "frontend/widgets/SuperstarFaceBatch.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/PointTransforms.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Has to stay twice kHalfSize (2.575), or the radius computed from it no longer fits the quads.
constexpr float kFaceWidth = 5.15f;
constexpr float kHalfSpacingDegrees = 3.5f;

uint32_t FaceColour(float alpha, uint8_t style) {
    // Clamped before the cast, because casting a negative float to unsigned is undefined. Alpha
    // 0.5 gives 127, so a locked face gets 0x7FFF0000.
    const auto a = static_cast<uint32_t>(std::clamp(alpha * 255.0f, 0.0f, 255.0f));
    uint32_t rgb = 0xFFFFFFu;
    if (style == SuperstarFaceBatch::kStyleDisabled) rgb = 0x808080u;
    if (style == SuperstarFaceBatch::kStyleLocked) rgb = 0xFF0000u;
    return a << 24 | rgb;
}

}  // namespace

// Comes to about 42.1. A ring of 52 entries steps 6.92 degrees, so neighbours just overlap; one of
// 32 steps 11.25 and leaves gaps.
float SuperstarFaceBatch::Radius() {
    return kFaceWidth / (2.0f * std::tan(kHalfSpacingDegrees * kPi / 180.0f));
}

SuperstarFaceBatch::~SuperstarFaceBatch() {
    // The atlases live in the texture table of the game, which goes with its game.
    if (HasContext()) Release();
}

bool SuperstarFaceBatch::Init() {
    Release();
    bool made = true;
    for (int i = 0; i < kAtlases; ++i) {
        const auto slot = static_cast<size_t>(i);
        apVertices[slot].reset(new (std::nothrow) TextVertex[kQuadSlots * kVerticesPerQuad]);
        // Only a failed array makes the result false, a missing atlas does not. AddFace skips an
        // atlas that has no array.
        made = made && apVertices[slot] != nullptr;
        apAtlas[slot] = Engine().textures.LoadTexture(SuperstarFaces::kAtlasNames[slot], 0);
    }
    anQuads.fill(0);
    return made;
}

void SuperstarFaceBatch::Release() {
    for (size_t i = 0; i < apAtlas.size(); ++i) {
        apVertices[i].reset();
        if (apAtlas[i]) Engine().textures.ReleaseTexture(apAtlas[i]);
        apAtlas[i] = nullptr;
    }
    anQuads.fill(0);
}

void SuperstarFaceBatch::Begin() {
    anQuads.fill(0);
}

void SuperstarFaceBatch::AddFace(uint8_t id, float x, float y, float z, float angle, float alpha,
                                 uint8_t style) {
    const int atlas = SuperstarFaces::AtlasOf(id);
    if (atlas < 0) return;
    const auto slot = static_cast<size_t>(atlas);
    if (!apVertices[slot] || anQuads[slot] >= kMaxQuads) return;

    Matrix rotateX, rotateY, translate;
    // The rotation comes before the shift, so the face swings round the wheel's own centre at x,
    // y, z.
    const Matrix world = MatrixScratch::RotateX(rotateX, angle) *
                         MatrixScratch::RotateY(rotateY, 0.0f) *
                         MatrixScratch::Translate(translate, x, y, z);
    const float h = kHalfSize;
    const float r = -Radius();
    const uint32_t colour = FaceColour(alpha, style);
    FaceRect cell;
    GetFaceUV(id, cell);
    const TextVertex topLeft{-h, h, r, colour, cell.left, cell.top};
    const TextVertex topRight{h, h, r, colour, cell.right, cell.top};
    const TextVertex bottomLeft{-h, -h, r, colour, cell.left, cell.bottom};
    const TextVertex bottomRight{h, -h, r, colour, cell.right, cell.bottom};
    TextVertex* out = &apVertices[slot][anQuads[slot] * kVerticesPerQuad];
    // The two triangles wind in opposite directions, so both show only when drawn without culling.
    for (const TextVertex& corner :
         {topLeft, topRight, bottomLeft, bottomLeft, bottomRight, topRight}) {
        *out = corner;
        TransformPoint(*out, world);
        ++out;
    }
    ++anQuads[slot];
}

}  // namespace bex
