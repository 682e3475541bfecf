#pragma once
#include <cstdint>
#include <string_view>

#include "frontend/lists/CharacterHeader.h"

namespace bex {

// Reads charhead.dat (an install-relative path) into the menu's roster header table, at most
// its 100 records; the records past the file's stay as they were. False, the table untouched,
// when the file cannot be opened.
bool LoadCharacterHeaders(const char* path);

// The model scale of a preset by its height; 1.0 from roster id 50.
float PresetScale(uint8_t rosterId);
// 0.5 at 100 lb, 1.5 at 450 lb; 1.0 from roster id 50.
float PresetWeightFactor(uint8_t rosterId);
// The index 0..9 of a voice type name ("Male0".."Male4", "Female0".."Female2", "ext0", "ext1"),
// 0 for any other.
uint8_t VoiceTypeOfName(std::string_view name);
// A preset's start values for its load request: levels, weight factor and voice type.
void FillStartValues(uint8_t rosterId, AbilityBlock& out);
// What a preset's load request takes from its header: not edited, the display name, skeleton,
// collision, motion-header, model and behaviour-script stems, and the model scale. The names
// point into the menu's roster table.
void FillPresetNames(uint8_t rosterId, WrestlerLoadRequest& request);

}  // namespace bex
