#include "SampleInstall.h"

#include "DataWriter.h"

namespace datakit {

std::string DebugSettingsText(const std::vector<std::pair<std::string, int>>& keys) {
    std::string text = "[OPTION]\r\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + std::to_string(value) + "\r\n";
    return text;
}

std::vector<ArchiveContent> SampleArchives() {
    return {
        {"QUIBFILES", "QUIB.XPK", {}},   {"PELLWICKFILES", "PELLWICK.XPK", {}},
        {"RUVEXFILES", "RUVEX.XPK", {}}, {"LORQUINTFILES", "LORQUINT.XPK", {}},
        {"QOFILES", "QO.XPK", {}},       {"FEMTALFILES", "FEMTAL.XPK", {}},
        {"TEXFILES", "TEX.XPK", {}},
    };
}

void WriteSampleInstall(const std::filesystem::path& root, const SampleOptions& options) {
    std::filesystem::create_directories(root);
    if (!options.debugSettings.empty()) {
        WriteText(root, "vendiloqua.ini", DebugSettingsText(options.debugSettings));
    }
    if (!options.withoutMovieProbe) WriteText(root, "Movie\\system\\zaq_oyt.bik", "");
    WriteArchiveSet(root, SampleArchives());
    for (const char* folder : {"Sound/SE", "Sound/BGM", "Sound/Announce", "SaveData"}) {
        std::filesystem::create_directories(root / folder);
    }
    if (options.systemSave) WriteSystemSave(root, *options.systemSave);
}

}  // namespace datakit
