#pragma once
#include <array>
#include <cstdint>

#include "frontend/menu/StandInScreen.h"

namespace bex {

// Screen 7, the results of an exhibition match, with what the exhibition's loader hands it.
// Stand-in until "results, result scene and loading presentations" (issue 46) builds it: it
// keeps what it is handed and shows nothing.
class ResultsScreen : public StandInScreen {
public:
    static constexpr int kNameBytes = 30;

    ResultsScreen() : StandInScreen(7) {}

    void SetPresenceIds(const uint8_t* ids);
    void SetOwners(const uint8_t* owners);
    void SetPictureIds(const uint8_t* ids);
    // A name of 30 characters or more keeps its first 29.
    void SetEntrantName(int8_t slot, const char* name);

    // Roster ids by load slot; above 50 the slot is absent.
    std::array<uint8_t, 6> presenceIds{};
    // Pads 0..3, 4 the CPU, 5 none, by load slot.
    std::array<uint8_t, 6> owners{};
    std::array<uint8_t, 6> pictureIds{};
    std::array<std::array<char, kNameBytes>, 6> names{};
    // The settings record's unlock field before the match.
    std::array<uint8_t, 64> unlockSnapshot{};
};

}  // namespace bex
