#include "PauseMenuFileWriters.h"

#include "OptionPicture.h"

#include <algorithm>

namespace datakit {

namespace {

struct Box {
    float x0, x1, y0, y1;
};

// Where the quads the menu does not place stand: the base's rows, a top and a bottom strip and
// studs along the top of the panel.
Box FixedPlace(uint32_t quad) {
    switch (quad) {
        case 0:
            return {180, 460, 108, 353};
        case 1:
            return {158, 482, 96, 108};
        case 2:
            return {158, 482, 353, 365};
        default:
            break;
    }
    if (quad >= 3 && quad <= 9) {
        const float x = 190.0f + 40.0f * static_cast<float>(quad - 3);
        return {x, x + 20, 88, 96};
    }
    return {0, 32, 0, 32};
}

}  // namespace

std::vector<V28Row> PauseMenuRows() {
    std::vector<V28Row> rows;
    rows.reserve(kPauseMenuRows);
    for (uint32_t quad = 0; quad < kPauseMenuRows / 4; ++quad) {
        const Box box = FixedPlace(quad);
        // Half a texel in keeps linear filtering inside the piece.
        const OptionRect piece = PauseMenuPiece(std::min(quad, kPauseMenuQuads - 1));
        constexpr float kSide = kOptionSide;
        const float u0 = (static_cast<float>(piece.x0) + 0.5f) / kSide;
        const float v0 = (static_cast<float>(piece.y0) + 0.5f) / kSide;
        const float u1 = (static_cast<float>(piece.x1) - 0.5f) / kSide;
        const float v1 = (static_cast<float>(piece.y1) - 0.5f) / kSide;
        rows.push_back({box.x0, box.y0, 0, 1, 0xFFFFFFFFu, u0, v0});
        rows.push_back({box.x1, box.y0, 0, 1, 0xFFFFFFFFu, u1, v0});
        rows.push_back({box.x1, box.y1, 0, 1, 0xFFFFFFFFu, u1, v1});
        rows.push_back({box.x0, box.y1, 0, 1, 0xFFFFFFFFu, u0, v1});
    }
    return rows;
}

ArchiveFile PauseMenuTableFile(uint32_t count) {
    std::vector<V28Row> rows = PauseMenuRows();
    rows.resize(count, rows.back());
    return {kPauseMenuTablePath, FdaBytes(V28Table(rows))};
}

std::vector<ArchiveFile> SamplePauseMenuFiles() {
    return {PauseMenuTableFile()};
}

}  // namespace datakit
