#pragma once
#include <cstdint>

#include "ArchiveWriter.h"
#include "PictureWriter.h"

namespace datakit {

// "Pellwick\Option", shared by the pause menu and the gauge display: 256 x 256 texels. The top
// 192 rows hold the pause menu's pieces, each quad its own rectangle (its words, its plain
// colour, its arrow); the bottom 64 rows are an 8 x 2 grid of 32-texel cells for the gauge
// display's locator mark and item banner, each a distinct colour with a light frame.
constexpr uint32_t kOptionCells = 8;
constexpr uint32_t kOptionSide = 256;
constexpr uint32_t kOptionPauseRows = 192;
Picture OptionPicture();
// A gauge cell's texture rectangle: u0 = column / 8, v0 = row / 8, each 1/8 wide (rows 6, 7).
float OptionCellU(uint32_t column);
float OptionCellV(uint32_t row);

// Where a pause-menu quad (0..38) samples the picture, in texels.
struct OptionRect {
    uint32_t x0, y0, x1, y1;
};
constexpr uint32_t kPauseMenuQuads = 39;
OptionRect PauseMenuPiece(uint32_t quad);

// The picture as the texture archive stores it ("Pellwick\OPTION.BMP").
ArchiveFile OptionPictureFile();

}  // namespace datakit
