/*
 * Checks the lineup header and its owner markers by reading back the draws the device recorded.
 * Each test notes the number of draws, calls the screen's draw method and looks only at the draws
 * added since. For each quad it compares the texture cell, the size, the material and the world
 * matrix. The draws are found by their index, so the order in which the header draws its parts is
 * part of what is checked.
 */
#include <cstring>

#include "frontend/draw/LitQuadVertex.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "modes/exhibition/ExhibitionFixture.h"
#include "modes/exhibition/LoadSlots.h"

namespace bex::test {
namespace {

using LineupHeaderTest = ExhibitionFixture;

size_t At(int i) {
    return static_cast<size_t>(i);
}

// Compared exactly, with no tolerance, so the cells below must be the very floats that the quads
// carry.
struct Uv {
    float u0, v0, u1, v1;
    bool operator==(const Uv&) const = default;
};

// The cell a recorded lit quad shows: the top left and bottom right corners' coordinates.
Uv CellOf(const RecordedDraw& draw) {
    std::array<LitQuadVertex, 4> quad{};
    EXPECT_GE(draw.vertices.size(), sizeof quad);
    // The recorded vertices are plain bytes. The copy stops at the shorter of the two sizes, so a
    // draw with too few bytes fails the check above without being read past its end.
    std::memcpy(quad.data(), draw.vertices.data(), std::min(draw.vertices.size(), sizeof quad));
    return {quad[0].u, quad[0].v, quad[3].u, quad[3].v};
}
float HalfWidth(const RecordedDraw& draw) {
    // One corner is enough, as the quad is taken to be centred on x = 0 in its own space; the sign
    // depends only on which side the corner is.
    LitQuadVertex v{};
    std::memcpy(&v, draw.vertices.data(), sizeof v);
    return v.x < 0 ? -v.x : v.x;
}

// The tolerance takes up the rounding of the matrix products.
void ExpectNear(const Matrix& a, const Matrix& b) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-4f) << "row " << r << " col " << c;
}

// Cells are 0.2 wide and high. The player markers follow one another along u, so player 2 starts
// at 0.4 + 2 * 0.2 = 0.8.
constexpr Uv kPlate = {0.4f, 0.8f, 0.6f, 1.0f};
constexpr Uv kSeparator = {0.6f, 0.8f, 0.8f, 1.0f};
constexpr Uv kSecondMarker = {0.4f, 0.2f, 0.6f, 0.4f};
constexpr Uv kPlayer0 = {0.4f, 0.0f, 0.6f, 0.2f};
constexpr Uv kPlayer2 = {0.8f, 0.0f, 1.0f, 0.2f};
constexpr Uv kCpu = {0.2f, 0.2f, 0.4f, 0.4f};

TEST_F(LineupHeaderTest, SlotsSeparatorsAndOwnerMarkersOfATag) {
    // Type 0: slots at -12, -6, 6, 12 with one separator at 0; seconds on slots 1 and 3.
    ExhibitionScreen& x = X();
    x.bExhibitionType = 0;
    // Slots 0 and 2 belong to pads 2 and 0; an owner of 4 is shown with the CPU marker.
    x.abSlotPad = {2, 4, 0, 4, 4, 4};
    Matrix bar;
    x.pHelpUnderBar->GetMatrix(bar);
    const size_t before = W().Device().Draws().size();
    x.DrawLineupHeader();
    const std::vector<RecordedDraw>& all = W().Device().Draws();
    std::vector<RecordedDraw> draws(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // Four plates, one separator, four owner markers and two second markers, drawn in this order.
    ASSERT_EQ(draws.size(), 4u + 1u + 4u + 2u);

    const float slotX[4] = {-12, -6, 6, 12};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("plate " + std::to_string(k));
        EXPECT_EQ(CellOf(draws[At(k)]), kPlate);
        EXPECT_FLOAT_EQ(HalfWidth(draws[At(k)]), 2.0f);
        // The place along the bar is applied first and the bar's own matrix after it, so the
        // header moves with the bar.
        ExpectNear(draws[At(k)].world, Matrix::Translation(slotX[k], -0.3f, -0.09f) * bar);
    }
    EXPECT_EQ(CellOf(draws[4]), kSeparator);
    ExpectNear(draws[4].world, Matrix::Translation(0.0f, -0.1f, -0.09f) * bar);

    const Uv owners[4] = {kPlayer2, kCpu, kPlayer0, kCpu};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("marker " + std::to_string(k));
        // The owner markers follow the four plates and the separator, hence 5; the second markers
        // come after four more, hence 9.
        const RecordedDraw& d = draws[At(5 + k)];
        EXPECT_EQ(CellOf(d), owners[k]);
        const SlotColour c = LoadSlotColour(k);
        EXPECT_EQ(d.material.diffuse.r, c.r);
        EXPECT_EQ(d.material.diffuse.g, c.g);
        EXPECT_EQ(d.material.diffuse.b, c.b);
        EXPECT_EQ(d.material.ambient.b, c.b);
        EXPECT_EQ(d.material.power, 50.0f);
        ExpectNear(d.world, Matrix::Translation(slotX[k], -0.3f, -0.09f) * bar);
    }
    for (int k = 0; k < 2; ++k) {
        const RecordedDraw& d = draws[At(9 + k)];
        EXPECT_EQ(CellOf(d), kSecondMarker);
        // The second markers take the screen's own material, not a slot colour.
        EXPECT_EQ(d.material, x.material);
        ExpectNear(d.world, Matrix::Translation(k == 0 ? -6.0f : 12.0f, -0.3f, -0.09f) * bar);
    }
    EXPECT_EQ(draws[0].texture, draws[4].texture);
    // The textures can be compared only when both pictures are there; the cells and places are
    // checked either way.
    if (x.apVsPicture[0] && x.apVsPicture[1]) {
        EXPECT_EQ(draws[0].texture, x.apVsPicture[1]->texture.get());
        EXPECT_EQ(draws[5].texture, x.apVsPicture[0]->texture.get());
    }
}

TEST_F(LineupHeaderTest, OwnerMarkerCellsAndColours) {
    const struct {
        uint8_t owner;
        uint8_t colour;
        // An owner outside the known range, such as 9, falls back to the cell of player 0. The
        // colour comes from its own argument and not from the owner.
        Uv cell;
    } cases[] = {{4, 2, kCpu}, {2, 0, kPlayer2}, {9, 5, kPlayer0}, {0, 3, kPlayer0}};
    // Three different offsets, so that mixed-up axes would show.
    const Matrix place = Matrix::Translation(1.0f, 2.0f, 3.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE("owner " + std::to_string(c.owner));
        const size_t before = W().Device().Draws().size();
        X().DrawOwnerMarker(place, c.owner, c.colour);
        ASSERT_EQ(W().Device().Draws().size(), before + 1);
        const RecordedDraw& d = W().Device().Draws().back();
        EXPECT_EQ(CellOf(d), c.cell);
        EXPECT_FLOAT_EQ(HalfWidth(d), 0.5f);
        const SlotColour colour = LoadSlotColour(c.colour);
        EXPECT_EQ(d.material.diffuse.r, colour.r);
        EXPECT_EQ(d.material.diffuse.b, colour.b);
        EXPECT_EQ(d.material.emissive.r, 0.0f);
        // The marker is flattened to 0.95 of its height and moved by -0.05 in z before the given
        // place is applied.
        ExpectNear(d.world, Matrix::Scaling(1.0f, 0.95f, 1.0f) *
                                Matrix::Translation(0.0f, 0.0f, -0.05f) * place);
    }
}

}  // namespace
}  // namespace bex::test
