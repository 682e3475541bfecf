#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/Picture.h"

namespace bex {

struct ShellObjects;

// Load flags of a texture.
namespace TextureFlag {
constexpr uint32_t kMipChain = 0x1;
constexpr uint32_t kMirrored = 0x20;
}  // namespace TextureFlag

// The texture archive's place in the archive list; it is opened by index.
constexpr int kTextureArchive = 6;

// The size a picture is made at: with a size word (top bit set), half its sides under
// GameOptions 0x1000, else a quarter under 0x800; otherwise the picture's own size. Sides
// stay between 1 and kMaxPictureSide.
void TextureTargetSize(uint32_t sizeWord, uint32_t gameOptions, uint32_t& width, uint32_t& height);

// The levels a texture is made from: its picture at the target size, and under kMipChain
// every smaller level down to 1 x 1. Pictures come from the texture archive (extension-blind),
// or under the debug option "TEXDIRECTFILE" from loose files "Tex\<name>.dds", else ".bmp".
// False when no picture is found or it cannot be decoded (a detail line names the file).
bool ReadTexturePicture(ShellObjects& shell, const std::string& name, uint32_t flags,
                        std::vector<std::shared_ptr<const Picture>>& levels,
                        PictureDecoder decode = &DecodeSharedPicture);

}  // namespace bex
