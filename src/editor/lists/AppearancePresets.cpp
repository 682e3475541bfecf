/*
 * Fills the male and female appearance preset tables from their two CSV files. Both tables are
 * emptied first, then one reader runs on the male file and, if that succeeds, on the female one.
 * The reader takes lines whose first field starts with '*', the name from the next field, and up
 * to 54 numbers split over models, textures and colours.
 */
#include <string>
#include <vector>

#include "editor/lists/EditListFile.h"
#include "editor/lists/EditLists.h"

namespace bex {

namespace {
constexpr char kMalePresetPath[] = "FemtalFiles\\EditList\\easysetting\\App_M.csv";
constexpr char kFemalePresetPath[] = "FemtalFiles\\EditList\\easysetting\\App_F.csv";
constexpr int kPresetLines = 100;
constexpr int kPresetLineChars = 1023;
}  // namespace

bool ReadAppearancePresetFile(AppearancePresetTable& table, const char* path) {
    EditListFile file(path);
    if (!file.IsOpen()) return false;
    table.count = 0;
    std::string line;
    size_t presets = 0;
    size_t skipped = 0;
    for (int n = 0; n < kPresetLines && file.ReadLine(kPresetLineChars, line); ++n) {
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields[0].empty() || fields[0][0] != '*') continue;
        if (presets == kPresetRows) {
            ++skipped;
            continue;
        }
        const std::string_view name = fields.size() > 1 ? fields[1] : std::string_view();
        if (name.size() > kFieldChars) return file.Refuse(name.size(), kFieldChars);
        AppearancePresetRow& row = table.rows[presets];
        // Only the count was reset above, so a row may hold old values; clearing it makes columns
        // absent from a short line read as 0.
        row = AppearancePresetRow{};
        CopyText(row.name, name);
        std::array<uint8_t, kAppearanceSlots>* const groups[] = {&row.models, &row.textures,
                                                                 &row.colours};
        constexpr size_t kNumbers = 3 * kAppearanceSlots;
        // The numbers come as 18 models, 18 textures, then 18 colours. For k = 20 the field is 22,
        // the group 20 / 18 = 1 (textures) and the slot 20 % 18 = 2.
        for (size_t k = 0; k < kNumbers && 2 + k < fields.size(); ++k) {
            const std::string_view field = fields[2 + k];
            if (field.size() > kFieldChars) return file.Refuse(field.size(), kFieldChars);
            (*groups[k / kAppearanceSlots])[k % kAppearanceSlots] =
                static_cast<uint8_t>(DecimalValue(field));
        }
        if (fields.size() > 2 + kNumbers)
            file.Note("line " + std::to_string(file.LineNumber()) + ": fields past 54 numbers");
        // The count rises only once a row is complete, so a row abandoned by Refuse stays outside
        // it.
        table.count = static_cast<uint8_t>(++presets);
    }
    if (skipped > 0) {
        file.Note(std::to_string(skipped) + " presets past the " + std::to_string(kPresetRows) +
                  " rows skipped");
    }
    return true;
}

bool LoadAppearancePresets(EditLists& lists) {
    lists.malePresets = AppearancePresetTable{};
    lists.femalePresets = AppearancePresetTable{};
    return NoteResult(lists, kMalePresetPath,
                      ReadAppearancePresetFile(lists.malePresets, kMalePresetPath)) &&
           NoteResult(lists, kFemalePresetPath,
                      ReadAppearancePresetFile(lists.femalePresets, kFemalePresetPath));
}

}  // namespace bex
