/*
 * Exercises the path of a superstar face from its id to the screen: choosing an atlas and cell,
 * queueing six vertices, drawing, and giving the atlases back. The queueing tests call Begin, then
 * AddFace, then read the per-atlas arrays, either raw or through Queued, which reduces each quad
 * to a centre, colour and cell. The flush test goes on to the recording device and compares draws,
 * log and states. Unlock changes settings shared by the whole game, so a test that varies it sets
 * it before asking for a face.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "SuperstarFaceFixture.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"

namespace bex::test {
namespace {

class SuperstarFaceBatchTest : public SuperstarFaceTest {
protected:
    // A failed Init is fatal here, and googletest then skips the test body, so no test reads
    // vertex arrays that were not set up.
    void SetUp() override {
        SuperstarFaceTest::SetUp();
        ASSERT_TRUE(batch.Init());
    }
    // The one face queued for the id, alone in the batch.
    QueuedFace Only(uint8_t id) {
        batch.Begin();
        batch.AddFace(id, 0, 0, 0, 0, 1.0f, 0);
        const std::vector<QueuedFace> faces = Queued(batch);
        EXPECT_EQ(faces.size(), 1u) << int(id);
        // Atlas 0 is a real atlas, so a dropped face comes back as -1, which matches no case,
        // instead of indexing an empty vector.
        QueuedFace none;
        none.atlas = -1;
        return faces.empty() ? none : faces[0];
    }

    // Derived members are destroyed before the base's, so the batch releases its atlases while the
    // booted game is still there.
    SuperstarFaceBatch batch;
};

TEST_F(SuperstarFaceBatchTest, EachIdFindsItsAtlasAndCell) {
    struct Case {
        uint8_t id;
        bool unlocked;
        int atlas, column;
        float top;  // v of the cell's top edge; rows past the fifth wrap round on the atlas
    };
    // A cell is a fifth of the atlas each way. Id 39 unlocked is 7 * 5 + 4, hence column 4 and top
    // 7 * 0.2 = 1.4. The rows for ids 47 to 99 fit id + 3 instead: 72 gives 75 = 15 * 5, so column
    // 0 and top 3.0. The locked ids and 100, 101 and 125 have cells that follow neither sum.
    const Case cases[] = {
        {11, false, 2, 0, 0.8f}, {21, false, 2, 1, 0.8f}, {40, false, 2, 2, 0.8f},
        {39, false, 2, 3, 0.8f}, {11, true, 0, 1, 0.4f},  {21, true, 0, 1, 0.8f},
        {39, true, 1, 4, 1.4f},  {0, true, 0, 0, 0.0f},   {24, true, 0, 4, 0.8f},
        {25, true, 1, 0, 1.0f},  {46, true, 1, 1, 1.8f},  {47, true, 3, 0, 2.0f},
        {71, true, 3, 4, 2.8f},  {72, true, 4, 0, 3.0f},  {99, true, 4, 2, 4.0f},
        {100, true, 2, 3, 0.2f}, {101, true, 2, 3, 0.6f}, {109, true, 2, 4, 4.2f},
        {125, true, 4, 0, 0.4f}, {127, true, 2, 2, 5.0f},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.id) + (c.unlocked ? " unlocked" : " locked");
        // Set before the face is queued, because ids 11, 21 and 39 land in different atlases
        // locked and unlocked.
        Unlock(c.unlocked);
        const QueuedFace face = Only(c.id);
        EXPECT_EQ(face.atlas, c.atlas) << what;
        EXPECT_NEAR(face.cell.left, 0.2f * c.column, 1e-6) << what;
        EXPECT_NEAR(face.cell.right, 0.2f * (c.column + 1), 1e-6) << what;
        EXPECT_NEAR(face.cell.top, c.top, 1e-5) << what;
        EXPECT_NEAR(face.cell.bottom, c.top + 0.2f, 1e-5) << what;
    }
}

// GetFaceAtlas fills in the cell and also binds the atlas to texture stage 0, so the bound texture
// is compared with the carousel's own atlas.
TEST_F(SuperstarFaceBatchTest, ACarouselBindsTheAtlasOfASingleFace) {
    SuperstarCarousel carousel;
    ASSERT_TRUE(carousel.Init());
    RecordingDevice& device = booted.Device();
    struct Case {
        uint8_t id;
        bool unlocked;
        int atlas;
        FaceRect cell;
    };
    // Id 125 is where carousel and batch part: here 125 = 25 * 5 gives column 0 and top 5.0 in
    // atlas 2, while the batch uses atlas 4 at 0.4.
    const Case cases[] = {
        {125, true, 2, {0.0f, 5.0f, 0.2f, 5.2f}},  // no fixed cell here
        {100, true, 2, {0.6f, 0.2f, 0.8f, 0.4f}}, {21, false, 2, {0.2f, 0.8f, 0.4f, 1.0f}},
        {21, true, 0, {0.2f, 0.8f, 0.4f, 1.0f}},  {30, true, 1, {0.0f, 1.2f, 0.2f, 1.4f}},
    };
    for (const Case& c : cases) {
        Unlock(c.unlocked);
        FaceRect cell;
        carousel.GetFaceAtlas(c.id, cell);
        EXPECT_EQ(device.GetTexture(0), carousel.apAtlas[static_cast<size_t>(c.atlas)]->texture)
            << int(c.id);
        EXPECT_NEAR(cell.left, c.cell.left, 1e-5) << int(c.id);
        EXPECT_NEAR(cell.top, c.cell.top, 1e-5) << int(c.id);
        EXPECT_NEAR(cell.right, c.cell.right, 1e-5) << int(c.id);
        EXPECT_NEAR(cell.bottom, c.cell.bottom, 1e-5) << int(c.id);
    }
}

TEST_F(SuperstarFaceBatchTest, FacesWithoutAnAtlasAndPastAFullAtlasAreDropped) {
    for (int id : {128, 200, 255}) {
        batch.Begin();
        batch.AddFace(static_cast<uint8_t>(id), 0, 0, 0, 0, 1.0f, 0);
        EXPECT_TRUE(Queued(batch).empty()) << id;
    }
    batch.Begin();
    // An atlas holds 255 faces, so the last of these 256 is dropped. Each face carries its index
    // as z, which tells them apart afterwards.
    for (int i = 0; i < 256; ++i)
        batch.AddFace(3, 0, 0, static_cast<float>(i), 0, 1.0f, 0);
    batch.AddFace(30, 0, 0, 0, 0, 1.0f, 0);
    EXPECT_EQ(batch.anQuads[0], 255u);
    EXPECT_EQ(batch.anQuads[1], 1u) << "another atlas still takes faces";
    // Quad 254 starts at vertex 1524. A z built from 255 would mean that the surplus face had
    // overwritten the last slot.
    EXPECT_NEAR(batch.apVertices[0][254 * 6].z, 254.0f - SuperstarFaceBatch::Radius(), 1e-3);
}

TEST_F(SuperstarFaceBatchTest, AFaceIsASquareOnTheRingInItsStylesColour) {
    EXPECT_NEAR(SuperstarFaceBatch::Radius(), 42.10f, 0.01f);
    const float r = SuperstarFaceBatch::Radius();
    struct Case {
        uint8_t style;
        float alpha;
        uint32_t colour;
    };
    // Alpha is scaled to 255 and truncated, so 0.5 gives 127.5 and is stored as 0x7F. It is also
    // clamped: 1.5 gives 0xFF, and 0 leaves the colour bits intact.
    for (const Case& c : {Case{0, 1.0f, 0xFFFFFFFFu}, Case{1, 0.5f, 0x7F808080u},
                          Case{2, 0.0f, 0x00FF0000u}, Case{2, 1.5f, 0xFFFF0000u}}) {
        batch.Begin();
        batch.AddFace(0, 1, 2, 3, 0, c.alpha, c.style);
        const TextVertex* v = batch.apVertices[0].get();
        // Top-left, top-right, bottom-left; bottom-left, bottom-right, top-right.
        const float corners[6][2] = {{-1, 1}, {1, 1}, {-1, -1}, {-1, -1}, {1, -1}, {1, 1}};
        // Half a side is 2.575, so around x = 1 the face runs from -1.575 to 3.575. Unlocked id 0
        // has the top-left cell, and v grows downwards while y grows upwards.
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(v[i].x, 1 + 2.575f * corners[i][0], 1e-5) << i;
            EXPECT_NEAR(v[i].y, 2 + 2.575f * corners[i][1], 1e-5) << i;
            EXPECT_NEAR(v[i].z, 3 - r, 1e-4) << i;
            EXPECT_EQ(v[i].colour, c.colour) << int(c.style) << " " << c.alpha;
            EXPECT_FLOAT_EQ(v[i].u, corners[i][0] < 0 ? 0.0f : 0.2f) << i;
            EXPECT_FLOAT_EQ(v[i].v, corners[i][1] > 0 ? 0.0f : 0.2f) << i;
        }
    }
    // Turned a quarter about x around its centre, the face lies above the centre, level.
    batch.Begin();
    // The quarter turn carries the offset (0, 0, -r) onto the y axis, so the radius shows up in y
    // and z falls to 0.
    batch.AddFace(0, 0, 0, 0, 90, 1.0f, 0);
    const QueuedFace face = Queued(batch)[0];
    EXPECT_NEAR(std::fabs(face.y), r, 1e-3);
    EXPECT_NEAR(face.z, 0.0f, 1e-3);
}

// The saved states, each set to a value of its own before the flush.
struct StateRef {
    int stage;  // -1 a render state
    uint32_t state;
    uint32_t value;
};
const std::vector<StateRef> kSavedStates = {
    {-1, StateValue(RenderState::VertexBlend), 3},
    {-1, StateValue(RenderState::ZEnable), 0},
    {-1, StateValue(RenderState::ZWriteEnable), 0},
    {-1, StateValue(RenderState::StencilEnable), 1},
    {-1, StateValue(RenderState::AlphaBlendEnable), 0},
    {-1, StateValue(RenderState::SrcBlend), StateValue(BlendFactor::One)},
    {-1, StateValue(RenderState::DestBlend), StateValue(BlendFactor::One)},
    {-1, StateValue(RenderState::ZFunc), 7},
    {-1, StateValue(RenderState::AlphaTestEnable), 0},
    {-1, StateValue(RenderState::AlphaRef), 9},
    {-1, StateValue(RenderState::AlphaFunc), StateValue(CompareFunc::Less)},
    {0, StateValue(TextureStageState::ColorOp), StateValue(TextureOp::SelectArg2)},
    {0, StateValue(TextureStageState::ColorArg1), 11},
    {0, StateValue(TextureStageState::ColorArg2), 12},
    {0, StateValue(TextureStageState::AlphaOp), StateValue(TextureOp::SelectArg1)},
    {0, StateValue(TextureStageState::AlphaArg1), 14},
    {0, StateValue(TextureStageState::AlphaArg2), 15},
    {0, StateValue(TextureStageState::MipFilter), 2},
    {0, StateValue(TextureStageState::TexCoordIndex), 1},
    {0, StateValue(TextureStageState::TextureTransformFlags), 2},
    {1, StateValue(TextureStageState::ColorOp), StateValue(TextureOp::Modulate)},
    {1, StateValue(TextureStageState::AlphaOp), StateValue(TextureOp::Modulate)},
};

TEST_F(SuperstarFaceBatchTest, FlushDrawsEachFilledAtlasOnceAndPutsEveryStateBack) {
    RecordingDevice& device = booted.Device();
    GraphicsDevice& graphics = Engine().graphics;
    auto set = [&](const StateRef& s) {
        if (s.stage < 0) {
            device.SetRenderState(static_cast<RenderState>(s.state), s.value);
        } else {
            device.SetTextureStageState(static_cast<uint32_t>(s.stage),
                                        static_cast<TextureStageState>(s.state), s.value);
        }
    };
    auto get = [&](const StateRef& s) {
        return s.stage < 0 ? device.GetRenderState(static_cast<RenderState>(s.state))
                           : device.GetTextureStageState(static_cast<uint32_t>(s.stage),
                                                         static_cast<TextureStageState>(s.state));
    };
    // If Flush drew with this matrix instead of identity, the faces, whose vertices are already in
    // place, would shift by 7 in z.
    graphics.world = Matrix::Translation(0, 0, 7);
    batch.Begin();
    // Id 72 arrives between faces of atlas 0, so two draws can come out only if faces are grouped
    // by atlas.
    for (uint8_t id : {0, 1, 72, 2})
        batch.AddFace(id, 0, 0, 0, 0, 1.0f, 0);
    for (const StateRef& s : kSavedStates)
        set(s);
    // These two stay off the list because Flush does not return them to the device's earlier
    // value: lighting follows graphics.lighting and culling ends at None.
    device.SetRenderState(RenderState::Lighting, 1);
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::CounterClockwise));
    const size_t draws = device.Draws().size();
    const size_t mark = device.Log().size();
    batch.Flush();

    // Fatal on a mismatch, because the next lines index both draws. Atlas 0 has three faces: 6
    // triangles, 18 vertices and, at 24 bytes each, 432 bytes.
    ASSERT_EQ(device.Draws().size(), draws + 2) << "atlases 0 and 4";
    const RecordedDraw& first = device.Draws()[draws];
    const RecordedDraw& second = device.Draws()[draws + 1];
    EXPECT_EQ(first.call, "DrawPrimitiveUP");
    EXPECT_EQ(first.type, PrimitiveType::TriangleList);
    EXPECT_EQ(first.primitiveCount, 6u);
    EXPECT_EQ(second.primitiveCount, 2u);
    EXPECT_EQ(first.stride, 24u);
    EXPECT_EQ(first.fvf, SuperstarFaceBatch::kVertexFormat);
    EXPECT_EQ(first.world, Matrix::Identity()) << "the faces are placed already";
    EXPECT_EQ(first.texture, batch.apAtlas[0]->texture.get());
    EXPECT_EQ(second.texture, batch.apAtlas[4]->texture.get());
    EXPECT_EQ(first.vertices.size(), 18u * sizeof(TextVertex));
    EXPECT_EQ(std::memcmp(first.vertices.data(), batch.apVertices[0].get(), 18 * 24), 0);

    const std::vector<std::string> log(device.Log().begin() + static_cast<long>(mark),
                                       device.Log().end());
    const auto clear = std::find(log.begin(), log.end(), "Clear 0 2 0 1 0");
    const auto draw = std::find_if(log.begin(), log.end(), [](const std::string& e) {
        return e.rfind("DrawPrimitiveUP", 0) == 0;
    });
    EXPECT_NE(clear, log.end()) << "depth only, to 1.0";
    EXPECT_LT(clear, draw) << "cleared before the faces are drawn";
    for (const StateRef& s : kSavedStates)
        EXPECT_EQ(get(s), s.value) << s.stage << " " << s.state;
    EXPECT_EQ(device.GetRenderState(RenderState::Lighting), graphics.lighting ? 1u : 0u);
    EXPECT_EQ(device.GetRenderState(RenderState::CullMode), StateValue(CullMode::None))
        << "culling is not put back";

    // An empty batch draws nothing.
    batch.Begin();
    batch.Flush();
    EXPECT_EQ(device.Draws().size(), draws + 2);
}

TEST_F(SuperstarFaceBatchTest, ReleaseGivesBackTheAtlasesAndTheArrays) {
    RecordingDevice& device = booted.Device();
    const int textures = device.LiveTextures();
    const uint32_t references = batch.apAtlas[0]->refCount;
    {
        SuperstarFaceBatch other;
        ASSERT_TRUE(other.Init());
        // A repeated Init must not keep a second reference: the count rises by 1, not 2. A
        // repeated Release must not drop the one that the fixture's batch still holds.
        ASSERT_TRUE(other.Init());
        EXPECT_EQ(batch.apAtlas[0]->refCount, references + 1);
        other.Release();
        other.Release();
        EXPECT_EQ(other.apVertices[0], nullptr);
        EXPECT_EQ(batch.apAtlas[0]->refCount, references);
        // A released batch can be set up again; this time it leaves the scope without a Release
        // and with a face queued.
        ASSERT_TRUE(other.Init());
        other.AddFace(1, 0, 0, 0, 0, 1, 0);
    }
    EXPECT_EQ(batch.apAtlas[0]->refCount, references) << "the destructor releases";
    EXPECT_EQ(device.LiveTextures(), textures);
}

}  // namespace
}  // namespace bex::test
