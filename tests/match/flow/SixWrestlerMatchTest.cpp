/*
 * Plays the six-wrestler case to the menus while a callback watches for a wrestler paired with
 * itself. Afterwards the captured debug lines are searched for errors, and the participant flags
 * are checked according to how the match ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/flow/WholeMatch.h"
#include "match/pairs/PairSupport.h"
#include "shell/loop/GameRoot.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// The two halves of a pair have neighbouring action numbers and the given one may be either half,
// so both neighbours are tried: 41 is tested with 42 and then with 40.
bool IsPairHalf(int32_t action) {
    return ArePairActions(action, action + 1) || ArePairActions(action, action - 1);
}

// Six computer wrestlers, three a side, all fighting at once, are decided by a pin or by the
// time limit, and the match runs to the menus.
TEST(SixWrestlerMatch, TheBrawlIsDecidedAndEveryWrestlerIsUnloaded) {
    // Declared before the driver, so it also captures during the driver's construction and is
    // destroyed after it.
    DebugCapture debug;
    MatchDriver driver;
    std::string selfPair;
    const bool ended = PlayWholeMatch(driver, WholeMatchCases()[2], [&] {
        // The search stops for good once a text is stored, so the report names the first case
        // found.
        for (int i = 0; i < 6 && selfPair.empty(); ++i) {
            const WrestlerSlot& s = driver.Slot(i);
            if (s.status && s.partner == i && IsPairHalf(s.status->action)) {
                selfPair = "slot " + std::to_string(i) + " in action " +
                           std::to_string(s.status->action) + " at tick " +
                           std::to_string(driver.ticks);
            }
        }
    });
    ASSERT_TRUE(ended) << "state " << int(driver.State()) << " after " << driver.ticks << " ticks";
    EXPECT_EQ(selfPair, "") << "a wrestler paired with itself";
    for (const std::string& line : debug.lines)
        EXPECT_EQ(line.find("*** Error ***"), std::string::npos) << line;

    const MatchRules& rules = driver.Rules();
    ASSERT_TRUE(rules.decided);
    if (rules.resultKind == ResultKind::kPinfall) {
        const int winner = rules.winnerSlot;
        // The range is checked before the slot is handed to SameTeam.
        ASSERT_GE(winner, 0);
        ASSERT_LT(winner, 6);
        int pinned = 0;
        for (int i = 0; i < 6; ++i) {
            const uint8_t flags = rules.participantFlags[static_cast<size_t>(i)];
            if (rules.SameTeam(i, winner)) {
                EXPECT_TRUE(flags & (ParticipantFlag::kWinner | ParticipantFlag::kWinnerMate))
                    << "slot " << i;
            }
            pinned += (flags & ParticipantFlag::kFallLoser) ? 1 : 0;
        }
        // Three wrestlers lose, but exactly one of them may carry the fall.
        EXPECT_EQ(pinned, 1);
    } else {
        EXPECT_EQ(rules.resultKind, ResultKind::kTimeUp);
        EXPECT_GE(rules.clockAtDecision, 36000.0f);
        // On time-up there is no winning side, so all six slots must be marked as lost.
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(rules.participantFlags[static_cast<size_t>(i)] & ParticipantFlag::kLost);
    }
    EXPECT_EQ(driver.Slots().loadedCount, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(driver.Slot(i).InUse()) << "slot " << i;
}

}  // namespace
}  // namespace bex::test
