#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ArchiveWriter.h"
#include "SaveWriter.h"

namespace datakit {

struct SampleOptions {
    // Keys of the debug settings file; the file is written only when there are any.
    std::vector<std::pair<std::string, int>> debugSettings;
    // Leave out the movie the start-up looks for (to test its absence).
    bool withoutMovieProbe = false;
    // A "SaveData\System.bin" to boot from; without it the folder holds no save.
    std::optional<SystemSaveDescription> systemSave;
    // A "SaveData\Edit.bin" in the folder; without it the folder holds no edit save.
    std::optional<EditSaveDescription> editSave;
};

// The licensor logo "System\KOF_logo" of the texture archive: a white and gold checkerboard.
std::vector<uint8_t> SampleLogoPicture();

// The three credit screens of the boot, by their paths in the texture archive.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleCreditPictures();

// The seven archives of the sample install folder, in list order (textures at index 6), with
// the files that live in each so far.
std::vector<ArchiveContent> SampleArchives();
// The same archives, made once a process, for reading without a copy.
const std::vector<ArchiveContent>& SharedSampleArchives();
// The same seven archives, holding no files.
std::vector<ArchiveContent> SampleArchiveList();

// A sample with these debug settings and nothing else changed.
SampleOptions WithDebugSettings(std::vector<std::pair<std::string, int>> keys);

// Writes the sample install folder: simple but complete content for every format the game reads.
void WriteSampleInstall(const std::filesystem::path& root, const SampleOptions& options = {});
// The two halves of it: the content every sample shares, and what the options change.
void WriteSampleContent(const std::filesystem::path& root);
void ApplySampleOptions(const std::filesystem::path& root, const SampleOptions& options);

// The two sound tables of the PELLWICKFILES archive, by their names inside it.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleSoundTables();
// The sample's sounds: a short tone for every effect of the sound table and a loop for every
// music stream, by their paths under the install folder.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleSounds();

// The logo movies the boot sequence plays (the start-up looks for the second), by their paths
// under the install folder.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleMovies();

// The debug settings file "vendiloqua.ini" with an [OPTION] section.
std::string DebugSettingsText(const std::vector<std::pair<std::string, int>>& keys);

}  // namespace datakit
