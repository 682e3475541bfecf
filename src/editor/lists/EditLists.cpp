/*
 * Runs the start-up load of the editor's lists and guards row access to the preset tables.
 * LoadEditLists chains the readers, and the one that fails leaves its path in failedFile, which is
 * emptied at the start.
 */
#include "editor/lists/EditLists.h"

#include "editor/lists/EditListFile.h"

namespace bex {

namespace {
constexpr const char* kVoiceLabelTexts[kVoiceLabels] = {"Men 1",   "Men 2",   "Men 3",   "Men 4",
                                                        "Men 5",   "Women 1", "Women 2", "Women 3",
                                                        "Robot 1", "Robot 2"};

template <typename Row, size_t Rows>
const Row& RowOrZero(const std::array<Row, Rows>& table, size_t row) {
    // Static, so the reference stays valid after the return. With 32 rows, row 31 is the last real
    // one and row 32 gives this.
    static const Row kZero{};
    return row < Rows ? table[row] : kZero;
}
}  // namespace

const MovePresetRow& EditLists::MovePreset(size_t row) const {
    return RowOrZero(movePresets, row);
}

const EntrancePresetRow& EditLists::EntrancePreset(size_t row) const {
    return RowOrZero(entrancePresets, row);
}

const AppearancePresetRow& EditLists::AppearancePreset(const AppearancePresetTable& table,
                                                       size_t row) {
    return RowOrZero(table.rows, row);
}

void SetVoiceLabels(EditLists& lists) {
    for (int n = 0; n < kVoiceLabels; ++n)
        CopyText(lists.voiceLabels[static_cast<size_t>(n)], kVoiceLabelTexts[n]);
}

bool LoadEditLists(EditLists& lists) {
    lists.failedFile.clear();
    if (!LoadNicknameList(lists)) return false;
    SetVoiceLabels(lists);
    // The readers overwrite only the rows they reach, so without clearing, a shorter list would
    // keep old rows behind it.
    ClearAppearanceLists(lists);
    if (!LoadAppearanceLists(lists)) return false;
    ClearEntranceNameLists(lists);
    return LoadEntranceNameLists(lists) && LoadAppearancePresets(lists) && LoadMovePresets(lists) &&
           LoadEntrancePresets(lists);
}

}  // namespace bex
