#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "modes/tournament/TournamentScreen.h"
#include "support/FakeMatchDriver.h"
#include "support/MenuRoad.h"

namespace bex::test {

// The tournament road: from the main menu's plates to a kind, its rules, a bracket filled at
// random by the start key and Yes to the question; then every match of the bracket from the
// side selection's hold with nobody joined, so that the computer takes every position: the
// loader, the loading screen, the entrances and the match to the referee's decision (or a
// scripted result on a fake match driver), the result states and what the screen makes of the
// result, until the champion's new items and the auto-save lead back to the main menu.
class TournamentRoad : public MenuRoad {
public:
    explicit TournamentRoad(HeadlessGame& headless);
    ~TournamentRoad() override;

    // One bracket match as the loader set it up, the referee decided it and the board took it.
    struct BracketMatch {
        bool real = false;
        int8_t match = 0;
        // At the loader.
        std::array<uint8_t, 6> rosterIds{};
        std::array<uint8_t, 6> controllers{};
        uint8_t finalMatch = 0;
        uint32_t ruleWord = 0;
        std::array<uint8_t, TournamentScreen::kNodes> nodesBefore{};
        // LoadMatch calls during this match's way from the side selection to the result.
        int loads = 0;
        // After the match.
        std::array<uint8_t, 6> result{};
        uint8_t resultKind = 0;
        float clockAtDecision = 0.0f;
        int resultScene = -1;
        // What the screen read at 461, the board after 550 and the match that comes next.
        int8_t winner = TournamentScreen::kNobody;
        std::array<uint8_t, TournamentScreen::kNodes> nodesAfter{};
        int8_t nextMatch = 0;
    };
    // One visit of the tournament from the main menu and back.
    struct Visit {
        uint8_t kind = 0;
        float startClock = 0.0f;
        // The bracket at the start question and right after Yes.
        std::array<uint8_t, TournamentScreen::kEntrants> entrants{};
        std::array<uint8_t, TournamentScreen::kNodes> seeded{};
        uint8_t dialogYesAtOpen = 1;
        std::vector<BracketMatch> matches;
        // Once the champion stands.
        bool champion = false;
        std::array<uint8_t, TournamentScreen::kNodes> finalNodes{};
        uint16_t progressWord = 0;
        uint8_t newItemCount = 0;
        bool changedAtChampion = false;
        // Frames held at the auto-save's 715.
        int autoSaveFrames = 0;
        int loadCalls = 0;
    };

    // From the main menu's plates through one tournament of the kind, back to the main menu;
    // the visit is appended to visits as far as it went. With `script`, every match is fought
    // on a fake match driver, the n-th with script[n % size].
    ::testing::AssertionResult PlayTournament(uint8_t kind,
                                              const std::vector<ScriptedMatchResult>& script = {});

    TournamentScreen& Tournament();

    std::vector<Visit> visits;
    // Matches the fake driver took over, over every visit.
    int fakeMatches = 0;

private:
    ::testing::AssertionResult EnterTournament();
    ::testing::AssertionResult ToBracket(uint8_t kind);
    // From the 400 hold, start with nobody joined, the loader, the match and the result, to the
    // next match's 400 hold or the champion.
    ::testing::AssertionResult PlayBracketMatch(const std::vector<ScriptedMatchResult>& script);
    // From the champion through the new items and the auto-save to the main menu.
    ::testing::AssertionResult CrownTheChampion();

    void DescribeScreen(std::ostream& out, int screen) override;
    void AfterPass(uint8_t stateBefore) override;
    BracketMatch& Current() { return visits.back().matches.back(); }

    std::unique_ptr<FakeMatchDriver> fake_;
    bool recording_ = false;
};

}  // namespace bex::test
