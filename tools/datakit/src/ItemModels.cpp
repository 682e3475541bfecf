/*
 * Builds the chair, bin and crate models from plain boxes and paints their textures. Each item has
 * one fixed list of pieces and, for each of four looks, a list of poses; ItemLook pairs the two by
 * index and merges the turned boxes into one mesh. The looks hang under a root frame, and the
 * chair and bin also get a shadow square and two hand positions. SampleItemModelFiles encodes the
 * models and pictures under the names that the item headers and materials use.
 */
#include "ItemModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "PictureWriter.h"

namespace datakit {

namespace {

using V3 = std::array<float, 3>;

constexpr float kDegrees = 3.14159265f / 180.0f;
const std::string kModelFolder = "QUIBFILES\\Fml\\Ruvex\\Item\\Model\\";
const std::string kTextureFolder = "TexFiles\\Ruvex\\item\\";

// How one piece of a model lies in a look: turned about an axis (0 x, 1 y, 2 z) through the
// pivot, then moved.
struct Pose {
    // The defaults leave a piece where it was built, so an empty Pose means unmoved.
    int axis = 0;
    float degrees = 0;
    V3 pivot = {0, 0, 0};
    V3 move = {0, 0, 0};
};

// The caller passes the cosine and sine so that they are worked out once per part. A positive
// angle turns y towards z about axis 0, z towards x about axis 1 and x towards y about axis 2;
// values other than 0 and 1 fall to the z axis.
V3 Turn(const V3& v, int axis, float c, float s) {
    switch (axis) {
        case 0:
            return {v[0], v[1] * c - v[2] * s, v[1] * s + v[2] * c};
        case 1:
            return {v[0] * c + v[2] * s, v[1], -v[0] * s + v[2] * c};
        default:
            return {v[0] * c - v[1] * s, v[0] * s + v[1] * c, v[2]};
    }
}

FmlPart Posed(FmlPart part, const Pose& pose) {
    const float c = std::cos(pose.degrees * kDegrees);
    const float s = std::sin(pose.degrees * kDegrees);
    for (FmlVertex& v : part.vertices) {
        // The pivot is taken off before the turn and put back after it, so the move is along the
        // model's axes and is not itself turned.
        const V3 local = {v.position[0] - pose.pivot[0], v.position[1] - pose.pivot[1],
                          v.position[2] - pose.pivot[2]};
        const V3 turned = Turn(local, pose.axis, c, s);
        for (int k = 0; k < 3; ++k)
            v.position[k] = turned[k] + pose.pivot[k] + pose.move[k];
        // Normals are directions, so they take the turn but neither the pivot nor the move.
        v.normal = Turn(v.normal, pose.axis, c, s);
    }
    return part;
}

struct ItemPiece {
    V3 low;
    V3 high;
};

// One look: every piece in its pose, all in one mesh of the first material.
FmlFrame ItemLook(int number, const std::vector<ItemPiece>& pieces,
                  const std::vector<Pose>& poses) {
    FmlMesh mesh{0, {}};
    // The poses must be in the order of the pieces and at least as many, since poses[i] is read
    // without a check.
    for (size_t i = 0; i < pieces.size(); ++i)
        mesh.parts.push_back(Posed(FmlBoxPart(pieces[i].low, pieces[i].high, {}), poses[i]));
    return {"look" + std::to_string(number), {0, 0, 0}, {mesh}};
}

// A flat square on the floor, facing up, under the second material.
FmlFrame ShadowFrame(float half) {
    FmlPart part{{}};
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& c : corners) {
        FmlVertex v;
        // Raised slightly above height 0 so that the square does not coincide with a floor at that
        // height and flicker.
        v.position = {c[0] * half, 0.05f, c[1] * half};
        v.normal = {0, 1, 0};
        v.u = c[0] < 0 ? 0.0f : 1.0f;
        v.v = c[1] < 0 ? 1.0f : 0.0f;
        part.vertices.push_back(v);
    }
    // One strip of four indices gives two triangles; the corners therefore go in zigzag order and
    // not around the edge.
    part.indices = {0, 1, 2, 3};
    part.strips = {4};
    return {"shadow", {0, 0, 0}, {{1, {part}}}};
}

// The frame carries no mesh, just two child frames whose positions mark the hands' places.
FmlFrame HoldFrames(const V3& right, const V3& left) {
    return {"hold", {0, 0, 0}, {}, {{"R_NULL", right}, {"L_NULL", left}}};
}

FmlMaterial Material(const std::string& name, uint8_t flags, uint16_t texture) {
    FmlMaterial m;
    m.name = name;
    m.flags = flags;
    m.ambient = {0.6f, 0.6f, 0.6f};
    m.diffuse = {1, 1, 1};
    m.textures = {texture};
    return m;
}

// A shining item's material (lit, with the reflection map) and the shadow's.
FmlModel ItemModel(const std::string& texture, uint8_t flags) {
    FmlModel model;
    // The order counts: meshes pick materials by index (0 for the body, 1 for the shadow), and
    // each material picks its texture by index in textureNames.
    model.materials = {Material("body", flags, 0), Material("shadow", 0x01, 1)};
    model.textureNames = {texture, "itemshadow.bmp"};
    return model;
}

FmlFrame LookRoot(std::vector<FmlFrame> looks) {
    return {"root", {0, 0, 0}, {}, std::move(looks)};
}

// Seat, four legs, back.
std::vector<ItemPiece> ChairPieces() {
    std::vector<ItemPiece> pieces = {{{-2, 4, -2}, {2, 4.5f, 2}}};
    // ChairPoses walks the legs in this same x, then z order; changing one loop alone would give
    // legs each other's poses.
    for (float x : {-1.65f, 1.65f}) {
        for (float z : {-1.65f, 1.65f})
            pieces.push_back({{x - 0.2f, 0, z - 0.2f}, {x + 0.2f, 4, z + 0.2f}});
    }
    pieces.push_back({{-2, 4.5f, 1.6f}, {2, 10, 2}});
    return pieces;
}

// The legs turn outward about their tops by `splay` with the seat sinking so their feet stay on
// the floor, or everything lies on the floor when it is 90.
std::vector<Pose> ChairPoses(float seatTilt, float splay, float backTilt) {
    const bool flat = splay >= 90;
    // A leg is 4 long and turns about its top, so its foot rises by 4 - 4 * cos(splay). At 40
    // degrees that is about 0.94, and the whole chair sinks by as much. When flat, the seat's
    // underside comes down from 4 to 0.
    const float drop = flat ? 4.0f : 4.0f - 4.0f * std::cos(splay * kDegrees);
    std::vector<Pose> poses = {{2, seatTilt, {0, 4.25f, 0}, {0, -drop, 0}}};
    for (float x : {-1.65f, 1.65f}) {
        for (float z : {-1.65f, 1.65f}) {
            const float side = x > 0 ? 1.0f : -1.0f;
            if (flat) {
                // Here the pivot is the foot and the leg points up from it, so the sign is the
                // reverse of the splayed case to fall outward. The lift of 0.2 is half the leg's
                // thickness and keeps it above the floor; 0.3 * z spreads the two legs of a side
                // apart.
                poses.push_back({2, -90 * side, {x, 0, z}, {0.6f * side, 0.2f, 0.3f * z}});
            } else {
                poses.push_back({2, splay * side, {x, 4, z}, {0, -drop, 0}});
            }
        }
    }
    poses.push_back({0, backTilt, {0, 4.5f, 2}, {0, -drop, 0}});
    return poses;
}

std::vector<ItemPiece> CratePieces() {
    return {{{-6, 0, -4}, {6, 0.6f, 4}},               // floor
            {{-6.2f, 7.4f, -4.2f}, {6.2f, 8, 4.2f}},   // lid
            {{-6, 0.6f, -4}, {6, 7.4f, -3.5f}},        // front
            {{-6, 0.6f, 3.5f}, {6, 7.4f, 4}},          // back
            {{-6, 0.6f, -3.5f}, {-5.5f, 7.4f, 3.5f}},  // left
            {{5.5f, 0.6f, -3.5f}, {6, 7.4f, 3.5f}}};   // right
}

// 0 closed; 1 the lid lifts and tips; 2 the sides lean out; 3 everything flat.
std::vector<Pose> CratePoses(int look) {
    // The look indexes both this table and the lids, so it must be 0 to 3. The poses are pushed in
    // the order of CratePieces: floor, lid, front, back, left, right.
    const float lean[4] = {0, 8, 50, 90};
    const float a = lean[look];
    std::vector<Pose> poses = {{}};
    // In the last look the lid is only moved: its underside is at 7.4, so the drop of 7.4 brings
    // it to height 0, shifted 9 along x.
    const Pose lids[4] = {{},
                          {2, 15, {6, 7.7f, 0}, {0, 1.5f, 0}},
                          {2, 60, {6, 7.7f, 0}, {2, -1.0f, 0}},
                          {2, 0, {0, 0, 0}, {9, -7.4f, 0}}};
    poses.push_back(lids[look]);
    poses.push_back({0, a, {0, 0.6f, -4}, {0, 0, 0}});
    poses.push_back({0, -a, {0, 0.6f, 4}, {0, 0, 0}});
    poses.push_back({2, a, {-6, 0.6f, 0}, {0, 0, 0}});
    poses.push_back({2, -a, {6, 0.6f, 0}, {0, 0, 0}});
    return poses;
}

// Body, lid, two handles.
std::vector<ItemPiece> BinPieces() {
    return {{{-1.5f, 0, -1.5f}, {1.5f, 5, 1.5f}},
            {{-1.7f, 5, -1.7f}, {1.7f, 5.4f, 1.7f}},
            {{-1.9f, 3.8f, -0.5f}, {-1.5f, 4.2f, 0.5f}},
            {{1.5f, 3.8f, -0.5f}, {1.9f, 4.2f, 0.5f}}};
}

std::vector<Pose> BinPoses(bool dented) {
    if (!dented) return std::vector<Pose>(4);
    // The body and both handles share one pose so that the handles stay attached; the lid turns
    // and moves by itself.
    return {{2, -6, {0, 0, 0}, {0, -0.8f, 0}},
            {0, 80, {0, 5.2f, 1.7f}, {0, -4.5f, 2.5f}},
            {2, -6, {0, 0, 0}, {0, -0.8f, 0}},
            {2, -6, {0, 0, 0}, {0, -0.8f, 0}}};
}

Picture MetalPicture(uint32_t base, uint32_t line) {
    Picture p{32, 32, std::vector<uint32_t>(32 * 32, base)};
    for (uint32_t y = 0; y < 32; ++y) {
        for (uint32_t x = 0; x < 32; ++x) {
            // Lines fall on rows 0, 8, 16 and 24 and down the two outer columns.
            if (y % 8 == 0 || x == 0 || x == 31) p.texels[y * 32 + x] = line;
        }
    }
    return p;
}

Picture PlankPicture() {
    Picture p{32, 32, std::vector<uint32_t>(32 * 32, 0xFFB07C44u)};
    for (uint32_t y = 0; y < 32; ++y) {
        for (uint32_t x = 0; x < 32; ++x) {
            uint32_t& t = p.texels[y * 32 + x];
            // The grain marks one texel in eleven along a row, at x 0, 11 and 22 in row 0 and at
            // 9, 20 and 31 in row 1. The seams and border are tested afterwards so that they cover
            // it.
            if ((x * 7 + y * 3) % 11 == 0) t = 0xFF9A6A38u;
            if (y % 8 == 7 || x < 2 || x > 29 || y < 2 || y > 29) t = 0xFF5E3C1Eu;
        }
    }
    return p;
}

// A dark disc fading out to its edge.
Picture ItemShadowPicture() {
    Picture p{32, 32, std::vector<uint32_t>(32 * 32, 0)};
    for (uint32_t y = 0; y < 32; ++y) {
        for (uint32_t x = 0; x < 32; ++x) {
            const float dx = (static_cast<float>(x) - 15.5f) / 15.5f;
            const float dy = (static_cast<float>(y) - 15.5f) / 15.5f;
            const float fade = 1.0f - std::sqrt(dx * dx + dy * dy);
            // The factor 1.6 reaches the cap once fade is 0.625, so the inner 0.375 of the radius
            // has the full alpha of 200 and the rest falls to 0 at the rim. Corner texels have a
            // negative fade, which must become 0 before the unsigned cast.
            const auto alpha =
                static_cast<uint32_t>(fade > 0 ? std::min(1.0f, fade * 1.6f) * 200 : 0);
            p.texels[y * 32 + x] = alpha << 24;
        }
    }
    return p;
}

}  // namespace

FmlModel ChairModel() {
    FmlModel model = ItemModel("chair.bmp", 0x84);
    const std::vector<ItemPiece> pieces = ChairPieces();
    // The looks go from whole to flattened; the ChairPoses arguments are the seat tilt, leg splay
    // and back tilt in degrees.
    model.frames.push_back(LookRoot(
        {ItemLook(0, pieces, ChairPoses(0, 0, 0)), ItemLook(1, pieces, ChairPoses(4, 12, 15)),
         ItemLook(2, pieces, ChairPoses(20, 40, 60)), ItemLook(3, pieces, ChairPoses(0, 90, 90))}));
    model.frames.push_back(ShadowFrame(3.5f));
    // Both points lie in the middle of the back's thickness (z 1.6 to 2), half a unit below its
    // top edge.
    model.frames.push_back(HoldFrames({1.6f, 9.5f, 1.8f}, {-1.6f, 9.5f, 1.8f}));
    return model;
}

FmlModel BinModel() {
    FmlModel model = ItemModel("bin.bmp", 0x84);
    const std::vector<ItemPiece> pieces = BinPieces();
    // The bin keeps its undamaged shape for looks 0 to 2 and is dented only in look 3, so it still
    // has four looks like the other items.
    model.frames.push_back(
        LookRoot({ItemLook(0, pieces, BinPoses(false)), ItemLook(1, pieces, BinPoses(false)),
                  ItemLook(2, pieces, BinPoses(false)), ItemLook(3, pieces, BinPoses(true))}));
    model.frames.push_back(ShadowFrame(2.5f));
    // These are the centres of the two handle boxes of BinPieces, and must follow them if they
    // move.
    model.frames.push_back(HoldFrames({1.7f, 4.0f, 0}, {-1.7f, 4.0f, 0}));
    return model;
}

FmlModel CrateModel() {
    FmlModel model = ItemModel("crate.bmp", 0x80);
    const std::vector<ItemPiece> pieces = CratePieces();
    std::vector<FmlFrame> looks;
    for (int i = 0; i < 4; ++i)
        looks.push_back(ItemLook(i, pieces, CratePoses(i)));
    // The crate gets neither a shadow nor a hold frame, though ItemModel still lists the shadow
    // material and texture.
    model.frames.push_back(LookRoot(std::move(looks)));
    return model;
}

std::vector<ArchiveFile> SampleItemModelFiles() {
    // The crate is stored as "box.fml", the name that the sample headers and the box file refer
    // to, while its texture is "crate.bmp".
    return {{kModelFolder + "chair.fml", FmlBytes(ChairModel())},
            {kModelFolder + "bin.fml", FmlBytes(BinModel())},
            {kModelFolder + "box.fml", FmlBytes(CrateModel())},
            {kTextureFolder + "chair.bmp", BmpBytes(MetalPicture(0xFF9098A0u, 0xFF6C7278u), 32)},
            {kTextureFolder + "bin.bmp", BmpBytes(MetalPicture(0xFF7C8A7Cu, 0xFF566056u), 32)},
            {kTextureFolder + "crate.bmp", BmpBytes(PlankPicture(), 32)},
            {kTextureFolder + "itemshadow.bmp", BmpBytes(ItemShadowPicture(), 32)}};
}

}  // namespace datakit
