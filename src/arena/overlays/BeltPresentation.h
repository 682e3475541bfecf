#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "arena/overlays/BitmapFont.h"
#include "common/Matrix.h"

namespace bex {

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

    struct Caption {
        std::array<GlyphRow, kGlyphList> glyphs{};
        uint32_t vertexBuffer = 0;
        int32_t glyphCount = 0;
    };

    BeltPresentation() = default;
    BeltPresentation(const BeltPresentation&) = delete;
    BeltPresentation& operator=(const BeltPresentation&) = delete;

    bool Load(int beltType, const char* name1, const char* name2, const char* name3);
    void BuildCaption(const char* text, int caption);
    void Start();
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
};

}  // namespace bex
