#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "arena/overlays/BitmapFont.h"
#include "common/Matrix.h"

namespace bex {

struct FchTable;
struct TextureEntry;

// The champion's title card of a belt result scene: the belt slides in, name plates and the
// names follow, a corner emblem spins and a large emblem swings in under a flash. A single card
// also hangs the belt on slot 0 as a carried item.
class BeltPresentation {
public:
    static constexpr int kCaptions = 3;
    // A caption's glyph list keeps room for its end entry.
    static constexpr int kGlyphList = 32;
    static constexpr int kMaxGlyphs = kGlyphList - 1;
    static constexpr int kMinimumRows = 24;
    static constexpr int kBeltTypes = 6;
    static constexpr const char* kTablePath = "PellwickFiles\\Fda\\Champion.fda";
    // Card quads (four rows each, drawn as fans).
    static constexpr int kBeltQuad = 0;
    static constexpr int kEmblemQuad = 1;
    static constexpr int kFlashQuad = 2;
    static constexpr int kPlateQuad = 3;
    static constexpr int kCornerQuad = 4;
    static constexpr int kSmallEmblemQuad = 5;
    // The widest a name is drawn, in screen pixels; wider names are squeezed to it.
    static constexpr float kCaptionWidth = 360.0f;
    static constexpr float kCaptionHeight = 35.0f;
    static constexpr float kFontPage = 512.0f;

    struct Caption {
        std::array<GlyphRow, kGlyphList> glyphs{};
        uint32_t vertexBuffer = 0;
        int32_t glyphCount = 0;
    };

    BeltPresentation() = default;
    BeltPresentation(const BeltPresentation&) = delete;
    BeltPresentation& operator=(const BeltPresentation&) = delete;

    // False without a first name, or at the first missing picture or a missing or short table
    // (one line names it); what was loaded is released then. A card loaded before is released
    // first.
    bool Load(int beltType, const char* name1, const char* name2, const char* name3);
    // Load's table half: the card buffer from the table's rows, the plate quad turned upside
    // down, the matrices and the private camera. False, with one line naming the file, for a
    // table of other rows or fewer than 24.
    bool LoadCard(const FchTable& table, const char* path);
    void BuildCaption(const char* text, int caption);
    void Start();
    // One frame of the card; the tick rises by one a draw.
    void Draw();
    // Does nothing for a card that was not loaded.
    void Release();

    TextureEntry* emblemTexture = nullptr;
    TextureEntry* beltTexture = nullptr;
    TextureEntry* fontTexture = nullptr;
    uint32_t cardBuffer = 0;
    Matrix view = Matrix::Identity();
    Matrix projection = Matrix::Identity();
    std::unique_ptr<BitmapFont> font;
    std::array<Caption, kCaptions> captions{};
    int32_t tick = 0;
    uint8_t active = 0;
    std::array<Matrix, 9> matrices{};
    int32_t nameCount = 1;
    uint8_t team = 0;

private:
    void DrawSingleCard();
    void DrawTeamCard();
    void DrawCornerEmblem();
    void DrawLargeEmblem();
    void DrawFlash();
    // The piece's matrix slides from x0 to x1 over ticks t0..t1 at the fixed height y.
    void Slide(Matrix& piece, int t0, int t1, float x0, float x1, float y) const;
    // Alpha 0 to 255 over ticks t0..t1, white, into the quad's or the caption's vertices.
    void FadeQuad(int quad, int t0, int t1);
    void FadeCaption(int caption, int t0, int t1);
    void SetQuadColour(int quad, uint32_t colour);
    void DrawQuad(int quad, const Matrix& piece);
    void DrawCaption(int caption);
    void BindCard();
};

}  // namespace bex
