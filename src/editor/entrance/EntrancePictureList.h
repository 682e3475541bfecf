#pragma once
#include <string>
#include <vector>

namespace bex {

struct EntrancePictureState;
struct TextureEntry;

// The three picture slots of the entrance pages' preview window.
enum class EntrancePictureSlot { kPage, kSwitch, kDetail };

// The list a slot reads its picture names from on a page: the detail picture of the
// fireworks, movie and entrance-move pages has a list of its own.
const char* EntrancePictureListPath(EntrancePictureSlot slot, int page);
// How many lines of that list are read at most.
int EntrancePictureLineLimit(EntrancePictureSlot slot);

// One texture name a line, read afresh at every call. False, with names empty, when the file
// does not open ("Load Failed  %s") or a line has 64 or more characters.
bool ReadEntrancePictureList(const char* relativePath, int lineLimit,
                             std::vector<std::string>& names);

// Reads the slot's list for the state and puts the picture its rule picks into picture, the
// old one released. False, with picture unchanged, when the list did not read or the rule
// picks a line it does not have; false, with picture empty, when the named texture did not
// load.
bool ReloadEntrancePicture(TextureEntry*& picture, EntrancePictureSlot slot,
                           const EntrancePictureState& state);

}  // namespace bex
