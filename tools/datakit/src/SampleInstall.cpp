#include "SampleInstall.h"

#include <set>

#include "DataWriter.h"
#include "FdaWriter.h"
#include "PictureWriter.h"
#include "SampleMotions.h"
#include "SoundTables.h"
#include "WavWriter.h"
#include "shell/SeParamTable.h"

namespace datakit {

std::string DebugSettingsText(const std::vector<std::pair<std::string, int>>& keys) {
    std::string text = "[OPTION]\r\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + std::to_string(value) + "\r\n";
    return text;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleSoundTables() {
    return {{"se_info.bin", SeInfoBytes(StandardSeInfoRows())},
            {"bgm_vol.bin", BgmVolBytes(SampleBgmVolRows())}};
}

std::vector<ArchiveContent> SampleArchives() {
    std::vector<ArchiveFile> pellwick;
    for (auto& [name, bytes] : SampleSoundTables())
        pellwick.push_back({name, std::move(bytes)});
    std::vector<ArchiveContent> archives = {
        {"QUIBFILES", "QUIB.XPK", {}},   {"PELLWICKFILES", "PELLWICK.XPK", std::move(pellwick)},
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
    for (ArchiveFile& motion : SampleMotionFiles())
        quib.push_back(std::move(motion));
    archives[kTextureArchiveIndex].files.push_back(
        {"Sample\\CHECKER.BMP", BmpBytes(CheckerPicture(64, 64, 8, 0xFFFFFFFF, 0xFF3050C0), 32)});
    return archives;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleSounds() {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> sounds;
    std::set<std::string> written;
    double frequency = 440.0;
    for (const bex::SeParamRow& row : bex::SeParamTable()) {
        if ((row.groups & bex::kGroupStartUp) == 0 || !written.insert(row.stem).second) continue;
        sounds.emplace_back("Sound\\SE\\" + row.stem + ".wav", ToneWav(frequency, 0.1));
        frequency += 40.0;
    }
    sounds.emplace_back("Sound\\BGM\\" + SampleBgmVolRows().front().stem + ".wav",
                        ToneWav(220.0, 2.0));
    return sounds;
}

SampleOptions WithDebugSettings(std::vector<std::pair<std::string, int>> keys) {
    SampleOptions options;
    options.debugSettings = std::move(keys);
    return options;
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
    for (const auto& [path, bytes] : SampleSounds())
        WriteFile(root, path, bytes);
}

}  // namespace datakit
