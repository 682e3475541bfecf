/*
 * Checks that a picture file ends up in a GL texture with the texels the decoder gave. Each file
 * is made from one gradient, decoded, written into a locked texture and then compared twice: once
 * read straight from the texture, once as drawn on the back buffer.
 */
#include <array>
#include <cstdlib>

#include "GlTestDevice.h"
#include "PictureWriter.h"
#include "engine/textures/Picture.h"
#include "engine/textures/TexturePixels.h"

namespace bex::test {
namespace {

// A 16 x 16 picture with gradients in every channel, so each block of a DXT picture differs.
Picture Gradient() {
    // Texels are stored row by row as ARGB. Every channel stays within a byte: x * 16 and (x + y)
    // * 8 both end at 240. At x = 1, y = 2 the texel is alpha 239, red 16, green 32, blue 24, or
    // 0xEF102018.
    Picture p;
    p.width = p.height = 16;
    for (uint32_t y = 0; y < 16; ++y) {
        for (uint32_t x = 0; x < 16; ++x)
            p.texels.push_back((255 - x * 16) << 24 | (x * 16) << 16 | (y * 16) << 8 | (x + y) * 8);
    }
    return p;
}

// Compares byte by byte, skipping channels whose mask byte is zero, and allows a difference of 2:
// 0x80 and 0x82 agree, 0x80 and 0x83 do not.
bool Near(uint32_t a, uint32_t b, uint32_t mask) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (((mask >> shift) & 0xFF) == 0) continue;
        const int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        if (std::abs(ca - cb) > 2) return false;
    }
    return true;
}

TEST_F(GlDeviceTest, UploadedPicturesAgreeWithTheDecoder) {
    const Picture gradient = Gradient();
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    const Case cases[] = {
        {"DXT1", datakit::DdsBytes(gradient, datakit::DdsFormat::Dxt1)},
        {"DXT5", datakit::DdsBytes(gradient, datakit::DdsFormat::Dxt5)},
        {"24-bit BMP", datakit::BmpBytes(gradient, 24)},
    };
    RenderDevice& d = Device();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture decoded;
        // The decoded picture is the reference, not the gradient, because DXT compression does not
        // keep the texels exactly.
        ASSERT_TRUE(DecodePicture(c.file, decoded, nullptr));
        std::shared_ptr<Texture> texture;
        ASSERT_EQ(d.CreateTexture(16, 16, 1, 0, Format::A8R8G8B8, Pool::Managed, texture),
                  DeviceResult::Ok);
        LockedRect rect;
        ASSERT_EQ(texture->LockRect(0, rect, 0), DeviceResult::Ok);
        ASSERT_TRUE(WriteTexels(decoded, Format::A8R8G8B8, rect));
        texture->UnlockRect(0);

        // What the texture holds, every channel.
        std::vector<uint32_t> held;
        ASSERT_EQ(d.ReadSurface(*texture->GetSurfaceLevel(0), held), DeviceResult::Ok);
        // The loop indexes both vectors by the same i, so their sizes must match first.
        ASSERT_EQ(held.size(), decoded.texels.size());
        for (size_t i = 0; i < held.size(); ++i) {
            ASSERT_TRUE(Near(held[i], decoded.texels[i], 0xFFFFFFFFu))
                << "texel " << i << std::hex << " " << held[i] << " vs " << decoded.texels[i];
        }

        // What a quad drawn texel for pixel shows, colour channels.
        d.Clear(0, nullptr, ClearFlag::kTarget, 0xFF000000u, 1.0f, 0);
        d.SetTexture(0, texture);
        d.SetTextureStageState(0, TextureStageState::MagFilter, U(TextureFilter::Point));
        d.SetTextureStageState(0, TextureStageState::MinFilter, U(TextureFilter::Point));
        // Shows the texture's colour alone, whatever the vertex colour is.
        d.SetTextureStageState(0, TextureStageState::ColorOp, U(TextureOp::SelectArg1));
        d.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
        // Pixel centres lie on whole coordinates, so these edges cover pixels 0 to 15. Pixel 0
        // gets u = 0.5 / 16, the centre of texel 0.
        const float l = -0.5f, t = -0.5f, r = 15.5f, b = 15.5f;
        const std::array<ScreenVertex, 4> quad{{{l, t, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                                {r, t, 0.5f, 1, 0xFFFFFFFFu, 1, 0},
                                                {l, b, 0.5f, 1, 0xFFFFFFFFu, 0, 1},
                                                {r, b, 0.5f, 1, 0xFFFFFFFFu, 1, 1}}};
        d.SetVertexFormat(kScreenVertexFormat);
        ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data(), sizeof quad[0]),
                  DeviceResult::Ok);
        const std::vector<uint32_t> frame = ReadBackBuffer();
        for (uint32_t y = 0; y < 16; ++y) {
            for (uint32_t x = 0; x < 16; ++x) {
                ASSERT_TRUE(Near(frame[y * kWidth + x], decoded.At(x, y), 0x00FFFFFFu))
                    << x << "," << y << std::hex << " " << frame[y * kWidth + x] << " vs "
                    << decoded.At(x, y);
            }
        }
        // Unbinds this round's texture, so the next one does not begin with it still set.
        d.SetTexture(0, nullptr);
    }
}

}  // namespace
}  // namespace bex::test
