/*
 * Checks how an item part blends two looks of its model into a morph frame of its own. The tests
 * set the blend on the part directly, or through the holder's hands on the item, and let the game
 * compute the vertices. They are then read back twice, once by locking the vertex buffer and once
 * from a recorded draw, so a blend that never reaches the device is noticed as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "ItemRecords.h"
#include "ItemWorld.h"
#include "engine/EngineObjects.h"

namespace bex::test {
namespace {

constexpr uint32_t kStride = 32;
constexpr float kItemMorphEps = 1e-5f;

// Vertex bytes are copied straight into this struct, so its field order and its size of 12 + 12 +
// 8 = 32 bytes must match kStride and the vertex format set for the draw.
struct MorphVertex {
    Vec3 position;
    Vec3 normal;
    float u, v;
};

// The tiny model's three corners.
constexpr std::array<Vec3, 3> kCorners = {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}};

class ItemMorphTest : public ::testing::Test {
protected:
    // The morph frame's vertices as the graphics layer keeps them, and as the device draws
    // them (committed).
    std::vector<MorphVertex> Vertices(const ItemPart& part, bool drawn) {
        const uint32_t handle = part.morphFrame.meshes.at(0).parts.at(0).vertexBuffer;
        GraphicsDevice& graphics = world.Game().graphics;
        std::vector<uint8_t> bytes(3 * kStride);
        if (drawn) {
            EXPECT_EQ(graphics.SetStreamSource(0, handle, kStride), DeviceResult::Ok);
            world.Device().SetVertexFormat(Fvf::kXyz | Fvf::kNormal | Fvf::kTex1);
            // With a point list each primitive is one vertex, so 3 points put exactly the three
            // corners into the recorded draw.
            EXPECT_EQ(graphics.DrawPrimitive(PrimitiveType::PointList, 0, 3), DeviceResult::Ok);
            bytes = world.Device().Draws().back().vertices;
        } else {
            void* data = nullptr;
            EXPECT_EQ(graphics.LockVertexBuffer(handle, 0, 0, &data, 0), DeviceResult::Ok);
            // Copy before unlocking, since the locked pointer must not be used afterwards.
            std::memcpy(bytes.data(), data, bytes.size());
            graphics.UnlockVertexBuffer(handle, false);
        }
        std::vector<MorphVertex> out(bytes.size() / kStride);
        std::memcpy(out.data(), bytes.data(), out.size() * kStride);
        return out;
    }

    // The offset is added before scaling and y is the height before scaling. With offset 1.5 and
    // scale 2, the corner at x = 1 lands at (1 + 1.5) * 2 = 5, and y = 2 becomes 4.
    void ExpectMorph(const ItemPart& part, float y, float scale, float offset, const Vec3& normal,
                     const std::string& what) {
        for (bool drawn : {false, true}) {
            const std::vector<MorphVertex> vertices = Vertices(part, drawn);
            ASSERT_EQ(vertices.size(), kCorners.size()) << what;
            for (size_t i = 0; i < kCorners.size(); ++i) {
                const MorphVertex& v = vertices[i];
                const std::string at =
                    what + (drawn ? " drawn" : " kept") + " vertex " + std::to_string(i);
                EXPECT_NEAR(v.position.x, (kCorners[i].x + offset) * scale, kItemMorphEps) << at;
                EXPECT_NEAR(v.position.y, y * scale, kItemMorphEps) << at;
                EXPECT_NEAR(v.position.z, kCorners[i].z * scale, kItemMorphEps) << at;
                EXPECT_NEAR(v.normal.x, normal.x, kItemMorphEps) << at;
                EXPECT_NEAR(v.normal.y, normal.y, kItemMorphEps) << at;
                EXPECT_EQ(v.u, i == 1 ? 1.0f : 0.0f) << at << ": uv untouched";
                EXPECT_EQ(v.v, i == 2 ? 1.0f : 0.0f) << at << ": uv untouched";
            }
        }
    }

    static std::vector<datakit::ArchiveFile> Files() {
        datakit::ItemHeaderRecord record = ItemRecord(1, 0, 20);
        // The second model gives part 1 something to morph, which the test of the holder's hands
        // needs.
        record.model1 = "chair.fml";
        return ItemFilesWithModels({record}, {{kChairModelPath, RaisedLooksModel(4)}});
    }

    ItemWorld world{Files()};
};

TEST_F(ItemMorphTest, TheMorphFrameBlendsTwoLooksMovedAndScaled) {
    ItemInstance* item = world.Items().Spawn(1, 0, kOpenFloor, {}, 0.0f, true);
    ASSERT_NE(item, nullptr);
    ItemPart& part = item->parts[0];
    ASSERT_TRUE(part.hasMorphFrame);
    ExpectMorph(part, 0.0f, 1.0f, 0.0f, {0, 1, 0}, "look 0 at creation");

    struct Case {
        const char* what;
        uint16_t a, b;
        float progress, scale, offset;
        // Looks are raised by their number; from look 1 on their normals lie along +x.
        float y;
        Vec3 normal;
    };
    // Position and normal are blended linearly. A quarter of the way from (0, 1, 0) to (1, 0, 0)
    // is (0.25, 0.75, 0), which is not brought back to length 1. Halfway from look 1 to look 3 the
    // height is 1 + (3 - 1) * 0.5 = 2.
    const Case cases[] = {
        {"a quarter from look 0 to 1", 0, 1, 0.25f, 1.0f, 0.0f, 0.25f, {0.25f, 0.75f, 0}},
        {"half from look 1 to 3, moved and doubled", 1, 3, 0.5f, 2.0f, 1.5f, 2.0f, {1, 0, 0}},
        {"look 3 shrunk", 3, 3, 1.0f, 0.5f, -1.0f, 3.0f, {1, 0, 0}},
        // Looks beyond the model's four: the last blend stays.
        {"look 4 is missing", 4, 3, 0.5f, 1.0f, 0.0f, 3.0f, {1, 0, 0}},
        {"look 9 is missing", 0, 9, 0.5f, 1.0f, 0.0f, 3.0f, {1, 0, 0}},
    };
    float lastScale = 1.0f, lastOffset = 0.0f;
    for (const Case& c : cases) {
        part.frameA = c.a;
        part.frameB = c.b;
        part.progress = c.progress;
        part.scale = c.scale;
        part.offsetX = c.offset;
        part.Morph();
        // If either look is missing, Morph leaves the vertices alone. The part already holds the
        // new scale and offset by then, so the expected ones must be remembered from the last
        // blend that took place.
        const bool skipped = c.a >= 4 || c.b >= 4;
        if (!skipped) {
            lastScale = c.scale;
            lastOffset = c.offset;
        }
        ExpectMorph(part, c.y, lastScale, lastOffset, c.normal, c.what);
    }
}

TEST_F(ItemMorphTest, TheHoldersHandsMoveThePartsApartAndScaleThem) {
    ItemInstance* item = world.Items().Spawn(1, 0, kOpenFloor, {}, 0.0f, true);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->parts[1].hasMorphFrame);
    item->holderScale = 2.0f;
    item->handOffset = 1.0f;
    // UpdateParts passes the holder's values on and morphs both parts. The hand offset counts
    // positive for part 0 and negative for part 1, so the corner at x = 1 goes to (1 + 1) * 2 = 4
    // in one and (1 - 1) * 2 = 0 in the other.
    item->UpdateParts();
    ExpectMorph(item->parts[0], 0.0f, 2.0f, 1.0f, {0, 1, 0}, "part 0");
    ExpectMorph(item->parts[1], 0.0f, 2.0f, -1.0f, {0, 1, 0}, "part 1");
}

}  // namespace
}  // namespace bex::test
