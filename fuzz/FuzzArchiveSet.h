#pragma once
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "SampleInstall.h"

// The archive a game path's first folder names ("RUVEXFILES\ITH\a.ith": RUVEXFILES).
inline std::string ArchiveOf(const std::string& gamePath) {
    return datakit::StoredName(gamePath.substr(0, gamePath.find('\\')));
}

// The sample's archives, empty but for the given files, each in the archive its path names.
inline std::vector<datakit::ArchiveContent> SampleArchivesHolding(
    const std::vector<datakit::ArchiveFile>& files) {
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchiveList();
    for (const datakit::ArchiveFile& file : files) {
        for (datakit::ArchiveContent& content : set) {
            if (content.name == ArchiveOf(file.path))
                content.files.push_back({file.path.substr(file.path.find('\\') + 1), file.bytes});
        }
    }
    return set;
}
