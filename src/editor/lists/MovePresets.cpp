/*
 * Reads the move presets, each a name followed by up to 84 move ids, into a table of 32 rows.
 * There is no '*' mark here: a line counts as a preset when its first field is not empty. The
 * table is emptied before the file is opened, so rows start at zero and a failed open leaves none.
 */
#include <string>
#include <vector>

#include "editor/lists/EditListFile.h"
#include "editor/lists/EditLists.h"

namespace bex {

namespace {
constexpr char kMovePresetPath[] = "FemtalFiles\\EditList\\easysetting\\Mov.csv";
constexpr int kMovePresetsPresetLines = 100;
constexpr int kMovePresetsPresetLineChars = 1023;

bool ReadMovePresets(EditLists& lists) {
    lists.movePresets.fill(MovePresetRow{});
    lists.movePresetCount = 0;
    EditListFile file(kMovePresetPath, EditListFile::Named::RelativePath);
    if (!file.IsOpen()) return false;
    std::string line;
    size_t presets = 0;
    size_t skipped = 0;
    for (int n = 0; n < kMovePresetsPresetLines && file.ReadLine(kMovePresetsPresetLineChars, line);
         ++n) {
        const std::vector<std::string_view> fields = SplitFields(line);
        const std::string_view name = fields[0];
        if (name.empty()) continue;
        if (presets == kPresetRows) {
            ++skipped;
            continue;
        }
        if (name.size() > kFieldChars) return file.Refuse(name.size(), kFieldChars);
        MovePresetRow& row = lists.movePresets[presets];
        CopyText(row.name, name);
        // The name is field 0, so id k is field 1 + k and the last, 83, is field 84. Ids keep
        // their low 16 bits; ids missing from the line stay 0.
        for (size_t k = 0; k < kPresetMoveIds && 1 + k < fields.size(); ++k)
            row.moveIds[k] = static_cast<uint16_t>(DecimalValue(fields[1 + k]));
        if (fields.size() > 1 + kPresetMoveIds)
            file.Note("line " + std::to_string(file.LineNumber()) + ": fields past 84 move ids");
        // Rows below the count are complete; the count moves only after the ids are stored.
        lists.movePresetCount = static_cast<uint8_t>(++presets);
    }
    if (skipped > 0) {
        file.Note(std::to_string(skipped) + " presets past the " + std::to_string(kPresetRows) +
                  " rows skipped");
    }
    return true;
}

}  // namespace

bool LoadMovePresets(EditLists& lists) {
    return NoteResult(lists, kMovePresetPath, ReadMovePresets(lists));
}

}  // namespace bex
