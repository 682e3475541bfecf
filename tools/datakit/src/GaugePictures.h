#pragma once
#include <cstdint>

#include "PictureWriter.h"

namespace datakit {

// The gauge display's own pictures. "Pellwick\Gauge" is 256 x 256 texels in an 8 x 8 grid of
// 32-texel cells; each quad of the layout table samples its own cell(s), drawn as white shapes
// (block digits and letters, arrows, discs, frames) on transparent texels so that the display's
// vertex colours tint them.
constexpr uint32_t kGaugeCells = 8;
Picture GaugePicture();

// A rectangle of the gauge picture in texture coordinates.
struct GaugeCell {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};
// Cells (column, row), `columns` wide and `rows` high.
GaugeCell GaugeCellAt(uint32_t column, uint32_t row, uint32_t columns = 1, uint32_t rows = 1);

// "Menu\item\Item0": 16 x 16 cells of 16 texels, each its own colour with its number
// (row x 16 + column) in block digits; the last cell, which the screens show for a locked item,
// a padlock.
Picture ItemIconPicture();

}  // namespace datakit
