/*
 * Reads the entrance presets into a table of 32 rows of 49 entrance bytes. Lines whose first field
 * starts with '*' are presets: a name, then up to 45 columns that a fixed table maps to their
 * bytes. The loader passes the reader's result through NoteResult, so a failure leaves the path in
 * failedFile.
 */
#include <string>
#include <vector>

#include "editor/lists/EditListFile.h"
#include "editor/lists/EditLists.h"

namespace bex {

namespace {

constexpr char kEntrancePresetPath[] = "FemtalFiles\\EditList\\easysetting\\Ent.csv";
constexpr int kEntrancePresetsPresetLines = 100;
constexpr int kEntrancePresetsPresetLineChars = 1024;

// Where column c of a preset goes: the entrance byte, and whether it is a switch (stored 0/1).
// Bytes 20..23 have no column and stay 0.
struct ColumnTarget {
    uint8_t entranceByte;
    bool isSwitch;
};
constexpr int kColumns = 45;
// Columns 0 to 19 go to the byte of the same number; column 20 goes to byte 24, and the last, 44,
// to byte 48. A target must stay below kEntranceBytes, because the reader indexes with it
// unchecked.
constexpr ColumnTarget kColumnTargets[kColumns] = {
    {0, true},   {1, false},  {2, false},  {3, false},  {4, false},  {5, false},  {6, false},
    {7, false},  {8, false},  {9, false},  {10, false}, {11, false}, {12, true},  {13, false},
    {14, false}, {15, false}, {16, true},  {17, false}, {18, false}, {19, false}, {24, true},
    {25, false}, {26, false}, {27, false}, {28, false}, {29, false}, {30, true},  {31, false},
    {32, false}, {33, false}, {34, true},  {35, false}, {36, true},  {37, false}, {38, false},
    {39, false}, {40, true},  {41, false}, {42, true},  {43, false}, {44, false}, {45, false},
    {46, false}, {47, false}, {48, false},
};

bool ReadEntrancePresets(EditLists& lists) {
    // Cleared before the file is opened, so a failed open leaves no old presets. It also lets the
    // loop below skip resetting rows: columns that a short line lacks stay 0.
    lists.entrancePresets.fill(EntrancePresetRow{});
    lists.entrancePresetCount = 0;
    EditListFile file(kEntrancePresetPath, EditListFile::Named::RelativePath);
    if (!file.IsOpen()) return false;
    std::string line;
    bool ended = false;
    size_t presets = 0;
    size_t skipped = 0;
    // The limit of 100 counts lines of all kinds, including those without the mark.
    for (int n = 0; n < kEntrancePresetsPresetLines &&
                    file.ReadCharLine(kEntrancePresetsPresetLineChars, line, ended);
         ++n) {
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields[0].empty() || fields[0][0] != '*') continue;
        if (presets == kPresetRows) {
            ++skipped;
            continue;
        }
        const std::string_view name = fields.size() > 1 ? fields[1] : std::string_view();
        // Names of 21 to 31 characters pass this check and are cut to the row's 20 by CopyText; 32
        // or more stop the reader.
        if (name.size() > kFieldChars) return file.Refuse(name.size(), kFieldChars);
        EntrancePresetRow& row = lists.entrancePresets[presets];
        CopyText(row.name, name);
        // Column 0 is field 2, after the mark and the name, so a full line has 47 fields.
        for (int c = 0; c < kColumns && 2 + static_cast<size_t>(c) < fields.size(); ++c) {
            const std::string_view field = fields[2 + static_cast<size_t>(c)];
            if (field.size() > kFieldChars) return file.Refuse(field.size(), kFieldChars);
            const long long value = DecimalValue(field);
            const ColumnTarget target = kColumnTargets[c];
            // A switch is tested before narrowing, so 256 or -1 stores 1. Other columns keep the
            // low 8 bits: 300 is stored as 44.
            row.entranceBytes[target.entranceByte] =
                target.isSwitch ? (value != 0 ? 1 : 0) : static_cast<uint8_t>(value);
        }
        if (fields.size() > 2 + kColumns)
            file.Note("line " + std::to_string(file.LineNumber()) + ": fields past 45 columns");
        // Raised only after the last column, so a row given up halfway is not counted, while the
        // presets before it remain.
        lists.entrancePresetCount = static_cast<uint8_t>(++presets);
    }
    if (skipped > 0) {
        file.Note(std::to_string(skipped) + " presets past the " + std::to_string(kPresetRows) +
                  " rows skipped");
    }
    return true;
}

}  // namespace

bool LoadEntrancePresets(EditLists& lists) {
    return NoteResult(lists, kEntrancePresetPath, ReadEntrancePresets(lists));
}

}  // namespace bex
