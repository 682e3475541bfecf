#include "SampleInstall.h"

#include "DataWriter.h"
#include "FdaWriter.h"
#include "PictureWriter.h"

namespace datakit {

std::string DebugSettingsText(const std::vector<std::pair<std::string, int>>& keys) {
    std::string text = "[OPTION]\r\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + std::to_string(value) + "\r\n";
    return text;
}

std::vector<ArchiveContent> SampleArchives() {
    std::vector<ArchiveContent> archives = {
        {"QUIBFILES", "QUIB.XPK", {}},   {"PELLWICKFILES", "PELLWICK.XPK", {}},
        {"RUVEXFILES", "RUVEX.XPK", {}}, {"LORQUINTFILES", "LORQUINT.XPK", {}},
        {"QOFILES", "QO.XPK", {}},       {"FEMTALFILES", "FEMTAL.XPK", {}},
        {"TEXFILES", "TEX.XPK", {}},
    };
    std::vector<ArchiveFile>& quib = archives[0].files;
    quib.push_back({"Fda\\ClassData\\BoneList.fda",
                    FdaBytes({{"STRING", "STRING", "STRING", "STRING", "STRING"},
                              {},
                              "kind, bone, upper, middle, effector"})});
    quib.push_back(
        {"Fda\\ClassData\\MatCopy.fda", FdaBytes({{"STRING", "STRING"}, {}, "bone, frame"})});
    archives[kTextureArchiveIndex].files.push_back(
        {"Sample\\CHECKER.BMP", BmpBytes(CheckerPicture(64, 64, 8, 0xFFFFFFFF, 0xFF3050C0), 32)});
    return archives;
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
}

}  // namespace datakit
