#pragma once
#include <cstdint>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaRows.h"
#include "FmlWriter.h"
#include "PictureWriter.h"

namespace datakit {

// The sample install's files of the finisher replay frame's table, model and picture and the shadow
// picture.
std::vector<ArchiveFile> SampleDoubleFeatureFiles();

// The 15 rows of "PellwickFiles\Fda\DoubleFeature.fda" in the front view's units (about a pixel,
// y up, the screen's middle at the origin): the "REPLAY" plate and two wings that fly in (rows
// 0-2), the frame's four bars and four corners around the full view, which shrinks onto the live
// view (3-10), the replay panel swinging in from the left edge (11) and three side stripes
// (12-14).
std::vector<Df32Row> DoubleFeatureRows();
// The table cut to (or padded with empty rows to) the given row count.
ArchiveFile DoubleFeatureTableFile(uint32_t rows);
// "Pellwick\DoubleFeature": 256 x 256; the left part holds the pieces' cells, the right part
// from u = 163/256 on the border strips' gradient.
Picture DoubleFeaturePicture();
// "Pellwick\DoubleFeature.fml": a thin frame of four bars around the replay panel, white.
FmlModel DoubleFeatureModel();
// "Pellwick\Shadow": 64 x 64, a soft white disc on black (the blend darkens by the colour).
Picture ShadowPicture();

}  // namespace datakit
