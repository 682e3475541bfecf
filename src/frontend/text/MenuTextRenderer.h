#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/Matrix.h"
#include "frontend/text/TextDraw.h"
#include "frontend/text/TextVertex.h"
#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// The menus' labels: each screen queues strings with their own matrix, size, colour and
// alignment, and draws the whole batch in one call on top of its 3D scene.
class MenuTextRenderer {
public:
    static constexpr uint32_t kSlots = 1024;
    // A string is refused whole when it would take the count past this.
    static constexpr uint32_t kMaxCharacters = 1023;
    static constexpr uint32_t kVerticesPerCharacter = 6;
    static constexpr float kTextZ = 0.01f;
    static constexpr uint32_t kCentre = 0x1;
    static constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;

    MenuTextRenderer() = default;
    ~MenuTextRenderer();
    MenuTextRenderer(const MenuTextRenderer&) = delete;
    MenuTextRenderer& operator=(const MenuTextRenderer&) = delete;

    bool Init();
    void Release();
    void SetBoxSize(float width, float height);
    void Clear() { count = 0; }
    void AddString(const char* text, const Matrix& world, float size, uint32_t colour,
                   uint32_t flags);
    // Draws the batch and leaves it as it is.
    void Flush();

    // The glyph of a code in the renderer's table, in texels (bottom = top + 23); a code without
    // one gives the blank glyph and false.
    static bool GetGlyph(uint8_t code, float& left, float& top, float& right, float& bottom);

    TextureEntry* texture = nullptr;
    // kSlots x 6 vertices once Init has run.
    std::unique_ptr<TextVertex[]> batch;
    uint32_t count = 0;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    // Set by a test: every string queued is appended.
    std::vector<TextDraw>* log = nullptr;
};

}  // namespace bex
