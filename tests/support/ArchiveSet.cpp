#include "support/ArchiveSet.h"

#include <string>

#include "SampleInstall.h"

namespace bex::test {

void PlaceFiles(std::vector<datakit::ArchiveContent>& set,
                const std::vector<datakit::ArchiveFile>& files) {
    for (const datakit::ArchiveFile& file : files) {
        const size_t cut = file.path.find_first_of("\\/");
        const std::string archive = datakit::StoredName(file.path.substr(0, cut));
        for (datakit::ArchiveContent& content : set) {
            if (content.name != archive) continue;
            const std::string inside = file.path.substr(cut + 1);
            const std::string stored = datakit::StoredName(inside);
            std::erase_if(content.files,
                          [&](const auto& f) { return datakit::StoredName(f.path) == stored; });
            content.files.push_back({inside, file.bytes});
        }
    }
}

void RemoveFile(std::vector<datakit::ArchiveContent>& set, const std::string& path) {
    const size_t cut = path.find_first_of("\\/");
    const std::string archive = datakit::StoredName(path.substr(0, cut));
    const std::string stored = datakit::StoredName(path.substr(cut + 1));
    for (datakit::ArchiveContent& content : set) {
        if (content.name != archive) continue;
        std::erase_if(content.files,
                      [&](const auto& f) { return datakit::StoredName(f.path) == stored; });
    }
}

std::vector<datakit::ArchiveContent> ArchivesHolding(
    const std::vector<datakit::ArchiveFile>& files) {
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchiveList();
    PlaceFiles(set, files);
    return set;
}

}  // namespace bex::test
