/*
 * Checks the glow pass of the camera flashes by reading back the screen-space vertices it
 * produced. The fixture places flashes directly in their slots, runs DrawGlows and picks the halo
 * fans out of the recorded draws, while the star is read from the vertex buffer that it is written
 * to. Together the tests cover which flashes earn a glow and how its size and grey follow the
 * level.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "FlashesWorld.h"
#include "HallWorld.h"

namespace bex::test {
namespace {

struct ScreenPoint {
    float x, y;
    uint32_t colour;
};

// Vertex i of pre-transformed vertices (28 bytes: x y z rhw, colour, u v).
ScreenPoint PointAt(const std::vector<uint8_t>& bytes, size_t i) {
    // Copying byte by byte avoids reading floats through a pointer that may be misaligned. Nothing
    // checks the range, so the caller must hold at least (i + 1) x 28 bytes.
    ScreenPoint p{};
    std::memcpy(&p.x, bytes.data() + i * 28, 4);
    std::memcpy(&p.y, bytes.data() + i * 28 + 4, 4);
    std::memcpy(&p.colour, bytes.data() + i * 28 + 16, 4);
    return p;
}

class CameraFlashesDraw : public ::testing::Test {
protected:
    // Set by hand because the pass draws nothing while this is 0, and these tests never run Frame,
    // which would work it out.
    void SetUp() override { flashes.enabled = 1; }

    // The halo fans the pass drew (one per glow).
    std::vector<RecordedDraw> Halos() {
        // The device keeps earlier draws too, so only those added after this count belong to the
        // pass.
        const size_t first = world.Device().Draws().size();
        flashes.DrawGlows();
        std::vector<RecordedDraw> halos;
        const auto& draws = world.Device().Draws();
        for (size_t i = first; i < draws.size(); ++i) {
            if (draws[i].type == PrimitiveType::TriangleFan && draws[i].indices.empty()) {
                halos.push_back(draws[i]);
            }
        }
        return halos;
    }

    // Must stay above flashes, since members are initialised in order and the reference is taken
    // from this object.
    FlashesWorld world;
    CameraFlashes& flashes = world.Flashes();
};

TEST_F(CameraFlashesDraw, AtMostNineGlowsAndNoneForFlashesTheyCannotShow) {
    // Each at depth 0.5, so x = 0.5 (sx - 320) / 320.
    world.PlaceFlash(0, Vec3{-0.46875f, 0.0f, 0.5f});  // sx = 20, inside the border
    world.PlaceFlash(1, Vec3{0.0f, 0.0f, 1.5f});       // past the far plane
    world.PlaceFlash(2, Vec3{0.0f, 0.0f, -0.5f});      // behind the eye
    world.PlaceFlash(3, Vec3{0.0f, 0.0f, 0.5f});
    flashes.slots[3].direction = Vec3{0.0f, 0.0f, 1.0f};  // facing away
    world.PlaceFlash(4, Vec3{0.0f, 0.0f, 0.5f});
    flashes.slots[4].visible = 0;                   // hidden by the occlusion test
    world.PlaceFlash(5, Vec3{0.0f, -0.47f, 0.5f});  // sy = 465.6
    // Twelve good flashes compete for nine glows. The rejected ones in the lower slots must not
    // use up any of the nine, so the glows expected are those of slots 10 to 18.
    for (int i = 0; i < 12; ++i)
        world.PlaceFlash(10 + i, Vec3{-0.3f + 0.05f * static_cast<float>(i), 0.1f, 0.5f});

    const std::vector<RecordedDraw> halos = Halos();
    ASSERT_EQ(halos.size(), 9u);
    for (size_t i = 0; i < halos.size(); ++i) {
        const ScreenPoint centre = PointAt(halos[i].vertices, 0);
        // Slot 10 lands at -0.3 / 0.5 x 320 + 320 = 128, and each further slot 32 pixels to the
        // right.
        EXPECT_NEAR(centre.x, (-0.3f + 0.05f * static_cast<float>(i)) / 0.5f * 320.0f + 320.0f,
                    1e-3f);
        EXPECT_NEAR(centre.y, 240.0f - 0.2f * 240.0f, 1e-3f);
        EXPECT_EQ(halos[i].fvf, Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1);
        // A fan of eight triangles takes ten vertices: the centre, eight around the rim and the
        // first rim point again.
        EXPECT_EQ(halos[i].primitiveCount, 8u);
    }
    EXPECT_EQ(world.Device().State()[RenderState::AlphaBlendEnable], 0u);

    flashes.enabled = 0;
    EXPECT_TRUE(Halos().empty());
}

TEST_F(CameraFlashesDraw, TheStarAndTheHaloGrowAndBrightenWithTheLevel) {
    struct Case {
        float level;
        // 150 times the level, capped at 127 and cut to a whole number: 0.9 would give 135 and
        // becomes 127, 0.6 gives 90.
        uint32_t starGrey;
        // 75 times the level with the fraction dropped: 0.9 gives 67.5 and becomes 67.
        uint32_t haloGrey;
    };
    // Facing 1 (the flash looks straight at the eye): l = level.
    const Case cases[] = {
        {1.0f, 127, 75}, {0.9f, 127, 67}, {0.6f, 90, 45}, {0.5f, 75, 37}, {0.1f, 15, 7}};
    const uint32_t starBuffer = Engine().lights.VertexBuffer(LightSet::kGlowMesh);
    ASSERT_NE(starBuffer, 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        world.PlaceFlash(0, Vec3{0.0f, 0.0f, 0.5f}, c.level);
        const std::vector<RecordedDraw> halos = Halos();
        ASSERT_EQ(halos.size(), 1u);

        // Read after the pass, which writes the star's vertices; with one flash placed they can
        // only be its own.
        const std::vector<uint8_t> star = ShadowCopy(starBuffer);
        // At level 0.5 the arm is 251, so the corner is at (69, -11) while the middle of the top
        // edge is only 1.255 above the centre. That pinch makes the star.
        const float arm = 500.0f * c.level + 1.0f;
        const ScreenPoint corner = PointAt(star, 0);
        const ScreenPoint top = PointAt(star, 1);
        EXPECT_FLOAT_EQ(corner.x, 320.0f - arm);
        EXPECT_FLOAT_EQ(corner.y, 240.0f - arm);
        EXPECT_FLOAT_EQ(top.x, 320.0f);
        EXPECT_FLOAT_EQ(top.y, 240.0f - 0.005f * arm);
        EXPECT_EQ(corner.colour, 0xFF000000u | c.starGrey * 0x10101u);

        const ScreenPoint centre = PointAt(halos[0].vertices, 0);
        const ScreenPoint right = PointAt(halos[0].vertices, 1);
        // Rim points are 45 degrees apart, so the third lies a quarter turn from the first. The
        // halo is wider than high, 200 against 140.
        const ScreenPoint below = PointAt(halos[0].vertices, 3);
        EXPECT_EQ(centre.colour, 0xFF000000u | c.haloGrey * 0x10101u);
        EXPECT_FLOAT_EQ(right.x, 320.0f + 200.0f * c.level);
        EXPECT_NEAR(below.y, 240.0f + 140.0f * c.level, 1e-3f);
    }
}

}  // namespace
}  // namespace bex::test
