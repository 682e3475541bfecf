/*
 * Works out where the glyphs of one message stand, without touching the device. LayOutMessage
 * walks the glyphs once, breaking and wrapping lines, and returns quads that run right and down
 * from the origin, with their texture coordinates and the scaled corner colours. PlaceMessage then
 * takes the size of that block and answers with a scale and a shift; the quads themselves stay as
 * they are, and applying the placement is left to the caller.
 */
#include "frontend/text/MessageLayout.h"

#include <algorithm>

#include "frontend/text/LetterSheet.h"

namespace bex {

namespace {

// Every glyph of a word measured for wrapping is taken at the separator's divisor.
constexpr float kWordDivisor = 16.0f;
constexpr float kOtherDivisor = 16.0f;
// The file's glyph (512, 512, 522, 536), as it stands once loaded.
constexpr GlyphRect kMeshLargeGlyph = {512, 512, 522,
                                       static_cast<uint16_t>(LetterSheet::FoldTop(536))};

bool InLatinBand(const GlyphRect& g) {
    return g.left >= 256 && g.right <= 512 && g.bottom <= 512;
}

bool ExtraLargeGlyph(const GlyphRect& g, MessageLayoutRules::ExtraLarge rule) {
    if (rule == MessageLayoutRules::ExtraLarge::kSecondHalf) return g.left >= 512 && g.top >= 512;
    // The bottom compared here is the folded one: 536 became 24, while a top of exactly 512 stays
    // 512.
    return g.left == kMeshLargeGlyph.left && g.top == kMeshLargeGlyph.top &&
           g.right == kMeshLargeGlyph.right && g.bottom == kMeshLargeGlyph.bottom;
}

float SheetWidth(const GlyphRect& g) {
    return static_cast<float>(g.right) - static_cast<float>(g.left);
}

}  // namespace

// A smaller divisor gives a wider glyph: 24 texels at scale 1 are 1.5 wide with 16, 1.0 with 24
// and 0.75 with 32.
float GlyphDivisor(const GlyphRect& glyph, uint8_t sizeClass, MessageLayoutRules::ExtraLarge rule) {
    if (!InLatinBand(glyph) && !ExtraLargeGlyph(glyph, rule)) return kOtherDivisor;
    if (sizeClass == 1) return 32.0f;
    if (sizeClass == 2) return 25.0f;
    return 24.0f;
}

// An alpha byte of 128 times 0.5 gives 64. The negated test below also turns a NaN into 0, which a
// plain "less than zero" would let through to the integer conversion.
uint32_t ScaleAlpha(uint32_t argb, float alpha) {
    float scaled = static_cast<float>(argb >> 24) * alpha;
    // Alphas outside 0..1 stay inside the byte.
    if (!(scaled > 0.0f)) scaled = 0.0f;
    scaled = std::min(scaled, 255.0f);
    return (argb & 0x00FFFFFFu) | static_cast<uint32_t>(scaled) << 24;
}

MessageBlock LayOutMessage(const MessageRecord& record, const GlyphRect* glyphs, float boxWidth,
                           float alpha, const MessageLayoutRules& rules) {
    MessageBlock block;
    // Without glyphs the block has no quads and width 0, but still the height of one line.
    const int n = glyphs ? record.glyphCount : 0;
    block.quads.resize(static_cast<size_t>(n));
    block.colours[0] = ScaleAlpha(record.topLeft, alpha);
    block.colours[1] = ScaleAlpha(record.topRight, alpha);
    block.colours[2] = ScaleAlpha(record.bottomLeft, alpha);
    block.colours[3] = ScaleAlpha(record.bottomRight, alpha);

    const float lineHeight = record.lineHeight;
    float x = 0.0f, y = 0.0f, widest = 0.0f;
    auto newLine = [&] {
        // The line's width has to be recorded before x goes back to 0.
        widest = std::max(widest, x);
        x = 0.0f;
        y -= lineHeight;
    };
    for (int i = 0; i < n; ++i) {
        if (!(i == 0 && rules.firstGlyphPlain)) {
            // Each break in a row moves down one more line, and its quad stays undrawn. The index
            // can reach n here, so it is tested before the next glyph is read.
            while (i < n && IsLineBreak(glyphs[i])) {
                newLine();
                ++i;
            }
            if (i == n) break;
            if (record.wrap == 1 && IsSeparator(glyphs[i])) {
                float word = 0.0f;
                for (int j = i + 1; j < n && !IsSeparator(glyphs[j]); ++j)
                    word += SheetWidth(glyphs[j]) * record.scale / kWordDivisor + record.spacing;
                // With a box of 10 and x at 8, a word of 3 would end at 11 and wraps; at x 7 it
                // ends at exactly 10 and stays. The separator that wrapped is skipped and keeps an
                // undrawn quad.
                if (x + word > boxWidth) {
                    newLine();
                    // The glyph after the separator starts the line as it stands.
                    if (++i == n) break;
                }
            }
        }
        const GlyphRect& g = glyphs[i];
        const float w =
            SheetWidth(g) * record.scale / GlyphDivisor(g, record.sizeClass, rules.extraLarge);
        MessageQuad& quad = block.quads[static_cast<size_t>(i)];
        quad.drawn = true;
        quad.left = x;
        quad.right = x + w;
        quad.top = y;
        quad.bottom = y - lineHeight;
        quad.u0 = LetterSheet::U(g.left);
        quad.u1 = LetterSheet::U(g.right);
        quad.v0 = LetterSheet::V(g.top);
        quad.v1 = LetterSheet::V(g.bottom);
        // The spacing follows the last glyph of a line too, so it counts in the line's width.
        x += w + record.spacing;
        if (i == rules.widerAfter) x += rules.widerBy;
    }
    widest = std::max(widest, x);
    block.width = widest;
    // y is the top of the last line: three lines of height 2 leave it at -4, which makes the
    // height 6.
    block.height = lineHeight - y;
    return block;
}

MessagePlacement PlaceMessage(const MessageRecord& record, const MessageBlock& block,
                              float boxWidth, float boxHeight, bool centre) {
    MessagePlacement place;
    const float width = block.width;
    const float height = block.height;
    if (record.fit == 1 && record.wrap == 0) {
        // An empty block keeps scale 1 rather than dividing by its zero size.
        if (width < boxWidth || width <= 0.0f) {
            place.shiftX = -width / 2.0f;
        } else {
            // The shift applies after the scale: a width of 20 in a box of 10 is halved and moved
            // by -5, so it spans -5 to 5. The height is treated on its own, so the proportions may
            // change.
            place.scaleX = boxWidth / width;
            place.shiftX = -boxWidth / 2.0f;
        }
        if (height < boxHeight || height <= 0.0f) {
            place.shiftY = height / 2.0f;
        } else {
            place.scaleY = boxHeight / height;
            place.shiftY = boxHeight / 2.0f;
        }
    } else if (centre) {
        place.shiftX = -width / 2.0f;
        place.shiftY = height / 2.0f;
    }
    return place;
}

}  // namespace bex
