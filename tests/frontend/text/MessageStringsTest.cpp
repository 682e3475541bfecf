/*
 * Checks how plain strings, edit strings and prebuilt string meshes are laid out, coloured and
 * drawn. A test sets the public fields of the text (centring, box size) and the game's frame
 * delta, calls an operation, then reads the newest recorded draw or the built buffer and compares
 * it with numbers worked out from glyph texels. The blink phase lives in the game and not in the
 * text, so it carries over from one edit draw to the next, and the blink tests depend on the order
 * of their calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "MessageTextFixture.h"
#include "frontend/draw/MatrixScratch.h"

namespace bex {
namespace {

constexpr float kMessageStringsTol = 1e-5f;

class MessageStringsTest : public test::MessageTextFixture {
protected:
    size_t DrawCount() { return Device().Draws().size(); }
    // Refers to the newest record and needs at least one draw to exist. The tests assert the draw
    // count first where a missing draw would make them read an older one.
    const RecordedDraw& LastDraw() { return Device().Draws().back(); }
    static float Width(const MessageVertex* quad) { return quad[1].x - quad[0].x; }
    float& Phase() { return booted.Game().editBlinkPhase; }
    static uint32_t Alpha(const MessageVertex& v) { return v.colour >> 24; }
    // Corner 0 is the top left and corner 3 the bottom right of a quad, so these two fix the whole
    // rectangle. The sheet is 1024 x 512 texels, hence the two divisors.
    static void ExpectSheetRect(const MessageVertex* quad, const GlyphRect& glyph,
                                const std::string& what) {
        EXPECT_FLOAT_EQ(quad[0].u, glyph.left / 1024.0f) << what;
        EXPECT_FLOAT_EQ(quad[0].v, glyph.top / 512.0f) << what;
        EXPECT_FLOAT_EQ(quad[3].u, glyph.right / 1024.0f) << what;
        EXPECT_FLOAT_EQ(quad[3].v, glyph.bottom / 512.0f) << what;
    }

    Matrix identity = Matrix::Identity();
};

TEST_F(MessageStringsTest, GlyphsComeFromTheAsciiTableAndMissingOnesAreTheBlank) {
    struct Case {
        int code;
        bool found;
        GlyphRect glyph;
    };
    const GlyphRect blank{491, 340, 501, 364};
    const Case cases[] = {
        {'W', true, {375, 24, 402, 48}},
        {'l', true, {332, 48, 339, 72}},
        {'_', true, blank},
        {' ', true, blank},
        {210, true, {457, 342, 481, 366}},
        {'{', true, {448, 480, 500, 504}},
        {'~', false, blank},
        {0, false, blank},
        {200, false, blank},
        {255, false, blank},
    };
    for (const Case& c : cases) {
        // Filled with values that match no expected rectangle, so a lookup that returns false
        // without writing the blank is caught.
        GlyphRect out{1, 2, 3, 4};
        EXPECT_EQ(MessageText::GetGlyph(static_cast<uint8_t>(c.code), out), c.found) << c.code;
        EXPECT_EQ(out.left, c.glyph.left) << c.code;
        EXPECT_EQ(out.top, c.glyph.top) << c.code;
        EXPECT_EQ(out.right, c.glyph.right) << c.code;
        EXPECT_EQ(out.bottom, c.glyph.bottom) << c.code;
    }

    // Every string operation lays such a character out as the blank, never as its neighbour.
    text.centred = 0;
    // Wider than the string, so no squeeze enters the draw, and with centring off the first glyph
    // starts at x = 0.
    text.boxWidth = 100.0f;
    text.DrawString3D("~A", identity, 2.4f, 1.0f);
    const std::vector<MessageVertex> drawn = DrawnVertices(LastDraw(), 8);
    // Width is texels / 24 x size: 10 / 24 x 2.4 = 1. The "A" must therefore start at exactly that
    // x.
    EXPECT_NEAR(Width(&drawn[0]), 1.0f, kMessageStringsTol) << "the blank's 10 texels at size 2.4";
    ExpectSheetRect(&drawn[0], blank, "first character");
    EXPECT_NEAR(drawn[4].x, 1.0f, kMessageStringsTol);
    ExpectSheetRect(&drawn[4], {256, 0, 275, 24}, "A");
}

TEST_F(MessageStringsTest, StringsAreLaidOutInOneLineAndSqueezedToTheBoxWidth) {
    // "MM" at size 2: two quads of 21/24 x 2 = 1.75, 3.5 in all, y from +1 to -1.
    struct Case {
        uint8_t centred;
        float boxWidth;
        float left;
        float squeeze;
    };
    // The squeeze is box width / text width, capped at 1. For a text 3.5 wide, a box of 1.75 gives
    // 0.5, while 3.5 just fits and 10 does not stretch it. The left edge stays at -1.75 in the
    // squeezed centred case because the vertices themselves are not scaled.
    const Case cases[] = {
        {1, 10.0f, -1.75f, 1.0f},
        {1, 1.75f, -1.75f, 0.5f},
        {0, 1.75f, 0.0f, 0.5f},
        {0, 3.5f, 0.0f, 1.0f},
    };
    Matrix place;
    MatrixScratch::Translate(place, 3, 4, 5);
    for (const Case& c : cases) {
        text.centred = c.centred;
        text.boxWidth = c.boxWidth;
        for (bool edit : {false, true}) {
            const std::string what =
                (edit ? "edit, box " : "string, box ") + std::to_string(c.boxWidth);
            const size_t before = DrawCount();
            if (edit) {
                text.DrawEditString3D("MM", place, 2.0f, -1);
            } else {
                text.DrawString3D("MM", place, 2.0f, 0.5f);
            }
            ASSERT_EQ(DrawCount(), before + 1) << what;
            const RecordedDraw& draw = LastDraw();
            EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip) << what;
            EXPECT_EQ(draw.primitiveCount, 8u) << what;
            // The repeated 3 and 4 join the two quads with triangles of no area. Ten indices make
            // 8 triangles, 6 x 2 - 4, and only four of them cover anything.
            EXPECT_EQ(draw.indices, (std::vector<uint32_t>{0, 1, 2, 3, 3, 4, 4, 5, 6, 7})) << what;
            EXPECT_EQ(draw.fvf, MessageText::kVertexFormat) << what;
            EXPECT_EQ(draw.stride, sizeof(MessageVertex)) << what;
            Matrix squeeze;
            MatrixScratch::Scale(squeeze, c.squeeze, 1, 1);
            // The squeeze comes first and the placement second. The other way round the
            // translation of 3 in x would be halved too, and the text would slide towards the
            // origin as it narrows.
            EXPECT_EQ(draw.world, squeeze * place) << what;

            const std::vector<MessageVertex> v = DrawnVertices(draw, 8);
            EXPECT_NEAR(v[0].x, c.left, kMessageStringsTol) << what;
            EXPECT_NEAR(v[5].x, c.left + 3.5f, kMessageStringsTol) << what;
            EXPECT_NEAR(Width(&v[4]), 1.75f, kMessageStringsTol) << what;
            EXPECT_FLOAT_EQ(v[0].y, 1.0f) << what;
            EXPECT_FLOAT_EQ(v[3].y, -1.0f) << what;
            EXPECT_EQ(v[3].z, 0.0f) << what;
            EXPECT_EQ(v[3].nz, -1.0f) << what;
            // 255 x 0.5 = 127.5 is truncated to 0x7F. The edit string takes no alpha, and cursor
            // -1 selects no glyph to blink, so it stays opaque.
            EXPECT_EQ(v[6].colour, edit ? 0xFFFFFFFFu : 0x7FFFFFFFu) << what << ": alpha 0.5";
            ExpectSheetRect(&v[4], {440, 0, 461, 24}, what);
        }
    }
}

TEST_F(MessageStringsTest, DrawingLeavesTheTextStateAndPutsTheMaterialSourcesBack) {
    text.DrawString3D("Ab", identity, 1.0f, 1.0f);
    // The sheet, the material and the wrap addressing stay set after the draw, while vertex
    // colours are off again and the ambient source is back on Color2. Whatever is drawn next
    // starts from this state.
    EXPECT_EQ(Device().GetTexture(0), text.texture->texture);
    EXPECT_EQ(Device().GetMaterial().power, 50.0f);
    EXPECT_EQ(Device().GetMaterial().specular.r, 1.0f);
    EXPECT_EQ(Device().GetRenderState(RenderState::ColorVertex), 0u);
    EXPECT_EQ(Device().GetRenderState(RenderState::AmbientMaterialSource),
              static_cast<uint32_t>(MaterialSource::Color2));
    EXPECT_EQ(Device().GetTextureStageState(0, TextureStageState::AddressU),
              static_cast<uint32_t>(TextureAddress::Wrap));
    EXPECT_EQ(Device().GetRenderState(RenderState::CullMode),
              static_cast<uint32_t>(CullMode::None));
}

TEST_F(MessageStringsTest, AnEmptyStringDrawsNothingAndTouchesNoState) {
    // Both edit calls below must still move the phase by 6 x delta, 12 in all, although they
    // return without a device call. Otherwise the blink would stand still while an edit field is
    // empty.
    Phase() = 0.0f;
    booted.Game().frame.delta = 1.0f;
    const size_t calls = Device().Log().size();
    text.DrawString3D("", identity, 2.0f, 1.0f);
    text.DrawString3D(nullptr, identity, 2.0f, 1.0f);
    text.DrawEditString3D("", identity, 2.0f, 0);
    text.DrawEditString3D(nullptr, identity, 2.0f, 0);
    EXPECT_EQ(Device().Log().size(), calls);
    EXPECT_FLOAT_EQ(Phase(), 12.0f) << "the blink goes on";

    const int buffers = Device().LiveVertexBuffers();
    // Starts with a glyph count and buffer handle that are not zero, to show that building an
    // empty text succeeds and resets both. A null text is told apart from an empty one by the
    // false result, and neither creates a buffer.
    MenuTextMesh mesh{7, 9};
    EXPECT_TRUE(text.BuildStringMesh(mesh, "", 2.0f, 1.0f));
    EXPECT_EQ(mesh.glyphCount, 0u);
    EXPECT_EQ(mesh.buffer, 0u);
    EXPECT_FALSE(text.BuildStringMesh(mesh, nullptr, 2.0f, 1.0f));
    EXPECT_EQ(Device().LiveVertexBuffers(), buffers);
}

TEST_F(MessageStringsTest, BuiltStringsAreCentredAndSqueezedInBothDirections) {
    struct Case {
        const char* text;
        float size, boxWidth, boxHeight;
        float left, right, top;
    };
    // Unlike the immediate draw, a mesh has the squeeze worked into its vertices, separately for
    // each axis. "MM" at size 4 is 7 wide and 4 high: a box of 10 x 2 leaves the width at 7 and
    // halves the height, so x runs from -3.5 to 3.5 and the top is 1 instead of 2.
    const Case cases[] = {
        {"MM", 2.0f, 10.0f, 10.0f, -1.75f, 1.75f, 1.0f},
        {"MM", 2.0f, 1.75f, 10.0f, -0.875f, 0.875f, 1.0f},
        {"MM", 4.0f, 10.0f, 2.0f, -3.5f, 3.5f, 1.0f},
        {"MM", 4.0f, 10.0f, 10.0f, -3.5f, 3.5f, 2.0f},
    };
    text.centred = 0;  // a mesh is centred whatever the flag
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.size) + " in " + std::to_string(c.boxWidth) +
                                 " x " + std::to_string(c.boxHeight);
        text.SetBoxSize(c.boxWidth, c.boxHeight);
        const int buffers = Device().LiveVertexBuffers();
        MenuTextMesh mesh;
        ASSERT_TRUE(text.BuildStringMesh(mesh, c.text, c.size, 1.0f)) << what;
        EXPECT_EQ(Device().LiveVertexBuffers(), buffers + 1) << what;
        EXPECT_EQ(mesh.glyphCount, 2u) << what;
        const std::vector<MessageVertex> v = BufferVertices(mesh.buffer, 8);
        EXPECT_NEAR(v[0].x, c.left, kMessageStringsTol) << what;
        EXPECT_NEAR(v[7].x, c.right, kMessageStringsTol) << what;
        EXPECT_NEAR(v[4].y, c.top, kMessageStringsTol) << what;
        EXPECT_NEAR(v[6].y, -c.top, kMessageStringsTol) << what;
        EXPECT_EQ(v[5].colour, 0xFFFFFFFFu) << what;
        ExpectSheetRect(&v[0], {440, 0, 461, 24}, what);
        // The buffer belongs to the caller once it is built, so each case frees its own before the
        // live count is compared.
        Graphics().ReleaseVertexBuffer(mesh.buffer);
        EXPECT_EQ(Device().LiveVertexBuffers(), buffers) << what;
    }
}

TEST_F(MessageStringsTest, LongTextsAreCutToWhatTheScratchHolds) {
    text.boxWidth = 10000.0f;
    // Neither text is terminated: nothing past the limit may be read.
    std::vector<char> string(MessageText::kMaxGlyphs, 'A');
    std::array<char, MessageText::kMaxEditLength> edit{};
    edit.fill('B');
    // This one is terminated but longer than both limits, so the cut has to come from the limit
    // and not from the end of the text.
    const std::string longer(700, 'C');

    struct Case {
        const char* what;
        std::function<void()> draw;
        uint32_t glyphs;
    };
    const Case cases[] = {
        {"string of 600", [&] { text.DrawString3D(string.data(), identity, 1, 1); }, 600},
        {"string of 700", [&] { text.DrawString3D(longer.c_str(), identity, 1, 1); }, 600},
        {"edit of 25", [&] { text.DrawEditString3D(edit.data(), identity, 1, 0); }, 25},
        {"edit of 700", [&] { text.DrawEditString3D(longer.c_str(), identity, 1, 0); }, 25},
    };
    for (const Case& c : cases) {
        const size_t before = DrawCount();
        c.draw();
        ASSERT_EQ(DrawCount(), before + 1) << c.what;
        // The strip formula turned round to count glyphs: 600 give 3596 triangles and 25 give 146.
        EXPECT_EQ(LastDraw().primitiveCount, 6 * c.glyphs - 4) << c.what;
    }

    MenuTextMesh mesh;
    ASSERT_TRUE(text.BuildStringMesh(mesh, longer.c_str(), 1.0f, 1.0f));
    EXPECT_EQ(mesh.glyphCount, 600u);
    Graphics().ReleaseVertexBuffer(mesh.buffer);
}

TEST_F(MessageStringsTest, TheEditCursorBlinksOnItsCharacter) {
    const GlyphRect blank{491, 340, 501, 364};
    const GlyphRect b{275, 0, 292, 24};
    text.centred = 0;
    text.boxWidth = 100.0f;
    booted.Game().frame.delta = 1.0f;
    Phase() = 0.0f;
    // Counted before the loop, so that the five edit draws together must add no light call.
    const size_t lightCalls = static_cast<size_t>(Device().CountOf("LightEnable"));

    // "AB_" at size 2.4 (one scene unit for 10 texels); the phase moves before the draw.
    struct Case {
        int8_t cursor;
        float delta;
        float phase;
        GlyphRect cursorGlyph;
    };
    // Each draw adds 6 x delta to the phase left by the case before: 0 + 6 = 6, + 12 = 18, + 24 =
    // 42, + 6 = 48, + 6 = 54. Reordering the cases changes the expected phases. Cursors -1 and 3
    // lie outside the three characters, so nothing blinks, yet the phase still moves.
    const Case cases[] = {
        {2, 1.0f, 6.0f, MessageText::kCursor},
        {2, 2.0f, 18.0f, MessageText::kCursor},
        {1, 4.0f, 42.0f, b},
        {-1, 1.0f, 48.0f, {}},
        {3, 1.0f, 54.0f, {}},
    };
    for (const Case& c : cases) {
        const std::string what = "cursor " + std::to_string(c.cursor);
        booted.Game().frame.delta = c.delta;
        text.DrawEditString3D("AB_", identity, 2.4f, c.cursor);
        EXPECT_FLOAT_EQ(Phase(), c.phase) << what;
        const std::vector<MessageVertex> v = DrawnVertices(LastDraw(), 12);
        // The phase is in degrees and its sine is mapped from -1..1 to 0..255, then truncated. At
        // phase 6 that is 255 x 1.10453 / 2 = 140.8, so 140.
        const auto blink =
            static_cast<uint32_t>(255.0f * (std::sin(c.phase * 0.017453292f) + 1.0f) / 2.0f);
        for (int k = 0; k < 3; ++k) {
            const MessageVertex* quad = &v[static_cast<size_t>(4 * k)];
            EXPECT_EQ(Alpha(quad[3]), k == c.cursor ? blink : 255u) << what << " glyph " << k;
            EXPECT_EQ(quad[2].colour & 0xFFFFFFu, 0xFFFFFFu) << what;
            EXPECT_FLOAT_EQ(quad[0].y, 1.2f) << what;
            EXPECT_FLOAT_EQ(quad[3].y, -1.2f) << what;
        }
        // The cursor glyph replaces the underscore only. On the "B" the letter keeps its own
        // rectangle and just its alpha blinks.
        if (c.cursor >= 0 && c.cursor < 3)
            ExpectSheetRect(&v[static_cast<size_t>(4 * c.cursor)], c.cursorGlyph, what);
        if (c.cursor != 2) ExpectSheetRect(&v[8], blank, what + ": the underscore");
        EXPECT_NEAR(Width(&v[8]), 1.0f, kMessageStringsTol)
            << what << ": cursor and blank are 10 texels";
    }
    EXPECT_EQ(static_cast<size_t>(Device().CountOf("LightEnable")), lightCalls)
        << "the edit string has no panel light";
}

TEST_F(MessageStringsTest, TheBlinkPhaseWrapsAt360) {
    struct Case {
        float from, delta, to;
    };
    // The wrap subtracts 360 and keeps the rest: 350 + 24 = 374 becomes 14, not 0. Reaching
    // exactly 360 already wraps, as 354 + 6 shows.
    const Case cases[] = {{353.0f, 1.0f, 359.0f}, {354.0f, 1.0f, 0.0f}, {350.0f, 4.0f, 14.0f}};
    for (const Case& c : cases) {
        Phase() = c.from;
        booted.Game().frame.delta = c.delta;
        text.DrawEditString3D("_", identity, 1.0f, 0);
        EXPECT_FLOAT_EQ(Phase(), c.to) << c.from;
    }
    // Phase 0 on the cursor: half of 255, truncated.
    Phase() = 354.0f;
    booted.Game().frame.delta = 1.0f;
    text.DrawEditString3D("_", identity, 1.0f, 0);
    EXPECT_EQ(Alpha(DrawnVertices(LastDraw(), 4)[0]), 127u);
}

}  // namespace
}  // namespace bex
