/*
 * Checks the layout of messages loaded from a file, which the fixture writes into the archives of
 * a booted game. Each message goes through two paths: an immediate draw with six vertex slots a
 * glyph, and a prepared mesh with four vertices a glyph and shared strip indices. Helpers turn
 * both into the same list of placed quads, so the tests can compare them with each other and with
 * hand-computed numbers. Where the two paths differ, the difference is expected as it stands.
 * Further tests cover device state, messages that are not loaded, resource counts and the vertex
 * formats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "MessageFileWriter.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "platform/DeviceState.h"
#include "support/ArchiveSet.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

using datakit::MessageDescription;
using datakit::MessageGlyph;

constexpr char kPath[] = "FemtalFiles\\string\\layout.str";

// At scale 1: one unit wide (outside the Latin band, divisor 16), the separator 0.625 wide.
constexpr MessageGlyph kUnit{0, 100, 16, 124};
// 24 texels wide and inside the Latin band, so its width follows the size class of the message: 24
// / 32 in class 1, 24 / 25 in class 2, 24 / 24 otherwise.
constexpr MessageGlyph kLatin{256, 0, 280, 24};
constexpr MessageGlyph kSep = datakit::kMessageSeparator;
constexpr MessageGlyph kBreak = datakit::kMessageLineBreak;
// As written in the file: the second stays (512, 512, 522, 24) after folding, the third
// (520, 512, 544, 8).
constexpr MessageGlyph kMeshGlyph{512, 512, 522, 536};
constexpr MessageGlyph kSecondHalf{520, 512, 544, 520};

// The values are the message numbers in the file, so the order matters. kWider must stay number 5,
// and the four class messages must stay consecutive because they are filled by a loop from
// kClass1.
enum Message {
    kWrapped,
    kUnwrapped,
    kFitWide,
    kFitNarrow,
    kHalfAlpha,
    kWider,  // message 5: the immediate draw sets it wider after glyph 471
    kClass1,
    kClass2,
    kClass0,
    kClass7,
    kLeadingBreak,
    kBreaks,
    kEmpty,
    kMessageCount
};

// Scale 1 and spacing 0 keep the expected positions plain sums of glyph widths, and one line is
// exactly lineHeight high.
MessageDescription Record(std::vector<MessageGlyph> glyphs, float lineHeight = 2.0f) {
    MessageDescription m;
    m.glyphs = std::move(glyphs);
    m.lineHeight = lineHeight;
    m.scale = 1.0f;
    m.spacing = 0.0f;
    return m;
}

std::vector<MessageDescription> Messages() {
    std::vector<MessageDescription> m(kMessageCount);
    m[kWrapped] = Record({kUnit, kUnit, kSep, kUnit, kUnit});
    m[kWrapped].wrap = 1;
    m[kUnwrapped] = Record({kUnit, kUnit, kSep, kUnit, kUnit});
    m[kFitWide] = Record(std::vector<MessageGlyph>(8, kUnit), 1.0f);
    m[kFitWide].fit = 1;
    m[kFitNarrow] = Record({kUnit, kUnit}, 1.0f);
    m[kFitNarrow].fit = 1;
    m[kHalfAlpha] = Record({kUnit});
    // One colour a corner, in the order top left, top right, bottom left, bottom right. The four
    // alphas (full, half, zero, full) let one glyph show how a draw's alpha scales each corner.
    m[kHalfAlpha].colours = {0xFF102030u, 0x80102030u, 0x00102030u, 0xFFFFFFFFu};
    // Glyph 472 is the first one after the widening, so 473 glyphs are the fewest that can show
    // it.
    m[kWider] = Record(std::vector<MessageGlyph>(473, kUnit));
    // In the order of kClass1, kClass2, kClass0 and kClass7. Class 7 stands for a value without a
    // divisor of its own and is expected to behave as class 0.
    const uint8_t classes[] = {1, 2, 0, 7};
    for (int c = 0; c < 4; ++c) {
        m[kClass1 + c] = Record({kLatin, kUnit, kMeshGlyph, kSecondHalf});
        m[kClass1 + c].sizeClass = classes[c];
    }
    m[kLeadingBreak] = Record({kBreak, kUnit});
    m[kBreaks] = Record({kUnit, kBreak, kBreak, kSep, kUnit, kBreak});
    m[kEmpty] = Record({});
    return m;
}

std::vector<MessageVertex> VerticesOf(const RecordedDraw& draw) {
    std::vector<MessageVertex> v(draw.vertices.size() / sizeof(MessageVertex));
    std::memcpy(static_cast<void*>(v.data()), draw.vertices.data(), v.size() * sizeof v[0]);
    return v;
}

// Where the vertex lands under the draw's world matrix.
Vec3 Placed(const MessageVertex& v, const Matrix& m) {
    // The vertex is a row vector: it multiplies the matrix from the left, and the translation sits
    // in row 3. This is also why a product such as draw.world * Inverse(world) applies draw.world
    // first.
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0],
            v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2]};
}

// A laid-out glyph quad: its four corners from the draw, placed.
struct Quad {
    float left = 0, top = 0, right = 0, bottom = 0;
    uint32_t colours[4] = {};
};

class MessageTextLayoutTest : public ::testing::Test {
protected:
    // The file must be in the archive set before the game boots, so it is handed over as a
    // callback and loaded only afterwards. Centring is switched off here, and a test that needs it
    // sets it itself.
    MessageTextLayoutTest()
        : booted([](std::vector<datakit::ArchiveContent>& set) {
              test::PlaceFiles(set, {{kPath, datakit::MessageFileBytes(Messages())}});
          }) {
        text.Init();
        EXPECT_TRUE(text.Load(kPath));
        text.centred = 0;
    }

    RecordingDevice& Device() { return booted.Device(); }

    // The glyph quads of the immediate draw (six slots a glyph), in the message's frame
    // before placement; a glyph without a quad gives none.
    std::vector<Quad> DrawQuads(int number, const Matrix& world = Matrix::Identity()) {
        const size_t draws = Device().Draws().size();
        EXPECT_TRUE(text.DrawMessage3D(number, world, 1.0f));
        EXPECT_EQ(Device().Draws().size(), draws + 1);
        // Without a new record, back() would return an older draw or none at all, so an empty list
        // is returned and the size checks of the callers fail.
        if (Device().Draws().size() != draws + 1) return {};
        const RecordedDraw& draw = Device().Draws().back();
        const std::vector<MessageVertex> v = VerticesOf(draw);
        // The record is dereferenced unchecked, so the number has to be that of a loaded message.
        // It also needs glyphs, as one without any draws nothing and has already returned above.
        const size_t n = text.Record(number)->glyphCount;
        EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
        EXPECT_EQ(draw.primitiveCount, 6 * n - 4);
        // Undoes the caller's placement but keeps what the draw added itself. A fit squeeze or a
        // centring offset held in the world matrix therefore still shows in the quads.
        return Quads(v, 6, n, draw.world * Inverse(world));
    }

    // The glyph quads of a prepared mesh (four corners a glyph), centred on the anchor.
    std::vector<Quad> MeshQuads(int number) {
        MenuTextMesh mesh;
        EXPECT_TRUE(text.BuildMessageMesh(mesh, number, 1.0f));
        const size_t n = mesh.glyphCount;
        EXPECT_EQ(n, text.Record(number)->glyphCount);
        // Drawn with the identity, so the recorded vertices are already the final positions around
        // the anchor.
        text.DrawTextMesh(mesh, Matrix::Identity());
        const RecordedDraw& draw = Device().Draws().back();
        EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
        EXPECT_EQ(draw.primitiveCount, 6 * n - 4);
        std::vector<Quad> quads = Quads(VerticesOf(draw), 4, n, Matrix::Identity());
        // The quads are copies by now, so the buffer can go before they are returned.
        text.FreeTextMesh(mesh);
        return quads;
    }

    static Matrix Inverse(const Matrix& world) {
        // The tests place with translations only.
        Matrix inverse = Matrix::Identity();
        inverse.SetTranslation({-world.m[3][0], -world.m[3][1], -world.m[3][2]});
        return inverse;
    }

    static std::vector<Quad> Quads(const std::vector<MessageVertex>& v, size_t slots, size_t n,
                                   const Matrix& place) {
        std::vector<Quad> quads;
        // The bound on v stops at a draw that is too short. The list then comes out shorter, and
        // the callers see it in their size checks.
        for (size_t i = 0; i < n && i * slots + 4 <= v.size(); ++i) {
            const MessageVertex* c = &v[i * slots];
            const Vec3 tl = Placed(c[0], place), br = Placed(c[3], place);
            // A glyph without a quad has its corners on one point.
            if (tl.x == br.x && tl.y == br.y) continue;
            Quad q{tl.x, tl.y, br.x, br.y, {c[0].colour, c[1].colour, c[2].colour, c[3].colour}};
            quads.push_back(q);
        }
        return quads;
    }

    test::BootedGame booted;
    MessageText text;
};

TEST_F(MessageTextLayoutTest, AWordThatDoesNotFitWrapsAtTheSeparatorOnlyWhenWrapIsOn) {
    // The first word is 2 wide, and the second would end at 2 + 0.625 + 2 = 4.625, past the box of
    // 3.
    text.SetBoxSize(3.0f, 10.0f);
    struct Case {
        Message message;
        std::vector<float> lefts, tops;
        float height;
    };
    const Case cases[] = {
        // 2 + 2 > 3: the separator goes, the second word opens line 2.
        {kWrapped, {0, 1, 0, 1}, {0, 0, -2, -2}, 4.0f},
        {kUnwrapped, {0, 1, 2, 2.625f, 3.625f}, {0, 0, 0, 0, 0}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::vector<Quad> quads = DrawQuads(c.message);
        ASSERT_EQ(quads.size(), c.lefts.size());
        for (size_t i = 0; i < quads.size(); ++i) {
            EXPECT_FLOAT_EQ(quads[i].left, c.lefts[i]) << i;
            EXPECT_FLOAT_EQ(quads[i].top, c.tops[i]) << i;
            EXPECT_FLOAT_EQ(quads[i].bottom, c.tops[i] - 2.0f) << i;
        }
        EXPECT_FLOAT_EQ(text.lastHeight, c.height);
        // The prepared mesh lays out the same, centred on the block.
        const std::vector<Quad> mesh = MeshQuads(c.message);
        ASSERT_EQ(mesh.size(), quads.size());
        // The width of the widest line, not of the box. Centring moves the block left by half of
        // it and up by half its height: the wrapped one by 1 and 2, the other by 2.3125 and 1.
        const float width = c.message == kWrapped ? 2.0f : 4.625f;
        for (size_t i = 0; i < quads.size(); ++i) {
            EXPECT_FLOAT_EQ(mesh[i].left, quads[i].left - width / 2) << i;
            EXPECT_FLOAT_EQ(mesh[i].top, quads[i].top + c.height / 2) << i;
        }
    }
}

TEST_F(MessageTextLayoutTest, FitModeSqueezesAWideBlockToTheBoxAndCentresANarrowOne) {
    text.SetBoxSize(4.0f, 4.0f);
    const Matrix anchor = Matrix::Translation(10.0f, 20.0f, 0.0f);
    struct Case {
        Message message;
        float left, right;
    };
    // Eight units are 8 wide and are halved to fill the box of 4, from -2 to 2. Two units fit
    // already and keep their width of 2, from -1 to 1, so fit mode never stretches here.
    const Case cases[] = {{kFitWide, -2.0f, 2.0f}, {kFitNarrow, -1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Fit mode centres whatever the centred field says.
        std::vector<Quad> quads = DrawQuads(c.message, anchor);
        ASSERT_FALSE(quads.empty());
        EXPECT_FLOAT_EQ(quads.front().left, c.left);
        EXPECT_FLOAT_EQ(quads.back().right, c.right);
        EXPECT_FLOAT_EQ(quads.front().top, 0.5f) << "one line, centred vertically";
        // The mesh must agree although it is drawn at the origin, because DrawQuads has taken the
        // anchor out of the immediate result.
        quads = MeshQuads(c.message);
        EXPECT_FLOAT_EQ(quads.front().left, c.left);
        EXPECT_FLOAT_EQ(quads.back().right, c.right);
    }
}

TEST_F(MessageTextLayoutTest, PlacementAndAlphaOfTheImmediateDraw) {
    const Matrix anchor = Matrix::Translation(5.0f, 6.0f, 0.0f);
    // Centred 0: the first glyph's top-left corner at the anchor.
    ASSERT_TRUE(text.DrawMessage3D(kWrapped, anchor, 1.0f));
    const RecordedDraw& draw = Device().Draws().back();
    const Vec3 topLeft = Placed(VerticesOf(draw)[0], draw.world);
    EXPECT_FLOAT_EQ(topLeft.x, 5.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 6.0f);
    // No box is set in this test, and the expected block, 2 wide and 4 high, is the wrapped one.
    // Centring moves its top-left corner from (5, 6) to (4, 8).
    text.centred = 1;
    ASSERT_TRUE(text.DrawMessage3D(kWrapped, anchor, 1.0f));
    const Vec3 centred =
        Placed(VerticesOf(Device().Draws().back())[0], Device().Draws().back().world);
    EXPECT_FLOAT_EQ(centred.x, 5.0f - 2.0f / 2) << "the block of X 2 centred";
    EXPECT_FLOAT_EQ(centred.y, 6.0f + 4.0f / 2);

    ASSERT_TRUE(text.DrawMessage3D(kHalfAlpha, anchor, 0.5f));
    const std::vector<MessageVertex> v = VerticesOf(Device().Draws().back());
    EXPECT_EQ(v[0].colour, 0x7F102030u) << "255 x 0.5 truncated to 127";
    // 0x80 is 128 and halves to 64, or 0x40. Only the alpha is scaled: red, green and blue stay as
    // the file has them.
    EXPECT_EQ(v[1].colour, 0x40102030u);
    EXPECT_EQ(v[2].colour, 0x00102030u);
    EXPECT_EQ(v[3].colour, 0x7FFFFFFFu);
    EXPECT_FLOAT_EQ(v[1].u, 16.0f / 1024);
    EXPECT_FLOAT_EQ(v[2].v, 124.0f / 512);
    EXPECT_FLOAT_EQ(v[0].nz, -1.0f);
    EXPECT_FLOAT_EQ(v[0].z, 0.0f);
}

TEST_F(MessageTextLayoutTest, GlyphDivisorsAndTheTwoOperationsDifferencesAsWritten) {
    // Large enough to keep the box out of the width checks below.
    text.SetBoxSize(100.0f, 100.0f);
    struct Case {
        Message message;
        // Widths of the Latin glyph, the unit, the mesh's special glyph and a second-half one.
        float immediate[4], mesh[4];
    };
    // In the mesh a second-half glyph is divided by 16 whatever the class, giving 1.5. The
    // immediate draw uses the class divisor for it, for example 24 / 32 = 0.75 in class 1.
    const float half = 24.0f / 16;
    const Case cases[] = {
        {kClass1, {24.0f / 32, 1, 10.0f / 32, 24.0f / 32}, {24.0f / 32, 1, 10.0f / 32, half}},
        {kClass2, {24.0f / 25, 1, 10.0f / 25, 24.0f / 25}, {24.0f / 25, 1, 10.0f / 25, half}},
        {kClass0, {1, 1, 10.0f / 24, 1}, {1, 1, 10.0f / 24, half}},
        {kClass7, {1, 1, 10.0f / 24, 1}, {1, 1, 10.0f / 24, half}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::vector<Quad> immediate = DrawQuads(c.message);
        const std::vector<Quad> mesh = MeshQuads(c.message);
        ASSERT_EQ(immediate.size(), 4u);
        ASSERT_EQ(mesh.size(), 4u);
        for (size_t g = 0; g < 4; ++g) {
            EXPECT_FLOAT_EQ(immediate[g].right - immediate[g].left, c.immediate[g]) << g;
            EXPECT_NEAR(mesh[g].right - mesh[g].left, c.mesh[g], 1e-5) << g;
        }
    }

    // The immediate draw takes its first glyph as it stands: a leading line break is a glyph
    // without width, not a new line.
    DrawQuads(kLeadingBreak);
    EXPECT_FLOAT_EQ(text.lastHeight, 2.0f);
    const std::vector<Quad> mesh = MeshQuads(kLeadingBreak);
    ASSERT_EQ(mesh.size(), 1u);
    EXPECT_FLOAT_EQ(mesh[0].top, -2.0f + 4.0f / 2) << "two lines, centred";

    // Message 5 is set 0.65 wider after its glyph 471, in the immediate draw only.
    const std::vector<Quad> wider = DrawQuads(kWider);
    ASSERT_EQ(wider.size(), 473u);
    EXPECT_FLOAT_EQ(wider[471].left, 471.0f);
    // Glyph 471 still starts at 471 and ends at 472, and the extra 0.65 comes in before the next
    // one. The tolerance is wider here because rounding adds up over hundreds of glyphs.
    EXPECT_NEAR(wider[472].left, 472.65f, 1e-3);
    const std::vector<Quad> plain = MeshQuads(kWider);
    // Measured from the first glyph, since the mesh is centred and its absolute positions are
    // shifted by half the width.
    EXPECT_NEAR(plain[472].left - plain[0].left, 472.0f, 1e-3);
}

// Line breaks, a separator and a trailing break leave no quad, and the strip joins the glyphs
// around them with triangles of no area only.
TEST_F(MessageTextLayoutTest, GlyphsWithoutAQuadAddOnlyTrianglesWithoutArea) {
    auto area = [](const MessageVertex& a, const MessageVertex& b, const MessageVertex& c) {
        return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    };
    for (const Message message : {kBreaks, kWrapped, kLeadingBreak}) {
        SCOPED_TRACE(message);
        // The box of 0.5 is narrower than a single unit, but kBreaks has wrap off, so its lines
        // come from the breaks alone. kWrapped needs 3 to lose its separator.
        text.SetBoxSize(message == kBreaks ? 0.5f : 3.0f, 10.0f);
        std::vector<std::vector<MessageVertex>> strips;
        ASSERT_TRUE(text.DrawMessage3D(message, Matrix::Identity(), 1.0f));
        strips.push_back(VerticesOf(Device().Draws().back()));
        MenuTextMesh mesh;
        ASSERT_TRUE(text.BuildMessageMesh(mesh, message, 1.0f));
        text.DrawTextMesh(mesh, Matrix::Identity());
        const RecordedDraw& indexed = Device().Draws().back();
        // The mesh shares vertices through its indices, while the immediate draw writes them out.
        // Expanding the indices gives both the same form, three consecutive vertices a triangle.
        std::vector<MessageVertex> byIndex;
        for (uint32_t i : indexed.indices)
            byIndex.push_back(VerticesOf(indexed)[i]);
        strips.push_back(byIndex);
        text.FreeTextMesh(mesh);
        const size_t n = text.Record(message)->glyphCount;
        // Quads with an area: the immediate draw's leading break is a quad of no width.
        const int quads = message == kBreaks ? 3 : message == kWrapped ? 4 : 1;
        for (std::vector<MessageVertex>& strip : strips) {
            const size_t triangles = 6 * n - 4;
            // The last triangle reads vertex t + 2, so the strip needs two vertices more than it
            // has triangles.
            ASSERT_GE(strip.size(), triangles + 2);
            int solid = 0;
            for (size_t t = 0; t < triangles; ++t)
                solid += area(strip[t], strip[t + 1], strip[t + 2]) > 1e-6f ? 1 : 0;
            // A real quad gives two triangles with an area, and everything else must be flat. For
            // kBreaks, 6 glyphs make 32 triangles, of which 6 are solid. The smallest of these is
            // 0.625 x 2 / 2 = 0.625, far above the threshold.
            EXPECT_EQ(solid, 2 * quads);
        }
    }
}

TEST_F(MessageTextLayoutTest, DrawsSetTheTextStateAndPutTheSourcesBack) {
    ASSERT_TRUE(text.DrawMessage3D(kUnwrapped, Matrix::Identity(), 1.0f));
    const RecordedDraw& draw = Device().Draws().back();
    // The immediate draw sends its vertices without indices. The mesh below goes through
    // DrawIndexedPrimitive and the strip indices.
    EXPECT_EQ(draw.call, "DrawPrimitive");
    EXPECT_EQ(draw.stride, sizeof(MessageVertex));
    EXPECT_EQ(draw.fvf, MessageText::kVertexFormat);
    EXPECT_EQ(Device().GetTexture(0), text.texture->texture);
    const Material material = Device().GetMaterial();
    EXPECT_EQ(material.power, 50.0f);
    EXPECT_EQ(material.specular.r, 1.0f);
    auto stage = [&](TextureStageState s) { return Device().GetTextureStageState(0, s); };
    auto render = [&](RenderState s) { return Device().GetRenderState(s); };
    EXPECT_EQ(stage(TextureStageState::AddressU), static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(stage(TextureStageState::AddressV), static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(render(RenderState::ColorVertex), 0u);
    EXPECT_EQ(render(RenderState::AmbientMaterialSource),
              static_cast<uint32_t>(MaterialSource::Color2));

    MenuTextMesh mesh;
    ASSERT_TRUE(text.BuildMessageMesh(mesh, kFitNarrow, 1.0f));
    const Matrix world = Matrix::Translation(1, 2, 3);
    text.DrawTextMesh(mesh, world);
    const RecordedDraw& indexed = Device().Draws().back();
    EXPECT_EQ(indexed.call, "DrawIndexedPrimitive");
    EXPECT_EQ(indexed.indices, (std::vector<uint32_t>{0, 1, 2, 3, 3, 4, 4, 5, 6, 7}));
    // Exactly the caller's matrix: centring and squeeze are already in the vertices of the mesh,
    // so nothing is multiplied in at draw time.
    EXPECT_EQ(indexed.world, world);
    text.FreeTextMesh(mesh);
}

TEST_F(MessageTextLayoutTest, MessagesNotLoadedBuildAndDrawNothing) {
    RecordingDevice& device = Device();
    const size_t draws = device.Draws().size();
    const int buffers = device.LiveVertexBuffers();
    // Valid numbers run from 0 to kMessageCount - 1, so this tries one below, the first two above
    // and one far outside.
    for (const int number : {-1, int{kMessageCount}, int{kMessageCount} + 1, 5000}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(text.DrawMessage3D(number, Matrix::Identity(), 1.0f));
        // Starts with a glyph count that is not zero, so a build that clears the mesh before it
        // finds the message missing is caught.
        MenuTextMesh mesh{7, 0};
        EXPECT_FALSE(text.BuildMessageMesh(mesh, number, 1.0f));
        EXPECT_EQ(mesh.glyphCount, 7) << "left as it was";
        EXPECT_EQ(mesh.buffer, 0u);
    }
    // A message without glyphs builds an empty mesh, which draws nothing.
    MenuTextMesh empty;
    // Being empty is not a failure: both operations return true, unlike for a number that is not
    // loaded, and still add neither a draw nor a buffer.
    EXPECT_TRUE(text.BuildMessageMesh(empty, kEmpty, 1.0f));
    text.DrawTextMesh(empty, Matrix::Identity());
    EXPECT_TRUE(text.DrawMessage3D(kEmpty, Matrix::Identity(), 1.0f));
    text.FreeTextMesh(empty);
    EXPECT_EQ(device.Draws().size(), draws);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers);
}

TEST_F(MessageTextLayoutTest, InitReleaseAndFreedMeshesGiveBackTexturesAndBuffers) {
    RecordingDevice& device = Device();
    MenuTextMesh mesh;
    const int buffers = device.LiveVertexBuffers();
    ASSERT_TRUE(text.BuildMessageMesh(mesh, kWider, 1.0f));
    EXPECT_EQ(device.LiveVertexBuffers(), buffers + 1);
    text.FreeTextMesh(mesh);
    EXPECT_EQ(mesh.buffer, 0u);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers);

    TextureEntry* sheet = text.texture;
    ASSERT_NE(sheet, nullptr);
    // The first text lets go before the counts are taken, so they form a baseline without a text
    // in it. The sheet's entry is still read afterwards, and the second text must find that same
    // entry.
    text.Release();
    const uint32_t references = sheet->refCount;
    const int textures = device.LiveTextures();
    const int vertexBuffers = device.LiveVertexBuffers();
    const int indexBuffers = device.LiveIndexBuffers();
    const uint32_t heap = booted.Game().app.pool.UsedBytes();
    MessageText other;
    ASSERT_TRUE(other.Init());
    EXPECT_EQ(other.texture, sheet);
    // The text buffer and the two keyboard pages, with the strip indices as the one index buffer.
    EXPECT_EQ(device.LiveVertexBuffers(), vertexBuffers + 3);
    EXPECT_EQ(device.LiveIndexBuffers(), indexBuffers + 1);
    // Loads a file as well, so that the pool check at the end covers the memory of the messages
    // and not only the device objects.
    EXPECT_TRUE(other.Load(kPath));
    other.Release();
    // Back to the count from before the second Init, so its reference to the shared sheet was
    // given up exactly once.
    EXPECT_EQ(sheet->refCount, references);
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), vertexBuffers);
    EXPECT_EQ(device.LiveIndexBuffers(), indexBuffers);
    EXPECT_EQ(booted.Game().app.pool.UsedBytes(), heap);
}

// Each text vertex format decodes to the offsets of its own vertex, or a device reads other
// bytes than those written (or, the stride being too short, refuses the draw).
TEST(TextVertexFormats, DecodeToTheirVertices) {
    // An offset of -1 marks a part the vertex does not have: TextVertex has no normal, and neither
    // format has a specular colour.
    const struct {
        const char* name;
        uint32_t fvf;
        size_t stride;
        int normal, diffuse, texCoord;
    } cases[] = {
        {"MessageVertex", MessageText::kVertexFormat, sizeof(MessageVertex),
         offsetof(MessageVertex, nx), offsetof(MessageVertex, colour), offsetof(MessageVertex, u)},
        {"TextVertex", MenuTextRenderer::kVertexFormat, sizeof(TextVertex), -1,
         offsetof(TextVertex, colour), offsetof(TextVertex, u)},
    };
    for (const auto& c : cases) {
        VertexLayout layout;
        ASSERT_TRUE(layout.Decode(c.fvf)) << c.name;
        EXPECT_FALSE(layout.pretransformed) << c.name;
        // The stride has to equal the size of the struct, or the second and later vertices of a
        // buffer would be read from shifted places.
        EXPECT_EQ(layout.stride, c.stride) << c.name;
        EXPECT_EQ(layout.normal, c.normal) << c.name;
        EXPECT_EQ(layout.diffuse, c.diffuse) << c.name;
        EXPECT_EQ(layout.specular, -1) << c.name;
        EXPECT_EQ(layout.texCoordSets, 1u) << c.name;
        EXPECT_EQ(layout.texCoord[0], c.texCoord) << c.name;
    }
}

}  // namespace
}  // namespace bex
