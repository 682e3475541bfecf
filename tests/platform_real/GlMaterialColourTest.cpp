#include <array>

#include "GlTestDevice.h"
#include "platform/DeviceState.h"

namespace bex::test {
namespace {

struct ColouredVertex {
    float x, y, z;
    float nx, ny, nz;
    uint32_t colour;
};
struct PlainVertex {
    float x, y, z;
    float nx, ny, nz;
};

// Lit quads in clip space between x0 and x1, facing the viewer.
std::array<ColouredVertex, 4> ColouredQuad(float x0, float x1, uint32_t colour) {
    return {{{x0, 1, 0.5f, 0, 0, -1, colour},
             {x1, 1, 0.5f, 0, 0, -1, colour},
             {x0, -1, 0.5f, 0, 0, -1, colour},
             {x1, -1, 0.5f, 0, 0, -1, colour}}};
}
std::array<PlainVertex, 4> PlainQuad(float x0, float x1) {
    return {{{x0, 1, 0.5f, 0, 0, -1},
             {x1, 1, 0.5f, 0, 0, -1},
             {x0, -1, 0.5f, 0, 0, -1},
             {x1, -1, 0.5f, 0, 0, -1}}};
}

Material Flat(float r, float g, float b, float a) {
    Material material;
    material.ambient = material.diffuse = {r, g, b, a};
    return material;
}

// Text is drawn lit with its vertex colours standing in for the material, several draws in a
// row; a model drawn next without vertex colours must show its own material, not the colours
// the GL tracked for the text.
TEST_F(GlDeviceTest, MaterialAfterVertexColoursIsTheMaterialOfTheDraw) {
    RenderDevice& d = Device();
    d.Clear(0, nullptr, ClearFlag::kTarget, 0xFF000000u, 1.0f, 0);
    d.SetRenderState(RenderState::Lighting, 1);
    d.SetRenderState(RenderState::Ambient, 0xFFFFFFFFu);
    d.SetRenderState(RenderState::AlphaBlendEnable, 1);
    d.SetRenderState(RenderState::SrcBlend, U(BlendFactor::SrcAlpha));
    d.SetRenderState(RenderState::DestBlend, U(BlendFactor::InvSrcAlpha));

    d.SetRenderState(RenderState::ColorVertex, 1);
    d.SetRenderState(RenderState::DiffuseMaterialSource, U(MaterialSource::Color1));
    d.SetRenderState(RenderState::AmbientMaterialSource, U(MaterialSource::Color1));
    d.SetVertexFormat(Fvf::kXyz | Fvf::kNormal | Fvf::kDiffuse);
    for (int i = 0; i < 2; ++i) {
        d.SetMaterial(Flat(0, 0, 0, 0));
        const auto text = ColouredQuad(-1, 0, 0xFFFF0000u);
        ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, text.data(), sizeof(text[0])),
                  DeviceResult::Ok);
    }

    d.SetRenderState(RenderState::ColorVertex, 0);
    d.SetMaterial(Flat(0, 1, 0, 1));
    d.SetVertexFormat(Fvf::kXyz | Fvf::kNormal);
    const auto model = PlainQuad(0, 1);
    ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, model.data(), sizeof(model[0])),
              DeviceResult::Ok);

    const std::vector<uint32_t> frame = ReadBackBuffer();
    EXPECT_EQ(frame[kHeight / 2 * kWidth + kWidth / 4], 0xFFFF0000u) << "vertex colour";
    EXPECT_EQ(frame[kHeight / 2 * kWidth + 3 * kWidth / 4], 0xFF00FF00u) << "material";
}

}  // namespace
}  // namespace bex::test
