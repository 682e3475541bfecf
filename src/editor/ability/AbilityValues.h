#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "frontend/menu/EditedSuperstarLayout.h"

namespace bex::ability {

inline constexpr int kRows = edit_record::kAbilityCount;
inline constexpr int kRowsPerColumn = 7;
inline constexpr uint8_t kMaxPoints = 10;

// The ability a cursor row of the points panel edits (two columns of seven rows).
inline constexpr std::array<uint8_t, kRows> kStorageOfRow = {0, 1, 2, 3, 4, 10, 12,
                                                             5, 6, 7, 8, 9, 11, 13};
inline constexpr std::array<const char*, kRows> kLabelOfRow = {
    "Striking",       "Submissions",      "Grappling",        "Acrobatics",    "Rough Housing",
    "Recovery Power", "Jumping Distance", "Striking",         "Submissions",   "Grappling",
    "Acrobatics",     "Rough Housing",    "Recovery Stamina", "Movement Speed"};

// Heights in inches and weights in pounds the editor offers; the last four of each are the
// special values shown as texts.
inline constexpr int kMinHeight = 4 * 12;
inline constexpr int kMaxHeight = 9 * 12 + 3;
inline constexpr int kFirstSpecialHeight = 9 * 12;
inline constexpr int kMinWeight = 100;
inline constexpr int kMaxWeight = 603;
inline constexpr int kFirstSpecialWeight = 600;

// pointBudget less the sum of the abilities, never below 0 (a foreign record may exceed its
// budget).
uint8_t RemainingPoints(const std::array<uint8_t, kRows>& abilities, uint8_t budget);

// A stored height or weight brought within the editor's range, as the panels edit it.
int ClampedHeight(int feet, int inches);
int ClampedWeight(int pounds);

// The texts of a height (in inches, within range) and a weight: feet digit, foot mark, inches
// with a leading zero and the inch mark, or the special text; the plate and the panel differ
// at 9 feet 3 inches only.
enum class HeightPlace : uint8_t { kPlate, kPanel };
std::string HeightText(int height, HeightPlace place);
std::string WeightText(int pounds);

}  // namespace bex::ability
