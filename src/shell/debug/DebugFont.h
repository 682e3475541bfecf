#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/RenderDevice.h"

namespace bex {

// Screen-space text for the debug overlay, from a small bitmap font built into the program.
class DebugFont {
public:
    static constexpr uint32_t kBold = 1;
    static constexpr uint32_t kItalic = 2;
    static constexpr uint32_t kFilterLinear = 4;  // a DrawText flag

    // The built-in glyphs have one weight and slant, so the style flags change nothing.
    DebugFont(std::string face, uint32_t height, uint32_t /*styleFlags*/)
        : face_(std::move(face)), height_(height) {}

    // The device steps: created (texture), reset (vertex buffer), lost, destroyed.
    bool InitDeviceObjects(RenderDevice& device);
    bool RestoreDeviceObjects();
    void InvalidateDeviceObjects();
    void DeleteDeviceObjects();

    // Draws at pixel (x, y); "\n" starts a new line, other control characters are skipped.
    void DrawText(float x, float y, uint32_t colour, const std::string& text, uint32_t flags = 0);

    const std::string& Face() const { return face_; }
    uint32_t Height() const { return height_; }
    uint32_t TextureSize() const { return textureSize_; }
    float Scale() const { return scale_; }

private:
    struct GlyphCoords {
        float u0, v0, u1, v1;
    };

    void Flush(const uint8_t* vertices, uint32_t count);

    std::string face_;
    uint32_t height_;
    uint32_t textureSize_ = 0;
    float scale_ = 1.0f;
    RenderDevice* device_ = nullptr;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<VertexBuffer> vertices_;
    std::array<GlyphCoords, 95> glyphs_{};
};

}  // namespace bex
