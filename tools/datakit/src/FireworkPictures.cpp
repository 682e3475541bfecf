/*
 * Draws a sample set of firework pictures and packs each as a 32-bit BMP under its archive path.
 * Every picture is a 16 by 16 round glow that differs only in colour and radius. Single pictures
 * are made directly, and animated families come from a loop that widens the radius from frame to
 * frame. File names are built from a stem and a zero-padded frame number.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "EffectFileWriters.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr uint32_t kFireworkPicturesSide = 16;

// A round glow of the colour, full at the centre and gone at the radius (in texels); the colour
// fades with the alpha, so the glow is round under any blend.
Picture Glow(uint32_t rgb, float radius) {
    Picture picture;
    picture.width = kFireworkPicturesSide;
    picture.height = kFireworkPicturesSide;
    picture.texels.resize(size_t{kFireworkPicturesSide} * kFireworkPicturesSide);
    // Texel numbers run from 0 to 15, so the middle lies at 7.5, between texels 7 and 8, and the
    // glow comes out symmetric.
    const float centre = static_cast<float>(kFireworkPicturesSide) / 2.0f - 0.5f;
    for (uint32_t y = 0; y < kFireworkPicturesSide; ++y) {
        for (uint32_t x = 0; x < kFireworkPicturesSide; ++x) {
            const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
            // The fade falls linearly with distance, and the clamp keeps texels beyond the radius
            // at 0 instead of negative. With radius 8 a middle texel is about 0.71 away, which
            // gives a fade of 0.91 and an alpha of 232; a corner, 10.6 away, gets 0.
            const float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / radius);
            uint32_t texel = static_cast<uint32_t>(fade * 255.0f) << 24;
            for (int shift = 0; shift <= 16; shift += 8) {
                const float channel = static_cast<float>((rgb >> shift) & 0xFFu) * fade;
                texel |= static_cast<uint32_t>(channel) << shift;
            }
            picture.texels[size_t{y} * kFireworkPicturesSide + x] = texel;
        }
    }
    return picture;
}

ArchiveFile PictureFile(const std::string& name, const Picture& picture) {
    return {"TexFiles\\FireWorks\\" + name + ".bmp", BmpBytes(picture, 32)};
}

// The number is padded with zeros to the given digits: "fire_a", 3 and 2 give "fire_a03". The
// buffer holds 15 characters, and snprintf cuts off a longer name.
std::string NumberedFirework(const char* stem, int number, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%0*d", stem, digits, number);
    return text;
}

// A family of frames that grows to a full glow.
void AddFrames(std::vector<ArchiveFile>& files, const char* stem, int count, int digits,
               uint32_t rgb, float firstRadius = 3.0f) {
    // The radius runs evenly from firstRadius at frame 0 to 8 at the last frame; with eight frames
    // from 3, frame 1 has 3 + 5 / 7, about 3.7. The count must be above 1, since count - 1 is the
    // divisor.
    for (int i = 0; i < count; ++i) {
        const float radius = firstRadius + (8.0f - firstRadius) * static_cast<float>(i) /
                                               static_cast<float>(count - 1);
        files.push_back(PictureFile(NumberedFirework(stem, i, digits), Glow(rgb, radius)));
    }
}

}  // namespace

std::vector<ArchiveFile> SampleFireworkPictureFiles() {
    std::vector<ArchiveFile> files;
    files.push_back(PictureFile("Par0000", Glow(0xFFFFFF, 8.0f)));
    files.push_back(PictureFile("flash0", Glow(0xFFF0C0, 8.0f)));
    files.push_back(PictureFile("flash1", Glow(0xC0E0FF, 6.0f)));
    files.push_back(PictureFile("flash2", Glow(0xFFC0F0, 7.0f)));
    AddFrames(files, "kb", 8, 1, 0xFFA030);
    AddFrames(files, "kf", 8, 1, 0x60A0FF);
    AddFrames(files, "fire_a", 16, 2, 0xFF6020);
    AddFrames(files, "sm", 16, 2, 0xB0B0B0, 7.0f);
    AddFrames(files, "mush_a", 16, 2, 0xFFE060);
    return files;
}

}  // namespace datakit
