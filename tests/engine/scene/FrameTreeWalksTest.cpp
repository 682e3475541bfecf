/*
 * Builds small frame trees over device buffers, runs the tree walks on them (count, bounds,
 * offset, recolour, clone, free, blend) and reads the buffers back to compare vertices. The
 * fixture makes one index buffer before a test; the parts it builds share that buffer but get a
 * vertex buffer each. The walks rewrite vertices in place, so a later step in a test works on what
 * the earlier ones left. The last test does without the fixture and takes a model through the
 * loader to a recorded draw.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/GraphicsTestSupport.h"
#include "engine/ModelTestSupport.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"

namespace bex::test {
namespace {

// Six values or 24 bytes a vertex: position, colour, texture coordinates. This has to stay the
// layout of ColouredVertex, which is uploaded and copied back as raw memory.
constexpr uint32_t kPreLit = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
// In the buffer these are position 0 to 2, blend weight 3, normal 4 to 6 and texture coordinates 7
// and 8; the float arrays below are indexed by that order.
constexpr uint32_t kSkinned = Fvf::kXyzB1 | Fvf::kNormal | Fvf::kTex1;  // 9 values

class FrameTreeWalksTest : public GraphicsTest {
protected:
    // A part of the format over its own vertex buffer and a shared index buffer.
    ModelPart Part(uint32_t format, const void* vertices, uint16_t count) {
        ModelPart part;
        part.vertexFormat = format;
        part.vertexCount = count;
        part.stride = FvfDwordCount(format) * 4;
        // The create call takes no format, so it is passed through the defaults. It has to be set
        // for each part, because one test makes parts of both formats.
        Graphics().bufferDefaults.vertexFormat = format;
        EXPECT_TRUE(Graphics().CreateVertexBufferWithData(part.vertexBuffer, vertices,
                                                          part.stride * count));
        part.indexBuffer = indexBuffer_;
        part.stripCount = 1;
        part.strips = {3, 0};
        return part;
    }
    FrameNode PreLitFrame(std::vector<ColouredVertex> vertices) {
        FrameNode frame;
        frame.name = "box";
        frame.meshes.resize(1);
        frame.meshes[0].parts.push_back(Part(kPreLit, vertices.data(), uint16_t(vertices.size())));
        return frame;
    }
    // Returns a copy that outlives the unlock. It fits pre-lit parts only, since the copy assumes
    // 24 bytes a vertex whatever the part's stride is.
    std::vector<ColouredVertex> Vertices(const ModelPart& part) {
        std::vector<ColouredVertex> out(part.vertexCount);
        void* data = nullptr;
        EXPECT_EQ(Graphics().LockVertexBuffer(part.vertexBuffer, 0, 0, &data, 0), DeviceResult::Ok);
        std::memcpy(out.data(), data, out.size() * 24);
        Graphics().UnlockVertexBuffer(part.vertexBuffer, false);
        return out;
    }
    void SetUp() override {
        const uint16_t indices[3] = {0, 1, 2};
        // A failed ASSERT in SetUp keeps the test body from running, so no part is built over an
        // index buffer that was not made.
        ASSERT_TRUE(Graphics().CreateIndexBufferWithData(indexBuffer_, indices, sizeof(indices)));
    }

    uint32_t indexBuffer_ = 0;
};

TEST_F(FrameTreeWalksTest, BoundsCoverChildrenAndMoveWithTheOffset) {
    FrameNode frame = PreLitFrame({{1, 2, 3, 0xFF000000u, 0, 0}, {-4, 5, 0, 0, 0, 0}});
    frame.children.push_back(std::make_unique<FrameNode>(
        PreLitFrame({{0, -7, 9, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}})));
    uint32_t count = 0;
    CountFrameVertices(frame, count);
    EXPECT_EQ(count, 5u);

    // The walk widens the box it is given, so the box starts inside out and the first vertex
    // replaces both corners. The lowest y, -7, and the highest z, 9, come from the child, the
    // other extremes of x and y from the root.
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    ComputeFrameBounds(frame, low, high);
    EXPECT_EQ(low, (Vec3{-4, -7, 0}));
    EXPECT_EQ(high, (Vec3{2, 5, 9}));

    OffsetFrameVertices(frame, 10, -1, 0.5f);
    // A fresh box is needed: widening the old one would keep its low x of -4, where the moved tree
    // starts at -4 + 10 = 6.
    Vec3 movedLow{1e9f, 1e9f, 1e9f}, movedHigh{-1e9f, -1e9f, -1e9f};
    ComputeFrameBounds(frame, movedLow, movedHigh);
    EXPECT_EQ(movedLow, (Vec3{6, -8, 0.5f}));
    EXPECT_EQ(movedHigh, (Vec3{12, 4, 9.5f}));
}

TEST_F(FrameTreeWalksTest, DiffuseAndTintRewriteOnlyPreLitColours) {
    FrameNode frame =
        PreLitFrame({{0, 0, 0, 0x80C86432u, 0.5f, 0.25f}, {1, 1, 1, 0x10FF0001u, 0, 0}});
    const float skinned[9] = {1, 2, 3, 0.5f, 0, 1, 0, 0.25f, 0.75f};
    frame.meshes[0].parts.push_back(Part(kSkinned, skinned, 1));

    // The index is a cursor that the walk advances by one for each pre-lit vertex. It ends at 2
    // although the frame has three vertices, because the skinned part takes no entry.
    uint32_t index = 0;
    std::vector<ColouredVertex> gathered(8);
    GatherFrameVertices(frame, gathered, index);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(gathered[0].colour, 0x80C86432u);

    // Channels are scaled by 255 and truncated: 0.5 gives 127.5, stored as 0x7F. Alpha becomes
    // 0xFF, whatever it was before.
    SetFrameDiffuse(frame, 1.0f, 0.5f, 0.0f);
    for (const ColouredVertex& v : Vertices(frame.meshes[0].parts[0]))
        EXPECT_EQ(v.colour, 0xFFFF7F00u);

    struct Case {
        float fr, fg, fb;
        uint32_t first, second;
    };
    const Case cases[] = {
        {1, 1, 1, 0xFFC86432u, 0xFFFF0001u},
        // Truncated, and only the low 8 bits kept: 200 x 2 = 400 -> 144, 255 x 2 = 510 -> 254.
        {2, 0.5f, 1, 0xFF903232u, 0xFFFE0001u},
    };
    for (const Case& c : cases) {
        // The cursor goes back to the start so that the tint reads the same entries again. Colours
        // come from the gathered array and not from the buffer, so neither the diffuse colour set
        // above nor the previous case adds to the result.
        index = 0;
        TintFrameVertices(frame, gathered, index, c.fr, c.fg, c.fb);
        EXPECT_EQ(index, 2u);
        const auto v = Vertices(frame.meshes[0].parts[0]);
        EXPECT_EQ(v[0].colour, c.first);
        EXPECT_EQ(v[1].colour, c.second);
        EXPECT_EQ(v[0].u, 0.5f);
    }
    // The skinned part kept its values.
    void* data = nullptr;
    ASSERT_EQ(Graphics().LockVertexBuffer(frame.meshes[0].parts[1].vertexBuffer, 0, 0, &data, 0),
              DeviceResult::Ok);
    // Compares all nine values bytewise, so a colour written into the skinned layout at the
    // pre-lit offset would show up here.
    EXPECT_EQ(std::memcmp(data, skinned, sizeof(skinned)), 0);
    Graphics().UnlockVertexBuffer(frame.meshes[0].parts[1].vertexBuffer, false);

    // A gather array shorter than the tree is filled to its end and no further.
    std::vector<ColouredVertex> one(1);
    index = 0;
    GatherFrameVertices(frame, one, index);
    EXPECT_EQ(index, 1u);
}

TEST_F(FrameTreeWalksTest, AFreedCloneLeavesTheSourceDrawable) {
    FrameNode source = PreLitFrame(
        {{0, 0, 0, 0xFF0000FFu, 0, 0}, {1, 0, 0, 0xFF00FF00u, 1, 0}, {0, 1, 0, 0xFFFF0000u, 0, 1}});
    source.flags = 0x4;
    source.children.push_back(std::make_unique<FrameNode>(PreLitFrame({{5, 5, 5, 0, 0, 0}})));
    FrameNode clone;
    // Only the root is cloned: the source has a child, the clone has none. The vertices are copied
    // into a new buffer, while the index buffer is shared by handle.
    ASSERT_TRUE(CloneFrame(clone, source));
    EXPECT_EQ(clone.name, "box");
    EXPECT_EQ(clone.flags, 0x4);
    EXPECT_TRUE(clone.children.empty());
    const ModelPart& copy = clone.meshes[0].parts[0];
    const ModelPart& original = source.meshes[0].parts[0];
    EXPECT_NE(copy.vertexBuffer, original.vertexBuffer);
    EXPECT_EQ(copy.indexBuffer, original.indexBuffer);
    EXPECT_EQ(copy.strips, original.strips);
    const auto copied = Vertices(copy);
    EXPECT_EQ(copied[2].colour, 0xFFFF0000u);

    // Tinting the clone leaves the source alone.
    SetFrameDiffuse(clone, 0, 0, 0);
    EXPECT_EQ(Vertices(original)[2].colour, 0xFFFF0000u);

    // Freeing has to release the clone's vertex buffer but not the index buffer it shares. The
    // calls below bind both of the source's buffers and draw with them, which would fail if either
    // had gone.
    FreeFrame(clone);
    EXPECT_TRUE(clone.meshes.empty());
    EXPECT_EQ(Graphics().SetStreamSource(0, original.vertexBuffer, 24), DeviceResult::Ok);
    EXPECT_EQ(Graphics().SetIndices(original.indexBuffer, 0), DeviceResult::Ok);
    Device().SetVertexFormat(kPreLit);
    EXPECT_EQ(Graphics().DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0, 3, 0, 1),
              DeviceResult::Ok);
}

TEST_F(FrameTreeWalksTest, BlendMixesPositionsWeightsAndNormalsOfTheRootAlone) {
    // Makes one vertex whose position, weight and normal all grow with the base, so a blend of two
    // such frames can be worked out by hand. The target starts from base 0, so the non-zero values
    // read back there must come from the blend.
    auto skinnedFrame = [&](float base) {
        FrameNode frame;
        frame.meshes.resize(1);
        const float v[9] = {base, base * 2, base * 3, base / 10, 0, base / 10, 0, 0.25f, 0.75f};
        frame.meshes[0].parts.push_back(Part(kSkinned, v, 1));
        frame.meshes[0].parts[0].boneCount = 2;
        return frame;
    };
    FrameNode a = skinnedFrame(2), b = skinnedFrame(6), target = skinnedFrame(0);
    ASSERT_TRUE(BlendFrameVertices(target, a, b, 0.25f, 2.0f));
    float v[9];
    void* data = nullptr;
    ASSERT_EQ(Graphics().LockVertexBuffer(target.meshes[0].parts[0].vertexBuffer, 0, 0, &data, 0),
              DeviceResult::Ok);
    std::memcpy(v, data, sizeof(v));
    Graphics().UnlockVertexBuffer(target.meshes[0].parts[0].vertexBuffer, false);
    // A + (B - A) t = 3, 6, 9 scaled by 2; the weight and normal blended unscaled.
    EXPECT_FLOAT_EQ(v[0], 6);
    EXPECT_FLOAT_EQ(v[1], 12);
    EXPECT_FLOAT_EQ(v[2], 18);
    // The weights are 0.2 and 0.6, so 0.2 + 0.4 x 0.25 = 0.3; with the position scale of 2 it
    // would have been 0.6.
    EXPECT_FLOAT_EQ(v[3], 0.3f);
    EXPECT_FLOAT_EQ(v[5], 0.3f);
    EXPECT_EQ(v[7], 0.25f);
    EXPECT_EQ(v[8], 0.75f);

    // Frames of different shapes are refused and the target is left as it was.
    FrameNode other = skinnedFrame(1);
    // The second part is a copy that names the same vertex buffer. Two parts against one is enough
    // to make the shapes differ.
    other.meshes[0].parts.push_back(other.meshes[0].parts[0]);
    EXPECT_FALSE(BlendFrameVertices(target, a, other, 0.5f, 1.0f));
    ASSERT_EQ(Graphics().LockVertexBuffer(target.meshes[0].parts[0].vertexBuffer, 0, 0, &data, 0),
              DeviceResult::Ok);
    float after;
    std::memcpy(&after, data, 4);
    Graphics().UnlockVertexBuffer(target.meshes[0].parts[0].vertexBuffer, false);
    // Still the x of the first blend. A blend of the first parts at 0.5 would have left 2 + (1 -
    // 2) x 0.5 = 1.5.
    EXPECT_FLOAT_EQ(after, 6);
}

// A loaded pre-lit box: its bounds, a diffuse colour, and a clone whose release leaves the
// model drawing from its own buffers.
TEST(FrameTreeWalksOnAModel, ALoadedPreLitBoxCanBeTintedClonedAndStillDrawn) {
    datakit::FmlModel model;
    model.nameLists = {{"root"}};
    model.materials = {datakit::FmlMaterial{}};
    datakit::FmlFrame frame{"box"};
    frame.meshes = {{0, {datakit::FmlBoxPart({-1, 0, -2}, {1, 3, 2}, {})}}};
    model.frames = {frame};
    ModelGame game({FmlFile("Box.fml", model)});
    std::unique_ptr<ModelData> data(LoadFML("Box.fml", "Sample\\", ModelFlag::kPreLit));
    ASSERT_TRUE(data);
    FrameNode& root = *data->frames[0];
    ASSERT_EQ(root.meshes[0].parts[0].vertexFormat, Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1);

    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    ComputeFrameBounds(root, low, high);
    EXPECT_EQ(low, (Vec3{-1, 0, -2}));
    EXPECT_EQ(high, (Vec3{1, 3, 2}));

    SetFrameDiffuse(root, 1.0f, 0.5f, 0.0f);
    FrameNode clone;
    ASSERT_TRUE(CloneFrame(clone, root));
    FreeFrame(clone);

    Matrix world = Matrix::Identity();
    game.Models().model = data.get();
    game.Models().worldMatrix = &world;
    // The count is taken before drawing, so that the last recorded draw is known to come from this
    // call.
    const size_t before = game.Device().Draws().size();
    game.Models().DrawModelRigid();
    ASSERT_GT(game.Device().Draws().size(), before);
    const RecordedDraw& draw = game.Device().Draws().back();
    uint32_t colour;
    // The colour follows the three position floats, hence byte 12.
    std::memcpy(&colour, draw.vertices.data() + 12, 4);
    EXPECT_EQ(colour, 0xFFFF7F00u);
}

}  // namespace
}  // namespace bex::test
