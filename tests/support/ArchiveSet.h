#pragma once
#include <filesystem>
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

// Writes the set over an install folder that still holds the sample's archives as the sample
// content wrote them: the archive list, and only the archives that differ from the sample's.
void WriteOverSampleArchives(const std::filesystem::path& root,
                             const std::vector<datakit::ArchiveContent>& set);

// The same for the sample's archives with the files placed in them as PlaceFiles places them,
// without copying the archives the files leave alone.
void WriteSampleArchivesPlacing(const std::filesystem::path& root,
                                const std::vector<datakit::ArchiveFile>& files);

// The sample's seven archives holding only the given files.
std::vector<datakit::ArchiveContent> ArchivesHolding(
    const std::vector<datakit::ArchiveFile>& files);

}  // namespace bex::test
