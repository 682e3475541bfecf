#pragma once
#include <cstdint>
#include <span>

namespace bex {

struct FchTable;

// One glyph's rectangle on the font page, in texture pixels; also an entry of a layout list.
struct GlyphRow {
    int32_t u = 0;
    int32_t v = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// A glyph's texture rectangle on a page of the given size. The rows come from a file, so the
// far edges are added in float, where no row can overflow.
struct GlyphTexRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};
GlyphTexRect GlyphTexCoords(const GlyphRow& glyph, float page);

// Turns a text into glyph rectangles of one of the five font tables. It only measures and looks
// up: building vertices and drawing belong to its users.
class BitmapFont {
public:
    static constexpr int kNormal = 0;
    static constexpr int kCaptionName = 1;
    static constexpr int kNickName = 2;
    static constexpr int kFaction = 3;
    static constexpr int kLoading = 4;

    BitmapFont() = default;
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    bool Load(int type);
    // Load's second half: takes a copy of an already parsed table's rows; path names it in the
    // debug line of a refusal. The type is left as it is.
    bool LoadRows(const FchTable& table, const char* path);
    void Release();
    // The glyph at the cursor; the cursor moves past what it used. Null when the cursor was on a
    // character the table has no glyph for (the cursor still moves past it).
    const GlyphRow* NextGlyph(const char*& cursor) const;
    // Lays the text out into the list, which ends with an all -1 entry; at most list.size() - 1
    // glyphs are written. Sets the glyph count and total width and returns the total.
    int32_t Layout(std::span<GlyphRow> list, const char* text);

    GlyphRow* glyphs = nullptr;
    uint32_t glyphRows = 0;
    int32_t type = 0;
    int32_t glyphCount = 0;
    int32_t totalWidth = 0;

private:
    void FreeGlyphs();
};

}  // namespace bex
