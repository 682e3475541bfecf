#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "frontend/draw/LitQuadVertex.h"
#include "platform/RenderRecords.h"
#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// The button legend of a screen: one to three translucent colour bars, and on them rows of
// label and button images cut from the help texture, in one of twelve fixed layouts, placed
// by a world matrix.
class HelpBar {
public:
    static constexpr char kHelpTextureName[] = "Menu\\helptex";
    static constexpr char kBarTextureName[] = "Menu\\colorbar_p4";
    static constexpr uint8_t kLayouts = 12;
    // Bars and images lie this far in front of the bar matrix.
    static constexpr float kFront = -0.01f;
    static constexpr uint32_t kVertexFormat = kLitQuadVertexFormat;
    // The images of the help texture.
    enum Image : uint8_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N, kImages };

    using Vertex = LitQuadVertex;
    static constexpr uint32_t kQuadBytes = 4 * sizeof(Vertex);

    HelpBar() = default;
    ~HelpBar();
    HelpBar(const HelpBar&) = delete;
    HelpBar& operator=(const HelpBar&) = delete;

    // Both textures, the quad buffer, the material; alpha 1. False when any is missing.
    bool Init();
    void Release();
    void SetAlpha(float value) { alpha = value; }
    // Layouts 0..11; any other value draws nothing.
    void Draw(const Matrix& world, uint8_t layout);
    // count bars of the layout's arrangement (1 to 3).
    void DrawBars(int count);
    void DrawLegend(uint8_t layout);
    void DrawImage(Image image, const Matrix& world);

    // The number of colour bars under a layout (0 for values above 11).
    static int BarCount(uint8_t layout);

    TextureEntry* helpTexture = nullptr;
    uint32_t quadBuffer = 0;
    Material material;
    float alpha = 0.0f;
    TextureEntry* barTexture = nullptr;
    Matrix barMatrix = Matrix::Identity();

private:
    // Material alpha of diffuse, ambient and specular.
    void SetMaterialAlpha(float value);
    void WriteQuad(float halfWidth, float halfHeight, float left, float top, float right,
                   float bottom);
    void DrawQuad(const Matrix& world);
};

static_assert(sizeof(HelpBar::Vertex) == 32);

}  // namespace bex
