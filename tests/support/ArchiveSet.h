#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace bex::test {

// Puts each file into the archive its path starts with ("QUIBFILES\Fcl\A.fcl" goes into
// QUIBFILES as "Fcl\A.fcl"), in place of a file of the same path. A file whose first folder
// names no archive of the set is left out.
void PlaceFiles(std::vector<datakit::ArchiveContent>& set,
                const std::vector<datakit::ArchiveFile>& files);

// The sample's seven archives holding only the given files.
std::vector<datakit::ArchiveContent> ArchivesHolding(
    const std::vector<datakit::ArchiveFile>& files);

}  // namespace bex::test
