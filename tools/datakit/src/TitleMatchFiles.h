#pragma once
#include <string>
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

constexpr char kEnemyListPath[] = "FemtalFiles\\titlematch\\enemylst.lst";

// "FemtalFiles\titlematch\enemylst.lst": one line per belt of the fields joined by ",", each line
// ended with CR LF (LF alone when crlf is false). The fields are written as they are: an empty
// row is a blank line, and an over-long field or line stays in the file.
std::string EnemyListText(const std::vector<std::vector<std::string>>& rows, bool crlf = true);

// The sample's opponent rows: twenty distinct preset ids 0..46 a belt, the rows shifted by
// eight, so every ladder (twelve matches at most) can be drawn whoever the player is.
std::vector<std::vector<std::string>> SampleEnemyRows();

// The sample's opponent list by its game path.
std::vector<ArchiveFile> TitleMatchFiles();

// Owner: titlematch. The belt plates, game-over plate, match titles, the select's side window
// and centre frame, the arrow light and the shoulder-button picture.
std::vector<ArchiveFile> MenuTitleMatchFiles();

}  // namespace datakit
