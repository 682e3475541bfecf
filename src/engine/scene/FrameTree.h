#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Matrix.h"

namespace bex {

struct BoneEntry;
struct Material;
struct TextureEntry;

// A material of a model as the drawing uses it.
struct ModelMaterial {
    // 1 alpha blending and test; 4 environment-mapped; 0x40 specular; 0x80 lit.
    uint8_t flags = 0;
    // Interned in the material table.
    Material* material = nullptr;
    uint8_t textureCount = 0;
    // Slots of the model's texture array, so a reloaded texture is seen at once. Drawing uses
    // the first.
    std::vector<TextureEntry**> textures;
};

// A piece of a mesh with its own buffers, skinned by up to four bones.
struct ModelPart {
    uint32_t vertexFormat = 0;
    uint8_t boneCount = 0;
    uint16_t vertexCount = 0;
    uint32_t stride = 0;
    // Skinned models only; boneCount entries.
    std::array<BoneEntry*, 4> bones{};
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    uint16_t stripCount = 0;
    // Index counts of the strips, followed by a 0.
    std::vector<uint16_t> strips;
};

struct ModelMesh {
    // Null: drawn with whatever material is set.
    ModelMaterial* material = nullptr;
    std::vector<ModelPart> parts;
};

// A frame of a model tree.
struct FrameNode {
    std::string name;
    // Bit 0: no mesh in this frame or below it (also set by callers to skip a frame).
    uint8_t flags = 0;
    // Rotation rows from the file, translation times the model scale.
    Matrix matrix;
    std::vector<ModelMesh> meshes;
    std::vector<std::unique_ptr<FrameNode>> children;
};

}  // namespace bex
