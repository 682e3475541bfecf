/*
 * Builds minimal fixture data: models whose frames all hold the same one-triangle mesh, a small
 * checker texture and a motionless rope motion. TinyModel arranges frames around TinyMesh, while
 * the texture and motion functions stand alone. Only the texture comes back as file bytes; the
 * others are structures still to be encoded.
 */
#include "TinyModels.h"

#include <array>
#include <string>

#include "PictureWriter.h"

namespace datakit {

namespace {

FmlMesh TinyMesh(TinyModelKind kind) {
    const bool normals = kind == TinyModelKind::WithNormals;
    FmlPart part{{}};
    const std::array<std::array<float, 3>, 3> corners = {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}};
    const std::array<std::array<float, 2>, 3> uvs = {{{0, 0}, {1, 0}, {0, 1}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        FmlVertex v;
        v.position = corners[i];
        // The triangle lies in the plane y = 0, so its normal is the y axis. For the pre-lit kind
        // the field keeps its default.
        if (normals) v.normal = {0, 1, 0};
        v.u = uvs[i][0];
        v.v = uvs[i][1];
        part.vertices.push_back(v);
    }
    part.indices = {0, 1, 2};
    part.strips = {3};
    return {0, {part}};
}

}  // namespace

FmlModel TinyModel(TinyModelKind kind, const TinyModelShape& shape) {
    FmlModel model;
    FmlMaterial material;
    material.flags = 0;
    material.textures = {0};
    model.materials = {material};
    model.textureNames = {"t.bmp"};
    FmlFrame root{"root", {0, 0, 0}, {TinyMesh(kind)}};
    for (int i = 0; i < shape.childFrames; ++i)
        root.children.push_back({"look" + std::to_string(i), {0, 0, 0}, {TinyMesh(kind)}});
    // Children have to be attached before this move, since root gives up its contents here.
    model.frames.push_back(std::move(root));
    if (shape.secondRoot) model.frames.push_back({"shadow", {0, 0, 0}, {TinyMesh(kind)}});
    return model;
}

std::vector<uint8_t> TinyTextureBytes() {
    return DdsBytes(CheckerPicture(4, 4, 2, 0xFFFFFFFFu, 0xFF808080u), DdsFormat::A8R8G8B8);
}

FmoMotion RopeRestMotion(uint16_t length) {
    // Sides A to D, each at its rest point in file units; ropes 1 to 3 from the top down.
    struct Side {
        char letter;
        float x, z;
    };
    constexpr std::array<Side, 4> kSides = {
        {{'A', 0, -31}, {'B', -31, 0}, {'C', 0, 31}, {'D', 31, 0}}};
    constexpr std::array<float, 3> kHeights = {24.3f, 20.2f, 16.1f};
    FmoMotion motion{length, {}};
    for (const Side& side : kSides) {
        for (size_t rope = 0; rope < kHeights.size(); ++rope) {
            // The std::string comes first because "S" + side.letter alone would be pointer
            // arithmetic. Side B, rope 2 gives "SB2_R_eff" with x -31, y 20.2 and z 0 in channels
            // 3, 4 and 5.
            FmoTrack track{std::string("S") + side.letter + std::to_string(rope + 1) + "_R_eff"};
            track.channels[3] = {{0, side.x, 0}};
            track.channels[4] = {{0, kHeights[rope], 0}};
            track.channels[5] = {{0, side.z, 0}};
            motion.tracks.push_back(std::move(track));
        }
    }
    return motion;
}

}  // namespace datakit
