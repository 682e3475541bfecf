/*
 * Turns a preset's character header into the values of its load request: names, model scale,
 * weight factor, start levels and voice type. The functions look the header up by roster id in the
 * menu's table, so it must be loaded first. The two factor functions return 1.0 from id 50 without
 * touching the table; the two fill functions have no such check of their own.
 */
#include <array>

#include "frontend/FrontendObjects.h"
#include "frontend/lists/CharacterHeaders.h"

namespace bex {

namespace {
// From here on an id is no preset: its scale and weight factor are neutral.
constexpr uint8_t kFirstNonPreset = 50;

// The position in this list is the voice type number, so the order must not change: "Female0" is 5
// and "ext0" is 8.
constexpr std::array<std::string_view, 10> kVoiceTypes = {
    "Male0", "Male1", "Male2", "Male3", "Male4", "Female0", "Female1", "Female2", "ext0", "ext1"};

// Where each start level comes from: the header keeps a1/a2 and a6/a7 the other way round.
constexpr std::array<uint8_t, AbilityBlock::kAbilities> kStartOrder = {0, 2, 1, 3,  4,  5,  7,
                                                                       6, 8, 9, 10, 11, 12, 13};
}  // namespace

float PresetScale(uint8_t rosterId) {
    if (rosterId >= kFirstNonPreset) return 1.0f;
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    // Height in inches over 72, so six feet is 1.0 and 6 ft 3 in gives 75 / 72, about 1.04.
    return static_cast<float>(header.heightFeet * 12 + header.heightInches) / 72.0f;
}

void FillPresetNames(uint8_t rosterId, WrestlerLoadRequest& request) {
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    request.editParts = 0;
    request.displayName = header.displayName.data();
    request.skeletonName = header.skeleton.data();
    request.collisionName = header.collision.data();
    request.motionHeaderName = header.motionHeaders.data();
    for (size_t m = 0; m < request.modelNames.size(); ++m)
        request.modelNames[m] = header.models[m].data();
    request.scriptName = header.script.data();
    request.modelScale = PresetScale(rosterId);
}

float PresetWeightFactor(uint8_t rosterId) {
    if (rosterId >= kFirstNonPreset) return 1.0f;
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    // The factor is 1/350, a straight line without a clamp: 275 lb gives 175 / 350 + 0.5 = 1.0.
    return static_cast<float>(header.weightLbs - 100) * 0.0028571428f + 0.5f;
}

uint8_t VoiceTypeOfName(std::string_view name) {
    for (size_t i = 0; i < kVoiceTypes.size(); ++i) {
        // The match is exact, upper and lower case included; an unknown name ends up with the same
        // 0 as "Male0".
        if (name == kVoiceTypes[i]) return static_cast<uint8_t>(i);
    }
    return 0;
}

void FillStartValues(uint8_t rosterId, AbilityBlock& out) {
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    for (size_t k = 0; k < kStartOrder.size(); ++k)
        out.levels[k] = static_cast<int8_t>(header.abilities[kStartOrder[k]] - 5);
    out.weight = PresetWeightFactor(rosterId);
    out.voice = VoiceTypeOfName(header.VoiceType());
}

}  // namespace bex
