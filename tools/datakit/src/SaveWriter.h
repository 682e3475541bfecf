#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace datakit {

constexpr size_t kSystemSaveSize = 380;
constexpr size_t kEditSaveSize = 7696;

using KeyRecordBytes = std::array<uint8_t, 38>;

// The default in-game key assignment: controller 1, arrows, S A D C W E RETURN, controller
// buttons 1 to 7; the flag byte is 1 in slot 0's record only.
std::array<KeyRecordBytes, 4> DefaultKeyRecords();

// The fields of "SaveData\System.bin", with the values a fresh game saves.
struct SystemSaveDescription {
    std::array<uint8_t, 13> options = {1, 1, 15, 15, 15, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint8_t, 64> unlockBits{};
    std::array<uint8_t, 3> reserved77{};
    std::array<uint32_t, 2> keptValues{};
    std::array<std::array<uint32_t, 8>, 4> padMappings = {{
        {32, 64, 128, 256, 0, 0, 2048, 4096},
        {32, 64, 128, 256, 0, 0, 2048, 4096},
        {32, 64, 128, 256, 0, 0, 2048, 4096},
        {32, 64, 128, 256, 0, 0, 2048, 4096},
    }};
    uint8_t autoSave = 0;
    uint8_t reserved217 = 0;
    uint16_t rankWord = 0;
    std::array<KeyRecordBytes, 4> keyRecords = DefaultKeyRecords();
    uint32_t gameOptions = 0;
    uint32_t featureOffOptions = 0;

    // Sets unlocks 0 to count - 1.
    void SetUnlockCount(int count);
};

// The fields of "SaveData\Edit.bin" that the game itself looks at; the rest is zero.
struct EditSaveDescription {
    bool tagged = true;
    // Slot status bytes at 13; 100 is an empty slot.
    std::array<uint8_t, 16> statuses = {100, 100, 100, 100, 100, 100, 100, 100,
                                        100, 100, 100, 100, 100, 100, 100, 100};
    // Records whose shader switch (record offset 419) is on.
    std::vector<int> shaderRecords;
};

std::vector<uint8_t> SystemSaveBytes(const SystemSaveDescription& save);
std::vector<uint8_t> EditSaveBytes(const EditSaveDescription& save);

// Write the saves into an install folder, "SaveData" included.
void WriteSystemSave(const std::filesystem::path& root, const SystemSaveDescription& save);
void WriteEditSave(const std::filesystem::path& root, const EditSaveDescription& save);

}  // namespace datakit
