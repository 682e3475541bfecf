#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bex {

// A fixed-width text row: padded with NUL bytes; a text that fills the row has no terminator.
template <size_t Width>
using TextRow = std::array<char, Width>;

constexpr size_t kNicknameRows = 190;
constexpr size_t kNicknameWidth = 26;
constexpr size_t kAccessoryNameWidth = 30;
constexpr int kFirstAccessoryList = 36;  // EA00's number in the list-count table
constexpr int kAccessoryListCount = 6;
constexpr size_t kAccessoryRows = 32;
constexpr size_t kWeaponRows = 128;  // EA05
constexpr int kEntranceNameListCount = 5;
constexpr size_t kEntranceNameWidth = 30;
constexpr size_t kPartModelRows = 100;
constexpr size_t kPartVariants = 48;
constexpr size_t kPartNameWidth = 32;
constexpr size_t kPresetRows = 32;
constexpr size_t kPresetNameWidth = 20;
constexpr size_t kAppearanceSlots = 18;
constexpr size_t kPresetMoveIds = 84;
constexpr size_t kEntranceBytes = 49;
constexpr int kVoiceLabels = 10;

// A row of the appearance accessory lists EA00..EA05: name and accessory number.
struct AccessoryRow {
    TextRow<kAccessoryNameWidth> name{};
    uint8_t number = 0;
};

// `AccessoryLists`: EA00..EA04 (head gear, face, neck, shoulder, body) and EA05 (weapons).
struct AccessoryLists {
    std::array<std::array<AccessoryRow, kAccessoryRows>, kAccessoryListCount - 1> lists{};
    std::array<AccessoryRow, kWeaponRows> weapons{};
    // The list-count table's entries 36..41.
    std::array<uint8_t, kAccessoryListCount> counts{};
};

// `PartModelTable`: the models of the body part being edited and their texture variants.
struct PartModelRow {
    TextRow<kPartNameWidth> model{};
    std::array<TextRow<kPartNameWidth>, kPartVariants> variants{};
};
struct PartModelTable {
    std::array<PartModelRow, kPartModelRows> rows{};
    std::array<uint8_t, kPartModelRows> variantCounts{};
    int rowCount = 0;
};

struct AppearancePresetRow {
    TextRow<kPresetNameWidth> name{};
    std::array<uint8_t, kAppearanceSlots> models{};
    std::array<uint8_t, kAppearanceSlots> textures{};
    std::array<uint8_t, kAppearanceSlots> colours{};
};
struct AppearancePresetTable {
    std::array<AppearancePresetRow, kPresetRows> rows{};
    uint8_t count = 0;
};

// Four groups of eight: row = group x 8 + index.
struct MovePresetRow {
    TextRow<kPresetNameWidth> name{};
    std::array<uint16_t, kPresetMoveIds> moveIds{};
};

struct EntrancePresetRow {
    TextRow<kPresetNameWidth> name{};
    std::array<uint8_t, kEntranceBytes> entranceBytes{};
};

// Every list and preset table the editor reads at start, and the part model table its
// appearance pages load on demand.
struct EditLists {
    std::array<TextRow<kNicknameWidth>, kNicknameRows> nicknames{};
    uint16_t nicknameCount = 0;
    std::array<TextRow<10>, kVoiceLabels> voiceLabels{};
    AccessoryLists accessories;
    // HanabiName, EntMusicName, EntMovieName, EntVSMoveName, EntMotionName: 32, 100, 100, 32
    // and 100 rows of the 100 each holds.
    std::array<std::array<TextRow<kEntranceNameWidth>, 100>, kEntranceNameListCount>
        entranceNames{};
    std::array<uint8_t, kEntranceNameListCount> entranceCounts{};
    PartModelTable partModels;
    AppearancePresetTable malePresets;
    AppearancePresetTable femalePresets;
    std::array<MovePresetRow, kPresetRows> movePresets{};
    uint8_t movePresetCount = 0;
    std::array<EntrancePresetRow, kPresetRows> entrancePresets{};
    uint8_t entrancePresetCount = 0;
    // The install-relative path of the list file whose reader failed last; empty while none has.
    std::string failedFile;

    // A row index past a preset table (a page cursor left by another page can pass it) gives
    // an all-zero row.
    const MovePresetRow& MovePreset(size_t row) const;
    const EntrancePresetRow& EntrancePreset(size_t row) const;
    static const AppearancePresetRow& AppearancePreset(const AppearancePresetTable& table,
                                                       size_t row);
};

// Rows a list keeps: EA lists by list number 36..41 (0 for any other), entrance name lists
// by list 0..4.
size_t AccessoryListRows(int listNumber);
size_t EntranceNameListRows(int list);

// Each reader returns false when its file does not open ("Load Failed  " and the path in the
// debug text) or holds a field longer than its limit; rows read before stay. Input past a
// table or a row is cut or skipped, with one debug line for the file.
bool LoadNicknameList(EditLists& lists);
void SetVoiceLabels(EditLists& lists);
bool ReadAppearanceListFile(EditLists& lists, const char* path, int listNumber);
void ClearAppearanceLists(EditLists& lists);
bool LoadAppearanceLists(EditLists& lists);
bool ReadEntranceNameFile(EditLists& lists, const char* path, int list);
void ClearEntranceNameLists(EditLists& lists);
bool LoadEntranceNameLists(EditLists& lists);
bool ReadAppearancePresetFile(AppearancePresetTable& table, const char* path);
bool LoadAppearancePresets(EditLists& lists);
bool LoadMovePresets(EditLists& lists);
bool LoadEntrancePresets(EditLists& lists);

// The part model list of the appearance page for the body gender (1 or less male, 2 female);
// null for a page or gender without one.
const char* PartModelFileName(int bodyGender, int appearancePage);
bool ReadPartModelFile(PartModelTable& table, const char* path);
bool LoadPartModelList(EditLists& lists, int bodyGender, int appearancePage);

// The start-up order: nicknames, voice labels, appearance lists, entrance name lists,
// appearance, move and entrance presets, stopping at the first list that fails.
bool LoadEditLists(EditLists& lists);

}  // namespace bex
