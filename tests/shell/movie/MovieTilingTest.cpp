/*
 * Checks the arithmetic that cuts a movie frame into textures: the texture side for a length, the
 * grid of tiles with the sizes of its first and last tile, and the bytes in a row. The tests call
 * plain functions with literal numbers, so they need no device and no movie file.
 */
#include <gtest/gtest.h>

#include "shell/movie/MovieTiling.h"

namespace bex {
namespace {

TEST(MovieTilingTest, TextureSideIsTheNextPowerOfTwoUpTo1024) {
    const struct {
        int x, side;
    } cases[] = {{0, 0},     {1, 1},     {2, 2},     {3, 4},      {240, 256},
                 {256, 256}, {300, 512}, {512, 512}, {513, 1024}, {5000, 1024}};
    for (const auto& c : cases)
        EXPECT_EQ(MovieTextureSide(c.x), c.side) << c.x;
}

TEST(MovieTilingTest, TilesCoverTheFrameWithoutEmptyTiles) {
    // In the row 600 x 100 with tile 256 three columns are needed. The last one holds 600 - 2 *
    // 256 = 88 pixels and so gets a texture 128 wide.
    const struct {
        int width, height, tileSize;
        int size, columns, rows, firstWidth, firstHeight, lastWidth, lastHeight;
    } cases[] = {
        // tile size, columns, rows, first tile, last tile
        {320, 240, -1, 512, 1, 1, 512, 256, 512, 256},
        {1024, 512, -1, 1024, 1, 1, 1024, 512, 1024, 512},
        {512, 256, -1, 512, 1, 1, 512, 256, 512, 256},
        {256, 256, 128, 128, 2, 2, 128, 128, 128, 128},
        {600, 100, 256, 256, 3, 1, 256, 128, 128, 128},
        {1500, 10, -1, 1024, 2, 1, 1024, 16, 512, 16},
        {160, 120, -1, 256, 1, 1, 256, 128, 256, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " tile " << c.tileSize);
        const MovieTiling tiling = ComputeMovieTiling(c.width, c.height, c.tileSize);
        EXPECT_EQ(tiling.tileSize, c.size);
        EXPECT_EQ(tiling.columns, c.columns);
        EXPECT_EQ(tiling.rows, c.rows);
        EXPECT_EQ(tiling.TileWidth(0), c.firstWidth);
        EXPECT_EQ(tiling.TileHeight(0), c.firstHeight);
        EXPECT_EQ(tiling.TileWidth(c.columns - 1), c.lastWidth);
        EXPECT_EQ(tiling.TileHeight(c.rows - 1), c.lastHeight);
    }
}

TEST(MovieTilingTest, PitchIsAWhole16ByteMultiple) {
    EXPECT_EQ(MovieFramePitch(320, 4), 1280u);
    // 161 pixels of 3 bytes make 483 bytes, and the next multiple of 16 is 496.
    EXPECT_EQ(MovieFramePitch(161, 3), 496u);
    EXPECT_EQ(MovieFramePitch(1, 2), 16u);
}

}  // namespace
}  // namespace bex
