#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FrameTree.h"

namespace bex {

struct FileBuffer;

// Load flags of a model.
namespace ModelFlag {
constexpr uint32_t kSkinned = 0x1;
// Vertex colours instead of normals (rigid models only).
constexpr uint32_t kPreLit = 0x2;
constexpr uint32_t kNoTextures = 0x4;
}  // namespace ModelFlag

// Material flags from the file.
namespace MaterialFlag {
constexpr uint8_t kAlpha = 0x1;
constexpr uint8_t kEnvironment = 0x4;
constexpr uint8_t kSpecular = 0x40;
constexpr uint8_t kLit = 0x80;
}  // namespace MaterialFlag

// A loaded ".fml" model.
struct ModelData {
    uint32_t flags = 0;
    uint16_t nameListCount = 0;
    uint16_t materialCount = 0;
    uint16_t textureCount = 0;
    // Read from the header and kept.
    uint16_t headerValue = 0;
    uint16_t frameCount = 0;
    std::vector<ModelMaterial> materials;
    std::vector<TextureEntry*> textures;
    std::vector<std::unique_ptr<FrameNode>> frames;
};

// Reads "QuibFiles\Fml\" + name; textures come from textureFolder + their names. Null
// (reported) when the file is missing or malformed.
ModelData* LoadFML(const char* name, const char* textureFolder, uint32_t flags);
// The model in a file already in memory; null with the reason in error when it is refused.
ModelData* ParseFML(const FileBuffer& buffer, const char* textureFolder, uint32_t flags,
                    std::string& error);

}  // namespace bex
