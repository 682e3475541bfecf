#include "EditPartFiles.h"

#include <array>
#include <cstdio>
#include <string>

#include "FmlWriter.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr int kPartTypes = 18;
constexpr int kModelNumbers = 4;
constexpr int kMaskBase = 31;
constexpr int kTextures = 3;
constexpr int kColours = 10;
constexpr int kFaceType = 8;
constexpr int kLeftHandType = 4;
constexpr int kRightHandType = 7;
constexpr int kHairCopyType = 15;
constexpr int kChestCopyType = 16;
constexpr int kHairType = 17;
// The waist has models enough for two pages of its list, so its page turns can be played.
constexpr int kWaistType = 1;
constexpr int kWaistModelNumbers = 10;

// The sample skeleton's bones the parts hang on.
const std::vector<std::string> kBones = {"sub_body",  "j_chest",   "j_neck",    "j_u_arm_l",
                                         "j_f_arm_l", "j_u_arm_r", "j_f_arm_r", "j_thigh_l",
                                         "j_leg_l",   "j_thigh_r", "j_leg_r",   "HAND_L",
                                         "HAND_R",    "L_FOOT",    "R_FOOT"};

struct PartBox {
    uint16_t bone;
    std::array<float, 3> low;
    std::array<float, 3> high;
};

// By part type: chest, waist, left arm (upper, fore, hand), right arm, head, left leg (thigh,
// lower, foot), right leg, the two item carriers (hidden in the chest) and the hair.
constexpr std::array<PartBox, kPartTypes> kBoxes = {{
    {1, {-3, 11.5f, -1.5f}, {3, 18, 1.5f}},
    {0, {-2.5f, 8, -1.5f}, {2.5f, 11.5f, 1.5f}},
    {3, {-7, 16.2f, -0.8f}, {-4, 17.8f, 0.8f}},
    {4, {-10, 16.2f, -0.8f}, {-7, 17.8f, 0.8f}},
    {11, {-11.5f, 16.4f, -0.7f}, {-10, 17.6f, 0.7f}},
    {5, {4, 16.2f, -0.8f}, {7, 17.8f, 0.8f}},
    {6, {7, 16.2f, -0.8f}, {10, 17.8f, 0.8f}},
    {12, {10, 16.4f, -0.7f}, {11.5f, 17.6f, 0.7f}},
    {2, {-1.5f, 18, -1.5f}, {1.5f, 21, 1.5f}},
    {7, {-2.5f, 5, -1}, {-0.5f, 8, 1}},
    {8, {-2.5f, 1, -1}, {-0.5f, 5, 1}},
    {13, {-2.5f, 0, -1}, {-0.5f, 1, 2}},
    {9, {0.5f, 5, -1}, {2.5f, 8, 1}},
    {10, {0.5f, 1, -1}, {2.5f, 5, 1}},
    {14, {0.5f, 0, -1}, {2.5f, 1, 2}},
    {1, {-0.5f, 14, -0.5f}, {0.5f, 15, 0.5f}},
    {1, {-0.5f, 14, -0.5f}, {0.5f, 15, 0.5f}},
    {2, {-1.7f, 20.5f, -1.7f}, {1.7f, 21.6f, 1.7f}},
}};
// A mask covers the face.
constexpr PartBox kMaskBox = {2, {-1.7f, 18.5f, -1.8f}, {1.7f, 21.6f, 1.8f}};

// The texture type each part type wears (types 5-7 and 12-14 wear those of 2-4 and 9-11);
// the item carriers have none.
constexpr std::array<int, 10> kTextureTypes = {0, 1, 2, 3, 4, 8, 9, 10, 11, 17};

constexpr std::array<uint32_t, kColours> kPalette = {
    0xFFE0B090u, 0xFFC03030u, 0xFF3050C0u, 0xFF30A040u, 0xFFD0C020u,
    0xFF8030B0u, 0xFFE07020u, 0xFF303030u, 0xFFF0F0F0u, 0xFF60C0C0u};

struct BodySet {
    const char* gender;
    const char* typeFolder;
    const char* letter;
};
constexpr std::array<BodySet, 2> kSets = {{{"Male", "TypeA", "A"}, {"Female", "TypeE", "E"}}};

std::string Numbered(const char* format, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::vector<FmlFrame> NamedFrames(const char* format, int count,
                                  const std::vector<FmlMesh>& meshes = {}) {
    std::vector<FmlFrame> frames;
    for (int n = 0; n < count; ++n)
        frames.push_back({Numbered(format, n), {0, 0, 0}, meshes});
    return frames;
}

FmlModel PartModel(int type, int number) {
    PartBox box =
        number >= kMaskBase && type == kHairType ? kMaskBox : kBoxes[static_cast<size_t>(type)];
    // Each model number a little wider than the one before, so they tell apart.
    const float grow = 0.1f * static_cast<float>(number % kMaskBase);
    for (size_t axis : {size_t{0}, size_t{2}}) {
        box.low[axis] -= grow;
        box.high[axis] += grow;
    }
    FmlMesh mesh{0};
    mesh.parts.push_back(FmlBoxPart(box.low, box.high, {box.bone}));
    // The head and the hands are drawn only through the variant or shape of the moment, so
    // each of those frames carries the box.
    std::vector<FmlFrame> frames;
    if (type == kFaceType) {
        frames.push_back({"n_HEAD", {0, 0, 0}, {}, NamedFrames("H_HEAD%.2d", 8, {mesh})});
    } else if (type == kLeftHandType) {
        frames.push_back({"n_HANDL", {0, 0, 0}, {}, NamedFrames("H_HANDL%.2d", 22, {mesh})});
    } else if (type == kRightHandType) {
        frames.push_back({"n_HANDR", {0, 0, 0}, {}, NamedFrames("H_HANDR%.2d", 22, {mesh})});
    } else {
        frames.push_back({"body", {0, 0, 0}, {mesh}});
    }
    if (type == kHairCopyType || type == kChestCopyType) {
        for (FmlFrame& frame : NamedFrames("I%.3d", 64))
            frames.push_back(frame);
    }
    FmlModel model;
    model.nameLists = {kBones};
    // The slot gives each part its texture.
    model.materials = {FmlMaterial{}};
    model.frames = frames;
    return model;
}

std::vector<int> ModelNumbers(int type) {
    std::vector<int> numbers;
    const int count = type == kWaistType ? kWaistModelNumbers : kModelNumbers;
    for (int n = 0; n < count; ++n)
        numbers.push_back(n);
    if (type == kHairType || type == kHairCopyType) {
        for (int n = 0; n < kModelNumbers; ++n)
            numbers.push_back(kMaskBase + n);
    }
    return numbers;
}

// Flat, in the colour of its colour byte, lighter for each texture number.
std::vector<uint8_t> FlatTexture(int texture, int colour, int shade) {
    uint32_t texel = kPalette[static_cast<size_t>(colour)];
    const uint32_t lift = static_cast<uint32_t>(texture * 12 + shade * 4);
    uint32_t lifted = 0xFF000000u;
    for (int shift : {0, 8, 16}) {
        const uint32_t channel = ((texel >> shift) & 0xFFu) + lift;
        lifted |= (channel > 0xFFu ? 0xFFu : channel) << shift;
    }
    return BmpBytes(Picture{4, 4, std::vector<uint32_t>(16, lifted)}, 32);
}

}  // namespace

std::vector<ArchiveFile> EditPartModelFiles() {
    std::vector<ArchiveFile> files;
    for (const BodySet& set : kSets) {
        for (int type = 0; type < kPartTypes; ++type) {
            for (int number : ModelNumbers(type)) {
                files.push_back({"QuibFiles\\Fml\\EditParts\\" + std::string(set.gender) +
                                     Numbered("\\ED%.2d_%.2d.fml", type, number),
                                 FmlBytes(PartModel(type, number))});
            }
        }
    }
    return files;
}

std::vector<ArchiveFile> EditPartTextureFiles() {
    std::vector<ArchiveFile> files;
    for (const BodySet& set : kSets) {
        const std::string folder =
            std::string("TexFiles\\EditParts\\") + set.gender + "\\" + set.typeFolder + "\\";
        for (int type : kTextureTypes) {
            for (int number : ModelNumbers(type)) {
                const std::string path =
                    folder + Numbered("ED%.2d\\PT%.2d\\", type, number) + set.letter;
                for (int texture = 0; texture < kTextures; ++texture) {
                    for (int colour = 0; colour < kColours; ++colour) {
                        const std::string stem = path + Numbered("%.2d%.2d", type, number) +
                                                 Numbered("%.2d%d", texture, colour);
                        if (type != kFaceType) {
                            files.push_back({stem + ".BMP", FlatTexture(texture, colour, 0)});
                            continue;
                        }
                        for (int face = 0; face < 8; ++face)
                            files.push_back({stem + Numbered("0%d.BMP", face),
                                             FlatTexture(texture, colour, face)});
                    }
                }
            }
        }
    }
    return files;
}

}  // namespace datakit
