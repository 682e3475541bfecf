#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace datakit {

// Short tones for the announcer's voice stems the sample uses, as loose files
// ("Sound\Announce\vo_ent_01.wav"): the lines, every preset's introduction name and winner
// nickname.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleAnnouncerSounds();

}  // namespace datakit
