#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/textures/Picture.h"

namespace datakit {

// Pictures are bex::Picture: 0xAARRGGBB texels, top row first.
using bex::Picture;

// A two-colour checkerboard of square cells.
Picture CheckerPicture(uint32_t width, uint32_t height, uint32_t cell, uint32_t colourA,
                       uint32_t colourB);

// A BMP of 24 or 32 bits per pixel (32 keeps the alpha byte), rows bottom-up unless topDown.
std::vector<uint8_t> BmpBytes(const Picture& picture, int bits, bool topDown = false);
// An 8-bit BMP: one palette index per texel, top row first; palette entries 0x00RRGGBB.
std::vector<uint8_t> Bmp8Bytes(uint32_t width, uint32_t height, std::span<const uint8_t> indexes,
                               std::span<const uint32_t> palette);

enum class DdsFormat { A8R8G8B8, X8R8G8B8, R8G8B8, R5G6B5, A1R5G5B5, A4R4G4B4, Dxt1, Dxt3, Dxt5 };

// A DDS of one level in the format (DXT formats are encoded with a plain end-point search).
std::vector<uint8_t> DdsBytes(const Picture& picture, DdsFormat format);
// A DXT DDS around ready-made 4 x 4 blocks (dxtVersion 1, 3 or 5).
std::vector<uint8_t> DdsBlockBytes(uint32_t width, uint32_t height, int dxtVersion,
                                   std::span<const uint8_t> blocks);

}  // namespace datakit
