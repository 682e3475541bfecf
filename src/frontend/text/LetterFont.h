#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/text/LetterGlyphs.h"
#include "shell/messages/MessageFont.h"

namespace bex {

struct TextureEntry;

// A pre-transformed screen vertex of the letter font (28 bytes).
struct LetterVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(LetterVertex) == 28);

// The screen-space font of the system message windows: lays a multi-line string out as
// quads on the letter sheet, centres chosen lines on the screen and the block vertically on
// the given position, and draws it in one call.
class LetterFont : public MessageFont {
public:
    static constexpr int kMaxGlyphs = 600;  // 599 characters at most, line breaks included
    static constexpr int kVertexCount = kMaxGlyphs * 4;
    static constexpr int kIndexCount = kMaxGlyphs * 6;
    static constexpr int kStringLineSize = 2050;
    static constexpr char kStringLinesPath[] = "FemtalFiles\\string\\JP_LST.txt";

    // Texture and buffers stay empty; only the glyph table is built.
    LetterFont();
    ~LetterFont() override;
    LetterFont(const LetterFont&) = delete;
    LetterFont& operator=(const LetterFont&) = delete;

    void BuildGlyphTable();
    // Loads the sheet and the string lines and makes the buffers, with the loading screen's
    // progress callback switched off meanwhile. Its result is not checked by anyone.
    void Init() override;
    bool LoadStringLines();
    // The sheet goes to stage 0 and the current glyph is filled from the table.
    void SelectGlyph(uint8_t code);
    // Lines whose centring flag is set are centred on the viewport's middle; false (nothing
    // drawn) for 600 characters or more.
    bool DrawString(const char* text, int32_t x, int32_t y, int32_t size, int32_t lineHeight,
                    int32_t spacing, uint32_t colour) override;
    // Gives the buffers and the sheet back.
    void Release();

    const LetterGlyphTable& Glyphs() const { return glyphs_; }
    // The quads of the last string laid out (four corners a glyph).
    const std::vector<LetterVertex>& Vertices() const { return vertices_; }

    struct CurrentGlyph {
        float width = 0, left = 0, top = 0, right = 0, bottom = 0;
    } current;
    TextureEntry* texture = nullptr;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    std::array<std::string, 3> textLines;

private:
    void CentreLine(size_t firstVertex, int32_t x, int32_t pen);
    void Submit(uint32_t glyphCount);

    LetterGlyphTable glyphs_{};
    std::vector<LetterVertex> vertices_;
};

}  // namespace bex
