#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bex {

constexpr char kSaveFolder[] = "SaveData";
constexpr char kSystemSavePath[] = "SaveData\\System.bin";
constexpr char kEditSavePath[] = "SaveData\\Edit.bin";
// The edit block's own tag, at kEditSaveTagOffset.
constexpr char kEditSaveTag[] = "KOFD1130";
constexpr size_t kEditSaveTagOffset = 4;

enum SaveKind : int { kSystemSave = 0, kEditSave = 1 };

namespace DeviceFlag {
constexpr uint32_t kNoRoom = 0x2;
constexpr uint32_t kUnusable = 0x8;
}  // namespace DeviceFlag

// One storage device as the player sees it.
struct StorageDevice {
    uint32_t flags = 0x10010001;
    uint8_t systemSavePresent = 0;
    uint8_t editSavePresent = 0;
    std::array<int32_t, 4> values = {-1, 0, -1, 0};
    // Read as unsigned: unlimited.
    uint32_t freeBlocks = 0xFFFFFFFF;
    int32_t spare = -1;
    char letter = 'A';
    std::array<std::string, 3> blockTexts = {"999", "4", "4"};
    std::string name = "Hard Disk";
    std::u16string wideName = u"Hard Disk";
};

// The nine storage devices offered to the player. All of them are the same two files under
// the install folder.
class StorageDevices {
public:
    static constexpr int kDeviceCount = 9;

    StorageDevices();

    // True when the save of the kind (0 system, 1 edit) is a regular file now.
    bool SaveExists(int device, int kind);
    // The devices' save flags, from files looked at once a game frame however many callers
    // ask; a write through WriteSave is seen by the next refresh of the same frame.
    void Refresh(int device);
    void RefreshAll();
    // The first device holding a system save becomes the default device.
    bool FindSystemSave();
    // Writes the system save (with the key assignments current now) or the attached edit
    // block, atomically: a failed write leaves the old file as it was.
    bool WriteSave(int device, int kind);
    // Reads a save whole into the settings record or the edit block. A file of the wrong size,
    // or an edit save without its tag, is refused and nothing changes.
    bool ReadSave(int device, int kind);
    // The device number as two digits, in a buffer shared by all calls.
    const char* DeviceNumberText(int device);

    StorageDevice& Device(int device) { return devices_[device]; }
    const StorageDevice& Device(int device) const { return devices_[device]; }

    uint8_t defaultDevice = 0;
    std::array<uint32_t, 2> spareValues = {0, 0};

    // Kept here for the save flow.
    uint8_t lastSaveResult = 0;
    uint8_t lastLoadResult = 0;
    uint8_t flowFlag = 0;
    uint32_t loadWaitStartMs = 0;
    uint32_t saveWaitStartMs = 0;
    uint32_t messageWaitStartMs = 0;

private:
    std::optional<std::string> ExistingSave(int kind) const;
    std::optional<std::string> ReadWholeSave(int kind, size_t expected,
                                             std::vector<uint8_t>& bytes) const;
    bool ReadSystemSave();
    bool ReadEditSave();
    bool WriteBytes(const char* gamePath, const std::vector<uint8_t>& bytes);
    void ProbeOnceAFrame();

    std::array<StorageDevice, kDeviceCount> devices_;
    std::array<char, 12> numberText_{};
    // Whether each kind of save was there when last looked at, and in which frame; nothing
    // when the next refresh must look again.
    std::array<uint8_t, 2> present_{};
    std::optional<uint32_t> probedFrame_;
};

}  // namespace bex
