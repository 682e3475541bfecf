/*
 * Checks how light glows and camera flashes are hidden behind drawn scenery, using a 64 x 48
 * picture of the scene in which a non-zero colour means something is drawn there. The first two
 * tests call the pixel and point functions on a mask held in plain memory. The fixture tests write
 * such a picture into the game's Image64 texture, let FlareOcclusion read it and check what it
 * leaves on the flashes and lights. The last test checks the device calls that make the picture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FlashesWorld.h"

namespace bex::test {
namespace {

using Occlusion = FlareOcclusion;
constexpr int kWidth = Occlusion::kMaskWidth;
constexpr int kHeight = Occlusion::kMaskHeight;

// A synthetic mask copy of exactly 64 x 48 pixels, all clear, so that a read past it is caught.
struct MaskCopy {
    explicit MaskCopy(int bytesPerPixel)
        : bytes(static_cast<size_t>(kWidth * kHeight * bytesPerPixel)) {
        mask.bytesPerPixel = bytesPerPixel;
        mask.pitch = kWidth * bytesPerPixel;
        // The mask points into this object's own bytes, so a copied MaskCopy would still read the
        // original's pixels; the tests build one in place.
        mask.bits = bytes.data();
    }
    void Set(int column, int row, std::vector<uint8_t> pixel) {
        // The length comes from the pixel, not from the format, so a case must give exactly
        // bytesPerPixel bytes. In a 2-byte mask (63, 47) starts at 47 * 128 + 126 = 6142, the last
        // two of 6144 bytes.
        std::memcpy(bytes.data() + row * mask.pitch + column * mask.bytesPerPixel, pixel.data(),
                    pixel.size());
    }
    std::vector<uint8_t> bytes;
    Occlusion::Mask mask;
};

TEST(FlareOcclusionMask, PixelsReadAsTheirFormatSays) {
    struct Case {
        int bytesPerPixel;
        // Bytes in memory order. The 2- and 4-byte formats read the low byte first, while the
        // 3-byte format expects the first byte on top: 01 02 03 gives 0x010203.
        std::vector<uint8_t> pixel;
        uint32_t value;
    };
    const Case cases[] = {
        {2, {0x00, 0x80}, 0},  // the top bit of a 16-bit pixel is not colour
        {2, {0x34, 0x12}, 0x1234},
        {2, {0xFF, 0x7F}, 0x7FFF},
        {3, {0x01, 0x02, 0x03}, 0x010203},
        {3, {0x00, 0x00, 0x00}, 0},
        {4, {0x00, 0x00, 0x00, 0xFF}, 0},  // alpha is not colour
        {4, {0x04, 0x03, 0x02, 0x01}, 0x020304},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytesPerPixel << " bytes, value " << c.value);
        MaskCopy copy(c.bytesPerPixel);
        copy.Set(kWidth - 1, kHeight - 1, c.pixel);
        EXPECT_EQ(Occlusion::PixelValue(copy.mask, kWidth - 1, kHeight - 1), c.value);
        EXPECT_EQ(Occlusion::PixelValue(copy.mask, 0, 0), 0u);
    }
}

TEST(FlareOcclusionMask, APointIsVisibleOnlyOverAClearPixelInsideTheMask) {
    // Through identity matrices a point lands on column 32 + 32 x / z, row 24 - 24 y / z.
    MaskCopy copy(4);
    copy.Set(32, 24, {0x10, 0x00, 0x00, 0xFF});
    struct Case {
        const char* what;
        Vec3 point;
        // 1 is visible, 0 hidden, and -1 says the depth is outside the range. The fixture tests
        // show what becomes of a point behind the camera: a flash keeps its flag, while a light's
        // glow goes to 0.
        int visibility;
    };
    // With x = 0.4921875 and z = 0.5 the column is 32 + 31.5 = 63.5, so pixel 63; y = -0.4895833
    // gives row 47.5, so pixel 47. At y = -0.51 the row is 48.48, just outside. With z = 0 the
    // division has no finite result, and the answer must still be 0.
    const Case cases[] = {
        {"over a drawn pixel", {0.0f, 0.0f, 0.5f}, 0},
        {"over a clear pixel", {0.25f, 0.25f, 0.5f}, 1},
        {"the last pixel of the mask", {0.4921875f, -0.4895833f, 0.5f}, 1},
        {"behind the camera", {0.0f, 0.0f, -0.5f}, -1},
        {"past the far plane", {0.0f, 0.0f, 1.5f}, -1},
        {"right of the mask", {0.6f, 0.0f, 0.5f}, 0},
        {"left of the mask", {-0.6f, 0.0f, 0.5f}, 0},
        {"above the mask", {0.0f, 0.6f, 0.5f}, 0},
        {"below the mask", {0.0f, -0.51f, 0.5f}, 0},
        {"on the eye plane, centred", {0.0f, 0.0f, 0.0f}, 0},
        {"on the eye plane, aside", {0.1f, -0.1f, 0.0f}, 0},
    };
    const Matrix identity = Matrix::Identity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Occlusion::Visibility(copy.mask, identity, 32.0f, 24.0f, c.point.x, c.point.y,
                                        c.point.z),
                  c.visibility);
    }
    // The mask sits at the viewport's corner: a viewport further right moves its centre.
    EXPECT_EQ(Occlusion::Visibility(copy.mask, identity, 132.0f, 24.0f, 0.0f, 0.0f, 0.5f), 0);
}

class FlareOcclusionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Shell().app.Targets().Image64, nullptr);
        world.Device().SetViewport(Camera::kFullScreen);
        world.Flashes().enabled = 1;
        Fill({});
    }

    // Writes the mask copy: every pixel clear but the given (column, row) ones.
    void Fill(const std::vector<std::pair<int, int>>& drawn) {
        Texture& image = *Shell().app.Targets().Image64;
        const int bpp = static_cast<int>(Shell().app.RenderTargetFormat().bytesPerPixel);
        LockedRect locked;
        ASSERT_EQ(image.LockRect(0, locked, 0), DeviceResult::Ok);
        auto* rows = static_cast<uint8_t*>(locked.bits);
        // Rows are cleared one at a time because the texture's pitch may be wider than 64 pixels.
        for (int row = 0; row < 64; ++row)
            std::memset(rows + row * locked.pitch, 0, static_cast<size_t>(64 * bpp));
        // 0x7F in each byte is a non-zero colour in every format, even with the top bit of a
        // 16-bit pixel or the alpha byte ignored.
        for (const auto& [column, row] : drawn)
            std::memset(rows + row * locked.pitch + column * bpp, 0x7F, static_cast<size_t>(bpp));
        image.UnlockRect(0);
    }

    FlashesWorld world;
    FlareOcclusion occlusion;
};

TEST_F(FlareOcclusionTest, TestFlashesSetsTheVisibleFlagOfEachLiveFlash) {
    Fill({{32, 24}});
    struct Case {
        const char* what;
        Vec3 at;
        uint8_t live, before, after;
    };
    // The drawn pixel (32, 24) is under the first case. x = 0.25 gives column 48, which is clear,
    // and x = 0.9 gives 89.6, beyond column 63. The flash that is not live stands in the clear, so
    // its flag would turn to 1 if it were tested.
    const Case cases[] = {
        {"behind the ring", {0.0f, 0.0f, 0.5f}, 1, 1, 0},
        {"in the clear", {0.25f, 0.0f, 0.5f}, 1, 0, 1},
        {"behind the camera, was shown", {0.0f, 0.0f, -0.5f}, 1, 1, 1},
        {"behind the camera, was hidden", {0.0f, 0.0f, -0.5f}, 1, 0, 0},
        {"outside the mask", {0.9f, 0.0f, 0.5f}, 1, 1, 0},
        {"not live", {0.25f, 0.0f, 0.5f}, 0, 0, 0},
    };
    CameraFlashes& flashes = world.Flashes();
    for (size_t i = 0; i < std::size(cases); ++i) {
        world.PlaceFlash(static_cast<int>(i), cases[i].at);
        // PlaceFlash sets live and visible to 1, so the case's own values have to be written after
        // it.
        flashes.slots[i].live = cases[i].live;
        flashes.slots[i].visible = cases[i].before;
    }
    occlusion.TestFlashes();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(flashes.slots[i].visible, cases[i].after) << cases[i].what;

    // With the copy already locked elsewhere, or the flashes off, nothing changes.
    for (size_t i = 0; i < std::size(cases); ++i)
        flashes.slots[i].visible = cases[i].before;
    LockedRect held;
    ASSERT_EQ(Shell().app.Targets().Image64->LockRect(0, held, 0), DeviceResult::Ok);
    occlusion.TestFlashes();
    Shell().app.Targets().Image64->UnlockRect(0);
    flashes.enabled = 0;
    occlusion.TestFlashes();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(flashes.slots[i].visible, cases[i].before) << cases[i].what;
}

TEST_F(FlareOcclusionTest, TestLightsHidesGlowsBehindTheSceneAndOffTheScreen) {
    Fill({{32, 24}});
    struct Case {
        const char* what;
        Vec3 at;
        uint8_t depthTest;
        float strength;
    };
    // An off-screen light first: it gets nothing, wherever it stands in the list.
    const Case cases[] = {
        {"off the screen", {0.9f, 0.0f, 0.5f}, 1, 0.0f},
        {"behind the ring", {0.0f, 0.0f, 0.5f}, 1, 0.0f},
        {"in the clear", {-0.25f, 0.1f, 0.5f}, 1, 1.0f},
        {"behind the camera", {0.0f, 0.0f, -0.5f}, 1, 0.0f},
        {"drawn without the depth test", {0.0f, 0.0f, 0.5f}, 0, 1.0f},
    };
    LightSet& lights = Engine().lights;
    // A light goes in before the first of its kind: added last, a light comes first.
    std::vector<LightNode*> nodes(std::size(cases));
    for (size_t i = std::size(cases); i-- > 0;) {
        lights.newLight.position = cases[i].at;
        nodes[i] = lights.AddLight();
        nodes[i]->depthTest = cases[i].depthTest;
        // 0.5 is neither of the expected results, so a light that TestLights passed over would
        // show.
        nodes[i]->glowStrength = 0.5f;
    }
    ASSERT_EQ(lights.First(), nodes.front());
    occlusion.TestLights();
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(nodes[i]->glowStrength, cases[i].strength) << cases[i].what;
}

TEST_F(FlareOcclusionTest, TheMaskIsDrawnSmallFromTheSceneAndCopiedWhereItCanBeRead) {
    RecordingDevice& device = world.Device();
    GraphicsDevice& graphics = world.Game().graphics;
    const RenderTargetSet& targets = Shell().app.Targets();
    graphics.SetRenderTarget(targets.Target512Surface, targets.DepthSurface512);
    graphics.BeginScene();
    const size_t logMark = device.Log().size();
    const size_t drawMark = device.Draws().size();
    occlusion.RenderMask();

    std::vector<std::string> calls;
    for (size_t i = logMark; i < device.Log().size(); ++i) {
        const std::string name = device.Log()[i].substr(0, device.Log()[i].find(' '));
        if (name == "SetRenderTarget" || name == "Clear" || name == "DrawPrimitiveUP" ||
            name == "CopyRects" || name == "BeginScene" || name == "EndScene") {
            calls.push_back(device.Log()[i]);
        }
    }
    // The scene open on entry has to be closed before the target changes, and one is opened again
    // on the old target before the copy. This is an assert because the lines below index up to 8.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0], "EndScene");
    EXPECT_EQ(calls[1], "SetRenderTarget 1 0");
    EXPECT_EQ(calls[2].rfind("Clear", 0), 0u);
    EXPECT_EQ(calls[3], "BeginScene");
    EXPECT_EQ(calls[4].rfind("DrawPrimitiveUP", 0), 0u);
    EXPECT_EQ(calls[5], "EndScene");
    EXPECT_EQ(calls[6], "SetRenderTarget 1 1");
    EXPECT_EQ(calls[7], "BeginScene");
    EXPECT_EQ(calls[8].rfind("CopyRects", 0), 0u);

    // The strip covers the used 64 x 48 corner with the whole scene texture.
    ASSERT_EQ(device.Draws().size(), drawMark + 1);
    const RecordedDraw& strip = device.Draws().back();
    EXPECT_EQ(strip.type, PrimitiveType::TriangleStrip);
    EXPECT_EQ(strip.primitiveCount, 2u);
    float last[7];
    // Each vertex is 28 bytes, or seven floats, so 3 * 28 = 84 is the fourth and last corner of
    // the strip: position in 0 and 1, texture coordinates in 5 and 6.
    std::memcpy(last, strip.vertices.data() + 3 * 28, sizeof(last));
    EXPECT_EQ(last[0], 64.0f);
    EXPECT_EQ(last[1], 48.0f);
    EXPECT_EQ(last[5], 1.0f);
    EXPECT_EQ(last[6], 1.0f);

    EXPECT_EQ(device.GetRenderTarget(), targets.Target512Surface);
    EXPECT_EQ(device.GetDepthStencilSurface(), targets.DepthSurface512);
    EXPECT_EQ(device.GetTexture(0), nullptr);
    // RenderMask ended the scene and began another, so the depth is back at the one level opened
    // above.
    EXPECT_EQ(graphics.SceneDepth(), 1);
    graphics.EndScene();
}

}  // namespace
}  // namespace bex::test
