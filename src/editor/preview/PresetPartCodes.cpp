// The body the preview partner wears: row 0 of the presets of the working body's set, packed
// as the save packs a body, so its head is the one a match would show.
#include "editor/WrestlerEditor.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/superstar/BodyRecords.h"

namespace bex {

void PreviewWrestler::BuildPresetPartCodes(BodyPartCodes& codes) const {
    const WorkingWrestler& wrestler = editor.wrestler;
    const EditLists& lists = editor.lists;
    const AppearancePresetRow& row = EditLists::AppearancePreset(
        wrestler.bodyGender > 1 ? lists.femalePresets : lists.malePresets, 0);
    PartAppearance appearance;
    appearance.models = row.models;
    appearance.textures = row.textures;
    appearance.colours = row.colours;
    appearance.bodyGender = wrestler.bodyGender;
    codes = PackBodyPartCodes(appearance);
}

}  // namespace bex
