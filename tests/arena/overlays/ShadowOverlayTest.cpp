/*
 * Checks the ground shadows cast by the wrestlers' collision spheres, by drawing them on a
 * recording device and reading the recorded vertices back. A test calls Show to give a slot a
 * sphere list, Place to move single spheres into casting range, then DrawShadows or OneSquare to
 * run one Draw and get just the draws it added. The slots hold raw pointers to lists that the
 * fixture owns, so the fixture clears them before the lists go.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "arena/overlays/ShadowOverlay.h"
#include "engine/geometry/CollisionSpheres.h"
#include "platform/MemoryBuffers.h"
#include "platform/null/RecordingDevice.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// Far over the 17 units at which the first test already expects no shadow, so a sphere left at
// this height adds no square to a draw.
constexpr float kHidden = 1000.0f;

// A started sample game with the shadows loaded over the recording device, a camera behind the
// ring looking up the ramp, and no slot shown.
class ShadowWorld : public ::testing::Test {
protected:
    ShadowWorld() {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and a
        // constructor does not allow that.
        EXPECT_TRUE(headless.Start());
        Game().graphics.Init();
        EXPECT_TRUE(Game().textures.Init());
        EXPECT_TRUE(Shadows().Load());
        GraphicsDevice& g = Game().graphics;
        g.eye = {0, 60, -150};
        g.target = {0, 0, 100};
        g.SetView();
        g.SetProjection();
        // Leaves a test with only the slots it shows itself, whatever the started game had set.
        for (MatchRules::PerSlotRecord& record : Game().rules.perSlot)
            record.shown = 0;
    }
    // lists_ is declared after headless and so destroyed before it. Without this loop the slots
    // would hold dangling pointers while the game shuts down.
    ~ShadowWorld() override {
        for (WrestlerSlot& slot : Game().wrestlers.slots)
            slot.spheres = nullptr;
    }

    GameContext& Game() { return headless.Game(); }
    ShadowOverlay& Shadows() { return Game().shadows; }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }

    // Shows the slot with a list of `count` spheres, all far above the ground.
    CollisionSpheres& Show(int slot, size_t count = 14) {
        auto list = std::make_unique<CollisionSpheres>();
        // The count and the vector's size are separate. They agree here, and a test can change the
        // count of the returned list to make them differ.
        list->count = static_cast<uint16_t>(count);
        list->spheres.resize(count);
        // No spare room behind the last sphere: a read past it is caught.
        list->spheres.shrink_to_fit();
        for (CollisionSphere& sphere : list->spheres)
            sphere.worldY = kHidden;
        Game().wrestlers.slots[static_cast<size_t>(slot)].spheres = list.get();
        Game().rules.perSlot[static_cast<size_t>(slot)].shown = 1;
        // Moving the unique_ptr leaves the list where it is, so the raw pointer in the slot stays
        // valid. A second Show of the same slot replaces that pointer, and the older list lives on
        // until the fixture ends.
        lists_.push_back(std::move(list));
        return *lists_.back();
    }
    static void Place(CollisionSpheres& list, size_t index, float x, float y, float z, float r) {
        CollisionSphere& sphere = list.spheres[index];
        sphere.worldX = x;
        sphere.worldY = y;
        sphere.worldZ = z;
        sphere.radius = r;
    }

    // The draws of one Draw.
    std::vector<RecordedDraw> DrawShadows() {
        // The recording grows over the whole test, so the count before Draw marks where this
        // frame's draws begin.
        const size_t before = Device().Draws().size();
        Shadows().Draw();
        return {Device().Draws().begin() + static_cast<long>(before), Device().Draws().end()};
    }
    static std::vector<ShadowVertex> Vertices(const RecordedDraw& draw) {
        std::vector<ShadowVertex> out(draw.vertices.size() / sizeof(ShadowVertex));
        std::memcpy(out.data(), draw.vertices.data(), out.size() * sizeof(ShadowVertex));
        return out;
    }
    // The only square of a one-square draw, or nothing.
    std::optional<std::array<ShadowVertex, 6>> OneSquare() {
        const std::vector<RecordedDraw> draws = DrawShadows();
        // No draw is a proper result and means that nothing cast a shadow. A draw of the wrong
        // size is a failure instead.
        if (draws.empty()) return std::nullopt;
        EXPECT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].primitiveCount, 2u);
        const std::vector<ShadowVertex> v = Vertices(draws[0]);
        std::array<ShadowVertex, 6> square{};
        // A longer draw would overrun the six entries, so with any other count the square stays
        // zeroed.
        if (v.size() == 6) std::copy(v.begin(), v.end(), square.begin());
        return square;
    }

    HeadlessGame headless;

private:
    std::vector<std::unique_ptr<CollisionSpheres>> lists_;
};

TEST_F(ShadowWorld, DarkerAndSmallerTheNearerTheSphereIsToTheGround) {
    struct Case {
        const char* name;
        float x, y, z, r;
        bool casts;
        uint32_t grey = 0;
        // Half the square's edge. It is 2.5 times the radius close to the ground (2 gives 5) and
        // 3.75 times in the rows at 8.2 (1 gives 3.75) and 16.5 (2 gives 7.5).
        float half = 0;
    };
    // The floor at (60, 0) has height 0, the ring at (0, 0) height 12.
    const Case cases[] = {
        {"half a unit up", 60, 0.5f, 0, 2, true, 64, 5.0f},
        {"on the ground", 60, 0, 0, 2, true, 64, 5.0f},
        {"8.2 up", 60, 8.2f, 0, 1, true, 32, 3.75f},
        {"16.5 up: black, leaving the ground as it is", 60, 16.5f, 0, 2, true, 0, 7.5f},
        {"17 up", 60, 17, 0, 2, false},
        {"on the mat", 0, 12.5f, 0, 2, true, 64, 5.0f},
        {"below the ring's floor", 0, 11.5f, 0, 2, false},
        {"no size left", 60, 0.5f, 0, 0, false},
    };
    CollisionSpheres& list = Show(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only sphere 8 moves. The others stay hidden, so at most one square comes out.
        Place(list, 8, c.x, c.y, c.z, c.r);
        const auto square = OneSquare();
        ASSERT_EQ(square.has_value(), c.casts);
        if (!c.casts) continue;
        const float ground = c.x == 0 ? 12.0f : 0.0f;
        const float half[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Two triangles sharing the diagonal from corner 0 to corner 2. In the first row corner 0
        // lies at x 60 - 5 = 55 and z 0 + 5 = 5.
        const int corners[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) {
            const ShadowVertex& v = (*square)[static_cast<size_t>(i)];
            const int k = corners[i];
            EXPECT_FLOAT_EQ(v.x, c.x + half[k][0] * c.half) << i;
            EXPECT_FLOAT_EQ(v.z, c.z + half[k][1] * c.half) << i;
            // The lift of 0.3 keeps the square from competing with the ground in the depth test: y
            // is 0.3 on the floor and 12.3 on the mat.
            EXPECT_FLOAT_EQ(v.y, ground + 0.3f) << i;
            // Full alpha and one level for red, green and blue: 64 is 0x40 and gives 0xFF404040.
            EXPECT_EQ(v.colour, 0xFF000000u | c.grey << 16 | c.grey << 8 | c.grey) << i;
            EXPECT_EQ(v.u, uv[k][0]) << i;
            EXPECT_EQ(v.v, uv[k][1]) << i;
        }
    }
}

TEST_F(ShadowWorld, OnTheRampTheFarEdgeSitsHigher) {
    CollisionSpheres& list = Show(0);
    // The ramp is 10 high at z 180; U = r = 2 so close to the ground.
    Place(list, 8, 0, 10.5f, 180, 2);
    const auto square = OneSquare();
    ASSERT_TRUE(square);
    const int corners[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        // Corners 0 and 1 form the edge at greater z, further up the ramp, so vertices 0, 1 and 3
        // expect the greater height.
        const float expected = corners[i] < 2 ? 10.6686f : 10.5224f;
        EXPECT_NEAR((*square)[static_cast<size_t>(i)].y, expected, 1e-4f) << i;
        EXPECT_EQ((*square)[static_cast<size_t>(i)].z > 180.0f, corners[i] < 2) << i;
    }
}

TEST_F(ShadowWorld, EveryShownSlotCastsInOneListCommittedOnce) {
    CollisionSpheres& first = Show(1);
    CollisionSpheres& second = Show(4);
    // The spheres that cast. Two slots of four give eight squares, hence the 16 triangles and 48
    // vertices below.
    for (size_t index : {8, 9, 12, 13}) {
        const float x = static_cast<float>(index);
        Place(first, index, x - 60, 2, 10, 1);
        Place(second, index, x + 40, 2, -10, 1);
    }
    // A hidden slot with spheres under it, and a shown slot without a list, cast nothing.
    CollisionSpheres& hidden = Show(2);
    // One unit above the mat, where a shown slot would cast.
    Place(hidden, 8, 0, 13, 0, 2);
    Game().rules.perSlot[2].shown = 0;
    Game().rules.perSlot[3].shown = 1;

    const std::vector<RecordedDraw> draws = DrawShadows();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].type, PrimitiveType::TriangleList);
    EXPECT_EQ(draws[0].primitiveCount, 16u);
    const std::vector<ShadowVertex> v = Vertices(draws[0]);
    ASSERT_EQ(v.size(), 48u);
    // Slot 1's squares first, in sphere order.
    EXPECT_FLOAT_EQ(v[0].x + v[1].x, 2 * (8 - 60));
    // The first two vertices of a square are its left and right corners, so their sum is twice its
    // centre whatever its size. Vertex 42 opens the eighth square, that of sphere 13 in slot 4,
    // centred at 53.
    EXPECT_FLOAT_EQ(v[42].x + v[43].x, 2 * (13 + 40));

    const auto* buffer = dynamic_cast<const MemoryVertexBuffer*>(Device().Stream().get());
    ASSERT_NE(buffer, nullptr);
    const uint32_t locks = buffer->LockCount();
    DrawShadows();
    EXPECT_EQ(buffer->LockCount(), locks + 1) << "one commit a frame, not one a square";

    const DeviceState& state = Device().State();
    EXPECT_EQ(state[RenderState::SrcBlend], static_cast<uint32_t>(BlendFactor::Zero));
    // Zero and InvSrcColor leave the ground times one minus the shadow's colour: grey 64 of 255
    // keeps about 75 percent, and black changes nothing.
    EXPECT_EQ(state[RenderState::DestBlend], static_cast<uint32_t>(BlendFactor::InvSrcColor));
    EXPECT_EQ(state[RenderState::ZWriteEnable], 0u);
    EXPECT_EQ(state[RenderState::StencilEnable], 0u);
}

TEST_F(ShadowWorld, ASpotTheCameraCannotSeeTakesNoSquare) {
    CollisionSpheres& list = Show(0);
    Place(list, 8, 0, 0.5f, -400, 2);  // behind the eye at z -150
    Place(list, 9, 50, 0.5f, 0, 3);
    const auto square = OneSquare();
    ASSERT_TRUE(square);
    EXPECT_FLOAT_EQ((*square)[0].x, 50 - 7.5f) << "the seen shadow takes square 0";
    Place(list, 9, 100, 0.5f, 5000, 3);  // beyond the far plane
    // Sphere 8 is still behind the eye, so with sphere 9 out of sight too there is no draw at all.
    EXPECT_FALSE(OneSquare());
}

TEST_F(ShadowWorld, AListShorterThanItsShadowSpheresCastsNothing) {
    // Sphere 13 would be read past the end of these lists.
    for (const size_t count : {size_t{0}, size_t{10}, size_t{13}}) {
        SCOPED_TRACE(count);
        CollisionSpheres& list = Show(0, count);
        // At one unit above the floor sphere 8 could cast by itself. The short list has to silence
        // it as well, not just the spheres it lacks.
        if (count > 9) Place(list, 8, 60, 1, 0, 2);
        EXPECT_TRUE(DrawShadows().empty());
    }
    // A list whose count claims more spheres than it holds is no different.
    CollisionSpheres& list = Show(0, 12);
    // A check of the count alone would accept 14 and go on to spheres 12 and 13, beyond the twelve
    // held.
    list.count = 14;
    EXPECT_TRUE(DrawShadows().empty());
}

}  // namespace
}  // namespace bex::test
