#include "RingFileWriters.h"

#include <array>
#include <cmath>

namespace datakit {

namespace {

constexpr uint32_t kRingFileWritersWhite = 0xFFFFFFFFu;
constexpr float kMatEdge = 33.4f;
constexpr float kApronEdge = 35.0f;
constexpr float kLip = 1.6f;
constexpr float kSkirtHalfWidth = 34.5314f;
// The skirt hangs from the apron's lip (12 - 1.6) to the floor.
constexpr float kSkirtTop = 10.4f;
constexpr float kChainRadius = 0.3f;
// From the rope's end to the post, along the chain's own z.
constexpr float kChainLength = 5.6f;

// A quad in strip order, u and v over the whole picture.
std::vector<V24Row> StripQuad(float left, float right, float top, float bottom, float z,
                              uint32_t colour) {
    return {{left, top, z, colour, 0, 0},
            {right, top, z, colour, 1, 0},
            {left, bottom, z, colour, 0, 1},
            {right, bottom, z, colour, 1, 1}};
}

// A box with normals under one white material and one picture.
FmlModel RingBoxModel(std::array<float, 3> low, std::array<float, 3> high,
                      const std::string& texture) {
    FmlModel model;
    FmlMaterial material;
    material.flags = 0;
    material.ambient = {1, 1, 1};
    material.diffuse = {1, 1, 1};
    material.textures = {0};
    model.materials = {material};
    model.textureNames = {texture};
    model.frames.push_back({"root", {0, 0, 0}, {{0, {FmlBoxPart(low, high, {})}}}});
    return model;
}

}  // namespace

std::string RingDataPath(const std::string& fileName) {
    return "QUIBFILES\\Fda\\RingData\\" + fileName;
}

std::vector<V24Row> SampleRingSideRows() {
    // Side 0 of the four: along x = -35, the mat's edge inside it at -33.4.
    return {{-kMatEdge, 0, -kMatEdge, kRingFileWritersWhite, 0, 0},
            {-kMatEdge, 0, kMatEdge, kRingFileWritersWhite, 1, 0},
            {-kApronEdge, 0, -kApronEdge, kRingFileWritersWhite, 0, 0.25f},
            {-kApronEdge, 0, kApronEdge, kRingFileWritersWhite, 1, 0.25f},
            {-kApronEdge, -kLip, -kApronEdge, kRingFileWritersWhite, 0, 0.4f},
            {-kApronEdge, -kLip, kApronEdge, kRingFileWritersWhite, 1, 0.4f}};
}

std::vector<V24Row> SampleSkirtBackRows() {
    constexpr uint32_t kShade = 0xA0101018u;
    constexpr uint32_t kClear = 0x00101018u;
    const float w = kSkirtHalfWidth;
    // The skirt's inner face, just inside it.
    std::vector<V24Row> rows = {{0.2f, kSkirtTop, -w, kShade, 0, 0},
                                {0.2f, kSkirtTop, w, kShade, 1, 0},
                                {0.2f, 0, -w, kShade, 0, 1},
                                {0.2f, 0, w, kShade, 1, 1}};
    // The dark underside of the apron, in three bands growing clear towards the middle.
    const float bands[4] = {0.2f, 4.0f, 8.0f, 12.0f};
    for (int i = 0; i < 4; ++i) {
        const uint32_t colour = i == 0 ? kShade : i == 3 ? kClear : 0x60101018u;
        rows.push_back({bands[i], kSkirtTop, -w, colour, 0, 0.25f * static_cast<float>(i)});
        rows.push_back({bands[i], kSkirtTop, w, colour, 1, 0.25f * static_cast<float>(i)});
    }
    // A shadow on the floor outside the skirt.
    rows.push_back({0, 0.05f, -w, kShade, 0, 0});
    rows.push_back({0, 0.05f, w, kShade, 1, 0});
    rows.push_back({-3.0f, 0.05f, -w, kClear, 0, 1});
    rows.push_back({-3.0f, 0.05f, w, kClear, 1, 1});
    return rows;
}

std::vector<V24Row> SampleChainRows() {
    std::vector<V24Row> rows;
    // Rings 0..2 of five vertices (top, right, bottom, left, top again); the ring moves rewrite
    // the y of the first.
    for (int ring = 0; ring < 3; ++ring) {
        const float z = kChainLength * static_cast<float>(ring) / 2.0f;
        for (int k = 0; k < 5; ++k) {
            const float angle = 1.5707964f * static_cast<float>(k);
            rows.push_back({kChainRadius * std::sin(angle), kChainRadius * std::cos(angle), z,
                            kRingFileWritersWhite, 0.25f * static_cast<float>(k),
                            0.5f * static_cast<float>(ring)});
        }
    }
    // The clip on the post.
    rows.push_back({-0.6f, -0.6f, kChainLength, kRingFileWritersWhite, 0, 1});
    rows.push_back({0.6f, -0.6f, kChainLength, kRingFileWritersWhite, 1, 1});
    return rows;
}

std::vector<uint16_t> SampleChainIndices() {
    std::vector<uint16_t> indices;
    const auto triangle = [&](int a, int b, int c) {
        for (int i : {a, b, c})
            indices.push_back(static_cast<uint16_t>(i));
    };
    for (int ring = 0; ring < 2; ++ring) {
        for (int k = 0; k < 4; ++k) {
            const int b = 5 * ring + k;
            triangle(b, b + 5, b + 1);
            triangle(b + 5, b + 6, b + 1);
        }
    }
    triangle(0, 1, 3);
    triangle(1, 2, 3);
    triangle(10, 11, 13);
    triangle(11, 12, 13);
    triangle(12, 15, 16);
    triangle(12, 16, 11);
    return indices;
}

std::vector<V24Row> SampleMainScreenRows() {
    // The big screen under the sign on the far wall, facing the ring.
    return StripQuad(-40, 40, 66, 30, 336, kRingFileWritersWhite);
}

std::vector<V24Row> SampleSideScreenRows() {
    // Placed twice beside the stage: its left edge at the place, centred on its height.
    return StripQuad(0, 33.25f, 12.5f, -12.5f, 0, kRingFileWritersWhite);
}

std::vector<V24Row> SampleUnderScreenRows() {
    // A board on the skirt that faces the hard camera.
    return StripQuad(-20, 20, 9, 2, -35.3f, kRingFileWritersWhite);
}

FmlModel SamplePostModel() {
    return RingBoxModel({-1, 0, -1}, {1, 27, 1}, "post.bmp");
}

FmlModel SampleTurnbuckleModel() {
    return RingBoxModel({-0.8f, -1.2f, -0.8f}, {0.8f, 1.2f, 0.8f}, "pad.bmp");
}

FmlModel SampleFloorModel() {
    // A frame of dim blue light round the ring, faded out at its outer edge.
    FmlPart part{{}};
    const float inner = 36.0f, outer = 52.0f, y = 0.05f;
    const std::array<float, 2> corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i <= 4; ++i) {
        const auto& c = corners[i % 4];
        for (float d : {inner, outer}) {
            FmlVertex v;
            v.position = {c[0] * d, y, c[1] * d};
            const uint8_t level = d == inner ? 90 : 0;
            v.colour = {static_cast<uint8_t>(level / 3), static_cast<uint8_t>(level / 2), level,
                        255};
            v.u = static_cast<float>(i);
            v.v = d == inner ? 0.0f : 1.0f;
            part.vertices.push_back(v);
        }
    }
    for (uint16_t i = 0; i < part.vertices.size(); ++i)
        part.indices.push_back(i);
    part.strips = {static_cast<uint16_t>(part.indices.size())};
    FmlModel model;
    FmlMaterial material;
    material.flags = 0;
    material.textures = {0};
    model.materials = {material};
    model.textureNames = {"floor.bmp"};
    model.frames.push_back({"root", {0, 0, 0}, {{0, {part}}}});
    return model;
}

std::vector<ArchiveFile> SampleRingFiles() {
    std::vector<ArchiveFile> files = {
        {RingDataPath("RingSide.fda"), FdaBytes(V24Table(SampleRingSideRows()))},
        {RingDataPath("RingSkirtRev.fda"), FdaBytes(V24Table(SampleSkirtBackRows()))},
        {RingDataPath("ChainVertex.fda"), FdaBytes(V24Table(SampleChainRows()))},
        {RingDataPath("ChainIndex.fda"), FdaBytes(Idx16Table(SampleChainIndices()))},
        {RingDataPath("MainScreen.fda"), FdaBytes(V24Table(SampleMainScreenRows()))},
        {RingDataPath("SideScreen.fda"), FdaBytes(V24Table(SampleSideScreenRows()))},
        {RingDataPath("UnderScreen.fda"), FdaBytes(V24Table(SampleUnderScreenRows()))},
        {"QUIBFILES\\Fml\\RingParts\\Pole.fml", FmlBytes(SamplePostModel())},
        {"QUIBFILES\\Fml\\RingParts\\Backle.fml", FmlBytes(SampleTurnbuckleModel())},
        {"QUIBFILES\\Fml\\RingParts\\Floor.fml", FmlBytes(SampleFloorModel())},
    };
    for (ArchiveFile& picture : SampleRingPictures())
        files.push_back(std::move(picture));
    return files;
}

}  // namespace datakit
