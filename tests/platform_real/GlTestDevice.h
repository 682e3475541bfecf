#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/RenderDevice.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/SdlWindowSystem.h"

namespace bex::test {

// A GL device on a hidden-away window, drawing into a small back buffer.
class GlDeviceTest : public ::testing::Test {
public:
    static constexpr uint32_t kWidth = 64;
    static constexpr uint32_t kHeight = 48;

protected:
    void SetUp() override;
    void TearDown() override;

    RenderDevice& Device() { return *device_; }
    std::vector<uint32_t> ReadBackBuffer();
    // Equal pixels, or a failure that names the first difference and writes both images as
    // PNG files into the working folder.
    void ExpectImage(const std::string& name, const std::vector<uint32_t>& actual,
                     const std::vector<uint32_t>& expected, uint32_t width, uint32_t height);
    // The stored image of this name (written instead when KOVBEX_UPDATE_GOLDEN is set).
    std::vector<uint32_t> Golden(const std::string& name, const std::vector<uint32_t>& actual);

    std::unique_ptr<SdlWindowSystem> window_;
    std::unique_ptr<GlGraphicsSystem> graphics_;
    std::unique_ptr<RenderDevice> device_;
};

// A managed A8R8G8B8 texture filled from rows of 0xAARRGGBB.
std::shared_ptr<Texture> MakeTexture(RenderDevice& device, uint32_t width, uint32_t height,
                                     const std::vector<uint32_t>& pixels);

}  // namespace bex::test

namespace bex::test {
inline uint32_t U(auto e) {
    return static_cast<uint32_t>(e);
}
}  // namespace bex::test
