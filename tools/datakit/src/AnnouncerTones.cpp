#include "AnnouncerTones.h"

#include <cstdio>

#include "WavWriter.h"

namespace datakit {

namespace {

std::string Stem(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleAnnouncerSounds() {
    std::vector<std::string> stems;
    for (int line = 1; line <= 6; ++line)
        stems.push_back(Stem("vo_ent_%02d", line));
    for (int group = 0; group <= 2; ++group)
        stems.push_back(Stem("vo_win_%02d", group));
    // Introduction names and winner nicknames (table values 31, 36 and 41, + 120) of preset
    // entrants with roster ids 0, 1 and 2.
    for (int rosterId = 0; rosterId <= 2; ++rosterId)
        stems.push_back(Stem("vo_dname_%02d", rosterId));
    for (int nickname : {151, 156, 161})
        stems.push_back(Stem("vo_nick_%03d", nickname));

    std::vector<std::pair<std::string, std::vector<uint8_t>>> sounds;
    double frequency = 330.0;
    for (const std::string& stem : stems) {
        sounds.emplace_back("Sound\\Announce\\" + stem + ".wav", ToneWav(frequency, 0.3));
        frequency += 20.0;
    }
    return sounds;
}

}  // namespace datakit
