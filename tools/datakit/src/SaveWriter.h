#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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
    // The progress (rank) word at 218: the low byte's bits 0..5 unlock superstars 21 (bit 0),
    // 40 (bit 4), 39 (bit 5) and, all six together, 11.
    uint16_t rankWord = 0;
    std::array<KeyRecordBytes, 4> keyRecords = DefaultKeyRecords();
    uint32_t gameOptions = 0;
    uint32_t featureOffOptions = 0;

    // Sets unlocks 0 to count - 1.
    void SetUnlockCount(int count);
};

constexpr size_t kEditRecordOffset = 462;
constexpr size_t kEditRecordSize = 452;

// One edited superstar: the 452-byte record of an edit-save slot, field by field. Texts are
// NUL-padded into their fixed fields; a text that fills its field stays unterminated.
struct EditedSuperstarDescription {
    std::string name;       // 0, 21 bytes
    std::string shortName;  // 21, 11
    std::string nickname;   // 32, 26
    uint8_t nicknameIndex = 200;
    // 1 male, 2 female.
    uint8_t gender = 1;
    uint8_t pictureId = 47;
    std::array<uint8_t, 4> relatedIds = {255, 255, 255, 255};
    std::array<uint8_t, 4> relationKinds{};
    std::string faction;  // 69, 6
    uint8_t reserved75 = 0;
    // Arena sign-board picture codes; 256 is none.
    std::array<uint16_t, 4> signBoards = {256, 256, 256, 256};
    uint8_t voice = 0;
    uint8_t reserved85 = 0;
    // Body part codes at 86: gender flag (0 male body set), skin type, 18 part triples
    // (model, texture, colour).
    uint8_t bodyGender = 0;
    uint8_t skinType = 0;
    std::array<std::array<uint8_t, 3>, 18> partTriples{};
    // x, y, z of 18 bones, -50..50.
    std::array<int8_t, 54> boneScales{};
    std::array<uint8_t, 14> abilities = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    int8_t heightFeet = 6;
    uint8_t heightInches = 0;
    uint16_t weightLbs = 250;
    uint8_t remainingPoints = 0;
    uint8_t pointBudget = 70;
    std::array<uint16_t, 84> moveIds{};
    // e0..e48.
    std::array<uint8_t, 49> entranceBytes{};
    // Six accessories (the match loaders' item set: five carried, then held), then the model,
    // texture and colour numbers of the four head slots.
    std::array<uint8_t, 18> headAndExtras = {255, 255, 255, 255, 255, 255};
    uint8_t reserved451 = 0;
};

std::vector<uint8_t> EditedSuperstarBytes(const EditedSuperstarDescription& record);

// "SaveData\Edit.bin", 7696 bytes; whatever is not described is zero.
struct EditSaveDescription {
    std::array<uint8_t, 4> leadingBytes{};
    bool tagged = true;
    // Slot status bytes at 13; 100 is an empty slot, below 100 the superstar's picture id.
    std::array<uint8_t, 16> statuses = {100, 100, 100, 100, 100, 100, 100, 100,
                                        100, 100, 100, 100, 100, 100, 100, 100};
    // 21 bytes each at 29.
    std::array<std::string, 16> slotNames;
    // Year of the century, month, day, hour, minute, second; 6 bytes each at 365.
    std::array<std::array<uint8_t, 6>, 16> slotDates{};
    // Record k at 462 + 452 k; a slot without one is zero.
    std::array<std::optional<EditedSuperstarDescription>, 16> records;
    // Records whose shader switch (record offset 419, entrance byte 35) is on.
    std::vector<int> shaderRecords;
    // Bytes the game never writes: 461 and the last two.
    uint8_t reserved461 = 0;
    std::array<uint8_t, 2> trailingBytes{};

    // Fills slot k as the editor saves it: status = picture id, slot name = name, the record.
    void Place(int slot, const EditedSuperstarDescription& record);
};

std::vector<uint8_t> SystemSaveBytes(const SystemSaveDescription& save);
std::vector<uint8_t> EditSaveBytes(const EditSaveDescription& save);

// Write the saves into an install folder, "SaveData" included.
void WriteSystemSave(const std::filesystem::path& root, const SystemSaveDescription& save);
void WriteEditSave(const std::filesystem::path& root, const EditSaveDescription& save);

}  // namespace datakit
