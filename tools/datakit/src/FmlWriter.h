#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

struct FmlVertex {
    std::array<float, 3> position = {0, 0, 0};
    std::array<float, 3> normal = {0, 0, 0};
    // Red, green, blue, alpha.
    std::array<uint8_t, 4> colour = {255, 255, 255, 255};
    float u = 0, v = 0;
    // One bone number and weight per weight.
    std::vector<uint16_t> boneNumbers = {};
    std::vector<float> weights = {};
};

struct FmlPart {
    // Numbers into the first name list.
    std::vector<uint16_t> bones;
    std::vector<FmlVertex> vertices = {};
    std::vector<uint16_t> indices = {};
    // Index counts of the strips.
    std::vector<uint16_t> strips = {};
};

struct FmlMesh {
    uint16_t material = 0;
    std::vector<FmlPart> parts = {};
};

struct FmlFrame {
    std::string name;
    std::array<float, 3> translation = {0, 0, 0};
    std::vector<FmlMesh> meshes = {};
    std::vector<FmlFrame> children = {};
    std::array<float, 9> rotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

struct FmlMaterial {
    uint8_t flags = 0x80;
    std::array<float, 3> ambient = {0.4f, 0.4f, 0.4f};
    std::array<float, 3> diffuse = {0.8f, 0.8f, 0.8f};
    std::array<float, 3> specular = {0, 0, 0};
    float power = 0;
    float alpha = 1;
    // Numbers into the texture names.
    std::vector<uint16_t> textures = {};
    std::string name = "material";
};

struct FmlModel {
    std::vector<std::vector<std::string>> nameLists = {};
    std::vector<FmlMaterial> materials = {};
    std::vector<std::string> textureNames = {};
    std::vector<FmlFrame> frames = {};
    uint16_t headerValue = 0;
};

// The model file: two zero header words, the five counts, then the records in order.
std::vector<uint8_t> FmlBytes(const FmlModel& model);

// A box from low to high with outward normals and its own uv square on each face: 24
// vertices, six strips of four indexes, front faces wound clockwise. Every vertex weighs the
// part's bones equally.
FmlPart FmlBoxPart(std::array<float, 3> low, std::array<float, 3> high,
                   std::vector<uint16_t> bones);

}  // namespace datakit
