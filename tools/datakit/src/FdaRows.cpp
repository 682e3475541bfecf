/*
 * Turns typed rows into tables of text cells. Each table function supplies its column types, a
 * comment and a lambda that spells out one row, and FdaRowTable does the shared work. Two further
 * functions generate ready-made rows for the animation and glyph tables.
 */
#include "FdaRows.h"

#include <cstdio>
#include <string>

namespace datakit {

namespace {

// Nine significant digits give the float back exactly.
std::string Float(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
    return text;
}

// Pads to eight digits, so a colour with zero alpha still shows all four bytes.
std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", value);
    return text;
}

// The cells function must return one string for each component and not for each column: FLOAT3,
// DWORDX1 and FLOAT2 take 3 + 1 + 2 = 6 cells, in column order.
template <class Row, class Cells>
FdaTable FdaRowTable(std::vector<std::string> columns, const char* comment,
                     const std::vector<Row>& rows, Cells cells) {
    FdaTable table{std::move(columns), {}, comment};
    table.rows.reserve(rows.size());
    for (const Row& row : rows)
        table.rows.push_back(cells(row));
    return table;
}

}  // namespace

FdaTable V24Table(const std::vector<V24Row>& rows) {
    return FdaRowTable({"FLOAT3", "DWORDX1", "FLOAT2"}, "x y z, colour, u v", rows,
                       [](const V24Row& r) {
                           return std::vector<std::string>{Float(r.x),    Float(r.y), Float(r.z),
                                                           Hex(r.colour), Float(r.u), Float(r.v)};
                       });
}

FdaTable V28Table(const std::vector<V28Row>& rows) {
    return FdaRowTable(
        {"FLOAT4", "DWORDX1", "FLOAT2"}, "x y z rhw, colour, u v", rows, [](const V28Row& r) {
            return std::vector<std::string>{Float(r.x),    Float(r.y), Float(r.z), Float(r.rhw),
                                            Hex(r.colour), Float(r.u), Float(r.v)};
        });
}

FdaTable Idx16Table(const std::vector<uint16_t>& indices) {
    return FdaRowTable({"WORD1"}, "index", indices,
                       [](uint16_t i) { return std::vector<std::string>{std::to_string(i)}; });
}

FdaTable Glyph16Table(const std::vector<Glyph16Row>& rows) {
    return FdaRowTable(
        {"LONG1", "LONG1", "LONG1", "LONG1"}, "u, v, width, height", rows, [](const Glyph16Row& r) {
            return std::vector<std::string>{std::to_string(r.u), std::to_string(r.v),
                                            std::to_string(r.width), std::to_string(r.height)};
        });
}

FdaTable SiAnim28Table(const std::vector<SiAnim28Row>& rows) {
    // The two FLOAT3 columns cut across the meaning of the fields: the x scale step closes the
    // first, and the y scale step opens the second.
    return FdaRowTable(
        {"LONG1", "FLOAT3", "FLOAT3"},
        "end tick, x y steps and x scale step, y scale step and x y turns", rows,
        [](const SiAnim28Row& r) {
            return std::vector<std::string>{
                std::to_string(r.endTick), Float(r.xStep), Float(r.yStep), Float(r.xScaleStep),
                Float(r.yScaleStep),       Float(r.xTurn), Float(r.yTurn)};
        });
}

FdaTable Df32Table(const std::vector<Df32Row>& rows) {
    // The texture cells go in pairs by axis, both u values before both v values, and not as two
    // corner points.
    return FdaRowTable(
        {"FLOAT4", "FLOAT4"}, "left right top bottom, uA uB vA vB", rows, [](const Df32Row& r) {
            return std::vector<std::string>{Float(r.left),   Float(r.right), Float(r.top),
                                            Float(r.bottom), Float(r.uA),    Float(r.uB),
                                            Float(r.vA),     Float(r.vB)};
        });
}

FdaTable P12Table(const std::vector<P12Row>& rows) {
    return FdaRowTable({"FLOAT3"}, "x y z", rows, [](const P12Row& r) {
        return std::vector<std::string>{Float(r.x), Float(r.y), Float(r.z)};
    });
}

std::vector<SiAnim28Row> MinimalSiAnimRows() {
    constexpr int kFlyInTracks = 10;
    constexpr int kFlyOutTracks = 6;
    std::vector<SiAnim28Row> rows;
    for (int track = 0; track < kFlyInTracks + kFlyOutTracks; ++track) {
        // Only the end tick is given; the steps and turns keep their zero defaults, so the track
        // stands still. Sixteen tracks of two rows make the 32 rows.
        rows.push_back({9});
        // The last fly-in track's closing row marks where the fly-out set begins.
        rows.push_back({track == kFlyInTracks - 1 ? -2 : -1});
    }
    return rows;
}

std::vector<Glyph16Row> GridGlyphRows() {
    std::vector<Glyph16Row> rows;
    // Row 33 is character 65, "A": 33 % 32 = 1 and 33 / 32 = 1 put it at u = 16, v = 16. The last
    // row, 94, lands at u = 480, v = 32, so the grid covers 512 x 48 pixels.
    for (int r = 0; r < 95; ++r)
        rows.push_back({16 * (r % 32), 16 * (r / 32), 16, 16});
    return rows;
}

}  // namespace datakit
