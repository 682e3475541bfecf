/*
 * Checks what the crowd's banks and cards send to the device. Each test swaps in a vertex buffer
 * of its own, draws once and reads the recorded draws back. The banks are told apart by a quad
 * number hidden in the vertices, the cards by a number hidden in their world matrices.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "CrowdDrawWorld.h"

namespace bex::test {
namespace {

class CrowdBackdropDraw : public ::testing::Test {
protected:
    RecordingDevice& Device() { return world.game.Device(); }

    // The recorded vertices are raw bytes whose first float is x, so copying them out needs no
    // knowledge of the vertex type or its alignment.
    static float FirstX(const RecordedDraw& draw) {
        float x = 0;
        std::memcpy(&x, draw.vertices.data(), sizeof x);
        return x;
    }

    CrowdDrawWorld world;
    Audience& audience = world.audience;
};

TEST_F(CrowdBackdropDraw, BanksDrawTheirMiddleQuadsAboutTheBackCorners) {
    // Every vertex's x is its quad number.
    std::vector<WhiteVertex> vertices(CrowdBanks::kVertices);
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {static_cast<float>(i / 4), 0, 0, 0xFFFFFFFFu, 0, 0, 0};
    audience.banks.vertexBuffer =
        CrowdDrawWorld::MakeBuffer(vertices.data(), vertices.size() * sizeof(WhiteVertex));
    // The device keeps the draws made before this one too, so the checks start from the count at
    // this point.
    const size_t first = Device().Draws().size();
    audience.banks.Draw(audience);

    std::set<int> right, left;
    const auto& draws = Device().Draws();
    for (size_t i = first; i < draws.size(); ++i) {
        const RecordedDraw& draw = draws[i];
        EXPECT_EQ(draw.stride, 28u);
        EXPECT_EQ(draw.primitiveCount, 2u);
        const int quad = static_cast<int>(FirstX(draw));
        // Row 3 of the world matrix holds the translation, which here is the corner the bank is
        // placed about.
        const float x = draw.world(3, 0);
        EXPECT_FLOAT_EQ(draw.world(3, 2), -240.0f) << quad;
        (x > 0 ? right : left).insert(quad);
        EXPECT_FLOAT_EQ(std::fabs(x), 150.0f) << quad;
    }
    // Quads 10 to 59 belong about the right corner and 70 to 119 about the left. Quads 0 to 9 and
    // 60 to 69 must not be drawn, and a quad placed about the wrong corner ends up in the wrong
    // set.
    std::set<int> wantRight, wantLeft;
    for (int q = 10; q < 60; ++q)
        wantRight.insert(q);
    for (int q = 70; q < 120; ++q)
        wantLeft.insert(q);
    EXPECT_EQ(right, wantRight);
    EXPECT_EQ(left, wantLeft);
    EXPECT_EQ(Device().State()[RenderState::CullMode], static_cast<uint32_t>(CullMode::None));
}

TEST_F(CrowdBackdropDraw, CardsScrollTheirPictureByFrame) {
    std::vector<ColouredVertex> vertices(60, ColouredVertex{0, 0, 0, 0xFFFFFFFFu, 0, 0});
    audience.cards.vertexBuffer =
        CrowdDrawWorld::MakeBuffer(vertices.data(), vertices.size() * sizeof(ColouredVertex));
    for (int k = 0; k < CrowdCards::kCards; ++k) {
        CrowdCards::Card& card = audience.cards.cards[static_cast<size_t>(k)];
        // 5 and 16 share no factor, so any 16 cards in a row cover all 16 frames: card 3 gets 15
        // and card 4 gets 20 % 16 = 4.
        card.frame = (k * 5) % 16;
        card.world = Matrix::Translation(static_cast<float>(k), 0, 0);
    }
    const size_t first = Device().Draws().size();
    audience.cards.Draw(audience);
    const auto& draws = Device().Draws();
    ASSERT_EQ(draws.size() - first, static_cast<size_t>(CrowdCards::kCards));
    for (int k = 0; k < CrowdCards::kCards; ++k) {
        const RecordedDraw& draw = draws[first + static_cast<size_t>(k)];
        EXPECT_EQ(draw.primitiveCount, 20u) << k;
        EXPECT_FLOAT_EQ(draw.world(3, 0), static_cast<float>(k)) << k;
        // Two coordinates enter the texture matrix as (u, v, 1): row 2 moves u alone.
        EXPECT_FLOAT_EQ(draw.texture0(2, 0), CrowdCards::kFrameOffsets[(k * 5) % 16]) << k;
        EXPECT_FLOAT_EQ(draw.texture0(2, 1), 0.0f) << k;
    }
    // The texture matrix and its flag must be put back, or whatever is drawn next on stage 0 would
    // be scrolled by the last card's offset.
    EXPECT_EQ(Device().GetTransform(TextureMatrix(0)), Matrix::Identity());
    EXPECT_EQ(Device().GetTextureStageState(0, TextureStageState::TextureTransformFlags),
              TextureTransform::kDisable);
}

}  // namespace
}  // namespace bex::test
