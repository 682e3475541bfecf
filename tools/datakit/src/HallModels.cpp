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

Rgb Shade(const Rgb& colour, float factor) {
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

// Stand section i of 18 in an arc from 40 to 320 degrees around the ring (0 faces the stage),
// its seats rising from radius 110 to 250.
Shape StandSection(int i) {
    constexpr float kInner = 110.0f, kOuter = 250.0f, kFront = 4.0f, kBack = 80.0f;
    constexpr float kStep = 280.0f / 18.0f * 0.017453292f;
    const float a0 = 40.0f * 0.017453292f + kStep * static_cast<float>(i);
    const float a1 = a0 + kStep;
    const auto at = [](float angle, float radius, float y) {
        return Point{radius * std::sin(angle), y, radius * std::cos(angle)};
    };
    // Three hues by turn, each light and dark by halves of the arc, so neighbours differ.
    constexpr std::array<Rgb, 3> kHues = {
        {{0.32f, 0.36f, 0.50f}, {0.50f, 0.30f, 0.30f}, {0.42f, 0.42f, 0.42f}}};
    const Rgb colour = Shade(kHues[static_cast<size_t>(i % 3)], i < 9 ? 1.0f : 1.25f);
    Shape s;
    s.Quad({{at(a0, kInner, kFront), at(a1, kInner, kFront), at(a1, kOuter, kBack),
             at(a0, kOuter, kBack)}},
           {Shade(colour, 0.7f), Shade(colour, 0.7f), Shade(colour, 1.2f), Shade(colour, 1.2f)});
    s.Quad({{at(a0, kInner, 0), at(a1, kInner, 0), at(a1, kInner, kFront), at(a0, kInner, kFront)}},
           Shade(colour, 0.5f));
    s.Quad({{at(a0, kOuter, 0), at(a1, kOuter, 0), at(a1, kOuter, kBack), at(a0, kOuter, kBack)}},
           Shade(colour, 0.4f));
    for (float a : {a0, a1}) {
        s.Quad({{at(a, kInner, 0), at(a, kInner, kFront), at(a, kOuter, kBack), at(a, kOuter, 0)}},
               Shade(colour, 0.6f));
    }
    return s;
}

float RampY(float z) {
    return kRampBottomY + (z - kRampBottomZ) * (kStageY - kRampBottomY) / (kStageZ - kRampBottomZ);
}

Shape Ramp(const Rgb& top, const Rgb& sides) {
    constexpr float w = kRampHalfWidth, z0 = kRampBottomZ, z1 = kStageZ;
    const float y0 = RampY(z0), y1 = RampY(z1);
    Shape s;
    s.Quad({{{-w, y0, z0}, {w, y0, z0}, {w, y1, z1}, {-w, y1, z1}}}, top);
    for (float x : {-w, w})
        s.Quad({{{x, 0, z0}, {x, y0, z0}, {x, y1, z1}, {x, 0, z1}}}, sides);
    s.Quad({{{-w, 0, z0}, {w, 0, z0}, {w, y0, z0}, {-w, y0, z0}}}, sides);
    return s;
}

Shape Stage() {
    Shape s;
    s.Box({-90, 0, kStageZ}, {90, kStageY, 345}, {0.30f, 0.28f, 0.34f});
    s.Box({-90, kStageY, 340}, {90, 135, 345}, {0.12f, 0.12f, 0.16f});
    return s;
}

Shape Stairs() {
    Shape s;
    constexpr Rgb kCarpet = {0.55f, 0.14f, 0.14f};
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 4; ++k) {
            const float x0 = side < 0 ? -85.0f : 60.0f;
            s.Box({x0, 0, kStageZ - 20 + 5.0f * k}, {x0 + 25, 5.0f * (k + 1), kStageZ}, kCarpet);
        }
    }
    return s;
}

Shape Flat(float y, const Rgb& colour) {
    Shape s;
    s.Quad({{{-300, y, -300}, {300, y, -300}, {300, y, 360}, {-300, y, 360}}}, colour);
    return s;
}

Shape Arch() {
    Shape s;
    constexpr Rgb kSilver = {0.70f, 0.72f, 0.80f};
    s.Box({-46, 0, 252}, {-40, 124, 258}, kSilver);
    s.Box({40, 0, 252}, {46, 124, 258}, kSilver);
    s.Box({-46, 118, 252}, {46, 124, 258}, kSilver);
    return s;
}

// The fence around the ring floor, open toward the ramp.
Shape Fence() {
    Shape s;
    constexpr Rgb kPadding = {0.18f, 0.28f, 0.65f};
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
    constexpr Rgb kFrame = {0.34f, 0.36f, 0.42f};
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
    const float y0 = RampY(kRampBottomZ);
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
    files.push_back({"STG_CTR", Ramp({0.30f, 0.26f, 0.36f}, {0.10f, 0.10f, 0.12f}).Model()});
    files.push_back({"STG_STG", Stage().Model()});
    files.push_back({"STG_KAIDAN", Stairs().Model()});
    files.push_back({"TOP", Flat(170.0f, {0.12f, 0.12f, 0.20f}).Model()});
    files.push_back({"YUKA", Flat(0.0f, {0.22f, 0.24f, 0.30f}).Model()});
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
