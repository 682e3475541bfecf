/*
 * Builds 21 textured quads, ten digits and then eleven banners, as four vertex rows each, and
 * packs them into the table file at a requested row count. The sample asks for 84 rows, exactly 21
 * quads of four.
 */
#include "InfoDrawFileWriters.h"

#include "FdaWriter.h"

namespace datakit {

namespace {
// A quad of the width and height centred on the origin over the picture's texel rectangle.
void AddInfoQuad(std::vector<V24Row>& rows, float width, float height, float u0, float v0, float u1,
                 float v1) {
    const float x = width / 2, y = height / 2;
    rows.push_back({-x, y, 0, 0xFFFFFFFFu, u0 / 512, v0 / 256});
    rows.push_back({x, y, 0, 0xFFFFFFFFu, u1 / 512, v0 / 256});
    rows.push_back({x, -y, 0, 0xFFFFFFFFu, u1 / 512, v1 / 256});
    rows.push_back({-x, -y, 0, 0xFFFFFFFFu, u0 / 512, v1 / 256});
}
}  // namespace

std::vector<V24Row> InfoDrawRows() {
    std::vector<V24Row> rows;
    for (float digit = 0; digit < 10; ++digit)
        AddInfoQuad(rows, 32, 48, 32 * digit, 0, 32 * digit + 32, 48);
    for (int plate = 0; plate < 11; ++plate) {
        // Plates sit three to a row in the same grid that InfoDrawPicture paints, so both must
        // change together; plate 10 starts at texel (160, 208).
        const float u = 160.0f * static_cast<float>(plate % 3);
        const float v = 64.0f + 48.0f * static_cast<float>(plate / 3);
        AddInfoQuad(rows, 240, 60, u, v, u + 160, v + 40);
    }
    return rows;
}

ArchiveFile InfoDrawTableFile(uint32_t rows) {
    std::vector<V24Row> layout = InfoDrawRows();
    layout.resize(rows, V24Row{0, 0, 0, 0, 0, 0});
    return {"PELLWICKFILES\\Fda\\InfoDraw.fda", FdaBytes(V24Table(layout))};
}

std::vector<ArchiveFile> SampleInfoDrawFiles() {
    return {InfoDrawTableFile(84), InfoDrawPictureFile()};
}

}  // namespace datakit
