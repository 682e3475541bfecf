#pragma once
#include <cstdint>
#include <vector>

#include "frontend/text/MessageText.h"

namespace bex {

// How the immediate draw and the prepared mesh lay a message out differently.
struct MessageLayoutRules {
    // The glyph that counts as large besides the sheet's Latin band.
    enum class ExtraLarge { kMeshGlyph, kSecondHalf };
    ExtraLarge extraLarge = ExtraLarge::kMeshGlyph;
    // The first glyph is laid out as it stands: no line break, no wrap before it.
    bool firstGlyphPlain = false;
    // A further advance after the glyph of this index (-1: none).
    int widerAfter = -1;
    float widerBy = 0.0f;
};

// One laid-out glyph: a quad (corners top-left, top-right, bottom-left, bottom-right) or, for
// a line break and a separator that wrapped, nothing.
struct MessageQuad {
    bool drawn = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct MessageBlock {
    // One entry a glyph, in the message's order.
    std::vector<MessageQuad> quads;
    // Widest line and block height; the block spans x 0..width and y 0..-height.
    float width = 0;
    float height = 0;
    // The record's corner colours with their alpha scaled: TL, TR, BL, BR.
    uint32_t colours[4] = {};
};

// The block moved onto its anchor: x' = x * scaleX + shiftX, the same for y.
struct MessagePlacement {
    float scaleX = 1, scaleY = 1;
    float shiftX = 0, shiftY = 0;
};

constexpr bool IsLineBreak(const GlyphRect& g) {
    return g.left == 0 && g.top == 0 && g.right == 0 && g.bottom == 0;
}
constexpr bool IsSeparator(const GlyphRect& g) {
    return g.left == MessageText::kSeparator.left && g.top == MessageText::kSeparator.top &&
           g.right == MessageText::kSeparator.right && g.bottom == MessageText::kSeparator.bottom;
}

// The divisor of the glyph's width.
float GlyphDivisor(const GlyphRect& glyph, uint8_t sizeClass, MessageLayoutRules::ExtraLarge rule);
// The colour with its alpha byte times alpha, truncated.
uint32_t ScaleAlpha(uint32_t argb, float alpha);

MessageBlock LayOutMessage(const MessageRecord& record, const GlyphRect* glyphs, float boxWidth,
                           float alpha, const MessageLayoutRules& rules);
// Fit mode centres and squeezes into the box; otherwise the block is centred or, without
// centre, left with its top-left corner at the anchor.
MessagePlacement PlaceMessage(const MessageRecord& record, const MessageBlock& block,
                              float boxWidth, float boxHeight, bool centre);

}  // namespace bex
