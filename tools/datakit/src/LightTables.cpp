/*
 * Builds the light set's sample data: small meshes, index lists, texture names and positions as
 * table files, and generated glow pictures as bitmaps. Fan and Grid make vertices, the table
 * functions turn these into text cells under matching column types, and FdaBytes encodes the
 * result. SampleLightTables records the path of each mesh, index and texture table as it adds the
 * file, then writes those paths as a list of their own. The textures come from a separate function
 * and are tied to the tables only by name.
 */
#include "LightTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FdaRows.h"
#include "PictureWriter.h"

namespace datakit {

namespace {
// Six significant digits: 0.25 stays "0.25", while 1 + cos 45 degrees becomes "1.70711". Tiny
// rounding leftovers from the cosines come out in exponent form.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.6g", value);
    return text;
}

std::string LightHex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", value);
    return text;
}

// A fan of 8 triangles: the centre, 8 rim points and the first again.
std::vector<LightVertex> Fan(float radius) {
    std::vector<LightVertex> fan = {{0, 0, 0, 1, 0xFFFFFFFFu, 1, 1}};
    for (int i = 0; i <= 8; ++i) {
        // The modulo brings the ninth rim point back to angle 0 exactly, so the fan closes without
        // a rounding gap. Texture coordinates run from 0 to 2 around the centre's 1, 1.
        const float angle = static_cast<float>(i % 8) * 0.78539816f;
        const float c = std::cos(angle), s = std::sin(angle);
        fan.push_back({radius * c, radius * s, 0, 1, 0xFFFFFFFFu, 1 + c, 1 + s});
    }
    return fan;
}

// A 3 x 3 grid of unit size, row by row from the top left.
std::vector<LightVertex> Grid() {
    std::vector<LightVertex> grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A vertex's index is row * 3 + column, so the centre is 4; the index tables rely on
            // this order.
            grid.push_back(
                {float(column - 1), float(row - 1), 0, 1, 0xFFFFFFFFu, float(column), float(row)});
        }
    }
    return grid;
}

// A quarter of a round glow: full colour at the bottom right corner, fading to black a side's
// length away. The light set loads it as its mirrored 2 x 2 copy, whose middle is that corner,
// so the copy is one glow around its centre.
Picture QuarterGlow(uint32_t side, uint32_t colour) {
    Picture picture;
    picture.width = picture.height = side;
    picture.texels.resize(size_t{side} * side);
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) {
            // Distances are taken from texel centres. With side 32 the last texel is 0.5 / 32 from
            // the corner on both axes, giving a level of about 0.98.
            const float dx = (side - x - 0.5f) / side, dy = (side - y - 0.5f) / side;
            // The far corner lies about 1.4 sides away; without the clamp its level would be
            // negative, which cannot be converted to an unsigned colour byte.
            const float level = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            uint32_t texel = 0xFF000000u;
            // Scales the three colour bytes only; alpha stays opaque whatever the given colour
            // holds.
            for (int shift = 0; shift < 24; shift += 8) {
                texel |= static_cast<uint32_t>(((colour >> shift) & 0xFF) * level) << shift;
            }
            picture.texels[size_t{y} * side + x] = texel;
        }
    }
    return picture;
}
}  // namespace

FdaTable WorldMeshTable(const std::vector<LightVertex>& vertices) {
    FdaTable table{{"FLOAT3", "DWORDX1", "FLOAT2"}, {}, "x y z, colour, u v"};
    for (const LightVertex& v : vertices) {
        // Six cells, one for each component of the column types (3 + 1 + 2); a change to one side
        // needs the same change to the other. The screen table has seven, with rhw fourth.
        table.rows.push_back(
            {Number(v.x), Number(v.y), Number(v.z), LightHex(v.colour), Number(v.u), Number(v.v)});
    }
    return table;
}

FdaTable ScreenMeshTable(const std::vector<LightVertex>& vertices) {
    FdaTable table{{"FLOAT4", "DWORDX1", "FLOAT2"}, {}, "x y z rhw, colour, u v"};
    for (const LightVertex& v : vertices) {
        table.rows.push_back({Number(v.x), Number(v.y), Number(v.z), Number(v.rhw),
                              LightHex(v.colour), Number(v.u), Number(v.v)});
    }
    return table;
}

// Indices are not checked against a mesh: those used with a Grid must stay within 0 to 8.
FdaTable IndexTable(const std::vector<uint16_t>& indices) {
    FdaTable table{{"WORD1"}, {}, "index"};
    for (uint16_t index : indices)
        table.rows.push_back({std::to_string(index)});
    return table;
}

FdaTable NameTable(const std::vector<std::string>& names) {
    FdaTable table{{"STRING"}, {}, "name"};
    for (const std::string& name : names)
        table.rows.push_back({name});
    return table;
}

std::vector<ArchiveFile> SampleLightTables() {
    const char* folder = "Fda\\LightData\\";
    // Read as triangle fans around vertex 4, the glow indices form two halves of four triangles
    // each, 4 3 0 1 2 5 and 4 5 8 7 6 3, while the flare indices go round the whole grid in one
    // fan of eight.
    const std::vector<std::pair<std::string, FdaTable>> tables = {
        // Stretched by each light's width and height (4 x 75 for the rig): a thin streak.
        {"LightStar.fda", WorldMeshTable(Fan(0.25f))},
        {"LightSprite.fda", WorldMeshTable(Fan(8.0f))},
        {"LightScreen.fda", ScreenMeshTable({{0, 0, 0, 1, 0xFFFFFFFFu, 0, 0},
                                             {16, 0, 0, 1, 0xFFFFFFFFu, 2, 0},
                                             {0, 16, 0, 1, 0xFFFFFFFFu, 0, 2},
                                             {16, 16, 0, 1, 0xFFFFFFFFu, 2, 2}})},
        {"LightGlow.fda", ScreenMeshTable(Grid())},
        {"LightFlare.fda", ScreenMeshTable(Grid())},
        {"LightGlowIndex.fda", IndexTable({4, 3, 0, 1, 2, 5, 4, 5, 8, 7, 6, 3})},
        {"LightFlareIndex.fda", IndexTable({4, 0, 1, 2, 5, 8, 7, 6, 3, 0})},
    };
    std::vector<std::string> textures;
    // Names repeat on purpose, one row per slot: star takes rows 0 to 7, sprite 8 to 15, glow 16
    // to 23 and flare 24 to 39. Changing a count moves the rows after it.
    for (const char* group : {"star", "sprite", "glow"}) {
        for (int i = 0; i < 8; ++i)
            textures.push_back(std::string("Light\\") + group);
    }
    for (int i = 0; i < 16; ++i)
        textures.push_back("Light\\flare");

    std::vector<ArchiveFile> files;
    std::vector<std::string> list;
    for (const auto& [name, table] : tables) {
        files.push_back({folder + name, FdaBytes(table)});
        // The listed path carries the archive's name in front, while the file's own path does not.
        list.push_back(std::string("QuibFiles\\") + folder + name);
    }
    files.push_back({std::string(folder) + "LightTexture.fda", FdaBytes(NameTable(textures))});
    list.push_back(std::string("QuibFiles\\") + folder + "LightTexture.fda");
    // Written after the loop and the texture table, so the list holds all eight paths in order;
    // the list itself and the position tables below are not in it.
    files.push_back({std::string(folder) + "LightDataList.fda", FdaBytes(NameTable(list))});

    // The hall's rig lights in a circle over the ring, and its two sweep spots above the ramp.
    std::vector<P12Row> rig;
    for (int i = 0; i < 16; ++i) {
        // The step is a sixteenth of a full turn, so light 4 stands at about 0, 0, 3 and light 15
        // stops one step short of light 0.
        const float angle = static_cast<float>(i) * 0.3927f;
        rig.push_back({std::cos(angle) * 3.0f, 0.0f, std::sin(angle) * 3.0f});
    }
    files.push_back({std::string(folder) + "LightPos1.fda", FdaBytes(P12Table(rig))});
    files.push_back(
        {std::string(folder) + "LListA.fda", FdaBytes(P12Table({{-2, 8, 30}, {2, 8, 30}}))});
    return files;
}

std::vector<ArchiveFile> SampleLightTextures() {
    return {{"Light\\STAR.BMP", BmpBytes(QuarterGlow(32, 0xFFFFF0C0u), 32)},
            {"Light\\SPRITE.BMP", BmpBytes(QuarterGlow(32, 0xFFFFFFFFu), 32)},
            {"Light\\GLOW.BMP", BmpBytes(QuarterGlow(32, 0xFFFFE0A0u), 32)},
            {"Light\\FLARE.BMP", BmpBytes(QuarterGlow(16, 0xFFA0C0FFu), 32)},
            {"Light\\DUMMY.BMP", BmpBytes(CheckerPicture(8, 8, 4, 0xFFFFFFFFu, 0xFF808080u), 32)}};
}

}  // namespace datakit
