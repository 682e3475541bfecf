#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FuzzArchiveFolder.h"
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

inline void WriteFuzzBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// Writes again, in the scratch folder, only the archive of the set that holds the game path,
// with the bytes in that file's place (added when the archive has no such file).
inline void WriteArchiveFile(const std::vector<datakit::ArchiveContent>& set,
                             const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path& root = FuzzArchiveFolder::Scratch().Path();
    for (const datakit::ArchiveContent& archive : set) {
        if (archive.name != ArchiveOf(path)) continue;
        datakit::ArchiveContent changed{archive.name, archive.dataFileName, {}};
        const std::string inside = path.substr(path.find('\\') + 1);
        for (const datakit::ArchiveFile& file : archive.files) {
            if (file.path != inside) changed.files.push_back(file);
        }
        changed.files.push_back({inside, bytes});
        const datakit::ArchiveImages images = datakit::BuildArchive(changed);
        WriteFuzzBytes(root / "XPK" / archive.dataFileName, images.data);
        WriteFuzzBytes(root / "XPKT" / datakit::FileTableName(archive.dataFileName),
                       images.fileTable);
        WriteFuzzBytes(root / "XPKT" / datakit::DirectoryName(archive.dataFileName),
                       images.directory);
    }
}
