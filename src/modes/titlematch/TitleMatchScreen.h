#pragma once
#include <array>
#include <cstdint>

#include "frontend/menu/GameMenu.h"
#include "modes/loader/MatchLoader.h"
#include "modes/shared/ProtocolStub.h"

namespace bex {

// Screen 2, the title match, holding what its match loader reads.
// Protocol stub until "title-match screen, belts and ladder" (issue 49) builds it; tests set the
// fields the loader reads.
class TitleMatchScreen : public ProtocolStub {
public:
    TitleMatchScreen() : ProtocolStub(2) {}

    // Loads the player's next ladder match and sets the root to the match (TitleMatchLoader.cpp).
    void LoadMatch();
    // The CPU difficulty of the coming match from the belt, the wins and the difficulty option.
    void SetLadderDifficulty();

    // The belt of the current ladder, 0..5.
    uint8_t belt = 0;
    uint8_t wins = 0;
    uint8_t playerSuperstar = 0;
    uint8_t playerPad = 0;
    // The ladder's opponents by match.
    std::array<uint8_t, 8> opponents{};
    // The eight rule bytes.
    uint8_t r0 = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0, r7 = 0;
    // The player's slot in the copy of the edit save.
    uint8_t editedSlot = 0;
    std::array<uint8_t, GameMenu::kEditBufferBytes> editBlock{};
    MatchLoader matchLoader{LoaderProfile{.ownSlotTargets = false, .runInIdLimit = 50}};
};

}  // namespace bex
