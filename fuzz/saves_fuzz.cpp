// The system save and edit save readers. Input: one byte (bit 0: edit save, bit 1: a device
// with shader support), then the save file's contents.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "DataWriter.h"
#include "FuzzArchiveFolder.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "SaveWriter.h"
#include "frontend/options/OptionsScreen.h"
#include "game/GameContext.h"

namespace {

// One game for the whole run; only its settings, storage and files are used.
struct SaveGame : FuzzGame {
    // Members are initialised before this body runs, so the block already has its full size when
    // it is attached, although it is declared below.
    SaveGame() { game->settings.AttachEditBuffer(block); }
    std::vector<uint8_t> block = std::vector<uint8_t>(bex::SettingsRecord::kEditBlockSize);
};

// Selector 0 is a system save, 1 an edit save, and 3 an edit save on a device with shaders.
std::vector<uint8_t> Seed(uint8_t selector, std::vector<uint8_t> file) {
    file.insert(file.begin(), selector);
    return file;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::SystemSaveDescription loud;
    // Large bytes such as 200 and 255 pass through the read, after which the difficulty and the
    // three volumes must still lie within their limits.
    loud.options = {7, 9, 16, 200, 255, 3, 0, 9, 1, 1, 0, 1, 4};
    loud.autoSave = 9;
    loud.SetUnlockCount(178);
    std::vector<uint8_t> system = datakit::SystemSaveBytes({});
    // One byte short of a whole system save, which the length check must turn down.
    std::vector<uint8_t> shortSystem(system.begin(), system.end() - 1);
    datakit::EditSaveDescription shaders;
    shaders.shaderRecords = {0, 7, 15};
    datakit::EditSaveDescription untagged;
    untagged.tagged = false;
    std::vector<uint8_t> edit = datakit::EditSaveBytes(shaders);
    std::vector<uint8_t> longEdit = edit;
    // Only one length is accepted for an edit save, so this copy and `edit` cannot both be read.
    longEdit.push_back(0);
    // Device kinds no device has, where the options screen would look a name up by kind.
    datakit::SystemSaveDescription unknownKinds;
    // Byte 37 of a key record is where these seeds put the device kind.
    unknownKinds.keyRecords[0][37] = 8;
    unknownKinds.keyRecords[1][37] = 255;
    datakit::SystemSaveDescription lateUnknownKind;
    // The unknown kind comes last, after 2 and 3, so a check that stopped at the earlier records
    // would miss it.
    lateUnknownKind.keyRecords[1][37] = 2;
    lateUnknownKind.keyRecords[2][37] = 3;
    lateUnknownKind.keyRecords[3][37] = 9;
    return {
        Seed(0, system),
        Seed(0, datakit::SystemSaveBytes(loud)),
        Seed(0, datakit::SystemSaveBytes(unknownKinds)),
        Seed(0, datakit::SystemSaveBytes(lateUnknownKind)),
        Seed(0, shortSystem),
        Seed(0, {}),
        Seed(1, edit),
        Seed(3, edit),
        Seed(1, datakit::EditSaveBytes(untagged)),
        Seed(1, longEdit),
        Seed(1, {'K', 'O', 'F', 'D'}),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static SaveGame save;
    // The bit is used directly as the save kind, so kSystemSave must stay 0 for the selectors in
    // the seeds to mean the same.
    const int kind = data[0] & 1;
    // Assigned for each input, because the game is reused and a flag from the input before would
    // otherwise remain.
    save.game->app.flags.deviceCapsFlags = (data[0] & 2) ? bex::DeviceCaps::kShaders : 0;
    // The file is replaced before each read, at the path belonging to the chosen kind. A selector
    // with nothing after it writes an empty file.
    datakit::WriteFile(FuzzArchiveFolder::Scratch().Path(),
                       kind == bex::kSystemSave ? bex::kSystemSavePath : bex::kEditSavePath,
                       {data + 1, size - 1});

    const size_t length = size - 1;
    const bool read = save.game->storage.ReadSave(0, kind);
    if (kind == bex::kSystemSave) {
        // The rule holds both ways: the right length must be read whatever the bytes say, and any
        // other length must be refused.
        if (read != (length == bex::SystemSaveImage::kSize)) std::abort();
        // The options are checked after a refused read as well, so a bad file may not leave
        // out-of-range settings either.
        const auto& options = save.game->settings.Image().options;
        if (options[bex::Option::kDifficulty] > bex::kMaxDifficulty) std::abort();
        for (int volume :
             {bex::Option::kMusicVolume, bex::Option::kSeVolume, bex::Option::kVoiceVolume}) {
            if (options[volume] > bex::kMaxVolumeLevel) std::abort();
        }
        // The set-ups as the options screen takes them: every kind one it can name.
        bex::OptionsScreen screen;
        screen.LoadControllerSetups();
        for (const bex::ControllerSetup& setup : screen.setups) {
            if (bex::OptionsScreen::Kind(setup) >= bex::OptionsScreen::kDeviceKinds) std::abort();
        }
    } else {
        // The length is compared first, so the tag is only looked at when the input is long enough
        // to contain it. Both must match for the read to succeed.
        const bool tagged = length == bex::SettingsRecord::kEditBlockSize &&
                            std::memcmp(data + 1 + bex::kEditSaveTagOffset, bex::kEditSaveTag,
                                        sizeof bex::kEditSaveTag) == 0;
        if (read != tagged) std::abort();
    }
    return 0;
}
