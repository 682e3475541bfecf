/*
 * Builds the vertex table that maps the gauge display's quads to their pictures, and bundles it
 * with the gauge and item icon pictures. GaugeLayoutRows fills four vertices per quad through
 * SetQuad; GaugeLayoutFile sizes the table and turns it into bytes. The gauge cells named here
 * must match where GaugePicture draws each shape, so a change to one needs the other.
 */
#include "GaugeFileWriters.h"

#include "GaugePictures.h"
#include "OptionPicture.h"

namespace datakit {

namespace {
constexpr uint32_t kGaugeFileWritersRows = 168;
// Where the display puts the top edge of the banner's second layer.
constexpr float kBannerFrontTopV = 0.20921901f;

// Corners run top left, top right, bottom right, bottom left. Only u and v are set, and first + 3
// must be an existing row, as the index isn't checked.
void SetQuad(std::vector<V28Row>& rows, uint32_t first, const GaugeCell& cell) {
    const float u[4] = {cell.u0, cell.u1, cell.u1, cell.u0};
    const float v[4] = {cell.v0, cell.v0, cell.v1, cell.v1};
    for (uint32_t i = 0; i < 4; ++i) {
        rows[first + i].u = u[i];
        rows[first + i].v = v[i];
    }
}

GaugeCell OptionCells(uint32_t column, uint32_t row, uint32_t columns) {
    return {OptionCellU(column), OptionCellV(row), OptionCellU(column + columns),
            OptionCellV(row + 1)};
}
}  // namespace

std::vector<V28Row> GaugeLayoutRows() {
    std::vector<V28Row> rows(kGaugeFileWritersRows);
    // The frame: its closed left end, two open middles, its closed right end.
    SetQuad(rows, 0, {0.0f, 0.0f, 0.5f, 0.125f});
    // u 0.25 to 0.75 stays clear of the frame's drawn ends, so the middles show no upright line.
    SetQuad(rows, 4, {0.25f, 0.0f, 0.75f, 0.125f});
    SetQuad(rows, 8, {0.25f, 0.0f, 0.75f, 0.125f});
    SetQuad(rows, 12, {0.5f, 0.0f, 1.0f, 0.125f});
    SetQuad(rows, 16, GaugeCellAt(0, 1));
    SetQuad(rows, 20, GaugeCellAt(1, 1));
    for (uint32_t pad = 0; pad < 4; ++pad)
        SetQuad(rows, 24 + 4 * pad, GaugeCellAt(2 + pad, 1));
    SetQuad(rows, 40, GaugeCellAt(6, 1, 2));
    SetQuad(rows, 44, GaugeCellAt(3, 3));
    // Digit 9 takes vertices 84 to 87 and cell (1, 3): 9 % 8 is 1 and 2 + 9 / 8 is 3.
    for (uint32_t d = 0; d < 10; ++d)
        SetQuad(rows, 48 + 4 * d, GaugeCellAt(d % 8, 2 + d / 8));
    SetQuad(rows, 88, GaugeCellAt(0, 5, 4, 2));
    SetQuad(rows, 92, GaugeCellAt(2, 3));
    SetQuad(rows, 96, GaugeCellAt(0, 7, 4));
    SetQuad(rows, 100, GaugeCellAt(4, 3));
    SetQuad(rows, 104, GaugeCellAt(5, 3));
    for (uint32_t d = 0; d < 4; ++d)
        SetQuad(rows, 108 + 4 * d, GaugeCellAt(d, 4));
    // Icons of input bits 0x80, 0x40, 0x20 and the pair 0x60; quads 132 and 144 are unused.
    const uint32_t iconQuads[4] = {124, 128, 136, 140};
    for (uint32_t i = 0; i < 4; ++i)
        SetQuad(rows, iconQuads[i], GaugeCellAt(4 + i, 4));
    SetQuad(rows, 148, GaugeCellAt(7, 3));
    SetQuad(rows, 152, OptionCells(0, 7, 1));
    SetQuad(rows, 156, OptionCells(0, 6, 4));
    SetQuad(rows, 160, {0.5f, kBannerFrontTopV, 1.0f, kBannerFrontTopV + 0.125f});
    SetQuad(rows, 164, {0.0f, 0.0f, 1.0f / 16, 1.0f / 16});
    return rows;
}

ArchiveFile GaugeLayoutFile(uint32_t count) {
    std::vector<V28Row> rows = GaugeLayoutRows();
    // A count of 166 would leave the last quad only two of its corners.
    rows.resize(count);
    return {"PellwickFiles\\Fda\\Gauge.fda", FdaBytes(V28Table(rows))};
}

std::vector<ArchiveFile> SampleGaugeFiles() {
    return {GaugeLayoutFile(kGaugeFileWritersRows),
            {"TexFiles\\Pellwick\\GAUGE.BMP", BmpBytes(GaugePicture(), 32)},
            {"TexFiles\\Menu\\item\\ITEM0.BMP", BmpBytes(ItemIconPicture(), 32)}};
}

}  // namespace datakit
