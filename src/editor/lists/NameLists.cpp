/*
 * Reads the accessory lists and the entrance name lists, which have one row a line. Both kinds of
 * reader check the list number, open the file and give ReadNameRows a callback that stores the row
 * in the right table. The row limit comes from the public row functions, and the rows passed
 * become the list's count. The load functions walk the path tables in order and stop at the first
 * failure; clearing is a separate call that belongs before them.
 */
#include <string>

#include "editor/lists/EditListFile.h"
#include "editor/lists/EditLists.h"
#include "engine/EngineObjects.h"

namespace bex {

namespace {

constexpr int kNameLineChars = 99;

// The position gives the list number: entry 0 is list 36 and entry 5 is list 41, the weapons.
// Reordering the paths would put names in the wrong tables.
constexpr const char* kAccessoryPaths[kAccessoryListCount] = {
    "FemtalFiles\\EditList\\modellist\\EA00.csv", "FemtalFiles\\EditList\\modellist\\EA01.csv",
    "FemtalFiles\\EditList\\modellist\\EA02.csv", "FemtalFiles\\EditList\\modellist\\EA03.csv",
    "FemtalFiles\\EditList\\modellist\\EA04.csv", "FemtalFiles\\EditList\\modellist\\EA05.csv",
};

constexpr const char* kEntranceNamePaths[kEntranceNameListCount] = {
    "FemtalFiles\\EditList\\Entrance\\HanabiName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntMusicName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntMovieName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntVSMoveName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntMotionName.lst",
};
// In the order of the paths above. No entry may exceed 100, the rows each entranceNames table has,
// since the store callback does not check the row.
constexpr size_t kEntranceNameRows[kEntranceNameListCount] = {32, 100, 100, 32, 100};

AccessoryRow* AccessoryTable(AccessoryLists& lists, int listNumber) {
    const int index = listNumber - kFirstAccessoryList;
    if (index < 0 || index >= kAccessoryListCount) return nullptr;
    // Weapons have their own table because they need 128 rows instead of 32, so list 41 leads here
    // and lists 36 to 40 to the shared array.
    if (index == kAccessoryListCount - 1) return lists.weapons.data();
    return lists.lists[static_cast<size_t>(index)].data();
}

// The line loop both name readers share: a row a line, up to the list's rows; a row stays
// empty where a line cannot be read before the end of the file. Returns the rows passed.
template <typename StoreRow>
size_t ReadNameRows(EditListFile& file, size_t maxRows, StoreRow store) {
    std::string line;
    size_t row = 0;
    // A row's index is its line's position, so a blank line uses up a row as well. The returned
    // count therefore includes empty rows.
    for (; row < maxRows; ++row) {
        if (!file.ReadLine(kNameLineChars, line)) {
            if (file.AtEnd()) break;
            continue;
        }
        const size_t comma = line.find(',');
        // Without a comma the position is npos and the whole line is the name. "Hat,12" gives the
        // name "Hat" and the rest "12".
        const std::string_view name = std::string_view(line).substr(0, comma);
        const std::string_view rest = comma == std::string::npos
                                          ? std::string_view()
                                          : std::string_view(line).substr(comma + 1);
        // The callback must copy what it keeps, because both views point into the line that the
        // next pass overwrites. It returns false when the name did not fit.
        if (!store(row, name, rest)) file.Note("row " + std::to_string(row) + " name cut");
    }
    if (row == maxRows && !file.AtEnd())
        file.Note("lines past the " + std::to_string(maxRows) + " rows skipped");
    return row;
}

}  // namespace

size_t AccessoryListRows(int listNumber) {
    const int index = listNumber - kFirstAccessoryList;
    if (index < 0 || index >= kAccessoryListCount) return 0;
    // Must agree with the table AccessoryTable picks, as this limit is what keeps the writes
    // inside it.
    return index == kAccessoryListCount - 1 ? kWeaponRows : kAccessoryRows;
}

size_t EntranceNameListRows(int list) {
    return list >= 0 && list < kEntranceNameListCount ? kEntranceNameRows[list] : 0;
}

bool ReadAppearanceListFile(EditLists& lists, const char* path, int listNumber) {
    AccessoryRow* table = AccessoryTable(lists.accessories, listNumber);
    // An unknown list number fails before the file is opened, so no load message appears.
    if (!table) return false;
    EditListFile file(path);
    if (!file.IsOpen()) return false;
    const size_t rows =
        ReadNameRows(file, AccessoryListRows(listNumber),
                     [&](size_t row, std::string_view name, std::string_view number) {
                         // The rest may hold further commas; the conversion stops at the first
                         // one, so "12,x" gives 12. A line without a comma gives 0.
                         table[row].number = static_cast<uint8_t>(DecimalValue(number));
                         return CopyText(table[row].name, name);
                     });
    // The largest count is 128, for weapons, which fits the byte. It is set only after reading, so
    // a failed open leaves the earlier count.
    lists.accessories.counts[static_cast<size_t>(listNumber - kFirstAccessoryList)] =
        static_cast<uint8_t>(rows);
    Engine().models.ReportProgress();
    return true;
}

void ClearAppearanceLists(EditLists& lists) {
    lists.accessories = AccessoryLists{};
}

bool LoadAppearanceLists(EditLists& lists) {
    for (int n = 0; n < kAccessoryListCount; ++n) {
        const char* path = kAccessoryPaths[n];
        // The loop index selects both the path and the list number, 36 + n.
        if (!NoteResult(lists, path, ReadAppearanceListFile(lists, path, kFirstAccessoryList + n)))
            return false;
    }
    return true;
}

bool ReadEntranceNameFile(EditLists& lists, const char* path, int list) {
    if (list < 0 || list >= kEntranceNameListCount) return false;
    EditListFile file(path);
    if (!file.IsOpen()) return false;
    auto& table = lists.entranceNames[static_cast<size_t>(list)];
    const size_t rows = ReadNameRows(file, EntranceNameListRows(list),
                                     [&](size_t row, std::string_view name, std::string_view) {
                                         // Text after the first comma is ignored; these lists hold
                                         // names only.
                                         return CopyText(table[row], name);
                                     });
    lists.entranceCounts[static_cast<size_t>(list)] = static_cast<uint8_t>(rows);
    Engine().models.ReportProgress();
    return true;
}

void ClearEntranceNameLists(EditLists& lists) {
    for (auto& table : lists.entranceNames) {
        for (TextRow<kEntranceNameWidth>& row : table)
            row.fill('\0');
    }
    lists.entranceCounts.fill(0);
}

bool LoadEntranceNameLists(EditLists& lists) {
    for (int list = 0; list < kEntranceNameListCount; ++list) {
        const char* path = kEntranceNamePaths[list];
        if (!NoteResult(lists, path, ReadEntranceNameFile(lists, path, list))) return false;
    }
    return true;
}

}  // namespace bex
