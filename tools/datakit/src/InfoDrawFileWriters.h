#pragma once
#include <cstdint>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaRows.h"
#include "PictureWriter.h"

namespace datakit {

// The banners' layout in their own 3D space: quads 0-9 the digits (32 x 48 units, centred on
// the origin), quads 10-20 the banners (240 x 60 units). Each quad runs (left, top), (right,
// top), (right, bottom), (left, bottom) and samples its own cell of the picture.
std::vector<V24Row> InfoDrawRows();
// "PellwickFiles\Fda\InfoDraw.fda" with the first `rows` of the layout; rows past it are
// zero-filled vertices.
ArchiveFile InfoDrawTableFile(uint32_t rows);

// "Pellwick\InfoDraw", 512 x 256 texels: the digits in white block shapes on a clear ground
// (48 texels high, 32 wide, along the top), and under them a coloured plate of 160 x 40 texels
// for each banner with its word in block letters.
Picture InfoDrawPicture();
ArchiveFile InfoDrawPictureFile();

// The sample install's files of the referee banners' layout table and picture, by the paths the
// game opens ("PellwickFiles\Fda\...").
std::vector<ArchiveFile> SampleInfoDrawFiles();

}  // namespace datakit
