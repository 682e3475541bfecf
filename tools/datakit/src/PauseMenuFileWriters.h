#pragma once
#include <cstdint>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaRows.h"

namespace datakit {

constexpr char kPauseMenuTablePath[] = "PellwickFiles\\Fda\\PauseMenu.fda";
constexpr uint32_t kPauseMenuRows = 156;

// The pause menu's layout: 39 quads of four vertices (left-top, right-top, right-bottom,
// left-bottom), each sampling its own piece of the option picture (its words or its colour). The
// menu rewrites most positions; the frame quads 4..36 and the base quad's y stay as written here.
std::vector<V28Row> PauseMenuRows();
// The layout table cut to (or padded with copies of the last vertex to) the given row count.
datakit::ArchiveFile PauseMenuTableFile(uint32_t rows = kPauseMenuRows);

// The sample install's files of the pause menu's layout table, by the paths the game opens
// ("PellwickFiles\Fda\...").
std::vector<ArchiveFile> SamplePauseMenuFiles();

}  // namespace datakit
