#pragma once
#include <array>
#include <cstdint>

#include <memory>

#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/widgets/RulePanel.h"
#include "modes/loader/MatchLoader.h"
#include "modes/shared/ProtocolStub.h"

namespace bex {

// Screen 3, the tournament, holding the bracket fields its match loader reads.
// Protocol stub until "tournament bracket, screen, kinds and pickers" (issue 51) builds it; tests
// set the fields the loader reads.
class TournamentScreen : public ProtocolStub {
public:
    static constexpr int kEntrants = 24;

    TournamentScreen() : ProtocolStub(3) {}

    // The six roster ids of the current bracket match by load slot, 100 for a slot the kind does
    // not use (and for a bracket place outside the tables).
    void GetMatchEntrants(uint8_t* rosterIds) const;
    // The entrant place whose record an edited superstar of a load slot uses; -1 for none.
    int EntrantPosition(int slot) const;
    // Loads the current bracket match and sets the root to the match (TournamentLoader.cpp).
    void LoadMatch();

    // 0 single, 1 tag, 2 triple threat, 3 fatal four-way.
    uint8_t bKind = 0;
    int8_t cMatch = 0;
    std::array<uint8_t, 21> abNode{};
    std::array<uint8_t, kEntrants> abEntrant{};
    std::array<std::array<uint8_t, EditedSuperstarRecord::kBytes>, kEntrants> aEditedEntrant{};
    // 1..4 a pad plus 1, 5 the CPU, by load slot.
    std::array<uint8_t, 6> abSlotController{};
    std::array<uint8_t, 8> abRuleValue{};
    // The tournament's rules, read again when a match loads.
    std::unique_ptr<RulePanel> pRulePanel = std::make_unique<RulePanel>();
    MatchLoader matchLoader{LoaderProfile{.runInIdLimit = 50}};
};

}  // namespace bex
