#pragma once
#include <cstdlib>
#include <filesystem>

#include "FuzzArchiveFolder.h"
#include "SampleInstall.h"

// The scratch folder filled with the sample install for the targets that boot the game: a
// copy of the shared sample when the test run made one, else written afresh. The boot screens
// are skipped, so a run starts at the front end.
inline const FuzzArchiveFolder& SampleInstallFolder() {
    const FuzzArchiveFolder& folder = FuzzArchiveFolder::Scratch();
    const char* shared = std::getenv("KOVBEX_SAMPLE_CONTENT");
    if (shared && std::filesystem::is_directory(shared)) {
        std::filesystem::copy(shared, folder.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    } else {
        datakit::WriteSampleContent(folder.Path());
    }
    datakit::ApplySampleOptions(folder.Path(), datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
    return folder;
}
