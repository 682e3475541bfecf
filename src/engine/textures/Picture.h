#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace bex {

// A decoded picture: 0xAARRGGBB texels, top row first.
struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> texels;

    uint32_t At(uint32_t x, uint32_t y) const { return texels[size_t{y} * width + x]; }
};

// Larger pictures are refused: no texture of the game comes near, and a damaged header must
// not make the decoder ask for gigabytes.
constexpr uint32_t kMaxPictureSide = 8192;

// Decodes a DDS (uncompressed RGB masks, DXT1, DXT3, DXT5; the first level only) or a BMP
// (8-bit palette, 24-bit, 32-bit) file image, told apart by their magic. False with a reason
// for any other content and for a damaged file.
bool DecodePicture(std::span<const uint8_t> bytes, Picture& out, std::string* error);
bool DecodeBmp(std::span<const uint8_t> bytes, Picture& out, std::string* error);
bool DecodeDds(std::span<const uint8_t> bytes, Picture& out, std::string* error);
// DecodePicture into a new picture that is only read from then on.
bool DecodeSharedPicture(std::span<const uint8_t> bytes, std::shared_ptr<const Picture>& out,
                         std::string* error);

// What reads a texture's file image into a picture. Any other than DecodeSharedPicture must give
// what it gives; as the picture is only read, a program that boots game after game over the same
// files may hand every game the one picture it decoded.
using PictureDecoder = bool (*)(std::span<const uint8_t> bytes, std::shared_ptr<const Picture>& out,
                                std::string* error);

// One 4 x 4 block of a DXT picture: 8 bytes (DXT1) or 16 bytes (DXT3, DXT5) into 16 texels
// in rows. dxtVersion is 1, 3 or 5.
void DecodeDxtBlock(const uint8_t* block, int dxtVersion, uint32_t texels[16]);

// Resamples by averaging the source area under each new texel (channels apart). Sides of 0
// become 1.
Picture ResamplePicture(const Picture& source, uint32_t width, uint32_t height);
// Levels of a full mip chain down to 1 x 1.
uint32_t MipLevelCount(uint32_t width, uint32_t height);
// The next smaller level of a mip chain (sides halved, at least 1).
Picture NextMipLevel(const Picture& level);

// Writes the mirrored 2 x 2 copy of a width x height picture of pixelBytes-sized pixels:
// the picture, its left-right mirror on the right, its top-bottom mirror below, and both
// mirrors at the bottom right. Pitches are in bytes.
void MirrorPixels(const uint8_t* source, int32_t sourcePitch, uint32_t width, uint32_t height,
                  uint32_t pixelBytes, uint8_t* destination, int32_t destinationPitch);

}  // namespace bex
