#include "HallModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace datakit {

namespace {

using Point = std::array<float, 3>;
using Rgb = std::array<float, 3>;

constexpr float kRampBottomZ = 114.72f;
constexpr float kRampBottomY = 1.975f;
constexpr float kStageZ = 260.0f;
constexpr float kStageY = 20.0f;
constexpr float kRampHalfWidth = 25.0f;
// Texture tiles per unit of length.
constexpr float kTile = 1.0f / 16.0f;

float Length(const Point& a, const Point& b) {
    const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

constexpr Rgb Shade(const Rgb& colour, float factor) {
    return {colour[0] * factor, colour[1] * factor, colour[2] * factor};
}

// One part of quads, each a strip of four indexes.
struct Shape {
    FmlPart part{{}};

    // Corners in order around the quad; colours per corner.
    void Quad(const std::array<Point, 4>& corners, const std::array<Rgb, 4>& colours) {
        const float width = Length(corners[0], corners[1]) * kTile;
        const float height = Length(corners[1], corners[2]) * kTile;
        const std::array<std::array<float, 2>, 4> uvs = {
            {{0, 0}, {width, 0}, {width, height}, {0, height}}};
        const auto first = static_cast<uint16_t>(part.vertices.size());
        for (size_t i = 0; i < 4; ++i) {
            FmlVertex v;
            v.position = corners[i];
            for (size_t c = 0; c < 3; ++c)
                v.colour[c] = static_cast<uint8_t>(std::fmin(colours[i][c], 1.0f) * 255.0f);
            v.u = uvs[i][0];
            v.v = uvs[i][1];
            part.vertices.push_back(v);
        }
        for (uint16_t i : {0, 1, 3, 2})
            part.indices.push_back(static_cast<uint16_t>(first + i));
        part.strips.push_back(4);
    }
    void Quad(const std::array<Point, 4>& corners, const Rgb& colour) {
        Quad(corners, {colour, colour, colour, colour});
    }

    // Lit from above: the top brightest, the sides darker, the bottom darkest.
    void Box(const Point& lo, const Point& hi, const Rgb& colour) {
        const float x0 = lo[0], y0 = lo[1], z0 = lo[2], x1 = hi[0], y1 = hi[1], z1 = hi[2];
        Quad({{{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}}, colour);
        Quad({{{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}}, Shade(colour, 0.75f));
        Quad({{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}}, Shade(colour, 0.6f));
        Quad({{{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}}, Shade(colour, 0.85f));
        Quad({{{x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}}}, Shade(colour, 0.65f));
        Quad({{{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}}, Shade(colour, 0.4f));
    }

    FmlModel Model() const {
        FmlModel model;
        FmlMaterial material;
        material.flags = 0;
        material.textures = {0};
        model.materials = {material};
        model.textureNames = {"t.bmp"};
        model.frames.push_back({"root", {0, 0, 0}, {{0, {part}}}});
        return model;
    }
};

// One colour per piece, so that a changed picture shows whose it is; faces are shaded by
// their facing only.
constexpr Rgb kStandColour = {0.25f, 0.45f, 0.45f};
constexpr Rgb kStageColour = {0.55f, 0.25f, 0.40f};
constexpr Rgb kFenceColour = {0.70f, 0.72f, 0.75f};
constexpr Rgb kFloorColour = {0.20f, 0.22f, 0.26f};
constexpr Rgb kCeilingColour = {0.10f, 0.10f, 0.14f};

// The crowd's rows climb the stands from 195 out from the middle (the back: from z -285) at
// 4 up for 5 out; the wall cards stand on a ledge at 119, 314 out (the back: z -400). The back
// corners turn about (+-150, -240), where the side and back stands meet.
constexpr float kSideInner = 195.0f;
constexpr float kBackInner = -285.0f;
constexpr float kCornerX = 150.0f;
constexpr float kCornerZ = -240.0f;
constexpr float kHallEndZ = 360.0f;
constexpr float kCeilingY = 170.0f;

// The stands' cross-section, by distance out from the inner edge: the rake, the riser to the
// ledge and the wall up to the ceiling.
struct ProfilePoint {
    float out, y;
};
constexpr std::array<ProfilePoint, 5> kProfile = {
    {{0, 0}, {105, 84}, {105, 119}, {125, 119}, {125, kCeilingY}}};

// A piece of stand between two cross-sections: along each, the inner-edge point and the
// outward direction in the ground plane.
struct Section {
    Point edge;
    float dx, dz;
};

Point Out(const Section& s, const ProfilePoint& p) {
    return {s.edge[0] + s.dx * p.out, p.y, s.edge[2] + s.dz * p.out};
}

void StandBetween(Shape& shape, const Section& a, const Section& b) {
    for (size_t i = 0; i + 1 < kProfile.size(); ++i) {
        // Rake and ledge lit from above, the riser and the wall darker.
        const float shade = kProfile[i].y == kProfile[i + 1].y || i == 0 ? 1.0f : 0.7f;
        shape.Quad({{Out(a, kProfile[i]), Out(b, kProfile[i]), Out(b, kProfile[i + 1]),
                     Out(a, kProfile[i + 1])}},
                   Shade(kStandColour, shade));
    }
}

// The open end of a straight stand: the rake's triangle and the riser's box under the ledge.
void StandEnd(Shape& shape, const Section& s) {
    const Rgb side = Shade(kStandColour, 0.55f);
    const ProfilePoint foot = {kProfile[1].out, 0};
    shape.Quad({{Out(s, kProfile[0]), Out(s, foot), Out(s, kProfile[1]), Out(s, kProfile[0])}},
               side);
    shape.Quad(
        {{Out(s, foot), Out(s, {kProfile[3].out, 0}), Out(s, kProfile[3]), Out(s, kProfile[2])}},
        side);
}

// Stand section i of 18 around the ring, from the stage end of the left side (0..5) round the
// left back corner (6), the back (7..10) and the right back corner (11) to the stage end of the
// right side (12..17): the middle sections, 8 and 9, face the stage.
Shape StandSection(int i) {
    constexpr float kSideFrom = kCornerZ, kSideTo = kHallEndZ;
    constexpr float kSideLength = (kSideTo - kSideFrom) / 6.0f;
    constexpr float kBackLength = 2.0f * kCornerX / 4.0f;
    Shape s;
    if (i < 6 || i > 11) {
        const float side = i < 6 ? -1.0f : 1.0f;
        const int k = i < 6 ? i : 17 - i;
        const float z1 = kSideTo - kSideLength * static_cast<float>(k);
        const Section a{{side * kSideInner, 0, z1}, side, 0};
        const Section b{{side * kSideInner, 0, z1 - kSideLength}, side, 0};
        StandBetween(s, a, b);
        if (k == 0) StandEnd(s, a);
    } else if (i >= 7 && i <= 10) {
        const float x0 = -kCornerX + kBackLength * static_cast<float>(i - 7);
        StandBetween(s, {{x0, 0, kBackInner}, 0, -1}, {{x0 + kBackLength, 0, kBackInner}, 0, -1});
    } else {
        // A quarter turn from the side stand's end to the back stand's.
        const float side = i == 6 ? -1.0f : 1.0f;
        const float radius = kSideInner - kCornerX;
        constexpr int kSteps = 6;
        const auto at = [&](int step) {
            const float angle = 1.5707964f * static_cast<float>(step) / kSteps;
            const float dx = side * std::cos(angle), dz = -std::sin(angle);
            return Section{{side * kCornerX + dx * radius, 0, kCornerZ + dz * radius}, dx, dz};
        };
        for (int step = 0; step < kSteps; ++step)
            StandBetween(s, at(step), at(step + 1));
    }
    return s;
}

float HallRampY(float z) {
    return kRampBottomY + (z - kRampBottomZ) * (kStageY - kRampBottomY) / (kStageZ - kRampBottomZ);
}

Shape Ramp(const Rgb& top, const Rgb& sides) {
    constexpr float w = kRampHalfWidth, z0 = kRampBottomZ, z1 = kStageZ;
    const float y0 = HallRampY(z0), y1 = HallRampY(z1);
    Shape s;
    s.Quad({{{-w, y0, z0}, {w, y0, z0}, {w, y1, z1}, {-w, y1, z1}}}, top);
    for (float x : {-w, w})
        s.Quad({{{x, 0, z0}, {x, y0, z0}, {x, y1, z1}, {x, 0, z1}}}, sides);
    s.Quad({{{-w, 0, z0}, {w, 0, z0}, {w, y0, z0}, {-w, y0, z0}}}, sides);
    return s;
}

Shape Stage() {
    Shape s;
    s.Box({-90, 0, kStageZ}, {90, kStageY, 345}, kStageColour);
    s.Box({-90, kStageY, 340}, {90, 135, 345}, Shade(kStageColour, 0.5f));
    return s;
}

Shape Stairs() {
    Shape s;
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 4; ++k) {
            const float x0 = side < 0 ? -85.0f : 60.0f;
            s.Box({x0, 0, kStageZ - 20 + 5.0f * k}, {x0 + 25, 5.0f * (k + 1), kStageZ},
                  Shade(kStageColour, 1.2f));
        }
    }
    return s;
}

// Floor and ceiling reach the stands' walls; the floor carries the hall's end wall behind
// the stage.
Shape Flat(float y, const Rgb& colour) {
    constexpr float x = kSideInner + kProfile.back().out;
    constexpr float back = kBackInner - kProfile.back().out, end = kHallEndZ;
    Shape s;
    s.Quad({{{-x, y, back}, {x, y, back}, {x, y, end}, {-x, y, end}}}, colour);
    if (y == 0.0f) {
        s.Quad({{{-x, 0, end}, {x, 0, end}, {x, kCeilingY, end}, {-x, kCeilingY, end}}},
               Shade(colour, 0.8f));
    }
    return s;
}

Shape Arch() {
    Shape s;
    constexpr Rgb kSilver = Shade(kStageColour, 1.4f);
    s.Box({-46, 0, 252}, {-40, 124, 258}, kSilver);
    s.Box({40, 0, 252}, {46, 124, 258}, kSilver);
    s.Box({-46, 118, 252}, {46, 124, 258}, kSilver);
    return s;
}

// The fence around the ring floor, open toward the ramp.
Shape Fence() {
    Shape s;
    constexpr Rgb kPadding = kFenceColour;
    constexpr float r = 65.0f, t = 1.5f, h = 5.0f, gap = 28.0f;
    s.Box({-r, 0, -r}, {r, h, -r + t}, kPadding);
    s.Box({-r, 0, -r}, {-r + t, h, r}, kPadding);
    s.Box({r - t, 0, -r}, {r, h, r}, kPadding);
    s.Box({-r, 0, r - t}, {-gap, h, r}, kPadding);
    s.Box({gap, 0, r - t}, {r, h, r}, kPadding);
    return s;
}

// The three video walls over the stage: left, right and the middle one ("A").
struct Wall {
    char name;
    float x0, x1;
    // The bar on the side toward the middle.
    bool innerOnRight;
};
constexpr std::array<Wall, 3> kWalls = {
    {{'L', -88, -36, true}, {'R', 36, 88, false}, {'A', -32, 32, false}}};
constexpr float kWallLow = 68.0f, kWallHigh = 112.0f;

// Bar "U" over the wall, "H" under it, "I" on its inner side and "O" on its outer side.
Shape WallBar(const Wall& wall, char bar) {
    constexpr Rgb kFrame = Shade(kStageColour, 0.8f);
    constexpr float t = 3.0f, z0 = 336.0f, z1 = 340.0f;
    const bool right = (bar == 'I') == wall.innerOnRight;
    Shape s;
    switch (bar) {
        case 'U':
            s.Box({wall.x0 - t, kWallHigh, z0}, {wall.x1 + t, kWallHigh + t, z1}, kFrame);
            break;
        case 'H':
            s.Box({wall.x0 - t, kWallLow - t, z0}, {wall.x1 + t, kWallLow, z1}, kFrame);
            break;
        default:
            if (right) {
                s.Box({wall.x1, kWallLow, z0}, {wall.x1 + t, kWallHigh, z1}, Shade(kFrame, 1.2f));
            } else {
                s.Box({wall.x0 - t, kWallLow, z0}, {wall.x0, kWallHigh, z1}, Shade(kFrame, 1.2f));
            }
            break;
    }
    return s;
}

// The stage control model: the ramp's top and the stage floor, white, under the spots.
Shape StageControl() {
    Shape s;
    constexpr float w = kRampHalfWidth;
    const float y0 = HallRampY(kRampBottomZ);
    s.Quad({{{-w, y0, kRampBottomZ},
             {w, y0, kRampBottomZ},
             {w, kStageY, kStageZ},
             {-w, kStageY, kStageZ}}},
           Rgb{1, 1, 1});
    s.Quad({{{-90, kStageY, kStageZ},
             {90, kStageY, kStageZ},
             {90, kStageY, 340},
             {-90, kStageY, 340}}},
           Rgb{1, 1, 1});
    return s;
}

}  // namespace

std::vector<HallModelFile> SampleHallModels() {
    std::vector<HallModelFile> files;
    char name[16];
    for (int i = 0; i < 18; ++i) {
        std::snprintf(name, sizeof(name), "STD%02d", i);
        files.push_back({name, StandSection(i).Model()});
    }
    files.push_back({"STG_CTR", Ramp(kStageColour, Shade(kStageColour, 0.4f)).Model()});
    files.push_back({"STG_STG", Stage().Model()});
    files.push_back({"STG_KAIDAN", Stairs().Model()});
    files.push_back({"TOP", Flat(kCeilingY, kCeilingColour).Model()});
    files.push_back({"YUKA", Flat(0.0f, kFloorColour).Model()});
    files.push_back({"ARCHZ", Arch().Model()});
    for (char bar : {'U', 'I', 'O', 'H'}) {
        for (const char* side : {"L", "R", "A"}) {
            const Wall& wall = *std::find_if(kWalls.begin(), kWalls.end(),
                                             [side](const Wall& w) { return w.name == side[0]; });
            files.push_back({std::string("MEGAS_") + side + "_" + bar, WallBar(wall, bar).Model()});
        }
    }
    files.push_back({"STG_SAKU", Fence().Model()});
    files.push_back({"STG_CTL", StageControl().Model()});
    return files;
}

}  // namespace datakit
