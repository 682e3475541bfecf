/*
 * Builds the window, graphics system and device for a GL test and supplies the image helpers the
 * tests compare with. Pixels travel as 32-bit values in rows without padding: read from the back
 * buffer, loaded from or stored to a raw golden file, and compared one by one. The device depends
 * on the graphics system and that on the window, so setup goes in that order and teardown in
 * reverse.
 */
#include "GlTestDevice.h"

#include "GoldenImages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

// The GL driver keeps allocations to the end of the process; leak checks here would report it.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace bex::test {

namespace {
std::filesystem::path GoldenFolder() {
    return KOVBEX_GOLDEN_DIR;
}
}  // namespace

void GlDeviceTest::SetUp() {
    // SDL reads this variable when its video starts, so it is set before the window is made. A
    // value already in the environment is kept.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    window_ = std::make_unique<SdlWindowSystem>();
    WindowDesc desc;
    desc.title = "GL test";
    desc.width = static_cast<int>(kWidth);
    desc.height = static_cast<int>(kHeight);
    desc.windowed = true;
    ASSERT_TRUE(window_->CreateWindow(desc));
    graphics_ = std::make_unique<GlGraphicsSystem>(*window_);
    ASSERT_TRUE(graphics_->Open());
    PresentParams params;
    params.backBufferWidth = kWidth;
    params.backBufferHeight = kHeight;
    params.backBufferFormat = Format::X8R8G8B8;
    ASSERT_EQ(graphics_->CreateDevice(0, DeviceType::Hardware, VertexProcessing::kHardware, params,
                                      device_),
              DeviceResult::Ok);
}

void GlDeviceTest::TearDown() {
    // Members are released explicitly, since the graphics system was built on a reference to the
    // window and must go before it.
    device_.reset();
    graphics_.reset();
    window_.reset();
}

std::vector<uint32_t> GlDeviceTest::ReadBackBuffer() {
    std::vector<uint32_t> pixels;
    // EXPECT is used because an ASSERT cannot leave a function that returns a value; on failure
    // the caller still gets whatever the vector holds.
    EXPECT_EQ(device_->ReadSurface(*device_->GetBackBuffer(), pixels), DeviceResult::Ok);
    return pixels;
}

void GlDeviceTest::ExpectImage(const std::string& name, const std::vector<uint32_t>& actual,
                               const std::vector<uint32_t>& expected, uint32_t width,
                               uint32_t height) {
    // Both sizes are checked first, as the loop below indexes the two images with one counter.
    ASSERT_EQ(actual.size(), static_cast<size_t>(width) * height);
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        WriteArgbPng(name + ".actual.png", actual, width, height);
        WriteArgbPng(name + ".expected.png", expected, width, height);
        char text[160];
        // The index is turned back into a position: at width 64, index 130 is pixel (2, 2).
        std::snprintf(text, sizeof text,
                      "%s: pixel (%zu, %zu) is %08X, expected %08X (images written as %s.*.png)",
                      name.c_str(), i % width, i / width, actual[i], expected[i], name.c_str());
        ADD_FAILURE() << text;
        // Stops at the first difference, so a wholly wrong image gives one message and one pair of
        // files.
        return;
    }
}

std::vector<uint32_t> GlDeviceTest::Golden(const std::string& name,
                                           const std::vector<uint32_t>& actual) {
    const std::filesystem::path path = GoldenFolder() / (name + ".raw");
    if (std::getenv("KOVBEX_UPDATE_GOLDEN")) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(actual.data()),
                  static_cast<std::streamsize>(actual.size() * 4));
        // In update mode the caller gets its own pixels back, so a comparison with them passes and
        // says nothing about the picture.
        return actual;
    }
    std::ifstream in(path, std::ios::binary);
    // The size comes from the actual image, since the raw file has no header to tell its
    // dimensions.
    std::vector<uint32_t> pixels(actual.size());
    in.read(reinterpret_cast<char*>(pixels.data()),
            static_cast<std::streamsize>(pixels.size() * 4));
    // A missing or short file leaves the stream in a failed state, and the unread pixels stay 0. A
    // file that is too long is not noticed.
    EXPECT_TRUE(in.good()) << "golden image missing or short: " << path;
    return pixels;
}

std::shared_ptr<Texture> MakeTexture(RenderDevice& device, uint32_t width, uint32_t height,
                                     const std::vector<uint32_t>& pixels) {
    std::shared_ptr<Texture> texture;
    EXPECT_EQ(device.CreateTexture(width, height, 1, 0, Format::A8R8G8B8, Pool::Managed, texture),
              DeviceResult::Ok);
    LockedRect locked;
    EXPECT_EQ(texture->LockRect(0, locked, 0), DeviceResult::Ok);
    for (uint32_t y = 0; y < height; ++y) {
        // Rows are copied singly because the locked pitch is in bytes and may exceed width * 4.
        // The source must hold width * height pixels.
        std::memcpy(static_cast<uint8_t*>(locked.bits) + y * locked.pitch, &pixels[y * width],
                    width * 4);
    }
    texture->UnlockRect(0);
    return texture;
}

}  // namespace bex::test
