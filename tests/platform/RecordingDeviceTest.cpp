/*
 * Checks the recording device against rules that drawing code leans on: its starting state,
 * lights, resource lifetimes, scripted answers, lock and draw bounds, and surface copies. The
 * device tests build their devices through one helper, so no state passes from one test to the
 * next. Draws are judged by the result code and, in several tests, also by the record the device
 * keeps of the draws it accepted. The last test needs no device: it checks how a vertex format
 * word is decoded into a stride and offsets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/DeviceState.h"
#include "platform/null/RecordingDevice.h"

namespace bex::test {
namespace {

// Builds a fresh device with volume textures on and a 640 by 480 back buffer. The test of the
// defaults expects a viewport of exactly this size, so the two must change together.
std::unique_ptr<RecordingDevice> MakeDevice() {
    DeviceCapabilities caps;
    caps.volumeTextures = true;
    PresentParams params;
    params.backBufferWidth = 640;
    params.backBufferHeight = 480;
    params.backBufferFormat = Format::X8R8G8B8;
    return std::make_unique<RecordingDevice>(caps, params);
}

// States are read back as raw 32-bit words, so enum defaults go through StateValue and float
// defaults through FloatBits. The fog end of 1.0f is therefore compared as its bit pattern,
// 0x3F800000, and not as the integer 1.
TEST(RecordingDevice, StartsFromTheDocumentedDefaults) {
    auto device = MakeDevice();
    const std::pair<RenderState, uint32_t> states[] = {
        {RenderState::ZEnable, 0},
        {RenderState::ZWriteEnable, 1},
        {RenderState::ZFunc, StateValue(CompareFunc::LessEqual)},
        {RenderState::ZBias, 0},
        {RenderState::AlphaBlendEnable, 0},
        {RenderState::SrcBlend, StateValue(BlendFactor::One)},
        {RenderState::DestBlend, StateValue(BlendFactor::Zero)},
        {RenderState::AlphaTestEnable, 0},
        {RenderState::AlphaRef, 0},
        {RenderState::AlphaFunc, StateValue(CompareFunc::Always)},
        {RenderState::CullMode, StateValue(CullMode::CounterClockwise)},
        {RenderState::ShadeMode, StateValue(ShadeMode::Gouraud)},
        {RenderState::Lighting, 1},
        {RenderState::SpecularEnable, 0},
        {RenderState::Ambient, 0},
        {RenderState::ColorVertex, 1},
        {RenderState::DiffuseMaterialSource, StateValue(MaterialSource::Color1)},
        {RenderState::SpecularMaterialSource, StateValue(MaterialSource::Color2)},
        {RenderState::AmbientMaterialSource, StateValue(MaterialSource::Material)},
        {RenderState::EmissiveMaterialSource, StateValue(MaterialSource::Material)},
        {RenderState::LocalViewer, 1},
        {RenderState::NormalizeNormals, 0},
        {RenderState::FogEnable, 0},
        {RenderState::FogVertexMode, StateValue(FogMode::None)},
        {RenderState::FogTableMode, StateValue(FogMode::None)},
        {RenderState::FogStart, FloatBits(0.0f)},
        {RenderState::FogEnd, FloatBits(1.0f)},
        {RenderState::FogDensity, FloatBits(1.0f)},
        {RenderState::VertexBlend, StateValue(VertexBlend::Disable)},
        {RenderState::StencilEnable, 0},
        {RenderState::TextureFactor, 0xFFFFFFFFu},
    };
    for (auto [state, value] : states) {
        EXPECT_EQ(device->GetRenderState(state), value) << "render state " << StateValue(state);
    }
    // Only stage 0 starts switched on: it modulates colour and takes alpha from its first
    // argument, while the later stages start disabled. TexCoordIndex defaults to the stage's own
    // number, so stage 1 must report 1 and not 0.
    for (uint32_t stage = 0; stage < kMaxTextureStages; ++stage) {
        const bool first = stage == 0;
        const std::pair<TextureStageState, uint32_t> stageStates[] = {
            {TextureStageState::ColorOp,
             StateValue(first ? TextureOp::Modulate : TextureOp::Disable)},
            {TextureStageState::ColorArg1, TextureArg::kTexture},
            {TextureStageState::ColorArg2, TextureArg::kCurrent},
            {TextureStageState::AlphaOp,
             StateValue(first ? TextureOp::SelectArg1 : TextureOp::Disable)},
            {TextureStageState::AlphaArg1, TextureArg::kTexture},
            {TextureStageState::AlphaArg2, TextureArg::kCurrent},
            {TextureStageState::TexCoordIndex, stage},
            {TextureStageState::TextureTransformFlags, TextureTransform::kDisable},
            {TextureStageState::AddressU, StateValue(TextureAddress::Wrap)},
            {TextureStageState::AddressV, StateValue(TextureAddress::Wrap)},
            {TextureStageState::MagFilter, StateValue(TextureFilter::Point)},
            {TextureStageState::MinFilter, StateValue(TextureFilter::Point)},
            {TextureStageState::MipFilter, StateValue(TextureFilter::None)},
        };
        for (auto [state, value] : stageStates) {
            EXPECT_EQ(device->GetTextureStageState(stage, state), value)
                << "stage " << stage << " state " << StateValue(state);
        }
    }
    // Walks the transforms as plain numbers from 0 up to Count, so a transform added before Count
    // is tested without touching this loop.
    for (uint32_t t = 0; t < StateValue(TransformType::Count); ++t) {
        EXPECT_EQ(device->GetTransform(static_cast<TransformType>(t)), Matrix::Identity());
    }
    // The viewport covers the whole back buffer that MakeDevice asked for, with a depth range from
    // 0 to 1.
    EXPECT_EQ(device->GetViewport(), (Viewport{0, 0, 640, 480, 0, 1}));
    EXPECT_FALSE(device->GetTexture(0));
}

// Light 6 has not been set, so the first read fails. Enabling it is enough to create it, as a
// white directional light pointing along +z, and the same read then succeeds. Light 7 is not
// touched and must still report disabled, which shows that enabling one index leaves its neighbour
// alone.
TEST(RecordingDevice, EnablingAnUnsetLightGivesTheDefaultLight) {
    auto device = MakeDevice();
    Light light;
    EXPECT_EQ(device->GetLight(6, light), DeviceResult::InvalidCall);
    device->LightEnable(6, true);
    ASSERT_EQ(device->GetLight(6, light), DeviceResult::Ok);
    EXPECT_TRUE(device->GetLightEnable(6));
    EXPECT_EQ(light.type, LightType::Directional);
    EXPECT_EQ(light.diffuse, (ColourValue{1, 1, 1, 0}));
    EXPECT_EQ(light.direction, (Vector3{0, 0, 1}));
    EXPECT_FALSE(device->GetLightEnable(7));
}

// Reset is refused while a default pool object is still referenced. The managed texture stays
// alive through both calls, so the success of the second one also shows that managed objects do
// not hold a reset back.
TEST(RecordingDevice, ResetWaitsUntilDefaultPoolObjectsAreReleased) {
    auto device = MakeDevice();
    std::shared_ptr<Texture> target, managed;
    std::shared_ptr<Surface> depth;
    ASSERT_EQ(device->CreateTexture(64, 64, 1, Usage::kRenderTarget, Format::A8R8G8B8,
                                    Pool::Default, target),
              DeviceResult::Ok);
    ASSERT_EQ(device->CreateTexture(64, 64, 1, 0, Format::A8R8G8B8, Pool::Managed, managed),
              DeviceResult::Ok);
    ASSERT_EQ(device->CreateDepthStencilSurface(64, 64, Format::D24X8, depth), DeviceResult::Ok);
    // Taken before the texture pointer is dropped, because this surface has to become the last
    // thing that keeps the default pool texture alive.
    auto surface = target->GetSurfaceLevel(0);
    target.reset();
    depth.reset();
    PresentParams params = device->Params();
    // The level surface still holds its texture.
    EXPECT_EQ(device->Reset(params), DeviceResult::InvalidCall);
    surface.reset();
    EXPECT_EQ(device->Reset(params), DeviceResult::Ok);
    // Reset was called twice but counted once: the refused call must not raise the counter.
    EXPECT_EQ(device->resets, 1);
}

// Each round compares against counts taken at its own start, not against zero, so the test does
// not depend on what a new device already holds or on the round before it.
TEST(RecordingDevice, LiveCountsFollowCreationAndReleaseInEveryPool) {
    auto device = MakeDevice();
    // The defaulted comparison lets all the counts be checked in one expectation, so a change in
    // the count of the wrong kind of resource fails too.
    struct Live {
        int textures, vertexBuffers, indexBuffers;
        bool operator==(const Live&) const = default;
    };
    auto live = [&] {
        return Live{device->LiveTextures(), device->LiveVertexBuffers(),
                    device->LiveIndexBuffers()};
    };
    for (Pool pool : {Pool::Default, Pool::Managed, Pool::SystemMemory}) {
        SCOPED_TRACE(StateValue(pool));
        const Live before = live();
        std::shared_ptr<Texture> texture;
        std::shared_ptr<VertexBuffer> vertices;
        std::shared_ptr<IndexBuffer> indices;
        ASSERT_EQ(device->CreateTexture(16, 16, 1, 0, Format::A8R8G8B8, pool, texture),
                  DeviceResult::Ok);
        ASSERT_EQ(device->CreateVertexBuffer(96, 0, 0, pool, vertices), DeviceResult::Ok);
        ASSERT_EQ(device->CreateIndexBuffer(12, 0, Format::Index16, pool, indices),
                  DeviceResult::Ok);
        // A resource bound to the device is still live after its owner lets go.
        ASSERT_EQ(device->SetStreamSource(0, vertices, 32), DeviceResult::Ok);
        vertices.reset();
        EXPECT_EQ(live(),
                  (Live{before.textures + 1, before.vertexBuffers + 1, before.indexBuffers + 1}));
        // Unbinding gives up the last reference to the vertex buffer. Without it the final
        // comparison would find one vertex buffer too many.
        ASSERT_EQ(device->SetStreamSource(0, nullptr, 0), DeviceResult::Ok);
        texture.reset();
        indices.reset();
        EXPECT_EQ(live(), before);
    }
}

// Lost is queued once and NotReset twice. The two queries use up Lost and one NotReset, so one
// NotReset is still waiting when Reset is called. The Ok at the end can therefore only come from
// Reset clearing the queue, not from the script having run out.
TEST(RecordingDevice, ScriptedAnswersRunOutIntoOkAndAResetClearsThem) {
    auto device = MakeDevice();
    device->ScriptCooperativeLevel(DeviceResult::Lost, 1);
    device->ScriptCooperativeLevel(DeviceResult::NotReset, 2);
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceResult::Lost);
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceResult::NotReset);
    ASSERT_EQ(device->Reset(device->Params()), DeviceResult::Ok);
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceResult::Ok);
}

TEST(RecordingDevice, LocksAndDrawsStayInsideTheirBuffers) {
    auto device = MakeDevice();
    // A vertex of this format takes 12 bytes of position and 4 of colour. The vertex buffer holds
    // four of them, 64 bytes, and the index buffer six 16-bit indices.
    const uint32_t fvf = Fvf::kXyz | Fvf::kDiffuse;
    std::shared_ptr<VertexBuffer> vb;
    std::shared_ptr<IndexBuffer> ib;
    ASSERT_EQ(device->CreateVertexBuffer(4 * 16, Usage::kWriteOnly, fvf, Pool::Default, vb),
              DeviceResult::Ok);
    ASSERT_EQ(device->CreateIndexBuffer(6 * 2, 0, Format::Index16, Pool::Default, ib),
              DeviceResult::Ok);
    void* data = nullptr;
    // Offset 60 plus 8 bytes ends at 68, past the 64 in the buffer. The next call starts at 65,
    // already outside, and is refused although its length of 0 asks for no particular number of
    // bytes.
    EXPECT_EQ(vb->Lock(60, 8, &data, 0), DeviceResult::InvalidCall);
    EXPECT_EQ(vb->Lock(65, 0, &data, 0), DeviceResult::InvalidCall);
    // A length of 0 means the rest of the buffer: from offset 16 that is 64 - 16 = 48 bytes, the
    // amount the fill below writes.
    ASSERT_EQ(vb->Lock(16, 0, &data, LockFlag::kDiscard), DeviceResult::Ok);
    std::memset(data, 0xAB, 48);
    EXPECT_EQ(vb->Lock(0, 0, &data, 0), DeviceResult::InvalidCall) << "locked twice";
    vb->Unlock();
    ASSERT_EQ(ib->Lock(0, 0, &data, 0), DeviceResult::Ok);
    // Only the last index is out of range, so the same buffer can serve both a refused draw of two
    // triangles and an accepted draw of one.
    const uint16_t indices[6] = {0, 1, 2, 1, 2, 4};
    std::memcpy(data, indices, sizeof indices);
    ib->Unlock();

    device->SetVertexFormat(fvf);
    device->SetStreamSource(0, vb, 16);
    device->SetIndices(ib, 0);
    // A strip of two triangles uses 2 + 2 = 4 vertices. Starting at vertex 1 it would need vertex
    // 4 and is refused; starting at 0 it uses exactly vertices 0 to 3.
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleStrip, 1, 2), DeviceResult::InvalidCall);
    ASSERT_EQ(device->DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2), DeviceResult::Ok);
    // The record carries the drawn vertices themselves, 4 * 16 = 64 bytes. Byte 16 is the start of
    // vertex 1 and the first byte the fill reached, so it also shows that the lock offset was
    // honoured.
    EXPECT_EQ(device->Draws().back().vertices.size(), 64u);
    EXPECT_EQ(device->Draws().back().vertices[16], 0xAB);
    // The second triangle names vertex 4 of a four-vertex buffer.
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 4, 0, 2),
              DeviceResult::InvalidCall);
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 3, 0, 1),
              DeviceResult::Ok);
    // With a base of 2 the indices 0, 1 and 2 address vertices 2, 3 and 4, while the buffer stops
    // at 3.
    device->SetIndices(ib, 2);
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 3, 0, 1),
              DeviceResult::InvalidCall)
        << "base vertex pushes index 2 past the end";
}

// The GL device refuses these draws, so the recording device must too, or a wrong format
// constant passes every recorded test and draws nothing on screen.
TEST(RecordingDevice, DrawsRefuseAFormatTheirStrideCannotHold) {
    // A stride may be wider than its format needs but not narrower. The first row fits exactly, 12
    // + 12 + 4 + 8 = 36. The second needs 12 + 4 = 16 of its 20 bytes and passes with room to
    // spare. The third needs 16 + 12 + 4 + 8, more than its 36. A format of 0 has no position, so
    // no stride can make it drawable.
    const struct {
        uint32_t fvf;
        uint32_t stride;
        DeviceResult result;
    } cases[] = {
        {Fvf::kXyz | Fvf::kNormal | Fvf::kDiffuse | Fvf::kTex1, 36, DeviceResult::Ok},
        {Fvf::kXyz | Fvf::kDiffuse, 20, DeviceResult::Ok},
        // Screen position, normal, specular and one set: 40 bytes.
        {Fvf::kXyzRhw | Fvf::kNormal | Fvf::kSpecular | Fvf::kTex1, 36, DeviceResult::InvalidCall},
        {0, 36, DeviceResult::InvalidCall},
    };
    // Room for four vertices of 40 bytes. Three vertices at a stride of 36 take 108 of the 160
    // bytes, so a refusal must come from the format and not from a buffer that is too short.
    const uint8_t vertices[4 * 40] = {};
    const uint16_t indices[3] = {0, 1, 2};
    for (const auto& c : cases) {
        // A new device for each case keeps the records of earlier cases out of the draw count
        // checked at the end of the loop.
        auto device = MakeDevice();
        std::shared_ptr<VertexBuffer> vb;
        std::shared_ptr<IndexBuffer> ib;
        ASSERT_EQ(device->CreateVertexBuffer(sizeof vertices, 0, c.fvf, Pool::Default, vb),
                  DeviceResult::Ok);
        ASSERT_EQ(device->CreateIndexBuffer(sizeof indices, 0, Format::Index16, Pool::Default, ib),
                  DeviceResult::Ok);
        void* data = nullptr;
        ASSERT_EQ(ib->Lock(0, 0, &data, 0), DeviceResult::Ok);
        std::memcpy(data, indices, sizeof indices);
        ib->Unlock();
        device->SetVertexFormat(c.fvf);
        EXPECT_EQ(device->DrawPrimitiveUP(PrimitiveType::TriangleList, 1, vertices, c.stride),
                  c.result)
            << std::hex << c.fvf;
        device->SetStreamSource(0, vb, c.stride);
        device->SetIndices(ib, 0);
        EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 1), c.result)
            << std::hex << c.fvf;
        EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 3, 0, 1), c.result)
            << std::hex << c.fvf;
        // Three draw paths were tried with the same format and stride. Each accepted draw leaves
        // one record and a refused one leaves none, so the count is 3 or 0.
        EXPECT_EQ(device->Draws().size(), c.result == DeviceResult::Ok ? 3u : 0u);
    }
}

// The recorded texture is compared by address. The second draw has the same texture on stage 1 and
// nothing on stage 0, so a null record shows that the other stages are not consulted.
TEST(RecordingDevice, DrawsNameTheTextureOfStageZero) {
    auto device = MakeDevice();
    std::shared_ptr<Texture> texture;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, texture),
              DeviceResult::Ok);
    const float vertices[3][3] = {};
    device->SetVertexFormat(Fvf::kXyz);
    device->SetTexture(0, texture);
    // A position alone is three floats, so 12 is the exact stride of this format.
    ASSERT_EQ(device->DrawPrimitiveUP(PrimitiveType::TriangleList, 1, vertices, 12),
              DeviceResult::Ok);
    EXPECT_EQ(device->Draws().back().texture, texture.get());
    device->SetTexture(0, nullptr);
    device->SetTexture(1, texture);
    ASSERT_EQ(device->DrawPrimitiveUP(PrimitiveType::TriangleList, 1, vertices, 12),
              DeviceResult::Ok);
    EXPECT_EQ(device->Draws().back().texture, nullptr);
}

TEST(RecordingDevice, CopyRectsCopiesLevelBytesAndRefusesRectanglesOutside) {
    auto device = MakeDevice();
    std::shared_ptr<Texture> a, b;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, a),
              DeviceResult::Ok);
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, b),
              DeviceResult::Ok);
    LockedRect locked;
    ASSERT_EQ(a->LockRect(0, locked, 0), DeviceResult::Ok);
    // In a level 4 pixels wide, entry 5 is the pixel at x 1, y 1, since 1 * 4 + 1 = 5. That is the
    // top left corner of the source rectangle, so the copy to 0, 0 must bring it to pixel 0 of the
    // target.
    static_cast<uint32_t*>(locked.bits)[5] = 0x12345678u;
    a->UnlockRect(0);
    const Rect rect{1, 1, 3, 3};
    const Point at{0, 0};
    ASSERT_EQ(device->CopyRects(*a->GetSurfaceLevel(0), &rect, 1, *b->GetSurfaceLevel(0), &at),
              DeviceResult::Ok);
    std::vector<uint32_t> pixels;
    ASSERT_EQ(device->ReadSurface(*b->GetSurfaceLevel(0), pixels), DeviceResult::Ok);
    EXPECT_EQ(pixels[0], 0x12345678u);
    // The rectangle measures 3 - 1 = 2 pixels each way. Placed at 3, 3 it would reach 5 in a level
    // only 4 wide and 4 high.
    const Point outside{3, 3};
    EXPECT_EQ(device->CopyRects(*a->GetSurfaceLevel(0), &rect, 1, *b->GetSurfaceLevel(0), &outside),
              DeviceResult::InvalidCall);
}

// Offsets follow a fixed order of parts: position, blend weights, normal, diffuse, specular, then
// texture sets, with -1 for a part the format lacks. In the second row position takes bytes 0 to
// 11, so diffuse is at 12, specular at 16 and the texture set at 20, and its 8 bytes bring the
// stride to 28. A blend weight adds 4 bytes ahead of the normal: with one weight the texture set
// moves from 24 to 28.
TEST(VertexLayout, DecodesTheFormatsTheGameDraws) {
    const struct {
        uint32_t fvf;
        uint32_t stride;
        int diffuse, specular, texCoord0;
    } cases[] = {
        {Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1, 24, 12, -1, 16},
        {Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1, 28, 12, 16, 20},
        {Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1, 28, 16, -1, 20},
        {Fvf::kXyzRhw | Fvf::kDiffuse, 20, 16, -1, -1},
        {Fvf::kXyz | Fvf::kDiffuse, 16, 12, -1, -1},
        {Fvf::kXyz | Fvf::kTex1, 20, -1, -1, 12},
        {Fvf::kXyzRhw | Fvf::kTex1, 24, -1, -1, 16},
        {Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kSpecular, 24, 16, 20, -1},
        {Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular, 20, 12, 16, -1},
        {Fvf::kXyz | Fvf::kNormal | Fvf::kTex1, 32, -1, -1, 24},
        {Fvf::kXyzB1 | Fvf::kNormal | Fvf::kTex1, 36, -1, -1, 28},
        {Fvf::kXyzB2 | Fvf::kNormal | Fvf::kTex1, 40, -1, -1, 32},
        {Fvf::kXyzB3 | Fvf::kNormal | Fvf::kTex1, 44, -1, -1, 36},
        {Fvf::kXyz | Fvf::kNormal | Fvf::kDiffuse | Fvf::kTex2, 44, 24, -1, 28},
    };
    for (const auto& c : cases) {
        // Each row decodes into a fresh layout, so an offset left over from an earlier row cannot
        // make a later one pass.
        VertexLayout layout;
        ASSERT_TRUE(layout.Decode(c.fvf)) << std::hex << c.fvf;
        EXPECT_EQ(layout.stride, c.stride) << std::hex << c.fvf;
        EXPECT_EQ(layout.diffuse, c.diffuse) << std::hex << c.fvf;
        EXPECT_EQ(layout.specular, c.specular) << std::hex << c.fvf;
        EXPECT_EQ(layout.texCoord[0], c.texCoord0) << std::hex << c.fvf;
    }
    VertexLayout layout;
    EXPECT_FALSE(layout.Decode(Fvf::kDiffuse)) << "no position";
    EXPECT_FALSE(layout.Decode(Fvf::kXyz | 0x80000)) << "unknown bits";
}

}  // namespace
}  // namespace bex::test
