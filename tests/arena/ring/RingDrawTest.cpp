/*
 * Checks what the ring's two drawing passes send to the device: the pieces, their order, places
 * and render states. Pass runs Draw or DrawModels on a loaded ring and pairs each recorded draw
 * with the states in force at that moment, rebuilt from the device's log. The tests then pick out
 * pieces by the shape of their draw with Of, or by vertex bytes with OfModel, and compare them
 * with figures worked out by hand. Ring fields such as rope counts or screen cells are set
 * directly before a pass, so most tests need no tick.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "RingWorld.h"
#include "common/OptionFlags.h"

namespace bex::test {
namespace {

// Also the bound for state numbers read from the log, which index an array of this size.
constexpr size_t kStates = static_cast<size_t>(RenderState::Count);
using States = std::array<uint32_t, kStates>;

// One draw of a pass with the render states in force for it.
struct RingDraw {
    RecordedDraw draw;
    States states{};

    uint32_t State(RenderState s) const { return states[static_cast<size_t>(s)]; }
    // Row 3 of the world matrix is its translation.
    Vec3 Place() const { return {draw.world.m[3][0], draw.world.m[3][1], draw.world.m[3][2]}; }
    RingVertex Vertex(size_t i) const {
        RingVertex v{};
        // An index past the draw's data gives a zeroed vertex and no read beyond the end.
        if ((i + 1) * sizeof v <= draw.vertices.size())
            std::memcpy(&v, draw.vertices.data() + i * sizeof v, sizeof v);
        return v;
    }
    // A draw counts as indexed if it recorded any indices.
    bool Is(PrimitiveType type, uint32_t primitives, bool indexed) const {
        return draw.type == type && draw.primitiveCount == primitives &&
               indexed == !draw.indices.empty();
    }
};

class RingDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ring.Load());
        // Together with the display flags this fixes what the passes branch on: a device that fogs
        // by vertex, and no main screen unless a test asks for it.
        Shell().app.flags.deviceCapsFlags = DeviceCaps::kVertexFog;
        world.Game().rules.displayFlags = 0;
    }

    // The pass's draws, each with the render states the log shows in force at it.
    std::vector<RingDraw> Pass(void (Ring::*pass)()) {
        RecordingDevice& device = world.Device();
        // States set earlier stay in force until the pass changes them, so the replay starts from
        // a copy taken before the pass runs.
        States states = device.State().renderStates;
        const size_t logMark = device.Log().size();
        const std::vector<RecordedDraw> draws = world.DrawsOf([&] { (ring.*pass)(); });
        std::vector<RingDraw> out;
        for (size_t i = logMark; i < device.Log().size(); ++i) {
            const std::string& entry = device.Log()[i];
            unsigned state = 0, value = 0;
            // A state entry updates the running copy, and a draw entry stores the copy as it
            // stands. Asking the device after the pass would show only the last value of each
            // state.
            if (std::sscanf(entry.c_str(), "SetRenderState %u %u", &state, &value) == 2 &&
                state < kStates) {
                states[state] = value;
            } else if (entry.rfind("Draw", 0) == 0) {
                EXPECT_LT(out.size(), draws.size()) << "a draw the device refused: " << entry;
                // A refused draw is in the log but not among the recorded draws, so without this
                // check the index would run past their end.
                if (out.size() < draws.size()) out.push_back({draws[out.size()], states});
            }
        }
        return out;
    }

    // Pieces are told apart by type and triangle count: a rope is 24 indexed triangles, a chain 22
    // and a mat strip 6. The stride keeps out draws of the same shape with another vertex layout.
    static std::vector<RingDraw> Of(const std::vector<RingDraw>& draws, PrimitiveType type,
                                    uint32_t primitives, bool indexed, uint32_t stride = 28) {
        std::vector<RingDraw> out;
        for (const RingDraw& d : draws) {
            if (d.Is(type, primitives, indexed) && d.draw.stride == stride) out.push_back(d);
        }
        return out;
    }

    // Draws of the model's only part, one for each time the model was drawn (the sample's parts
    // are boxes of six strips).
    std::vector<RingDraw> OfModel(const std::vector<RingDraw>& draws, ModelData* model) {
        const std::vector<uint8_t> bytes =
            world.VertexBytes(model->frames.at(0)->meshes.at(0).parts.at(0).vertexBuffer);
        std::vector<RingDraw> out;
        int strip = 0;
        for (const RingDraw& d : draws) {
            // The counter moves only on draws whose bytes match, since the && stops before it
            // otherwise. Matches 0, 6, 12 and so on each begin a box, so 72 matching draws stand
            // for 12 turnbuckles.
            if (d.draw.vertices.Get() == bytes && strip++ % kBoxStrips == 0) out.push_back(d);
        }
        return out;
    }

    static constexpr int kBoxStrips = 6;

    void ExpectPlace(const RingDraw& d, Vec3 at, const std::string& what) {
        EXPECT_NEAR(d.Place().x, at.x, 1e-4f) << what;
        EXPECT_NEAR(d.Place().y, at.y, 1e-4f) << what;
        EXPECT_NEAR(d.Place().z, at.z, 1e-4f) << what;
    }

    RingWorld world;
    // Initialised from world, so it has to stay declared after it.
    Ring& ring = world.TheRing();
};

TEST_F(RingDrawing, NoRopeBeforeTheFirstTickAndTheRopesStopAtTheFirstNotYetUpdated) {
    // Runs a new pass at each call, so changes to the rope records made in between take effect.
    const auto ropes = [&] { return Of(Pass(&Ring::Draw), PrimitiveType::TriangleList, 24, true); };
    EXPECT_TRUE(ropes().empty());
    for (Ring::RopeRecord& rope : ring.ropes)
        rope.triangleCount = 24;
    // The pass ends its ropes here, so 6 to 11 are not drawn either, although their counts are 24.
    ring.ropes[5].triangleCount = 0;
    // A count past the index buffer draws what the buffer holds.
    ring.ropes[0].triangleCount = 1000;
    // Ropes 0 to 4. Rope 0 is among them because its 1000 is cut to the 24 triangles its 72
    // indices hold.
    EXPECT_EQ(ropes().size(), 5u);
}

TEST_F(RingDrawing, ARopeBentByABodyIsDrawnWholeLikeTheStraightOnes) {
    // A body leaning on the middle rope of side 0 at its centre.
    ring.PushRopes(-30.0f, 20.2f, 0.0f, 2.0f);
    // The push has to come before Frame, which updates the ropes. Ropes run three to a side from
    // the top down, so the middle one of side 0 is rope 1.
    ring.Frame();
    ASSERT_EQ(ring.ropes[1].triangleCount, 16u) << "the middle rope is bent";
    // Rope 1 has a count of 16 and is still expected as a draw of 24, so the count does not
    // shorten a bent rope.
    EXPECT_EQ(Of(Pass(&Ring::Draw), PrimitiveType::TriangleList, 24, true).size(), 12u);
}

TEST_F(RingDrawing, TheFirstPassDrawsEveryPieceInOrderAtItsPlace) {
    // No tick has run, and a count of 0 would keep the ropes out of the pass.
    for (Ring::RopeRecord& rope : ring.ropes)
        rope.triangleCount = 24;
    ring.ropes[4].placement = Matrix::Translation(1, 2, 3);
    // Puts the mat at 12 - 0.5 = 11.5. The apron and the skirts are expected to sink with it.
    ring.matDrop = -0.5f;
    // Ropes 0 and 3 are the top ropes of sides 0 and 1. The turnbuckle between them takes the mean
    // of their offsets, (0.4 + 0.2) / 2 = 0.3, while the chains below stay at the plain rope
    // heights.
    ring.ropeOffsets[0] = 0.4f;
    ring.ropeOffsets[3] = 0.2f;
    const std::vector<RingDraw> draws = Pass(&Ring::Draw);

    const std::vector<RingDraw> screens = Of(draws, PrimitiveType::TriangleStrip, 2, false);
    ASSERT_EQ(screens.size(), 6u) << "two side screens in two passes, the under screen in two";
    // The top, middle and bottom rope.
    const float heights[3] = {24.3f, 20.2f, 16.1f};
    const std::vector<RingDraw> ropes = Of(draws, PrimitiveType::TriangleList, 24, true);
    ASSERT_EQ(ropes.size(), 12u);
    for (const RingDraw& rope : ropes) {
        EXPECT_EQ(rope.draw.vertices.size(), 20u * 28u);
        // 24 triangles of three indices.
        EXPECT_EQ(rope.draw.indices.size(), 72u);
        // The screens drawn before use CompareFunc::Always. If the pass did not bring the depth
        // comparison back, ropes would show through things in front of them.
        EXPECT_EQ(rope.State(RenderState::ZFunc), uint32_t(CompareFunc::LessEqual));
    }
    ExpectPlace(ropes[4], {1, 2, 3}, "rope 4's own placement");

    const std::vector<RingDraw> chains = Of(draws, PrimitiveType::TriangleList, 22, true);
    ASSERT_EQ(chains.size(), 12u);
    const Vec3 corners[4] = {{-31, 0, 31}, {31, 0, 31}, {31, 0, -31}, {-31, 0, -31}};
    for (size_t i = 0; i < chains.size(); ++i) {
        EXPECT_EQ(chains[i].draw.vertices.size(), 17u * 28u);
        // Three chains to a corner, from the top down: chain 7 hangs at corner 2, (31, -31), at
        // height 20.2.
        ExpectPlace(chains[i], {corners[i / 3].x, heights[i % 3], corners[i / 3].z},
                    "chain " + std::to_string(i));
    }
    // Corner 0 turns its chains -45 degrees about y.
    EXPECT_NEAR(chains[0].draw.world.m[0][0], std::sqrt(0.5f), 1e-6f);
    // Where vectors are rows, a turn by an angle about y has its cosine in m[0][0] and its sine in
    // m[2][0], which is negative for -45 degrees.
    EXPECT_NEAR(chains[0].draw.world.m[2][0], -std::sqrt(0.5f), 1e-6f);

    const std::vector<RingDraw> turnbuckles = OfModel(draws, ring.turnbuckleModel);
    ASSERT_EQ(turnbuckles.size(), 12u);
    ExpectPlace(turnbuckles[0], {-31, 24.3f + 0.3f, 31}, "turnbuckle between ropes 0 and 3");
    // The bottom ropes have no offset, so this one shows the plain height.
    ExpectPlace(turnbuckles[11], {-31, 16.1f, -31}, "turnbuckle of corner 3, bottom");
    const std::vector<RingDraw> posts = OfModel(draws, ring.postModel);
    ASSERT_EQ(posts.size(), 4u);
    const Vec3 postPlaces[4] = {{-35, 0, 35}, {35, 0, 35}, {35, 0, -35}, {-35, 0, -35}};
    for (size_t i = 0; i < 4; ++i)
        ExpectPlace(posts[i], postPlaces[i], "post " + std::to_string(i));
    // Post 0 is turned 270 degrees.
    EXPECT_EQ(posts[0].draw.world.m[0][2], 1.0f);

    const std::vector<RingDraw> mat = Of(draws, PrimitiveType::TriangleStrip, 6, true);
    ASSERT_EQ(mat.size(), 3u);
    // The vertices lie in rows of four, and strip r zigzags between rows r and r + 1. Strip 1
    // reads 4, 8, 5, 9, 6, 10, 7, 11: eight indices for six triangles.
    for (uint16_t r = 0; r < 3; ++r) {
        std::vector<uint32_t> strip;
        for (uint32_t j = 0; j < 4; ++j) {
            strip.push_back(j + 4u * r);
            strip.push_back(j + 4u * r + 4u);
        }
        EXPECT_EQ(mat[r].draw.indices, strip) << "strip " << r;
        ExpectPlace(mat[r], {0, 11.5f, 0}, "the mat at 12 + drop");
    }
    const std::vector<RingDraw> apron = Of(draws, PrimitiveType::TriangleStrip, 4, false);
    ASSERT_EQ(apron.size(), 4u);
    const std::vector<RingDraw> skirts = Of(draws, PrimitiveType::TriangleStrip, 8, false);
    ASSERT_EQ(skirts.size(), 4u);
    // The four aprons share one place and differ by their turn, whereas the skirts are also moved
    // out by 35 to their own side.
    const Vec3 skirtPlaces[4] = {{-35, 11.5f, 0}, {0, 11.5f, 35}, {35, 11.5f, 0}, {0, 11.5f, -35}};
    for (size_t i = 0; i < 4; ++i) {
        ExpectPlace(apron[i], {0, 11.5f, 0}, "apron " + std::to_string(i));
        ExpectPlace(skirts[i], skirtPlaces[i], "skirt " + std::to_string(i));
    }
    // Side 1's apron is side 0's turned a quarter: local z runs along world x.
    EXPECT_EQ(apron[1].draw.world.m[2][0], 1.0f);

    // Screens, ropes, chains, turnbuckles, posts, mat, apron, skirts.
    const auto firstOf = [&](const RingDraw& d) {
        // Pieces of one kind can share their vertices, so the place has to match as well.
        // Comparing floats exactly works because d is a copy of an entry in draws. If nothing
        // matches, the result is draws.size().
        for (size_t i = 0; i < draws.size(); ++i) {
            if (draws[i].draw.vertices.Get() == d.draw.vertices.Get() &&
                draws[i].Place().x == d.Place().x && draws[i].Place().y == d.Place().y &&
                draws[i].Place().z == d.Place().z)
                return i;
        }
        return draws.size();
    };
    // The last screen is set against the first rope, so the screens must be over before the ropes
    // begin. For the other kinds only the first draws are compared.
    const size_t order[] = {firstOf(screens.back()), firstOf(ropes[0]), firstOf(chains[0]),
                            firstOf(turnbuckles[0]), firstOf(posts[0]), firstOf(mat[0]),
                            firstOf(apron[0]),       firstOf(skirts[0])};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(order[i - 1], order[i]) << "piece " << i;
    // 6 + 12 + 12 + 96 + 3 + 4 + 4 = 137. A draw that none of the filters above picked up makes
    // this fail.
    EXPECT_EQ(draws.size(), 6u + 12u + 12u + (12u + 4u) * kBoxStrips + 3u + 4u + 4u);
}

TEST_F(RingDrawing, ScreensShowThePreviousCellOpaqueThenTheCurrentFadedIn) {
    // The cells have to be set before the table of expected draws is built, because it copies
    // them.
    ring.sideScreen.previous = {0.1f, 0.2f, 0.3f, 0.4f};
    ring.sideScreen.current = {0.5f, 0.6f, 0.7f, 0.8f};
    ring.sideScreen.blend = 0.5f;
    ring.underScreen.previous = {0.0f, 0.125f, 0.0f, 0.25f};
    ring.underScreen.current = {0.125f, 0.25f, 0.0f, 0.25f};
    ring.underScreen.blend = 0.999f;
    const std::vector<RingDraw> screens =
        Of(Pass(&Ring::Draw), PrimitiveType::TriangleStrip, 2, false);
    ASSERT_EQ(screens.size(), 6u);

    struct Expected {
        Vec3 place;
        Ring::CellRect cell;
        uint32_t alpha;
        bool blended;
    };
    // Alpha is the blend times 255 with the fraction cut off: 0.5 gives 127.5 and so 127, and
    // 0.999 gives 254.745 and so 254. The current cell is drawn 0.03 lower in z than the previous
    // one.
    const Expected expected[6] = {
        {{82.65f, 33.025f, 304.6f}, ring.sideScreen.previous, 255, false},
        {{82.65f, 33.025f, 304.57f}, ring.sideScreen.current, 127, true},
        {{-115.9f, 33.025f, 304.6f}, ring.sideScreen.previous, 255, false},
        {{-115.9f, 33.025f, 304.57f}, ring.sideScreen.current, 127, true},
        {{0, 0, 0}, ring.underScreen.previous, 255, false},
        {{0, 0, -0.03f}, ring.underScreen.current, 254, true},
    };
    for (size_t i = 0; i < 6; ++i) {
        const RingDraw& d = screens[i];
        const Expected& e = expected[i];
        const std::string what = "screen draw " + std::to_string(i);
        ExpectPlace(d, e.place, what);
        // White with the cell's alpha on top: 127 gives 0x7FFFFFFF.
        EXPECT_EQ(d.Vertex(0).diffuse, e.alpha << 24 | 0xFFFFFFu) << what;
        EXPECT_EQ(d.Vertex(0).u, e.cell.left) << what;
        EXPECT_EQ(d.Vertex(0).v, e.cell.top) << what;
        // Vertices 0 and 3 are opposite corners of the strip, so the two together settle the whole
        // cell.
        EXPECT_EQ(d.Vertex(3).u, e.cell.right) << what;
        EXPECT_EQ(d.Vertex(3).v, e.cell.bottom) << what;
        EXPECT_EQ(d.State(RenderState::AlphaBlendEnable), e.blended ? 1u : 0u) << what;
        // Holds for both cells, so neither can be hidden by depth values already in the buffer.
        EXPECT_EQ(d.State(RenderState::ZFunc), uint32_t(CompareFunc::Always)) << what;
        if (e.blended) {
            EXPECT_EQ(d.State(RenderState::SrcBlend), uint32_t(BlendFactor::SrcAlpha)) << what;
            EXPECT_EQ(d.State(RenderState::DestBlend), uint32_t(BlendFactor::InvSrcAlpha)) << what;
        } else {
            EXPECT_EQ(d.State(RenderState::ZWriteEnable), 0u) << what;
        }
    }
}

TEST_F(RingDrawing, TheMainScreenShowsOnlyWithItsDisplayBit) {
    // No bit, the one bit alone, all bits but that one, and all bits: the other 31 must make no
    // difference.
    for (uint32_t flags : {0x0u, 0x2000u, 0xFFFFDFFFu, 0xFFFFFFFFu}) {
        world.Game().rules.displayFlags = flags;
        const std::vector<RingDraw> screens =
            Of(Pass(&Ring::Draw), PrimitiveType::TriangleStrip, 2, false);
        const bool shown = (flags & 0x2000u) != 0;
        ASSERT_EQ(screens.size(), shown ? 7u : 6u) << std::hex << flags;
        if (shown) {
            // The main screen comes after the other six, so those keep their positions whether it
            // is shown or not.
            EXPECT_EQ(screens[6].draw.vertices.Get(), world.VertexBytes(ring.mainScreenBuffer));
            ExpectPlace(screens[6], {0, 0, 0}, "main screen");
        }
    }
}

TEST_F(RingDrawing, FogReachesFurtherWhereTheDeviceFogsAndLightingFollowsTheLayerAfterwards) {
    struct Case {
        // fog and lighting are the settings of the graphics layer and caps is what the device can
        // do. ringFog tells whether the pass is expected to set its own fog distance.
        bool fog;
        uint32_t caps;
        bool lighting;
        bool ringFog;
    };
    // Fog takes both the setting and a device that fogs by vertex or by table. Shader support
    // alone is not enough.
    const Case cases[] = {
        {true, DeviceCaps::kVertexFog, true, true},
        {true, DeviceCaps::kTableFog, false, true},
        {true, DeviceCaps::kShaders, true, false},
        {false, DeviceCaps::kVertexFog | DeviceCaps::kTableFog, false, false},
    };
    RecordingDevice& device = world.Device();
    for (const Case& c : cases) {
        world.Game().graphics.fog = c.fog;
        world.Game().graphics.lighting = c.lighting;
        Shell().app.flags.deviceCapsFlags = c.caps;
        // Start values that give the pass away: a FogEnd still at 1 was not touched, and a
        // FogEnable of 0 must have been switched off by the pass. They are set anew for each case,
        // since the one before leaves its own values.
        device.SetRenderState(RenderState::FogEnd, FloatBits(1.0f));
        device.SetRenderState(RenderState::FogEnable, 1);
        const std::vector<RingDraw> draws = Pass(&Ring::Draw);
        ASSERT_FALSE(draws.empty());
        const std::string what = "fog " + std::to_string(c.fog) + " caps " + std::to_string(c.caps);
        if (c.ringFog) {
            // Render states carry a float as its bits, so they are turned back before comparing.
            // The distance is 1.1 * 800 = 880.
            EXPECT_EQ(BitsFloat(draws.back().State(RenderState::FogEnd)), 1.1f * 800.0f) << what;
        } else {
            EXPECT_EQ(draws.back().State(RenderState::FogEnable), 0u) << what;
            EXPECT_EQ(BitsFloat(device.GetRenderState(RenderState::FogEnd)), 1.0f) << what;
        }
        // The ring is drawn unlit even when the layer has lighting on. Afterwards the state must
        // equal the layer's setting, so it may not simply be switched on again.
        EXPECT_EQ(draws.front().State(RenderState::Lighting), 0u) << what;
        EXPECT_EQ(device.GetRenderState(RenderState::Lighting), c.lighting ? 1u : 0u) << what;
    }
}

TEST_F(RingDrawing, TheSecondPassHangsTheSkirtBacksThenAddsTheFloor) {
    std::shared_ptr<Surface> depth;
    ASSERT_EQ(world.Device().CreateDepthStencilSurface(640, 480, Format::D24S8, depth),
              DeviceResult::Ok);
    world.Game().graphics.SetRenderTarget(world.Device().GetBackBuffer(), depth);
    const std::vector<RingDraw> draws = Pass(&Ring::DrawModels);
    // Four sides of three strips, then one draw for the floor.
    ASSERT_EQ(draws.size(), 13u);
    // The backs are placed at y 0, unlike the skirts of the first pass, which are placed at the
    // height of the mat.
    const Vec3 places[4] = {{-35, 0, 0}, {0, 0, 35}, {35, 0, 0}, {0, 0, -35}};
    const uint32_t triangles[3] = {2, 6, 2};
    // A strip of n triangles uses n + 2 vertices, so strips of 2, 6 and 2 triangles take 4, 8 and
    // 4 vertices and start at 0, 4 and 12.
    const size_t firsts[3] = {0, 4, 12};
    for (size_t i = 0; i < 12; ++i) {
        const RingDraw& d = draws[i];
        const std::string what = "skirt back strip " + std::to_string(i);
        EXPECT_TRUE(d.Is(PrimitiveType::TriangleStrip, triangles[i % 3], false)) << what;
        ExpectPlace(d, places[i / 3], what);
        const std::vector<RingVertex> all =
            Cast<RingVertex>(world.VertexBytes(ring.skirtBackVertexBuffer));
        // The first and third strip have the same triangle count, so only their first vertex tells
        // which part of the shared buffer was drawn.
        EXPECT_EQ(d.Vertex(0).x, all[firsts[i % 3]].x) << what;
        EXPECT_EQ(d.Vertex(0).y, all[firsts[i % 3]].y) << what;
        EXPECT_EQ(d.State(RenderState::AlphaBlendEnable), 1u) << what;
        EXPECT_EQ(d.State(RenderState::DestBlend), uint32_t(BlendFactor::InvSrcAlpha)) << what;
        EXPECT_EQ(d.State(RenderState::ZWriteEnable), 1u) << what;
    }
    const RingDraw& floor = draws[12];
    EXPECT_EQ(
        floor.draw.vertices.Get(),
        world.VertexBytes(ring.floorModel->frames.at(0)->meshes.at(0).parts.at(0).vertexBuffer));
    // One and One add the floor's colour to what is already there, so the result depends on the
    // skirt backs being drawn before it.
    EXPECT_EQ(floor.State(RenderState::SrcBlend), uint32_t(BlendFactor::One));
    EXPECT_EQ(floor.State(RenderState::DestBlend), uint32_t(BlendFactor::One));
    EXPECT_EQ(floor.State(RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(floor.State(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(floor.draw.world, Matrix::Identity());
    EXPECT_EQ(world.Device().GetRenderState(RenderState::ZWriteEnable), 1u)
        << "depth writes come back after the floor";
    // This belongs to the game's shared model state and outlasts the pass, so a value left behind
    // would reach models drawn later.
    EXPECT_EQ(world.Game().models.skipAlphaStates, 0);
}

}  // namespace
}  // namespace bex::test
