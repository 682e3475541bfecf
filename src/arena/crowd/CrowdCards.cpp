/*
 * Places the flat crowd cards around the hall and steps their pictures. Init gives each card a
 * random start and its own world matrix, then builds one card shape in a vertex buffer that the
 * cards share. Animate only advances frame numbers; CrowdCards::Draw turns them into texture
 * offsets.
 */
#include <array>
#include <numbers>

#include "arena/crowd/Audience.h"
#include "arena/crowd/CrowdParts.h"
#include "arena/crowd/CrowdShapes.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Two walls of 12, a back row of 6 and two corners of 6 make the 42 of kCards; a larger sum would
// index past the array.
constexpr int kWallCards = 12;
constexpr int kBackCards = 6;
constexpr int kCornerCards = 6;
constexpr float kWallX = 314.0f;
constexpr float kBackZ = -400.0f;
constexpr float kCornerX = 150.0f;
constexpr float kCornerZ = -240.0f;
constexpr float kCornerRadius = 155.0f;

// A card's front faces -z; these turns face it +x, -x and +z.
constexpr float kFacePlusX = -0.5f * kPi;
constexpr float kFaceMinusX = 0.5f * kPi;
constexpr float kFacePlusZ = kPi;

// The turn comes before the move, so the card spins about its own origin and not about the hall's.
Matrix Placed(float turn, float x, float z) {
    return Matrix::RotationY(turn) * Matrix::Translation(x, CrowdCards::kHeight, z);
}

// On an arc around a back corner, facing the corner.
Matrix OnCorner(float cornerX, float turnsOfPi) {
    // The card is turned, pushed 155 out, swung about the origin and only then moved to the
    // corner. Another order would swing it about the wrong point.
    return Matrix::RotationY(kFacePlusX) * Matrix::Translation(-kCornerRadius, 0.0f, 0.0f) *
           Matrix::RotationY(turnsOfPi * kPi) *
           Matrix::Translation(cornerX, CrowdCards::kHeight, kCornerZ);
}

}  // namespace

bool CrowdCards::Init() {
    Release();
    GameRandom& random = Shell().random;
    for (Card& card : cards) {
        // Different limits, counters and frames keep the cards from changing picture together.
        card.limit = random.Next() % 4 + 8;
        card.counter = random.Next() % 8;
        card.frame = random.Next() % 16;
    }
    for (int c = 0; c < kWallCards; ++c) {
        // The cards stand 50 apart, from z -215 to 335.
        const float z = 50.0f * static_cast<float>(c) - 215.0f;
        cards[static_cast<size_t>(c)].world = Placed(kFacePlusX, -kWallX, z);
        cards[static_cast<size_t>(kWallCards + c)].world = Placed(kFaceMinusX, kWallX, z);
    }
    for (int f = 0; f < kBackCards; ++f) {
        const float x = 125.0f - 50.0f * static_cast<float>(f);
        cards[static_cast<size_t>(2 * kWallCards + f)].world = Placed(kFacePlusZ, x, kBackZ);
    }
    constexpr int kFirstCorner = 2 * kWallCards + kBackCards;
    for (int j = 0; j < kCornerCards; ++j) {
        // A step is a twelfth of pi, or 15 degrees: the first corner spans 277.5 to 352.5 degrees,
        // the second 187.5 to 262.5.
        const float step = 0.083333336f * static_cast<float>(j);
        cards[static_cast<size_t>(kFirstCorner + j)].world = OnCorner(-kCornerX, 1.5416666f + step);
        cards[static_cast<size_t>(kFirstCorner + kCornerCards + j)].world =
            OnCorner(kCornerX, 1.0416666f + step);
    }

    std::array<ColouredVertex, CrowdShapes::kCardVertices> vertices{};
    BuildCardShape(vertices);
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, Audience::kVertexFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(vertexBuffer, vertices.data(),
                                             static_cast<uint32_t>(sizeof vertices))) {
        vertexBuffer = 0;
        return false;
    }
    return true;
}

void CrowdCards::Release() {
    if (vertexBuffer) Engine().graphics.ReleaseVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
}

void CrowdCards::Animate(int running) {
    for (Card& card : cards) {
        // A frame lasts limit + 1 calls. The random limit of 8 to 11 holds only until the first
        // change; after that, running 0 gives 3 calls per frame and running 1 gives 2.
        if (++card.counter <= card.limit) continue;
        card.counter = 0;
        card.frame = (card.frame + 1) % 16;
        card.limit = 2 - running;
    }
}

}  // namespace bex
