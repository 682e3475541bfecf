/*
 * Fills the ring's starting geometry in memory: the mat grid, one skirt panel and the ropes.
 * Coordinates are local: the draw code adds the mat's height and the skirt's turn and distance,
 * while each rope carries its own placement matrix. Nothing is sent to the graphics device here.
 */
#include <array>

#include "arena/ring/Ring.h"

namespace bex {

namespace {

constexpr float kThird = 0.33333334f;
constexpr float kMatStep = 22.266668f;
constexpr float kMatEdge = 33.4f;
constexpr float kRingMeshRopeLine = 31.0f;
constexpr float kRopeRadius = 0.2f;

// Sine and cosine of 90 k degrees, exact, for the five vertices around a rope ring.
constexpr std::array<float, 5> kQuarterSin = {0.0f, 1.0f, 0.0f, -1.0f, 0.0f};
constexpr std::array<float, 5> kQuarterCos = {1.0f, 0.0f, -1.0f, 0.0f, 1.0f};

// Side s turned by 90 s degrees about y (exact quarter turns: local x into the ring, local z
// along the rope), moved to the side's rope line at the rope's height.
Matrix SidePlacement(int side, float height) {
    // The side has to be 0 to 3. Side 1 has c = 0 and n = 1, so local x turns to -z and local z to
    // +x, with the line at z = 31.
    const auto s = static_cast<size_t>(side);
    const float c = kQuarterCos[s];
    const float n = kQuarterSin[s];
    const std::array<float, 4> lineX = {-kRingMeshRopeLine, 0.0f, kRingMeshRopeLine, 0.0f};
    const std::array<float, 4> lineZ = {0.0f, kRingMeshRopeLine, 0.0f, -kRingMeshRopeLine};
    const float values[16] = {c,        0.0f,   -n,       0.0f,  //
                              0.0f,     1.0f,   0.0f,     0.0f,  //
                              n,        0.0f,   c,        0.0f,  //
                              lineX[s], height, lineZ[s], 1.0f};
    return Matrix::FromValues(values);
}

}  // namespace

void Ring::BuildMatGrid() {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const auto fi = static_cast<float>(i);
            const auto fj = static_cast<float>(j);
            // Columns run along x and rows along z from -33.4 to 33.4, since 3 * 22.266668 is
            // 66.8. DrawMat's strips and Bounce's inner vertices count on the order 4 * i + j.
            SetWhiteVertex(matVertices[static_cast<size_t>(4 * i + j)], kMatStep * fj - kMatEdge,
                           0.0f, kMatStep * fi - kMatEdge, fj * kThird, 1.0f - fi * kThird);
        }
    }
    matHeights = {};
}

void Ring::BuildSkirt() {
    for (int k = 0; k < kSkirtVertices / 2; ++k) {
        const auto fk = static_cast<float>(k);
        const float y = -1.6f - 2.6f * fk;
        const float v = 0.25f + 0.1875f * fk;
        SetWhiteVertex(skirtVertices[static_cast<size_t>(2 * k)], 0.0f, y, 34.5314f, 0.0f, v);
        SetWhiteVertex(skirtVertices[static_cast<size_t>(2 * k + 1)], 0.0f, y, -34.5314f, 1.0f, v);
    }
}

void Ring::BuildRopes() {
    std::array<RingVertex, kRopeVertices> mesh{};
    for (int j = 0; j < 4; ++j) {
        // The rings land at z = -31, 31, 93 and 155. UpdateRope rewrites the position and u of all
        // four, so what lasts from this mesh is v and the colour.
        const float z = 62.0f * static_cast<float>(j) - kRingMeshRopeLine;
        for (int k = 0; k < 5; ++k) {
            const auto index = static_cast<size_t>(k);
            SetWhiteVertex(mesh[static_cast<size_t>(5 * j + k)], kRopeRadius * kQuarterSin[index],
                           kRopeRadius * kQuarterCos[index], z, 0.75f * z,
                           0.25f * static_cast<float>(k) + 0.5f);
        }
    }
    for (int rope = 0; rope < kRopes; ++rope) {
        RopeRecord& record = ropes[static_cast<size_t>(rope)];
        record.vertices = mesh;
        // Rope 7, for example, is side 2 at height 1.
        record.placement = SidePlacement(rope / 3, RopeHeight(rope % 3));
    }
}

}  // namespace bex
