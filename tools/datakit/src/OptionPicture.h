#pragma once
#include <cstdint>

#include "ArchiveWriter.h"
#include "PictureWriter.h"

namespace datakit {

// "Pellwick\Option", shared by the pause menu and the gauge display: 256 x 256 texels in an
// 8 x 8 grid of 32-texel cells. Each cell is a distinct colour with a light frame, so every quad
// that samples one cell shows as its own labelled-looking box. Rows 0-5 belong to the pause
// menu, rows 6-7 to the gauge display's locator mark and item banner.
constexpr uint32_t kOptionCells = 8;
Picture OptionPicture();
// The cell's texture rectangle: u0 = column / 8, v0 = row / 8, each 1/8 wide.
float OptionCellU(uint32_t column);
float OptionCellV(uint32_t row);
// The picture as the texture archive stores it ("Pellwick\OPTION.BMP").
ArchiveFile OptionPictureFile();

}  // namespace datakit
