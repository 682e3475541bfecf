/*
 * Builds a RingWorld over sample data files, loads the ring from it and compares the ring's own
 * arrays, the device buffers and the pictures with the sample tables. Load has to succeed before
 * the buffer contents can be read, and repeated loads and releases are judged by how the app-wide
 * vertex buffer count moves. The refusal cases swap or drop one file at a time and expect a failed
 * load that names the file and keeps nothing. A missing picture does not fail the load.
 * LoadTextures is then driven through a sequence of tournament flag values, where each result
 * depends on the style left by the step before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FdaRows.h"
#include "FmlWriter.h"
#include "RingWorld.h"
#include "engine/textures/TextureEntry.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using datakit::RingDataPath;
using datakit::V24Row;

// The rows come in by value, so cutting them leaves the caller's sample intact. A keep above the
// row count would pad with value-initialised rows instead of shortening the table.
std::vector<uint8_t> Vertices(std::vector<V24Row> rows, size_t keep) {
    rows.resize(keep);
    return datakit::FdaBytes(datakit::V24Table(rows));
}

std::vector<uint8_t> Indices(std::vector<uint16_t> indices) {
    return datakit::FdaBytes(datakit::Idx16Table(indices));
}

// The count covers the whole app, not just the ring, so a test takes it after building its world
// and compares differences.
uint32_t LiveVertexBuffers() {
    return Shell().app.vertexBuffers.Count();
}

TEST(RingLoad, TheSampleRingFillsEveryBufferFromItsOwnCopiesAndTheTables) {
    RingWorld world;
    Ring& ring = world.TheRing();
    // The flag has to be set before Load, which takes the ring's style and the side screen's
    // picture from it.
    world.Game().rules.tournamentMatch = 1;
    ASSERT_TRUE(ring.Load());
    EXPECT_EQ(ring.style, 1);
    EXPECT_NE(ring.sphereMap, nullptr);

    // Works for any contiguous array: the size is the element size times the count, so a buffer
    // longer or shorter than the ring's copy also fails the comparison.
    const auto bytesOf = [](const auto& array) {
        const auto* p = reinterpret_cast<const uint8_t*>(array.data());
        return std::vector<uint8_t>(p, p + sizeof(array[0]) * array.size());
    };
    EXPECT_EQ(world.VertexBytes(ring.matVertexBuffer), bytesOf(ring.matVertices));
    EXPECT_EQ(world.VertexBytes(ring.skirtVertexBuffer), bytesOf(ring.skirtVertices));
    for (const Ring::RopeRecord& rope : ring.ropes) {
        EXPECT_EQ(world.VertexBytes(rope.vertexBuffer), bytesOf(rope.vertices));
        EXPECT_EQ(rope.triangleCount, 0) << "no rope is drawn before the first tick";
    }
    // The mat is a 4 by 4 grid drawn as three strips. Each strip zigzags between one row and the
    // next, as in 0, 4, 1, 5, and its 8 indices give 6 triangles.
    EXPECT_EQ(Cast<uint16_t>(world.IndexBytes(ring.matIndexBuffer)),
              (std::vector<uint16_t>{0, 4,  1, 5,  2, 6,  3, 7,  4,  8,  5,  9,
                                     6, 10, 7, 11, 8, 12, 9, 13, 10, 14, 11, 15}));
    const std::vector<uint16_t> rope = Cast<uint16_t>(world.IndexBytes(ring.ropeIndexBuffer));
    // A rope is 4 rings of 5 vertices. The 3 gaps between rings have 4 faces of 2 triangles each,
    // so 3 x 4 x 2 x 3 = 72 indices. The first face joins vertices 0 and 1 to 5 and 6; the last
    // joins 13 and 14 to 18 and 19. This must stop the test, as the iterators below reach 12 in
    // from the front and 6 from the back.
    ASSERT_EQ(rope.size(), 72u);
    EXPECT_EQ(std::vector<uint16_t>(rope.begin(), rope.begin() + 12),
              (std::vector<uint16_t>{0, 5, 1, 5, 6, 1, 1, 6, 2, 6, 7, 2}));
    EXPECT_EQ(std::vector<uint16_t>(rope.end() - 6, rope.end()),
              (std::vector<uint16_t>{13, 18, 14, 18, 19, 14}));

    // The file's 24-byte vertices widened with a zero specular colour.
    const std::vector<V24Row> side = datakit::SampleRingSideRows();
    const std::vector<RingVertex> apron =
        Cast<RingVertex>(world.VertexBytes(ring.apronVertexBuffer));
    // Stops here on a mismatch, since the loop indexes both arrays by the size of the table.
    ASSERT_EQ(apron.size(), side.size());
    EXPECT_EQ(ring.apronVertexCount, side.size());
    for (size_t i = 0; i < side.size(); ++i) {
        EXPECT_EQ(apron[i].x, side[i].x);
        EXPECT_EQ(apron[i].z, side[i].z);
        EXPECT_EQ(apron[i].diffuse, side[i].colour);
        EXPECT_EQ(apron[i].specular, 0u);
        EXPECT_EQ(apron[i].v, side[i].v);
    }
    EXPECT_EQ(ring.skirtBackVertexCount, datakit::SampleSkirtBackRows().size());
    for (const Ring::Chain& chain : ring.chains) {
        ASSERT_EQ(chain.vertices.size(), 17u);
        EXPECT_EQ(world.VertexBytes(chain.vertexBuffer).size(), 17u * sizeof(RingVertex));
    }
    EXPECT_EQ(Cast<uint16_t>(world.IndexBytes(ring.chainIndexBuffer)),
              datakit::SampleChainIndices());
    EXPECT_EQ(ring.chainIndexCount, 66u);
    const std::vector<V24Row> screen = datakit::SampleSideScreenRows();
    EXPECT_EQ(ring.sideScreenVertices[3].x, screen[3].x);
    EXPECT_EQ(ring.underScreenVertices[0].z, datakit::SampleUnderScreenRows()[0].z);
    EXPECT_EQ(world.VertexBytes(ring.mainScreenBuffer).size(), 4u * sizeof(RingVertex));

    ASSERT_NE(ring.postModel, nullptr);
    ASSERT_NE(ring.turnbuckleModel, nullptr);
    ASSERT_NE(ring.floorModel, nullptr);
    EXPECT_EQ(ring.postModel->flags, 0u);
    EXPECT_EQ(ring.turnbuckleModel->flags, 0u);
    EXPECT_EQ(ring.floorModel->flags, 2u);
    // The side screen's picture follows the tournament flag; the rope's is the ordinary one.
    SurfaceDesc desc;
    ASSERT_EQ(ring.sideScreenTexture->texture->GetLevelDesc(0, desc), DeviceResult::Ok);
    EXPECT_EQ(desc.height, 256u);
    // Load leaves the rope 16 wide even with the flag at 1, whereas a change to variant 1 through
    // LoadTextures gives a rope picture 32 wide.
    ASSERT_EQ(ring.ropeTexture->texture->GetLevelDesc(0, desc), DeviceResult::Ok);
    EXPECT_EQ(desc.width, 16u);
    EXPECT_EQ(ring.MatTexture(), ring.matTexture->texture.get());
}

TEST(RingLoad, LoadingAgainOrReleasingTwiceLeavesNoBufferBehind) {
    RingWorld world;
    Ring& ring = world.TheRing();
    const uint32_t before = LiveVertexBuffers();
    ASSERT_TRUE(ring.Load());
    // 4 single buffers, 24 for ropes and chains, 3 screens and 3 model parts add up to 34. Index
    // buffers are not part of this count.
    const uint32_t loaded = LiveVertexBuffers();
    // Mat, apron, skirt, skirt backs, 12 ropes, 12 chains, three screens and one part of each
    // of the three models.
    EXPECT_EQ(loaded - before, 34u);
    // No Release comes between the two loads, so the second one has to replace the first one's
    // buffers rather than add to them.
    ASSERT_TRUE(ring.Load());
    EXPECT_EQ(LiveVertexBuffers(), loaded);
    ring.Release();
    // The second call meets handles already set to 0 and must not lower the count again.
    ring.Release();
    EXPECT_EQ(LiveVertexBuffers(), before);
    EXPECT_EQ(ring.matVertexBuffer, 0u);
    EXPECT_EQ(ring.chains[11].vertexBuffer, 0u);
    EXPECT_EQ(ring.floorModel, nullptr);
    EXPECT_EQ(ring.matTexture, nullptr);
    EXPECT_EQ(ring.MatTexture(), nullptr);
}

struct BadFile {
    std::string path;
    std::vector<uint8_t> bytes;  // empty: the file is left out
    std::string named;           // what the refusal names
};

// Needs no state of its own; each case builds its world inside the test body.
class RingLoadRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(RingLoadRefuses, AMissingOrShortTableOrModelFailsTheLoadNamingTheFile) {
    const BadFile& bad = GetParam();
    RingWorld world(RingFilesWith(bad.path, bad.bytes));
    Ring& ring = world.TheRing();
    const uint32_t before = LiveVertexBuffers();
    // Has to exist before Load runs, because the refusal is reported during that call.
    DebugCapture debug;
    EXPECT_FALSE(ring.Load());
    EXPECT_TRUE(debug.Mentions("Load Failed  ")) << bad.path;
    EXPECT_TRUE(debug.Mentions(bad.named)) << bad.path;
    // Nothing is kept, so the init chain's retry starts again from nothing.
    EXPECT_EQ(LiveVertexBuffers(), before);
    EXPECT_EQ(ring.postModel, nullptr);
    EXPECT_EQ(ring.ropes[0].vertexBuffer, 0u);
    EXPECT_EQ(ring.chains[0].vertices.size(), 0u);
}

// The index at is not range-checked and must lie inside the sample's 66 entries. Position 65 is
// the last one, and 17 is the first value past a chain's 17 vertices, numbered 0 to 16.
std::vector<uint16_t> ChainIndicesWith(size_t at, uint16_t value) {
    std::vector<uint16_t> indices = datakit::SampleChainIndices();
    indices[at] = value;
    return indices;
}

std::vector<uint16_t> FirstChainIndices(size_t count) {
    std::vector<uint16_t> indices = datakit::SampleChainIndices();
    indices.resize(count);
    return indices;
}

// The short counts sit just under what a load accepts where the sizes are known from the first
// test: 16 of 17 chain vertices, 65 of 66 chain indices, 3 of 4 main screen vertices. In the case
// with rows of another width, eight 16-bit indices make 16 bytes, less than one 24-byte vertex,
// hence the count of 0.
INSTANTIATE_TEST_SUITE_P(
    Files, RingLoadRefuses,
    ::testing::Values(
        BadFile{RingDataPath("RingSide.fda"), {}, "RingSide.fda"},
        BadFile{RingDataPath("RingSide.fda"), Vertices(datakit::SampleRingSideRows(), 5),
                "RingSide.fda: 5 vertices"},
        BadFile{RingDataPath("RingSkirtRev.fda"), Vertices(datakit::SampleSkirtBackRows(), 15),
                "RingSkirtRev.fda: 15 vertices"},
        BadFile{RingDataPath("ChainVertex.fda"), Vertices(datakit::SampleChainRows(), 16),
                "ChainVertex.fda: 16 vertices"},
        BadFile{RingDataPath("ChainIndex.fda"), Indices(FirstChainIndices(65)),
                "ChainIndex.fda: 65 indices"},
        BadFile{RingDataPath("ChainIndex.fda"), Indices(ChainIndicesWith(65, 17)),
                "ChainIndex.fda: index 17"},
        BadFile{RingDataPath("MainScreen.fda"), Vertices(datakit::SampleMainScreenRows(), 3),
                "MainScreen.fda: 3 vertices"},
        BadFile{RingDataPath("SideScreen.fda"), {}, "SideScreen.fda"},
        BadFile{RingDataPath("UnderScreen.fda"), Vertices(datakit::SampleUnderScreenRows(), 0),
                "UnderScreen.fda: 0 vertices"},
        // Rows of another width still count whole 24-byte vertices.
        BadFile{RingDataPath("SideScreen.fda"),
                datakit::FdaBytes(datakit::Idx16Table({1, 2, 3, 4, 5, 6, 7, 8})),
                "SideScreen.fda: 0 vertices"},
        BadFile{"QUIBFILES\\Fml\\RingParts\\Pole.fml", {}, "RingParts\\Pole.fml"},
        BadFile{"QUIBFILES\\Fml\\RingParts\\Backle.fml", {}, "RingParts\\Backle.fml"},
        BadFile{"QUIBFILES\\Fml\\RingParts\\Floor.fml", {}, "RingParts\\Floor.fml"}));

TEST(RingLoad, AMissingPictureIsNamedAndItsPieceDrawsUntextured) {
    RingWorld world(RingFilesWith("TEXFILES\\Ring\\TOP.bmp", {}));
    Ring& ring = world.TheRing();
    DebugCapture debug;
    ASSERT_TRUE(ring.Load());
    EXPECT_TRUE(debug.Mentions("Load Failed  Ring\\Top"));
    EXPECT_EQ(ring.matTexture, nullptr);
    EXPECT_EQ(ring.MatTexture(), nullptr);
    // Asks for the missing picture a second time; the mat must still draw after that.
    ring.LoadTextures();
    const std::vector<RecordedDraw> draws = world.DrawsOf([&] { ring.Draw(); });
    // Picks out the mat by its shape: an indexed strip of 6 triangles, of which it has three.
    const auto strips = std::count_if(draws.begin(), draws.end(), [](const RecordedDraw& d) {
        return d.type == PrimitiveType::TriangleStrip && d.primitiveCount == 6 &&
               !d.indices.empty();
    });
    EXPECT_EQ(strips, 3) << "the mat still draws";
}

TEST(RingTextures, TheRingVariantPicksTheRopeAndSideScreenPicturesOnlyWhenItChanges) {
    RingWorld world;
    Ring& ring = world.TheRing();
    ASSERT_TRUE(ring.Load());
    RecordingDevice& device = world.Device();
    // Uses EXPECT because ASSERT returns without a value and would not compile in a lambda that
    // returns a pair.
    const auto size = [](TextureEntry* entry) {
        SurfaceDesc desc;
        EXPECT_EQ(entry->texture->GetLevelDesc(0, desc), DeviceResult::Ok);
        return std::pair{desc.width, desc.height};
    };
    struct Step {
        uint8_t variant;
        int picturesMade;  // "Ring\Top" every time, the style's two when it changes
        std::pair<uint32_t, uint32_t> rope, sideScreen;
    };
    // The order matters, as each count depends on the style before it. Load left a style other
    // than 1, so the first step makes 3 pictures and its repeat only 1. Variant 7 makes 1 but is
    // still recorded, so going back to 1 counts as a change and makes 3.
    const Step steps[] = {
        {1, 3, {32, 16}, {256, 256}},
        {1, 1, {32, 16}, {256, 256}},
        {0, 3, {16, 16}, {256, 128}},
        // No style of its own: the pictures stay, the style is taken.
        {7, 1, {16, 16}, {256, 128}},
        {1, 3, {32, 16}, {256, 256}},
    };
    TextureEntry* rope = ring.ropeTexture;
    for (const Step& step : steps) {
        world.Game().rules.tournamentMatch = step.variant;
        // The device's counter runs on from Load, so only the difference belongs to this step.
        const int made = device.CountOf("CreateTexture");
        ring.LoadTextures();
        // A uint8_t would be streamed as a character, so it is widened to print as a number.
        EXPECT_EQ(device.CountOf("CreateTexture") - made, step.picturesMade) << int{step.variant};
        EXPECT_EQ(ring.style, step.variant);
        EXPECT_EQ(size(ring.ropeTexture), step.rope) << int{step.variant};
        EXPECT_EQ(size(ring.sideScreenTexture), step.sideScreen) << int{step.variant};
    }
    EXPECT_EQ(ring.ropeTexture, rope) << "reloaded in place";
}

}  // namespace
}  // namespace bex::test
