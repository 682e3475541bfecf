#pragma once
#include <cstdint>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaRows.h"

namespace datakit {

// The sample install's files of the gauge display's layout table and its three pictures, by the
// paths the game opens ("PellwickFiles\Fda\...").
std::vector<ArchiveFile> SampleGaugeFiles();

// The 168 vertices of "PellwickFiles\Fda\Gauge.fda": z 0, rhw 1, white, each quad's texture
// coordinates on its cell of the gauge, option or item icon picture.
std::vector<V28Row> GaugeLayoutRows();
// The layout table cut to (or padded with blank vertices to) the given row count.
ArchiveFile GaugeLayoutFile(uint32_t rows);

}  // namespace datakit
