/*
 * Makes the entrance header and the pair of video clips for each preset wrestler. Both loops run
 * over the same roster ids and take their stems from SampleEntranceName, which is what keeps a
 * header and its clips matched. The results are only returned as paths and bytes; nothing is
 * written to disk here.
 */
#include "SampleEntrances.h"

#include <cstdio>

#include "ClipWriter.h"
#include "SampleScene.h"
#include "SceneFileWriters.h"

namespace datakit {

std::string SampleEntranceName(int rosterId) {
    char name[16];
    std::snprintf(name, sizeof name, "c%03d", rosterId);
    return name;
}

std::string SampleTheme(int rosterId) {
    // Wraps round the five tracks, numbered from 1: ids 0 and 5 both get mu_game_1, and id 46 gets
    // mu_game_2.
    return "mu_game_" + std::to_string(rosterId % 5 + 1);
}

std::vector<ArchiveFile> SampleEntranceHeaders() {
    std::vector<ArchiveFile> files;
    for (int id = 0; id < kSamplePresets; ++id) {
        // A fresh copy of the shared header for each id, so only the two names set below differ
        // between presets.
        SceneHeaderFile header = SampleSceneHeader();
        header.names[1] = SampleEntranceName(id);
        header.names[2] = SampleTheme(id);
        files.push_back(
            {"QoFiles\\Scn\\" + SampleEntranceName(id) + ".wsb", SceneHeaderBytes(header)});
    }
    return files;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleEntranceMovies() {
    // One still frame and no sound: there are 94 of them, and the video wall shows the same
    // picture whenever a frame of the scene is drawn.
    ClipDescription wall;
    wall.width = 96;
    wall.height = 40;
    wall.frameCount = 1;
    wall.silent = true;
    ClipDescription full = wall;
    full.width = 160;
    full.height = 120;
    // Each size is encoded once, before the loop, and its bytes are copied for every preset.
    const std::vector<uint8_t> wallBytes = ClipBytes(wall);
    const std::vector<uint8_t> fullBytes = ClipBytes(full);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> movies;
    for (int id = 0; id < kSamplePresets; ++id) {
        const std::string stem = "Movie\\Scene\\" + SampleEntranceName(id);
        movies.emplace_back(stem + "_S.bik", wallBytes);
        movies.emplace_back(stem + "_L.bik", fullBytes);
    }
    return movies;
}

}  // namespace datakit
