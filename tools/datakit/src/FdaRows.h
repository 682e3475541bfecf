#pragma once
#include <cstdint>
#include <vector>

#include "FdaWriter.h"

namespace datakit {

// The fixed row layouts the arena casts typed-table rows to. Each table function writes the
// column list that packs to exactly that row.

// 24 bytes: FLOAT3, DWORDX1, FLOAT2.
struct V24Row {
    float x = 0, y = 0, z = 0;
    uint32_t colour = 0xFFFFFFFFu;
    float u = 0, v = 0;
};
// 28 bytes: FLOAT4, DWORDX1, FLOAT2.
struct V28Row {
    float x = 0, y = 0, z = 0, rhw = 1;
    uint32_t colour = 0xFFFFFFFFu;
    float u = 0, v = 0;
};
// 16 bytes: LONG1 x4. Row r is character 32 + r.
struct Glyph16Row {
    int32_t u = 0, v = 0, width = 0, height = 0;
};
// 28 bytes: LONG1, FLOAT3, FLOAT3. A negative end tick closes a track.
struct SiAnim28Row {
    int32_t endTick = 0;
    float xStep = 0, yStep = 0, xScaleStep = 0;
    float yScaleStep = 0, xTurn = 0, yTurn = 0;
};
// 32 bytes: FLOAT4, FLOAT4.
struct Df32Row {
    float left = 0, right = 0, top = 0, bottom = 0;
    float uA = 0, uB = 0, vA = 0, vB = 0;
};
// 12 bytes: FLOAT3.
struct P12Row {
    float x = 0, y = 0, z = 0;
};

FdaTable V24Table(const std::vector<V24Row>& rows);
FdaTable V28Table(const std::vector<V28Row>& rows);
// One WORD1 index per row: the row block is the index list.
FdaTable Idx16Table(const std::vector<uint16_t>& indices);
FdaTable Glyph16Table(const std::vector<Glyph16Row>& rows);
FdaTable SiAnim28Table(const std::vector<SiAnim28Row>& rows);
FdaTable Df32Table(const std::vector<Df32Row>& rows);
FdaTable P12Table(const std::vector<P12Row>& rows);

// The smallest valid caption animation: ten fly-in tracks of one still row to tick 9 (the
// tenth closed by -2), then six fly-out tracks closed by -1; 32 rows.
std::vector<SiAnim28Row> MinimalSiAnimRows();
// Glyphs of characters 32..126 on a 16-pixel grid of 32 cells a line.
std::vector<Glyph16Row> GridGlyphRows();

}  // namespace datakit
