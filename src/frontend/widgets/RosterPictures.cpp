/*
 * Builds the texture name for a face id: a numbered preset, an edited picture or the empty one,
 * chosen by the id's range.
 */
#include "frontend/widgets/RosterPictures.h"

#include <cstdio>

namespace bex::RosterPictures {

// Indexed by preset id, so the order must not change: each part belongs to the number put before
// it.
const std::array<const char*, kPresets> kNameParts = {
    "_amber",  "_basalt", "_cedar",   "_cobalt",  "_dune",     "_elm",      "_fennel",   "_garnet",
    "_hazel",  "_indigo", "_juniper", "_kelp",    "_larch",    "_lichen",   "_maple",    "_marble",
    "_nettle", "_onyx",   "_opal",    "_pewter",  "_quartz",   "_russet",   "_saffron",  "_slate",
    "_sorrel", "_spruce", "_tansy",   "_teal",    "_thistle",  "_umber",    "_vetch",    "_willow",
    "_yarrow", "_zinc",   "_alder",   "_birch",   "_clover",   "_chert",    "_gneiss",   "_lupin",
    "_mica",   "_ochre",  "_aster",   "_bracken", "_dolomite", "_feldspar", "_tamarack",
};

std::string PictureName(uint8_t id, bool locked) {
    std::string name = kFolder;
    if (id < kPresets) {
        // Three digits and the terminator, enough for any uint8_t. Id 3 gives 003_cobalt after the
        // folder.
        char number[4];
        std::snprintf(number, sizeof number, "%03u", static_cast<unsigned>(id));
        name += number;
        name += kNameParts[id];
        if (locked) name += kLockedSuffix;
    } else if (id <= kLastEdited) {
        // Counted from 1, so kFirstEdited gives edit_picture1. The locked flag has no effect
        // outside the presets.
        name += "edit_picture" + std::to_string(id - kFirstEdited + 1);
    } else {
        name += kEmptyName;
    }
    return name;
}

}  // namespace bex::RosterPictures
