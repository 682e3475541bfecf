#pragma once
#include <cstddef>

namespace bex {

// How a movie frame is cut into power-of-two textures.
struct MovieTiling {
    int tileSize = 0;
    int fullColumns = 0;
    int fullRows = 0;
    // Width and height of the remainders, and the textures that hold them (0: no remainder).
    int remainderWidth = 0;
    int remainderHeight = 0;
    int lastColumnWidth = 0;
    int lastRowHeight = 0;
    int columns = 0;
    int rows = 0;

    int TileCount() const { return columns * rows; }
    int TileWidth(int column) const { return column < fullColumns ? tileSize : lastColumnWidth; }
    int TileHeight(int row) const { return row < fullRows ? tileSize : lastRowHeight; }
};

// The next power of two not below x; 1 and 2 stay, anything above 512 gives 1024.
int MovieTextureSide(int x);

// tileSize -1 picks the larger of the two sides' texture sizes. A side that is an exact
// multiple of the tile size gets no empty last tile.
MovieTiling ComputeMovieTiling(int width, int height, int tileSize);

// Frame buffer rows are whole 16-byte multiples.
size_t MovieFramePitch(int width, int bytesPerPixel);

}  // namespace bex
