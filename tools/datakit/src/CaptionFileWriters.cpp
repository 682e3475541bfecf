#include "CaptionFileWriters.h"

#include <string>

#include "CaptionLayout.h"
#include "FdaWriter.h"

namespace datakit {

namespace {

constexpr float kPage = 512.0f;

// A quad of four corners (left, top), (right, top), (right, bottom), (left, bottom) with the
// picture area inset by a texel, so bilinear filtering stays inside it.
template <class Row>
void AddCaptionQuad(std::vector<Row>& rows, float left, float top, float right, float bottom,
                    const PromptArt& art) {
    const float u0 = (art.left + 1) / kPage, u1 = (art.right - 1) / kPage;
    const float v0 = (art.top + 1) / kPage, v1 = (art.bottom - 1) / kPage;
    const float corners[4][4] = {
        {left, top, u0, v0}, {right, top, u1, v0}, {right, bottom, u1, v1}, {left, bottom, u0, v1}};
    for (const auto& c : corners) {
        Row row;
        row.x = c[0];
        row.y = c[1];
        row.u = c[2];
        row.v = c[3];
        rows.push_back(row);
    }
}

// Where the fly-in leaves a piece: the faction tab above the band's left end, the name lines
// inside the band; the other quads sit where the table puts them.
struct Offset {
    float x, y;
};
constexpr Offset kFinal[10] = {{0, 0}, {0, 0}, {0, 0},      {0, 0}, {0, 0},
                               {0, 0}, {0, 0}, {-200, -84}, {0, 0}, {0, -160}};
constexpr float kOffScreen = 700.0f;
constexpr int kFlyTicks = 20;
constexpr int kStagger = 2;

std::vector<SiAnim28Row> SampleAnimRows() {
    std::vector<SiAnim28Row> rows;
    // Fly-in: each piece jumps off to the left on tick 0, waits its turn and slides in.
    for (int p = 0; p < 10; ++p) {
        rows.push_back({0, kFinal[p].x - kOffScreen, kFinal[p].y});
        if (p > 0) rows.push_back({kStagger * p});
        rows.push_back({kStagger * p + kFlyTicks, kOffScreen / kFlyTicks});
        rows.push_back({p == 9 ? -2 : -1});
    }
    // Fly-out: the six tracks leave to the right one after the other.
    for (int t = 0; t < 6; ++t) {
        if (t > 0) rows.push_back({kStagger * t});
        rows.push_back({kStagger * t + kFlyTicks, 2 * kOffScreen / kFlyTicks});
        rows.push_back({-1});
    }
    return rows;
}

std::vector<V24Row> SamplePlateRows() {
    std::vector<V24Row> rows;
    AddCaptionQuad(rows, -200, -118, 200, -202, kBand);
    AddCaptionQuad(rows, -200, -114, 200, -120, kGold);
    AddCaptionQuad(rows, -200, -200, 200, -206, kGold);
    AddCaptionQuad(rows, -212, -114, -198, -206, kGold);
    AddCaptionQuad(rows, 198, -114, 212, -206, kGold);
    AddCaptionQuad(rows, -212, -208, -40, -214, kAccent);
    AddCaptionQuad(rows, 40, -208, 212, -214, kAccent);
    // The faction tab, around the faction caption's own box (0..137 by 28..-28).
    AddCaptionQuad(rows, -4, 32, 141, -32, kTab);
    AddCaptionQuad(rows, 110, -100, 200, -114, kTab);
    return rows;
}

std::vector<V28Row> SamplePromptRows() {
    std::vector<V28Row> rows;
    // Screen positions for the narrow label without the second marker; the game rewrites them.
    AddCaptionQuad(rows, 96, 40, 265, 56, kPromptMessage);
    AddCaptionQuad(rows, 64, 60, 300, 76, kPromptHint);
    AddCaptionQuad(rows, 64, 40, 88, 56,
                   PromptArt{kLabelLeft - 1, kLabelRowTop + 4 * kLabelRowStep - 1, 318,
                             kLabelRowTop + 4 * kLabelRowStep + kLabelRowHeight + 1});
    AddCaptionQuad(rows, 96, 41, 126, 57, kPromptMarker);
    return rows;
}

ArchiveFile Table(const char* name, const FdaTable& table) {
    return {std::string("PELLWICKFILES\\Fda\\") + name, FdaBytes(table)};
}

}  // namespace

CaptionTables SampleCaptionTables() {
    return {SamplePlateRows(), SampleAnimRows(), SamplePromptRows(), CaptionGlyphRows()};
}

std::vector<ArchiveFile> CaptionFiles(const CaptionTables& tables) {
    std::vector<ArchiveFile> files{
        Table("Superimpose.fda", V24Table(tables.plate)),
        Table("SIAnim.fda", SiAnim28Table(tables.anim)),
        Table("Interference.fda", V28Table(tables.prompt)),
        {"TEXFILES\\Pellwick\\NAME_WINDOW.BMP", BmpBytes(NameWindowPicture(), 32)},
        {"TEXFILES\\Pellwick\\CAPTIONFONT.BMP", BmpBytes(CaptionFontPicture(), 32)},
    };
    const FdaTable glyphs = Glyph16Table(tables.glyphs);
    for (const char* font : {"Normal", "CaptionName", "NickName", "Faction", "Loading"})
        files.push_back(Table((std::string("Font\\") + font + ".fda").c_str(), glyphs));
    return files;
}

std::vector<ArchiveFile> SampleCaptionFiles() {
    return CaptionFiles(SampleCaptionTables());
}

}  // namespace datakit
