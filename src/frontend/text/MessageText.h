#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "common/Matrix.h"
#include "frontend/text/TextDraw.h"
#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// A glyph of a message: a rectangle on the letter sheet, in texels (tops folded at load).
struct GlyphRect {
    uint16_t left = 0, top = 0, right = 0, bottom = 0;
};

// One message of a .str file, less its glyphs: the corner colours (ARGB), the line height and
// step, the glyph scale and the spacing after each glyph, and the layout flags.
struct MessageRecord {
    uint16_t glyphCount = 0;
    uint32_t topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
    float lineHeight = 0, scale = 0, spacing = 0;
    uint8_t wrap = 0;
    uint8_t fit = 0;
    // 1: divisor 32, 2: divisor 25, other: 24, for the large glyphs.
    uint8_t sizeClass = 0;
};

// Text laid out once and drawn each frame; its owner frees it with FreeTextMesh.
struct MenuTextMesh {
    uint16_t glyphCount = 0;
    uint32_t buffer = 0;
};

// The 3D text's vertex: position, normal (0, 0, -1), colour (ARGB), sheet coordinates.
struct MessageVertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = -1;
    uint32_t colour = 0;
    float u = 0, v = 0;
};
static_assert(sizeof(MessageVertex) == 36);

// The menus' longer texts, stored pre-laid-out in a .str message file as glyph rectangles of the
// letter sheet, drawn as lit 3D quads; it also draws plain strings, the name being typed and the
// name-entry keyboard.
class MessageText {
public:
    static constexpr int kMaxMessages = 1024;
    static constexpr int kMaxGlyphs = 600;
    static constexpr uint32_t kTextVertices = 3600;
    static constexpr uint32_t kKeyboardVertices = 260;
    static constexpr int kKeysPerPage = 65;
    static constexpr int kMaxEditLength = 25;
    static constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kDiffuse | Fvf::kTex1;
    static constexpr GlyphRect kSeparator = {0, 432, 10, 456};
    static constexpr GlyphRect kCursor = {400, 480, 410, 496};

    MessageText() = default;
    ~MessageText();
    MessageText(const MessageText&) = delete;
    MessageText& operator=(const MessageText&) = delete;

    bool Init();
    // Reads a .str message file of the archive; false when it could not be opened.
    bool Load(const char* path);
    void FreeMessages();
    void Release();
    void SetBoxSize(float width, float height);

    // Messages.
    bool DrawMessage3D(int number, const Matrix& world, float alpha);
    // False, building nothing, for a message number that was not loaded.
    bool BuildMessageMesh(MenuTextMesh& mesh, int number, float alpha);
    void DrawTextMesh(const MenuTextMesh& mesh, const Matrix& world);
    void FreeTextMesh(MenuTextMesh& mesh);

    // Strings of the ASCII glyph table.
    bool BuildStringMesh(MenuTextMesh& mesh, const char* text, float size, float alpha);
    void DrawString3D(const char* text, const Matrix& world, float size, float alpha);
    void DrawEditString3D(const char* text, const Matrix& world, float size, int8_t cursor);
    void BuildKeyboardMeshes();
    void DrawKeyboard3D(const Matrix& world, bool upper);

    // The glyph of a code in the ASCII table (bottom = top + 24); a code without one gives the
    // blank glyph and false.
    static bool GetGlyph(uint8_t code, GlyphRect& out);

    // Messages loaded plus one (0 after Init).
    uint16_t Count() const { return count_; }
    const MessageRecord* Record(int number) const;
    const GlyphRect* Glyphs(int number) const;

    uint8_t centred = 0;
    float lastHeight = 0.0f;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    TextureEntry* texture = nullptr;
    uint32_t textBuffer = 0;
    uint32_t stripIndices = 0;
    uint32_t keyboardUpper = 0;
    uint32_t keyboardLower = 0;
    // Set by a test: every message and string drawn is appended.
    std::vector<TextDraw>* log = nullptr;

private:
    // The state every 3D text draw shares: lighting by the layer's flag, linear filtering, the
    // layer's world matrix, texture x diffuse alpha, depth by the depth-surface flag, alpha
    // blending, no culling, colours from the vertex but specular and emissive from the material,
    // the letter sheet and the text vertex format. Clamped addressing for whole messages.
    void ApplyTextState(bool clamp);
    // Material specular (1, 1, 1, 1), emissive 0, power 50.
    void ApplyTextMaterial();
    // The material sources and wrap addressing put back.
    void RestoreTextState();
    // A laid-out string (four corners a glyph) through the text buffer, squeezed to the box
    // width when wider: the 3D text state, the strip and the material sources put back.
    void DrawStringQuads(const MessageVertex* corners, uint32_t glyphs, float width,
                         const Matrix& world, bool panelLight);

    // Records and glyph arrays live on the game heap, by message number.
    std::array<MessageRecord*, kMaxMessages> records_{};
    std::array<GlyphRect*, kMaxMessages> glyphs_{};
    uint16_t count_ = 0;
};

}  // namespace bex
