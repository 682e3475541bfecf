/*
 * Checks DebugFont against a picture built by hand from the same glyph table. The test draws a
 * two-line text on the device, plots the expected pixels on the CPU, and compares the two, then
 * looks at the device state left behind.
 */
#include "GlTestDevice.h"
#include "shell/debug/DebugFont.h"
#include "shell/debug/DebugFontGlyphs.h"

namespace bex::test {
namespace {

TEST_F(GlDeviceTest, DebugFontDrawsItsGlyphsPixelForPixel) {
    RenderDevice& d = Device();
    DebugFont font("Arial", 10, DebugFont::kBold);
    ASSERT_TRUE(font.InitDeviceObjects(d));
    ASSERT_TRUE(font.RestoreDeviceObjects());
    d.Clear(0, nullptr, ClearFlag::kTarget, 0xFF000000u, 1.0f, 0);
    const std::string text = "Ab1 %\ny";
    const uint32_t colour = 0xFFFFFF00u;
    font.DrawText(3, 2, colour, text);

    // Cells of 6 x 9 pixels; a glyph starts one row down in its cell.
    std::vector<uint32_t> expected(kWidth * kHeight, 0xFF000000u);
    int column = 0, line = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            column = 0;
            ++line;
            continue;
        }
        const uint8_t* rows = kDebugGlyphs[c - kDebugGlyphFirst];
        for (int r = 0; r < kDebugGlyphRows; ++r) {
            for (int x = 0; x < kDebugGlyphWidth; ++x) {
                // Bit 0x10 is the leftmost pixel of a row and each step right tests the next lower
                // bit, so x = 4 tests 0x01.
                if (!(rows[r] & (0x10 >> x))) continue;
                // The b sits in column 1, so its left edge is 3 + 6 = 9; the y after the line
                // break starts at row 2 + 9 + 1 = 12.
                const int px = 3 + column * 6 + x, py = 2 + line * 9 + 1 + r;
                expected[py * kWidth + px] = colour;
            }
        }
        ++column;
    }
    ExpectImage("debug_font", ReadBackBuffer(), expected, kWidth, kHeight);
    // The font puts back what it changed.
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaBlendEnable), 0u);
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::ColorOp), U(TextureOp::Modulate));
    EXPECT_FALSE(d.GetTexture(0));
    // Teardown mirrors the setup in reverse: what RestoreDeviceObjects made goes before what
    // InitDeviceObjects made.
    font.InvalidateDeviceObjects();
    font.DeleteDeviceObjects();
}

}  // namespace
}  // namespace bex::test
