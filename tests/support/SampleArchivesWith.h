#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "SampleInstall.h"

namespace bex::test {

// The sample install's archives with the file at `path` ("ARCHIVE\inside\name") replaced by
// `bytes`, or taken out when there are none.
inline std::vector<datakit::ArchiveContent> SampleArchivesWith(
    const std::string& path, const std::optional<std::vector<uint8_t>>& bytes) {
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    const size_t cut = path.find('\\');
    for (datakit::ArchiveContent& archive : set) {
        if (archive.name != path.substr(0, cut)) continue;
        const std::string inside = path.substr(cut + 1);
        const size_t before = archive.files.size();
        std::erase_if(archive.files, [&](const auto& f) { return f.path == inside; });
        EXPECT_EQ(archive.files.size() + 1, before) << path;
        if (bytes) archive.files.push_back({inside, *bytes});
    }
    return set;
}

}  // namespace bex::test
