#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaRows.h"
#include "FmlWriter.h"

namespace datakit {

// "QUIBFILES\Fda\RingData\" + the table's file name.
std::string RingDataPath(const std::string& fileName);

// The sample ring's tables: the apron side (a strip of 4 triangles out from the mat's edge and
// down its lip), the skirt backs (three strips: 2, 6 and 2 triangles), one corner chain (17
// vertices: three rings round its length and two for the clip), its 66 indices, and the three
// screens as quads in strip order (left top, right top, left bottom, right bottom).
std::vector<V24Row> SampleRingSideRows();
std::vector<V24Row> SampleSkirtBackRows();
std::vector<V24Row> SampleChainRows();
std::vector<uint16_t> SampleChainIndices();
std::vector<V24Row> SampleMainScreenRows();
std::vector<V24Row> SampleSideScreenRows();
std::vector<V24Row> SampleUnderScreenRows();

// The three part models: a corner post and a turnbuckle pad (with normals) and the pre-lit
// glow laid on the floor round the ring.
FmlModel SamplePostModel();
FmlModel SampleTurnbuckleModel();
FmlModel SampleFloorModel();

// The ring's pictures by texture path ("TexFiles\Ring\TOP.bmp", ...). The two rope pictures
// and the two side-screen pictures differ in size, so that a test can tell which one loaded:
// "Ring\Rope" 16 x 16, "Ring\Rope2" 32 x 16, "Screen\Sub0000" 256 x 128, "Screen\Sub0001"
// 256 x 256 (cells of 21 columns by 5 rows), "Screen\Under0000" 128 x 64 (8 by 4 cells).
std::vector<ArchiveFile> SampleRingPictures();

// The sample install's files of the ring's tables, part models and pictures
// ("QuibFiles\Fda\RingData\...", "Ring\...", "Screen\...").
std::vector<ArchiveFile> SampleRingFiles();

}  // namespace datakit
