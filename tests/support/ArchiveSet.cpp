/*
 * Edits archive lists in memory and writes the changed archives over an installed sample. A game
 * path is split at its first slash or backslash: the part before it picks the archive, the rest is
 * the file's path inside. Both are compared in the form StoredName gives, so the archive names in
 * a set must already have that form.
 */
#include "support/ArchiveSet.h"

#include <algorithm>
#include <string>

#include "DataWriter.h"
#include "SampleInstall.h"

namespace bex::test {

namespace {
// The archive a game path's first folder names, as the set stores archive names.
std::string ArchiveNameOf(const std::string& path) {
    return datakit::StoredName(path.substr(0, path.find_first_of("\\/")));
}
}  // namespace

void PlaceFiles(std::vector<datakit::ArchiveContent>& set,
                const std::vector<datakit::ArchiveFile>& files) {
    for (const datakit::ArchiveFile& file : files) {
        const std::string archive = ArchiveNameOf(file.path);
        for (datakit::ArchiveContent& content : set) {
            if (content.name != archive) continue;
            // "QUIBFILES\Fcl\A.fcl" is cut at index 9, which leaves "Fcl\A.fcl". The file keeps
            // this spelling, and the stored form serves only for the comparison.
            const std::string inside = file.path.substr(file.path.find_first_of("\\/") + 1);
            const std::string stored = datakit::StoredName(inside);
            // The old entry goes before the new one is added, so a path never stands twice through
            // this call. The replacement lands at the end of the list, and of two given files with
            // the same path the later one stays.
            std::erase_if(content.files,
                          [&](const auto& f) { return datakit::StoredName(f.path) == stored; });
            content.files.push_back({inside, file.bytes});
        }
    }
}

void WriteOverSampleArchives(const std::filesystem::path& root,
                             const std::vector<datakit::ArchiveContent>& set) {
    datakit::WriteFile(root, "XPKT\\XpkFileTable.bin", datakit::BuildArchiveList(set));
    const std::vector<datakit::ArchiveContent>& sample = datakit::SharedSampleArchives();
    for (const datakit::ArchiveContent& archive : set) {
        // The whole archive is compared, and one equal to a sample archive is taken to be on disk
        // already.
        if (std::find(sample.begin(), sample.end(), archive) == sample.end())
            datakit::WriteArchive(root, archive);
    }
}

void WriteSampleArchivesPlacing(const std::filesystem::path& root,
                                const std::vector<datakit::ArchiveFile>& files) {
    for (const datakit::ArchiveContent& archive : datakit::SharedSampleArchives()) {
        const bool placesHere = std::any_of(files.begin(), files.end(), [&](const auto& file) {
            return ArchiveNameOf(file.path) == archive.name;
        });
        if (!placesHere) continue;
        // A set of one archive: PlaceFiles skips the files whose first folder names another, so
        // the full list can be passed each time.
        std::vector<datakit::ArchiveContent> placed = {archive};
        PlaceFiles(placed, files);
        if (placed.front() != archive) datakit::WriteArchive(root, placed.front());
    }
}

void RemoveFile(std::vector<datakit::ArchiveContent>& set, const std::string& path) {
    const size_t cut = path.find_first_of("\\/");
    const std::string archive = datakit::StoredName(path.substr(0, cut));
    const std::string stored = datakit::StoredName(path.substr(cut + 1));
    for (datakit::ArchiveContent& content : set) {
        if (content.name != archive) continue;
        // A path that matches no file removes nothing and reports nothing.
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
