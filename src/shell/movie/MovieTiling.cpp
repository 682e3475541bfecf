/*
 * Works out how a movie frame is split into textures and how long its buffer rows are, by integer
 * arithmetic without shared state.
 */
#include "shell/movie/MovieTiling.h"

#include <algorithm>

namespace bex {

int MovieTextureSide(int x) {
    if (x <= 2) return std::max(x, 0);
    if (x > 512) return 1024;
    int side = 1;
    while (side < x)
        side <<= 1;
    return side;
}

MovieTiling ComputeMovieTiling(int width, int height, int tileSize) {
    MovieTiling tiling;
    if (width <= 0 || height <= 0) return tiling;
    // With tile size 256, a 640x448 frame has two full columns plus 128 pixels, and one full row
    // plus 192 pixels held in a 256 side: 3 by 2 tiles.
    const int size =
        tileSize > 0 ? tileSize : std::max(MovieTextureSide(height), MovieTextureSide(width));
    tiling.tileSize = size;
    tiling.fullColumns = width / size;
    tiling.fullRows = height / size;
    tiling.remainderWidth = width % size;
    tiling.remainderHeight = height % size;
    tiling.lastColumnWidth = MovieTextureSide(tiling.remainderWidth);
    tiling.lastRowHeight = MovieTextureSide(tiling.remainderHeight);
    tiling.columns = tiling.fullColumns + (tiling.remainderWidth > 0 ? 1 : 0);
    tiling.rows = tiling.fullRows + (tiling.remainderHeight > 0 ? 1 : 0);
    return tiling;
}

size_t MovieFramePitch(int width, int bytesPerPixel) {
    const size_t row = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(bytesPerPixel);
    // Ten pixels of 3 bytes make 30, which rounds up to 32.
    return (row + 15) & ~size_t{15};
}

}  // namespace bex
