/*
 * Lays out the championship card's quads and gathers the files that go with them. ChampionRows
 * builds 24 rows, four for each of six quads, and ChampionTableFile cuts or extends them to the
 * wanted count. SampleBeltFiles adds two pictures for each belt, so a full set is 13 files.
 */
#include "BeltFileWriters.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "FdaWriter.h"

namespace datakit {

namespace {
constexpr float kEmblemPage = 256.0f;
constexpr float kBeltWidth = 256.0f;
constexpr float kBeltHeight = 128.0f;

// A texel rectangle of a picture, inset by half a texel so bilinear filtering stays inside it.
struct Area {
    float left, top, right, bottom;
};
constexpr Area kMedallion{0, 0, 128, 128};
constexpr Area kFlash{128, 0, 256, 128};
constexpr Area kPlate{0, 128, 256, 176};

void AddQuad(std::vector<V24Row>& rows, float left, float top, float right, float bottom,
             const Area& area, float pageWidth, float pageHeight) {
    // For texels 0 to 128 of a 256 page, u runs from 0.5 / 256 to 127.5 / 256.
    const float u0 = (area.left + 0.5f) / pageWidth, u1 = (area.right - 0.5f) / pageWidth;
    const float v0 = (area.top + 0.5f) / pageHeight, v1 = (area.bottom - 0.5f) / pageHeight;
    rows.push_back({left, top, 0, 0xFFFFFFFFu, u0, v0});
    rows.push_back({right, top, 0, 0xFFFFFFFFu, u1, v0});
    rows.push_back({right, bottom, 0, 0xFFFFFFFFu, u1, v1});
    rows.push_back({left, bottom, 0, 0xFFFFFFFFu, u0, v1});
}

void AddSquare(std::vector<V24Row>& rows, float side, const Area& area) {
    const float h = side / 2;
    // Here y points up, so the top edge is +h. The square's area must lie on the emblem page,
    // whose size is fixed in this call.
    AddQuad(rows, -h, h, h, -h, area, kEmblemPage, kEmblemPage);
}
}  // namespace

std::vector<V24Row> ChampionRows() {
    std::vector<V24Row> rows;
    // Order matters: the card finds its quads by row number, so a quad added in between would
    // shift those after it. This one alone uses the belt picture's page size.
    AddQuad(rows, -90, 38, 90, -38, {0, 0, kBeltWidth, kBeltHeight}, kBeltWidth, kBeltHeight);
    AddSquare(rows, 96, kMedallion);
    AddSquare(rows, 112, kFlash);
    // Upside down: the card turns rows 12 and 13 to the top at y 36, rows 14 and 15 to -4.
    AddQuad(rows, -172, -36, 168, 4, kPlate, kEmblemPage, kEmblemPage);
    AddSquare(rows, 36, kMedallion);
    AddSquare(rows, 32, kMedallion);
    return rows;
}

ArchiveFile ChampionTableFile(uint32_t rows) {
    std::vector<V24Row> layout = ChampionRows();
    const V24Row last = layout.back();
    // Fewer rows than 24 cut the layout short, 0 leaves it empty, and 26 repeats row 23 twice.
    layout.resize(rows, last);
    return {"PELLWICKFILES\\Fda\\Champion.fda", FdaBytes(V24Table(layout))};
}

std::vector<ArchiveFile> SampleBeltFiles() {
    std::vector<ArchiveFile> files{ChampionTableFile(24)};
    for (int type = 0; type < 6; ++type) {
        std::string stem = kBeltStems[type];
        // The unsigned char parameter keeps toupper from getting a negative value, which is
        // undefined.
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        files.push_back({"TEXFILES\\Pellwick\\Champ\\Etc\\ETC_" + stem + ".BMP",
                         BmpBytes(BeltEmblemPicture(type), 32)});
        files.push_back({"TEXFILES\\Pellwick\\Champ\\Belts\\BELT_" + stem + ".BMP",
                         BmpBytes(BeltPicture(type), 32)});
    }
    return files;
}

}  // namespace datakit
