#pragma once
#include <string>
#include <vector>

#include "ArchiveWriter.h"

namespace bex::test {

// Puts each file into the archive its path starts with ("QUIBFILES\Fcl\A.fcl" goes into
// QUIBFILES as "Fcl\A.fcl"), in place of a file of the same path; names match without regard
// to case, as the game's file lookups do. A file whose first folder names no archive of the set
// is left out.
void PlaceFiles(std::vector<datakit::ArchiveContent>& set,
                const std::vector<datakit::ArchiveFile>& files);

// Takes the file of that game path ("FemtalFiles\string\MES_Text.str") out of its archive.
void RemoveFile(std::vector<datakit::ArchiveContent>& set, const std::string& path);

// The sample's seven archives holding only the given files.
std::vector<datakit::ArchiveContent> ArchivesHolding(
    const std::vector<datakit::ArchiveFile>& files);

}  // namespace bex::test
