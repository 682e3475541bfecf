/*
 * Checks a device that holds back frames while the picture stands still, by comparing its counters
 * and its back buffer with images built on the CPU. StandStill repeats one red quad until the
 * device has begun to skip, and the tests then present an equal frame, a changed frame, a dropped
 * frame or one whose sources change between draws. The picture left by StandStill is therefore the
 * starting point for what follows it.
 */
#include <array>
#include <cstring>

#include "GlTestDevice.h"
#include "platform/real/GlDevice.h"

namespace bex::test {
namespace {

// The game's device: a frame that shows the picture already shown is not drawn again.
class GlStillFramesTest : public GlDeviceTest {
protected:
    static constexpr uint32_t kBlack = 0xFF000000u;
    static constexpr uint32_t kRed = 0xFFFF0000u;
    static constexpr uint32_t kGreen = 0xFF00FF00u;
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;
    using Quad = std::array<ScreenVertex, 4>;

    // A screen quad covering pixels [x, x + 8) x [y, y + 8).
    static Quad At(float x, float y, uint32_t colour) {
        // With pixel centres at whole coordinates, the half-pixel shift puts the edges between
        // pixels: x = 4 gives 3.5 to 11.5, which holds the centres 4 to 11.
        const float l = x - 0.5f, t = y - 0.5f, r = x + 7.5f, b = y + 7.5f;
        return {{{l, t, 0.5f, 1, colour, 0, 0},
                 {r, t, 0.5f, 1, colour, 1, 0},
                 {l, b, 0.5f, 1, colour, 0, 1},
                 {r, b, 0.5f, 1, colour, 1, 1}}};
    }

    // Black with each quad's square in its colour.
    static std::vector<uint32_t> Expected(const std::vector<std::pair<Quad, uint32_t>>& quads) {
        // The colour is given beside the quad because a texture can make the drawn colour differ
        // from the vertex colour. Squares are painted in list order, so a later one covers an
        // earlier one.
        std::vector<uint32_t> image(kWidth * kHeight, kBlack);
        for (const auto& [quad, colour] : quads) {
            // Undoes the half-pixel shift of the top left corner, so 3.5 becomes pixel 4 again.
            const auto x = static_cast<uint32_t>(quad[0].x + 0.5f);
            const auto y = static_cast<uint32_t>(quad[0].y + 0.5f);
            for (uint32_t j = y; j < y + 8; ++j) {
                for (uint32_t i = x; i < x + 8; ++i)
                    image[j * kWidth + i] = colour;
            }
        }
        return image;
    }

    static void Fill(Texture& texture, uint32_t colour) {
        LockedRect locked;
        ASSERT_EQ(texture.LockRect(0, locked, 0), DeviceResult::Ok);
        // Writes one 32-bit texel only, which is the full content of the 1 by 1 texture used here.
        std::memcpy(locked.bits, &colour, 4);
        texture.UnlockRect(0);
    }

    void SetUp() override {
        GlDeviceTest::SetUp();
        // The base fixture has already made a device without this setting. It is released first,
        // and holding is switched on before its replacement is created.
        device_.reset();
        graphics_->HoldStillFrames(true);
        PresentParams params;
        params.backBufferWidth = kWidth;
        params.backBufferHeight = kHeight;
        params.backBufferFormat = Format::X8R8G8B8;
        ASSERT_EQ(graphics_->CreateDevice(0, DeviceType::Hardware, VertexProcessing::kHardware,
                                          params, device_),
                  DeviceResult::Ok);
    }

    uint64_t Skipped() const { return dynamic_cast<GlDevice&>(*device_).StillFramesSkipped(); }

    void Begin() {
        Device().Clear(0, nullptr, ClearFlag::kTarget, kBlack, 1.0f, 0);
        Device().SetVertexFormat(kScreenVertexFormat);
    }
    void Draw(const Quad& quad) {
        ASSERT_EQ(Device().DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data(),
                                           sizeof(ScreenVertex)),
                  DeviceResult::Ok);
    }
    // Frames of one red quad until the device skips them.
    void StandStill() {
        // The count runs on over the life of the device, so a test that calls this twice must
        // measure from the count at each call.
        const uint64_t before = Skipped();
        for (int i = 0; i < 4; ++i) {
            Begin();
            Draw(At(4, 4, kRed));
            Device().Present();
        }
        // At least one of the four equal frames must have been skipped; which one comes first is
        // left to the device.
        ASSERT_GT(Skipped(), before);
    }
};

TEST_F(GlStillFramesTest, StillFramesAreSkippedAndTheFirstChangedOneIsDrawn) {
    StandStill();
    const uint64_t skipped = Skipped();
    Begin();
    Draw(At(4, 4, kRed));
    Device().Present();
    // The frame equals the one StandStill left, so exactly this present is skipped and the red
    // square must still be readable.
    EXPECT_EQ(Skipped(), skipped + 1);
    ExpectImage("still_red", ReadBackBuffer(), Expected({{At(4, 4, kRed), kRed}}), kWidth, kHeight);

    StandStill();
    const uint64_t beforeChange = Skipped();
    Begin();
    Draw(At(4, 4, kRed));
    Draw(At(20, 12, kGreen));
    Device().Present();
    // The added green square makes this frame differ, so the count stays put and both squares must
    // appear, including the red one that was drawn before the difference was known.
    EXPECT_EQ(Skipped(), beforeChange);
    ExpectImage("changed", ReadBackBuffer(),
                Expected({{At(4, 4, kRed), kRed}, {At(20, 12, kGreen), kGreen}}), kWidth, kHeight);
}

// A frame left out leaves the picture before it; one that was not held cannot be left out.
TEST_F(GlStillFramesTest, ADroppedFrameLeavesThePictureBeforeIt) {
    auto& gl = dynamic_cast<GlDevice&>(Device());
    Begin();
    Draw(At(4, 4, kRed));
    // No still picture has been established yet, so this frame is not held and the drop is
    // refused; it goes on to be presented normally.
    EXPECT_FALSE(gl.DropFrame());
    Device().Present();
    StandStill();
    Begin();
    Draw(At(20, 12, kGreen));
    // After StandStill the draw is held, so the drop succeeds without a Present and the green
    // square must not reach the back buffer.
    EXPECT_TRUE(gl.DropFrame());
    EXPECT_EQ(gl.FramesDropped(), 1u);
    ExpectImage("dropped", ReadBackBuffer(), Expected({{At(4, 4, kRed), kRed}}), kWidth, kHeight);
}

// A held draw shows what its buffer and texture held when it was given, not what they hold at
// the present.
TEST_F(GlStillFramesTest, HeldDrawsReadTheirBuffersAndTexturesAsTheyWereGiven) {
    RenderDevice& d = Device();
    std::shared_ptr<VertexBuffer> buffer;
    ASSERT_EQ(d.CreateVertexBuffer(sizeof(Quad), 0, kScreenVertexFormat, Pool::Managed, buffer),
              DeviceResult::Ok);
    auto write = [&](const Quad& quad) {
        void* bytes = nullptr;
        ASSERT_EQ(buffer->Lock(0, 0, &bytes, 0), DeviceResult::Ok);
        std::memcpy(bytes, quad.data(), sizeof quad);
        buffer->Unlock();
    };
    std::shared_ptr<Texture> texture = MakeTexture(d, 1, 1, {kWhite});
    // Gets the device into the state where it holds draws; without it the writes between draws
    // below would not test held ones.
    StandStill();

    Begin();
    d.SetStreamSource(0, buffer, sizeof(ScreenVertex));
    write(At(4, 4, kRed));
    ASSERT_EQ(d.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2), DeviceResult::Ok);
    // Overwrites the same four vertices after the first draw was given. If held draws read the
    // buffer late, both would land at x 20 and the red square would be missing.
    write(At(20, 4, kGreen));
    ASSERT_EQ(d.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2), DeviceResult::Ok);
    d.SetTexture(0, texture);
    Draw(At(4, 20, kWhite));
    // The white quad drawn before this must stay white, while the next one, also with white
    // vertices, takes the green texel.
    Fill(*texture, kGreen);
    Draw(At(20, 20, kWhite));
    // Unbinding before the present also checks that the held draws keep the texture they were
    // given with.
    d.SetTexture(0, nullptr);
    d.Present();
    ExpectImage("held_sources", ReadBackBuffer(),
                Expected({{At(4, 4, kRed), kRed},
                          {At(20, 4, kGreen), kGreen},
                          {At(4, 20, kWhite), kWhite},
                          {At(20, 20, kWhite), kGreen}}),
                kWidth, kHeight);
}

}  // namespace
}  // namespace bex::test
