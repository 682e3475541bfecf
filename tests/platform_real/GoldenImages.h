/*
 * Stores 640x480 frames as PNG pictures and compares later frames with them pixel by pixel, with
 * no tolerance. ExpectGolden either writes the picture or reads it and reports the differences.
 * Writing and reading use the same pixel format, so a frame comes back with the values it was
 * stored with.
 */
#pragma once
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bex::test {

constexpr uint32_t kGoldenWidth = 640;
constexpr uint32_t kGoldenHeight = 480;

inline std::filesystem::path GoldenPng(const std::string& name) {
    return std::filesystem::path(KOVBEX_GOLDEN_DIR) / (name + ".png");
}

// 0xAARRGGBB pixels as RGBA bytes and back.
inline bool WriteArgbPng(const std::filesystem::path& path, const std::vector<uint32_t>& argb,
                         uint32_t width = kGoldenWidth, uint32_t height = kGoldenHeight) {
    // libpng reads width * height pixels through a bare pointer, so a shorter vector would be read
    // past its end.
    if (argb.size() != size_t{width} * height) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    // On a little-endian machine 0xAARRGGBB lies in memory as B, G, R, A.
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, path.c_str(), 0, argb.data(), 0, nullptr) != 0;
}

inline std::vector<uint32_t> ReadArgbPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Set after the header is read, since that call fills in the file's own format; this asks for
    // conversion to ours.
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(size_t{image.width} * image.height);
    // The size is tested first, so a picture of another size is never decoded. An empty vector
    // stands for each kind of failure.
    if (image.width != kGoldenWidth || image.height != kGoldenHeight ||
        !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    return pixels;
}

// Compares a 640x480 frame with its golden picture; KOVBEX_UPDATE_GOLDEN writes the picture
// instead. A differing frame is written beside the test as NAME_actual.png.
inline void ExpectGolden(const std::string& name, const std::vector<uint32_t>& frame) {
    const std::filesystem::path path = GoldenPng(name);
    // Being set is enough: an empty value also updates the pictures.
    if (std::getenv("KOVBEX_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WriteArgbPng(path, frame)) << path;
        return;
    }
    const std::vector<uint32_t> golden = ReadArgbPng(path);
    ASSERT_EQ(golden.size(), frame.size()) << "golden image missing or of another size: " << path;
    // Starts past the last index so that the first difference replaces it. Index 1285 is reported
    // as (5, 2).
    size_t first = frame.size();
    int different = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] != golden[i]) {
            first = std::min(first, i);
            ++different;
        }
    }
    if (different > 0) {
        WriteArgbPng(name + "_actual.png", frame);
        ADD_FAILURE() << name << ": " << different << " pixels differ, the first at ("
                      << first % kGoldenWidth << ", " << first / kGoldenWidth << ")";
    }
}

}  // namespace bex::test
