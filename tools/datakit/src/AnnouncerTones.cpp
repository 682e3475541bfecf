#include "AnnouncerTones.h"

#include <cstdio>
#include <set>

#include "SampleEntrances.h"
#include "WavWriter.h"

namespace datakit {

namespace {

std::string Stem(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// A preset is announced by its winner nickname, table value + 120; the table orders the
// numbers 0..46 anew.
constexpr int kFirstWinnerNickname = 120;

}  // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleAnnouncerSounds() {
    std::vector<std::string> stems;
    for (int line = 1; line <= 6; ++line)
        stems.push_back(Stem("vo_ent_%02d", line));
    for (int group = 0; group <= 2; ++group)
        stems.push_back(Stem("vo_win_%02d", group));
    // The first superstars' voices first, so that their tones keep their pitches: introduction
    // names and winner nicknames of roster ids 0, 1 and 2.
    for (int rosterId = 0; rosterId <= 2; ++rosterId)
        stems.push_back(Stem("vo_dname_%02d", rosterId));
    for (int nickname : {151, 156, 161})
        stems.push_back(Stem("vo_nick_%03d", nickname));
    for (int rosterId = 3; rosterId < kSamplePresets; ++rosterId)
        stems.push_back(Stem("vo_dname_%02d", rosterId));
    const std::set<std::string> early(stems.begin(), stems.end());
    for (int n = 0; n < kSamplePresets; ++n) {
        std::string stem = Stem("vo_nick_%03d", kFirstWinnerNickname + n);
        if (!early.contains(stem)) stems.push_back(std::move(stem));
    }

    std::vector<std::pair<std::string, std::vector<uint8_t>>> sounds;
    double frequency = 330.0;
    for (const std::string& stem : stems) {
        sounds.emplace_back("Sound\\Announce\\" + stem + ".wav", ToneWav(frequency, 0.3));
        frequency += 20.0;
    }
    return sounds;
}

}  // namespace datakit
