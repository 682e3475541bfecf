#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace bex {

// The large superstar pictures of the select screens, all under "Menu\superster_pictures\".
namespace RosterPictures {

constexpr int kPresets = 47;
constexpr uint8_t kFirstEdited = 47;
constexpr uint8_t kLastEdited = 79;
constexpr char kFolder[] = "Menu\\superster_pictures\\";
constexpr char kEmptyName[] = "099_empty";
constexpr char kLockedSuffix[] = "_b";
// The name part of each preset superstar's picture, roster id order; each begins with its
// separator, as "_empty" does.
extern const std::array<const char*, kPresets> kNameParts;
// The presets that have a locked picture as well.
constexpr std::array<uint8_t, 4> kLockable = {11, 21, 39, 40};

// The picture of a face id: a preset by its three-digit id and name part (its locked picture
// when asked), an edited superstar's "edit_pictureN", and the empty picture for the rest.
std::string PictureName(uint8_t id, bool locked);

}  // namespace RosterPictures

}  // namespace bex
