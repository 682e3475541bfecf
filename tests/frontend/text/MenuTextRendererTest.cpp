/*
 * Tests a text renderer that collects strings as triangles in a batch and draws them all in one
 * call. Adding a string turns each character into six vertices, already placed by the string's own
 * matrix, and flushing sends the batch to the device under the current world matrix. The batch
 * survives a flush, so only clearing it starts a new set of labels. The tests read the batch
 * directly for layout and capacity, and the recording device's draws, states and log for flushing.
 * The renderer has to be initialised first, which the fixture does for every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/textures/TextureEntry.h"
#include "frontend/text/MenuTextRenderer.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

class MenuTextRendererTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on to use a renderer
    // that failed to initialise.
    void SetUp() override { ASSERT_TRUE(renderer.Init()); }
    RecordingDevice& Device() { return booted.Device(); }
    // The vertices of the characters queued so far.
    std::vector<TextVertex> Queued() {
        // The count is in characters, so it is multiplied up to reach the end of the used
        // vertices. The result is a copy, which lets a test compare the batch before and after a
        // later call.
        return {renderer.batch.get(),
                renderer.batch.get() + renderer.count * MenuTextRenderer::kVerticesPerCharacter};
    }
    static std::vector<TextVertex> VerticesOf(const RecordedDraw& draw) {
        std::vector<TextVertex> out(draw.vertices.size() / sizeof(TextVertex));
        // The device records raw bytes. Copying them into real vertices avoids reading floats
        // through a byte pointer that may not be aligned for them.
        std::memcpy(out.data(), draw.vertices.data(), out.size() * sizeof(TextVertex));
        return out;
    }
    static float MinX(const std::vector<TextVertex>& v) {
        // The result is dereferenced at once, so the list must not be empty; the same holds for
        // the maximum.
        return std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    }
    static float MaxX(const std::vector<TextVertex>& v) {
        return std::max_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    }

    // Members are destroyed in reverse order, so the renderer goes first, while the game whose
    // sheet it uses still exists.
    test::BootedGame booted;
    MenuTextRenderer renderer;
};

bool SameVertex(const TextVertex& a, const TextVertex& b) {
    // Comparing bytes is exact and works because the six four-byte fields fill the 24-byte vertex
    // without padding.
    return std::memcmp(&a, &b, sizeof(TextVertex)) == 0;
}

TEST_F(MenuTextRendererTest, InitTakesTheSheetAndReleaseGivesItBack) {
    TextureEntry* sheet = booted.Game().letterFont.texture;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(renderer.texture, sheet) << "the cache's letter sheet";
    EXPECT_FLOAT_EQ(renderer.boxWidth, 10.0f);
    EXPECT_FLOAT_EQ(renderer.boxHeight, 2.0f);
    EXPECT_EQ(renderer.count, 0u);

    // Taken after the fixture's own Init, so the figures already include that renderer's reference
    // and the inner block measures only the second one.
    const uint32_t references = sheet->refCount;
    const int textures = Device().LiveTextures();
    const int vertexBuffers = Device().LiveVertexBuffers();
    {
        MenuTextRenderer other;
        ASSERT_TRUE(other.Init());
        EXPECT_EQ(sheet->refCount, references + 1);
        ASSERT_TRUE(other.Init()) << "a second Init gives back what the first took";
        EXPECT_EQ(sheet->refCount, references + 1);
        other.Release();
        EXPECT_EQ(other.batch, nullptr);
        EXPECT_EQ(other.texture, nullptr);
        // A repeated release, followed by the destructor at the end of the block, must not give
        // back a reference twice; the count checked below would then fall short.
        other.Release();
    }
    EXPECT_EQ(sheet->refCount, references);
    EXPECT_EQ(Device().LiveTextures(), textures);
    EXPECT_EQ(Device().LiveVertexBuffers(), vertexBuffers);
}

TEST_F(MenuTextRendererTest, GlyphsAreLaidOutAsSixVerticesFromTheRendererTable) {
    const Matrix world = Matrix::Translation(3, 1, 2);
    // "AD" is 19 + 18 = 37 units wide at this size, so the box is widened from its initial 10 to
    // keep the text from being squeezed.
    renderer.SetBoxSize(100, 2);
    renderer.AddString("AD", world, 24.0f, 0x80FF0000u, 0);
    const std::vector<TextVertex> v = Queued();
    ASSERT_EQ(v.size(), 12u);
    // "A": 19 texels at size 24 is 19 units wide, 12 above and below the anchor.
    const float a = 19.0f * 0.041666668f * 24.0f;
    // The factor 0.0416667 is 1/24, so size 24 makes one texel one unit. The anchor's y of 1 is
    // the middle of the glyph, giving 13 and -11, and z is moved 0.01 off the anchor. Vertices 0
    // to 2 and 3 to 5 are two triangles sharing a diagonal. The texture covers 23 rows although
    // the quad is 24 units high.
    const TextVertex expectedA[6] = {
        {3, 13, 2.01f, 0x80FF0000u, 256 / 1024.0f, 0},
        {3, -11, 2.01f, 0x80FF0000u, 256 / 1024.0f, 23 / 512.0f},
        {3 + a, 13, 2.01f, 0x80FF0000u, 275 / 1024.0f, 0},
        {3 + a, 13, 2.01f, 0x80FF0000u, 275 / 1024.0f, 0},
        {3 + a, -11, 2.01f, 0x80FF0000u, 275 / 1024.0f, 23 / 512.0f},
        {3, -11, 2.01f, 0x80FF0000u, 256 / 1024.0f, 23 / 512.0f},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, expectedA[i].x) << i;
        EXPECT_FLOAT_EQ(v[i].y, expectedA[i].y) << i;
        EXPECT_FLOAT_EQ(v[i].z, expectedA[i].z) << i;
        EXPECT_EQ(v[i].colour, expectedA[i].colour) << i;
        EXPECT_FLOAT_EQ(v[i].u, expectedA[i].u) << i;
        EXPECT_FLOAT_EQ(v[i].v, expectedA[i].v) << i;
    }
    // "D" of the renderer's table starts one texel lower and follows the pen.
    EXPECT_FLOAT_EQ(v[6].x, 3 + a);
    EXPECT_FLOAT_EQ(v[6].v, 1 / 512.0f);
    EXPECT_FLOAT_EQ(v[7].v, 24 / 512.0f);
    EXPECT_FLOAT_EQ(v[8].x - v[6].x, 18.0f * 0.041666668f * 24.0f);
}

TEST_F(MenuTextRendererTest, ACharacterWithoutAGlyphIsTheBlank) {
    float left = -1, top = -1, right = -1, bottom = -1;
    // False does not mean the outputs are untouched: they receive the blank cell, 10 texels wide,
    // which callers can lay out like any other glyph.
    EXPECT_FALSE(MenuTextRenderer::GetGlyph('~', left, top, right, bottom));
    EXPECT_EQ((std::vector<float>{left, top, right, bottom}),
              (std::vector<float>{491, 340, 501, 363}));
    EXPECT_TRUE(MenuTextRenderer::GetGlyph('L', left, top, right, bottom));
    EXPECT_EQ((std::vector<float>{left, top, right, bottom}),
              (std::vector<float>{427, 1, 439, 24}));

    // First in its string (no character before it) and after another one, and a code of 128
    // or above, which the table never matches.
    renderer.AddString("~W\xC8", Matrix::Identity(), 2.4f, 0xFFFFFFFFu, 0);
    renderer.AddString(" ", Matrix::Identity(), 2.4f, 0xFFFFFFFFu, 0);
    const std::vector<TextVertex> v = Queued();
    ASSERT_EQ(v.size(), 24u);
    // Vertex 0 starts '~' and vertex 12 starts the code 0xC8; vertex 18 starts the real space they
    // are compared with. At size 2.4 a texel is 0.1 units, so a blank is 1 wide and 'W' 2.7, which
    // puts the second blank at 3.7.
    for (size_t blank : {0u, 12u}) {
        EXPECT_NEAR(v[blank + 2].x - v[blank].x, 1.0f, 1e-6) << blank;
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(v[blank + i].u, v[18 + i].u) << blank;
            EXPECT_FLOAT_EQ(v[blank + i].v, v[18 + i].v) << blank;
        }
    }
    EXPECT_NEAR(v[12].x, 1.0f + 2.7f, 1e-5) << "after 'W'";
}

TEST_F(MenuTextRendererTest, WideStringsAreSqueezedIntoTheBox) {
    // Six "T" of 16 texels at size 5: 20 units.
    struct Case {
        uint32_t flags;
        float boxWidth, left, right;
    };
    // The text measures 6 x 16 x 5 / 24 = 20 units. A box of 10 halves it, while a box of 30
    // leaves it at 20, so text is shrunk to fit but not stretched. The centre flag spreads the
    // width evenly around the anchor; without it the text starts there.
    const Case cases[] = {
        {MenuTextRenderer::kCentre, 10, -5, 5},
        {0, 10, 0, 10},
        {MenuTextRenderer::kCentre, 30, -10, 10},
        {0, 30, 0, 20},
    };
    for (const Case& c : cases) {
        renderer.Clear();
        renderer.SetBoxSize(c.boxWidth, 7.0f);
        renderer.AddString("TTTTTT", Matrix::Translation(0, 4, 0), 5.0f, 0xFFFFFFFFu, c.flags);
        const std::vector<TextVertex> v = Queued();
        EXPECT_NEAR(MinX(v), c.left, 1e-5) << c.flags << " " << c.boxWidth;
        EXPECT_NEAR(MaxX(v), c.right, 1e-5) << c.flags << " " << c.boxWidth;
        // Size 5 around y = 4 gives 6.5 and 1.5 in every case, including those where the width is
        // halved.
        EXPECT_FLOAT_EQ(v[0].y, 6.5f) << "never squeezed in height";
        EXPECT_FLOAT_EQ(v[1].y, 1.5f);
    }
}

TEST_F(MenuTextRendererTest, AStringThatWouldPass1023CharactersIsDroppedWhole) {
    struct Case {
        size_t length;
        uint32_t count;
    };
    // Ten strings of 100 characters fill 1000 places first. Another 23 reach the limit of 1023
    // exactly and are taken; 24 would make 1024, so none of them is added and the count stays at
    // 1000.
    const Case cases[] = {{23, 1023}, {24, 1000}};
    for (const Case& c : cases) {
        renderer.Clear();
        for (int i = 0; i < 10; ++i)
            renderer.AddString(std::string(100, 'A').c_str(), Matrix::Identity(), 1, 0, 0);
        ASSERT_EQ(renderer.count, 1000u);
        const std::vector<TextVertex> before = Queued();
        renderer.AddString(std::string(c.length, 'B').c_str(), Matrix::Identity(), 1, 0, 0);
        EXPECT_EQ(renderer.count, c.count) << c.length;
        const std::vector<TextVertex> after = Queued();
        // The new batch may be longer, so only the first 1000 characters are compared.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin(), SameVertex))
            << "earlier strings stay";
    }
    // The last case left the batch at 1000, so these 23 characters fill it and the empty string
    // adds nothing.
    renderer.AddString(std::string(23, 'C').c_str(), Matrix::Identity(), 1, 0, 0);
    renderer.AddString("", Matrix::Identity(), 1, 0, 0);
    EXPECT_EQ(renderer.count, 1023u);
    renderer.AddString("B", Matrix::Identity(), 1, 0, 0);
    EXPECT_EQ(renderer.count, 1023u) << "a full batch takes nothing more, not even one";
}

TEST_F(MenuTextRendererTest, FlushDrawsTheWholeBatchAndKeepsIt) {
    renderer.AddString("Hi", Matrix::Identity(), 2, 0xFFFFFFFFu, MenuTextRenderer::kCentre);
    renderer.AddString("there", Matrix::Translation(0, -3, 0), 2, 0xFF00FF00u, 0);
    const std::vector<TextVertex> queued = Queued();
    // The strings' own matrices are already worked into their vertices, so this one, set after
    // they were added, is the only one the draw should carry.
    booted.Game().graphics.world = Matrix::Translation(0, 0, 7);
    const size_t before = Device().Draws().size();
    renderer.Flush();
    renderer.Flush();
    ASSERT_EQ(Device().Draws().size(), before + 2) << "the batch is not emptied";
    for (size_t i = before; i < before + 2; ++i) {
        const RecordedDraw& draw = Device().Draws()[i];
        EXPECT_EQ(draw.call, "DrawPrimitiveUP");
        EXPECT_EQ(draw.type, PrimitiveType::TriangleList);
        // Two characters plus five, at two triangles each.
        EXPECT_EQ(draw.primitiveCount, 14u);
        EXPECT_EQ(draw.stride, 24u);
        EXPECT_EQ(draw.fvf, Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1);
        EXPECT_EQ(draw.world, Matrix::Translation(0, 0, 7)) << "the layer's world matrix";
        const std::vector<TextVertex> drawn = VerticesOf(draw);
        ASSERT_EQ(drawn.size(), queued.size());
        EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), queued.begin(), SameVertex));
    }
    EXPECT_EQ(Device().GetTexture(0), renderer.texture->texture);
    EXPECT_EQ(renderer.count, 7u);
}

// The saved states, each set to a value of its own before the flush.
struct StateRef {
    int stage;  // -1 a render state
    // A number from the render states or from the texture stage states, depending on the stage
    // above; the two sets must not be mixed up.
    uint32_t state;
    uint32_t value;
};
// The four argument entries hold different numbers, 11, 12, 14 and 15, so a value put back into
// the wrong one would show.
const std::vector<StateRef> kSavedStates = {
    {-1, StateValue(RenderState::VertexBlend), 3},
    {-1, StateValue(RenderState::ZEnable), 1},
    {-1, StateValue(RenderState::ZWriteEnable), 1},
    {-1, StateValue(RenderState::AlphaBlendEnable), 1},
    {-1, StateValue(RenderState::SrcBlend), StateValue(BlendFactor::One)},
    {-1, StateValue(RenderState::DestBlend), StateValue(BlendFactor::One)},
    {-1, StateValue(RenderState::ZFunc), 7},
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

TEST_F(MenuTextRendererTest, FlushClearsDepthAndPutsEveryStateBack) {
    RenderDevice& device = Device();
    GraphicsDevice& graphics = booted.Game().graphics;
    ASSERT_TRUE(graphics.DepthSurfaceBound());
    // The fog expectations below are for a device that reports vertex fog, so the capability is
    // switched on before the first flush.
    booted.Game().app.flags.deviceCapsFlags |= DeviceCaps::kVertexFog;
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
    // Lighting and fog come back only as far as the layer's flags allow.
    struct Flags {
        bool lighting, fog;
        bool withText;
    };
    // The first two cases flush an empty batch: depth is still cleared and the states are still
    // put back, only the draw is left out. The third adds text so that the order of clear and draw
    // can be checked.
    for (const Flags& flags :
         {Flags{true, true, false}, Flags{false, false, false}, Flags{true, true, true}}) {
        // Flushing keeps the batch, so without this a label could carry over into a later case.
        renderer.Clear();
        if (flags.withText) renderer.AddString("A", Matrix::Identity(), 1, 0xFFFFFFFFu, 0);
        graphics.lighting = flags.lighting;
        graphics.fog = flags.fog;
        for (const StateRef& s : kSavedStates)
            set(s);
        // Both are switched on in every case. When the layer's flags are off they must end at 0,
        // which shows that the flags decide and not the values found before the flush.
        device.SetRenderState(RenderState::Lighting, 1);
        device.SetRenderState(RenderState::FogEnable, 1);
        // Starting from another mode makes sure that the None expected at the end was set by the
        // flush.
        device.SetRenderState(RenderState::CullMode, StateValue(CullMode::CounterClockwise));
        const size_t draws = Device().Draws().size();
        const size_t mark = Device().Log().size();
        renderer.Flush();

        EXPECT_EQ(Device().Draws().size(), draws + (flags.withText ? 1 : 0));
        // Only entries written after the mark are kept, so a clear or draw from an earlier case
        // cannot satisfy the search.
        const std::vector<std::string> log(Device().Log().begin() + static_cast<long>(mark),
                                           Device().Log().end());
        const auto clear = std::find(log.begin(), log.end(), "Clear 0 2 0 1 0");
        EXPECT_NE(clear, log.end()) << "depth only, to 1.0";
        if (flags.withText) {
            // Matches the start of the entry only, whatever follows the call's name. Had no draw
            // been logged, the search would return the end and the comparison could still pass;
            // the draw count checked above rules that out.
            const auto draw = std::find_if(log.begin(), log.end(), [](const std::string& e) {
                return e.rfind("DrawPrimitiveUP", 0) == 0;
            });
            EXPECT_LT(clear, draw) << "cleared before the labels are drawn";
        }
        for (const StateRef& s : kSavedStates)
            EXPECT_EQ(get(s), s.value) << s.stage << " " << s.state;
        EXPECT_EQ(device.GetRenderState(RenderState::Lighting), flags.lighting ? 1u : 0u);
        EXPECT_EQ(device.GetRenderState(RenderState::FogEnable), flags.fog ? 1u : 0u);
        EXPECT_EQ(device.GetRenderState(RenderState::CullMode), StateValue(CullMode::None))
            << "culling is not put back";
    }
}

}  // namespace
}  // namespace bex
