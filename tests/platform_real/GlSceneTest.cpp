/*
 * Draws small scenes on the GL render device and checks what reaches the back buffer: lighting,
 * fog, texture stages, vertex blending, world and texture matrices, and lit text. Each test calls
 * SetUpScene first for a cleared target, a depth surface and a shared projection, then sets its
 * states and matrices, draws from a local vertex array and reads the pixels back. The first test
 * compares its whole picture with a golden image, while the others look at a few pixels on the
 * middle row. No view matrix is set, so world positions are also camera positions.
 */
#include <array>
#include <cmath>

#include "GlTestDevice.h"
#include "frontend/text/MessageText.h"

namespace bex::test {
namespace {

// Position, normal, colour and two coordinate sets.
struct LitVertex {
    // The members stand in the order the format below describes, without gaps: 12 + 12 + 4 + 16 =
    // 44 bytes. The draw passes sizeof as the stride, so a member added or moved here needs the
    // same change in kLitFormat.
    float x, y, z;
    float nx, ny, nz;
    uint32_t colour;
    float u0, v0, u1, v1;
};
constexpr uint32_t kLitFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kDiffuse | Fvf::kTex2;

// Builds a left-handed projection for row vectors: the 1 in the third row copies z into w, and the
// division by w gives the perspective. Depth is 0 at zn and 1 at zf; with 1 and 100, z = 1 gives
// 1.01 - 1.01 = 0 and z = 100 gives (101.01 - 1.01) / 100 = 1. For the 60-degree angle used here h
// is about 1.732, so at z = 10 one unit covers about 0.087 of the picture height.
Matrix PerspectiveFovLH(float fovY, float aspect, float zn, float zf) {
    // In double: a compiler folds a constant float tangent through the double one, and the
    // golden image must not depend on whether this was folded or called.
    const float h = 1.0f / static_cast<float>(std::tan(double(fovY) / 2));
    const Matrix m = Matrix::FromValues(
        {h / aspect, 0, 0, 0, 0, h, 0, 0, 0, 0, zf / (zf - zn), 1, 0, 0, -zn * zf / (zf - zn), 0});
    return m;
}

// The depth surface goes out through the reference because the ASSERT macros need a function that
// returns void. The caller's pointer also keeps a share in the surface for the length of the test.
void SetUpScene(RenderDevice& d, std::shared_ptr<Surface>& depth) {
    ASSERT_EQ(d.CreateDepthStencilSurface(GlDeviceTest::kWidth, GlDeviceTest::kHeight,
                                          Format::D24S8, depth),
              DeviceResult::Ok);
    ASSERT_EQ(d.SetRenderTarget(d.GetBackBuffer(), depth), DeviceResult::Ok);
    d.SetRenderState(RenderState::ZEnable, 1);
    d.SetTransform(TransformType::Projection,
                   PerspectiveFovLH(1.0471976f, float(GlDeviceTest::kWidth) / GlDeviceTest::kHeight,
                                    1.0f, 100.0f));
    // The clear comes after the binding so that it reaches the new target and depth surface.
    // Opaque black is the background the later pixel checks expect, and depth 1 is the farthest
    // value.
    d.Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer, 0xFF000000u, 1.0f, 0);
}

TEST_F(GlDeviceTest, LitFoggedTriangleWithTwoTextureStagesMatchesItsGoldenImage) {
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    SetUpScene(d, depth);

    std::vector<uint32_t> checker(16);
    for (uint32_t i = 0; i < 16; ++i) {
        // Column plus row decides the shade: texel 1 gives 1 + 0, odd and white, while texel 5
        // gives 1 + 1, even and grey.
        checker[i] = ((i % 4) + (i / 4)) % 2 ? 0xFFFFFFFFu : 0xFF909090u;
    }
    auto texture0 = MakeTexture(d, 4, 4, checker);
    auto texture1 = MakeTexture(d, 2, 2, {0xFF808080u, 0xFFA06060u, 0xFF6060A0u, 0xFF808080u});

    Light light;
    light.type = LightType::Directional;
    light.diffuse = {1, 1, 1, 1};
    // The light travels into the scene, against normals that face the camera, so the visible side
    // is the lit one.
    light.direction = {0.3f, -0.2f, 1.0f};
    d.SetLight(0, light);
    d.LightEnable(0, true);
    Material material;
    material.diffuse = {0.8f, 0.6f, 0.4f, 1};
    material.ambient = {0.3f, 0.3f, 0.3f, 1};
    d.SetMaterial(material);
    d.SetRenderState(RenderState::Ambient, 0xFF404040u);
    d.SetRenderState(RenderState::CullMode, U(CullMode::None));
    d.SetRenderState(RenderState::FogEnable, 1);
    d.SetRenderState(RenderState::FogVertexMode, U(FogMode::Linear));
    d.SetRenderState(RenderState::FogColor, 0xFF6080C0u);
    // Render states are 32-bit integers, so floats go in as their bit patterns. The surface keeps
    // (30 - z) / 25 of its colour: 0.88 at the base corners, where z = 8, and 0.4 at the top
    // corner, where z = 20.
    d.SetRenderState(RenderState::FogStart, FloatBits(5.0f));
    d.SetRenderState(RenderState::FogEnd, FloatBits(30.0f));

    d.SetTexture(0, texture0);
    d.SetTexture(1, texture1);
    d.SetTextureStageState(0, TextureStageState::ColorOp, U(TextureOp::Modulate));
    d.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    d.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    // The doubling makes mid-grey texels neutral, 2 * 128 / 255 being about 1, while channels of
    // 0xA0 and 0x60 scale the colour from stage 0 by about 1.25 and 0.75.
    d.SetTextureStageState(1, TextureStageState::ColorOp, U(TextureOp::Modulate2x));
    d.SetTextureStageState(1, TextureStageState::ColorArg1, TextureArg::kTexture);
    d.SetTextureStageState(1, TextureStageState::ColorArg2, TextureArg::kCurrent);
    d.SetTextureStageState(1, TextureStageState::AlphaOp, U(TextureOp::SelectArg2));
    d.SetTextureStageState(1, TextureStageState::TexCoordIndex, 1);

    // Leaning away from the camera, so the fog thickens towards the top.
    const LitVertex triangle[3] = {
        {-6, -4, 8, 0, 0.3f, -1, 0xFFFF8080u, 0, 1, 0, 1},
        {0, 5, 20, 0, 0.3f, -1, 0xFF80FF80u, 0.5f, 0, 0.5f, 0},
        {6, -4, 8, 0, 0.3f, -1, 0xFF8080FFu, 1, 1, 1, 1},
    };
    d.SetVertexFormat(kLitFormat);
    ASSERT_EQ(d.BeginScene(), DeviceResult::Ok);
    ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, triangle, sizeof(LitVertex)),
              DeviceResult::Ok);
    d.EndScene();
    d.Present();

    const std::vector<uint32_t> actual = ReadBackBuffer();
    ExpectImage("lit_fog_stages", actual, Golden("lit_fog_stages", actual), kWidth, kHeight);
}

TEST_F(GlDeviceTest, BlendedVerticesFollowTheirWorldMatrices) {
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    SetUpScene(d, depth);
    d.SetRenderState(RenderState::Lighting, 0);
    d.SetRenderState(RenderState::CullMode, U(CullMode::None));
    d.SetRenderState(RenderState::VertexBlend, U(VertexBlend::Weights1));
    // Matrix 1 moves a vertex 4 units right; the weight of matrix 0 is stored, 1 - w implied.
    Matrix right = Matrix::Identity();
    // Positions are row vectors, so a translation sits in the last row, and column 0 moves x.
    right(3, 0) = 4.0f;
    d.SetTransform(WorldMatrix(0), Matrix::Identity());
    d.SetTransform(WorldMatrix(1), right);
    struct BlendVertex {
        float x, y, z, weight;
        uint32_t colour;
    };
    // The format puts the single weight between position and colour, as BlendVertex does.
    const uint32_t format = Fvf::kXyzB1 | Fvf::kDiffuse;
    const BlendVertex strip[4] = {
        {-6, 1, 10, 0.0f, 0xFFFFFFFFu},
        {-4, 1, 10, 0.0f, 0xFFFFFFFFu},
        {-6, -1, 10, 0.0f, 0xFFFFFFFFu},
        {-4, -1, 10, 0.0f, 0xFFFFFFFFu},
    };
    d.SetVertexFormat(format);
    ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, strip, sizeof(BlendVertex)),
              DeviceResult::Ok);
    const std::vector<uint32_t> moved = ReadBackBuffer();
    const uint32_t centreRow = kHeight / 2;
    // Drawn through matrix 1 only: the quad spans x -2..0 in the world, left of the centre.
    EXPECT_EQ(moved[centreRow * kWidth + kWidth / 2 - 3], 0xFFFFFFFFu);
    // The clear colour must survive left of the moved quad, on the side where the stored x values
    // lie.
    EXPECT_EQ(moved[centreRow * kWidth + kWidth / 2 - 25], 0xFF000000u);
}

// A blend count above four must act as four: three weights are read and matrix 3 gets 1 - (0 + 0 +
// 0) = 1, which takes x = -6 to -2. Were the stored 0.5 used instead, matrix 3 would not get its
// full share and the quad would land elsewhere.
TEST_F(GlDeviceTest, BlendCountBeyondTheFourMatricesBlendsThroughFour) {
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    SetUpScene(d, depth);
    d.SetRenderState(RenderState::Lighting, 0);
    d.SetRenderState(RenderState::CullMode, U(CullMode::None));
    // Not a count the device names, yet a state call takes it.
    d.SetRenderState(RenderState::VertexBlend, 7);
    Matrix right = Matrix::Identity();
    right(3, 0) = 4.0f;
    // Only matrix 3 needs a value here, since the other three have weight 0 and add nothing to the
    // position.
    d.SetTransform(WorldMatrix(3), right);
    struct BlendVertex {
        float x, y, z, weights[4];
        uint32_t colour;
    };
    // The first three weights are 0: matrix 3 takes the rest, whatever the fourth says.
    const BlendVertex strip[4] = {
        {-6, 1, 10, {0, 0, 0, 0.5f}, 0xFFFFFFFFu},
        {-4, 1, 10, {0, 0, 0, 0.5f}, 0xFFFFFFFFu},
        {-6, -1, 10, {0, 0, 0, 0.5f}, 0xFFFFFFFFu},
        {-4, -1, 10, {0, 0, 0, 0.5f}, 0xFFFFFFFFu},
    };
    d.SetVertexFormat(Fvf::kXyzB4 | Fvf::kDiffuse);
    ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, strip, sizeof(BlendVertex)),
              DeviceResult::Ok);
    const std::vector<uint32_t> moved = ReadBackBuffer();
    const uint32_t centreRow = kHeight / 2;
    EXPECT_EQ(moved[centreRow * kWidth + kWidth / 2 - 3], 0xFFFFFFFFu);
    EXPECT_EQ(moved[centreRow * kWidth + kWidth / 2 - 25], 0xFF000000u);
}

// Both draws use the same vertices and differ only in the world matrix set before them. A matrix
// applied late, or kept from the draw before, would put both quads in one place.
TEST_F(GlDeviceTest, WorldMatrixChangedBetweenDrawsMovesTheSecond) {
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    SetUpScene(d, depth);
    d.SetRenderState(RenderState::Lighting, 0);
    struct Vertex {
        float x, y, z;
        uint32_t colour;
    };
    // The strip starts clockwise as seen on the screen. This test sets no cull mode, so the quads
    // show only if the device's starting mode keeps that winding.
    const Vertex quad[4] = {{-1, 1, 10, 0xFFFFFFFFu},
                            {1, 1, 10, 0xFFFFFFFFu},
                            {-1, -1, 10, 0xFFFFFFFFu},
                            {1, -1, 10, 0xFFFFFFFFu}};
    d.SetVertexFormat(Fvf::kXyz | Fvf::kDiffuse);
    Matrix left = Matrix::Identity();
    Matrix right = Matrix::Identity();
    left(3, 0) = -4.0f;
    right(3, 0) = 4.0f;
    d.SetTransform(TransformType::World, left);
    d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
    d.SetTransform(TransformType::World, right);
    d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
    const std::vector<uint32_t> frame = ReadBackBuffer();
    const uint32_t row = kHeight / 2;
    // At z = 10 the quads cover x from -5 to -3 and from 3 to 5, so the centre between them stays
    // black.
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 - 16], 0xFFFFFFFFu);
    EXPECT_EQ(frame[row * kWidth + kWidth / 2], 0xFF000000u);
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 + 16], 0xFFFFFFFFu);
}

TEST_F(GlDeviceTest, CameraSpacePositionsThroughATextureMatrixPickTheTexels) {
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    SetUpScene(d, depth);
    d.SetRenderState(RenderState::Lighting, 0);
    const uint32_t a = 0xFFFF0000u, b = 0xFF0000FFu;
    d.SetTexture(0, MakeTexture(d, 2, 1, {a, b}));
    d.SetTextureStageState(0, TextureStageState::TexCoordIndex, TexCoordGen::kCameraSpacePosition);
    // Two components of the transformed position serve as u and v. Here x = -2 gives u = 0 and x =
    // 2 gives u = 1, so the two texels meet at x = 0, the centre of the picture.
    d.SetTextureStageState(0, TextureStageState::TextureTransformFlags, TextureTransform::kCount2);
    // u = x / 4 + 0.5 and v = 0.5, so the left half of the quad samples a, the right half b.
    const Matrix m = Matrix::FromValues({0.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0, 1});
    d.SetTransform(TextureMatrix(0), m);
    struct Vertex {
        float x, y, z;
        uint32_t colour;
    };
    // The vertices hold no texture coordinates, as the stage generates them. White is neutral when
    // texture and vertex colour are multiplied, so pixels can be compared with the texels exactly.
    const Vertex quad[4] = {{-2, 1.5f, 10, 0xFFFFFFFFu},
                            {2, 1.5f, 10, 0xFFFFFFFFu},
                            {-2, -1.5f, 10, 0xFFFFFFFFu},
                            {2, -1.5f, 10, 0xFFFFFFFFu}};
    d.SetVertexFormat(Fvf::kXyz | Fvf::kDiffuse);
    ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex)),
              DeviceResult::Ok);
    const std::vector<uint32_t> frame = ReadBackBuffer();
    const uint32_t row = kHeight / 2;
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 - 4], a);
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 + 4], b);
    EXPECT_EQ(frame[row * kWidth + 2], 0xFF000000u);
}

// The shift takes u from the range 0 to 0.5 into 0.5 to 1, so both samples show b. If the matrix
// were ignored, or its translation read from the fourth row, u would stay in the first half and
// show a.
TEST_F(GlDeviceTest, TwoComponentCoordinatesTranslateThroughTheThirdMatrixRow) {
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    SetUpScene(d, depth);
    d.SetRenderState(RenderState::Lighting, 0);
    const uint32_t a = 0xFFFF0000u, b = 0xFF0000FFu;
    d.SetTexture(0, MakeTexture(d, 2, 1, {a, b}));
    d.SetTextureStageState(0, TextureStageState::TextureTransformFlags, TextureTransform::kCount2);
    Matrix shift = Matrix::Identity();
    shift(2, 0) = 0.5f;  // (u, v) enter as (u, v, 1, 0)
    d.SetTransform(TextureMatrix(0), shift);
    struct Vertex {
        float x, y, z;
        float u, v;
    };
    const Vertex quad[4] = {{-2, 1.5f, 10, 0, 0},
                            {2, 1.5f, 10, 0.5f, 0},
                            {-2, -1.5f, 10, 0, 1},
                            {2, -1.5f, 10, 0.5f, 1}};
    // The vertices have no colour; with lighting off a missing diffuse colour counts as white, so
    // the texel comes through unchanged.
    d.SetVertexFormat(Fvf::kXyz | Fvf::kTex1);
    ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex)),
              DeviceResult::Ok);
    const std::vector<uint32_t> frame = ReadBackBuffer();
    const uint32_t row = kHeight / 2;
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 - 4], b);
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 + 4], b);
}

// The menus' 3D text: quads of the message vertex, lit head-on by a white light with the vertex
// colour as diffuse and ambient material, the sheet's alpha times the vertex alpha blended.
TEST_F(GlDeviceTest, LitTextQuadsShowTheirVertexColours) {
    RenderDevice& d = Device();
    std::shared_ptr<Surface> depth;
    SetUpScene(d, depth);
    Light light;
    light.type = LightType::Directional;
    light.diffuse = {1, 1, 1, 1};
    // The light runs straight against the quads' normals of (0, 0, -1), so the diffuse factor is 1
    // and the lit colour equals the vertex colour.
    light.direction = {0, 0, 1};
    d.SetLight(0, light);
    d.LightEnable(0, true);
    Material material;
    material.specular = {1, 1, 1, 1};
    material.power = 50.0f;
    d.SetMaterial(material);
    d.SetRenderState(RenderState::ColorVertex, 1);
    // The material above sets neither diffuse nor ambient, so both have to be taken from the
    // vertices for the text colour to show.
    d.SetRenderState(RenderState::DiffuseMaterialSource, U(MaterialSource::Color1));
    d.SetRenderState(RenderState::AmbientMaterialSource, U(MaterialSource::Color1));
    d.SetRenderState(RenderState::CullMode, U(CullMode::None));
    d.SetRenderState(RenderState::AlphaBlendEnable, 1);
    d.SetRenderState(RenderState::SrcBlend, U(BlendFactor::SrcAlpha));
    d.SetRenderState(RenderState::DestBlend, U(BlendFactor::InvSrcAlpha));
    // A single white texel with full alpha leaves the product of sheet alpha and vertex alpha
    // equal to the vertex alpha.
    d.SetTexture(0, MakeTexture(d, 1, 1, {0xFFFFFFFFu}));
    d.SetTextureStageState(0, TextureStageState::AlphaOp, U(TextureOp::Modulate));
    d.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);

    // Corners in the text's strip order: top-left, top-right, bottom-left, bottom-right.
    auto quad = [](float left, uint32_t colour) {
        std::array<MessageVertex, 4> q;
        q[0] = {left, 1.5f, 10, 0, 0, -1, colour, 0, 0};
        q[1] = {left + 2, 1.5f, 10, 0, 0, -1, colour, 1, 0};
        q[2] = {left, -1.5f, 10, 0, 0, -1, colour, 0, 1};
        q[3] = {left + 2, -1.5f, 10, 0, 0, -1, colour, 1, 1};
        return q;
    };
    d.SetVertexFormat(MessageText::kVertexFormat);
    const uint32_t opaque = 0xFF40C080u, halfRed = 0x80FF0000u;
    // The quads cover x from -3 to -1 and from 1 to 3. They do not overlap, so each one blends
    // with the black background alone.
    for (const auto& q : {quad(-3, opaque), quad(1, halfRed)}) {
        ASSERT_EQ(
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, q.data(), sizeof(MessageVertex)),
            DeviceResult::Ok);
    }
    const std::vector<uint32_t> frame = ReadBackBuffer();
    const uint32_t row = kHeight / 2;
    // Full alpha replaces the background, so this colour is exact. The other quad has alpha 128 /
    // 255: its red becomes 255 * 128 / 255 = 128, or 0x80, and its alpha about 64 + 127 = 191,
    // which is why that check masks the alpha out.
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 - 8], opaque);
    // The blend reaches the alpha channel too; the colour is what shows.
    EXPECT_EQ(frame[row * kWidth + kWidth / 2 + 8] & 0xFFFFFFu, 0x800000u) << "half red on black";
    EXPECT_EQ(frame[row * kWidth + kWidth / 2], 0xFF000000u);
}

}  // namespace
}  // namespace bex::test
