#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/FakeMatchDriver.h"
#include "support/MenuRoad.h"

namespace bex {
class SuperstarCarousel;
class TitleMatchScreen;
}  // namespace bex

namespace bex::test {

// The title-match road: from the main menu's plates to a belt, its rules, the roster superstar
// under ring A and Yes to the ladder; then the first match for real (the loader, the loading
// screen, the entrances and a match in which the player's pad owns slot 0 but presses nothing,
// so that the computer's opponent fights to the referee's decision), the result states and what
// the screen makes of the result: the retry of a loss or the next opponent after a win. The rest
// of the ladder is won on a fake match driver, then the belt's new items, banner and auto-save
// lead back to the main menu.
class TitleMatchRoad : public MenuRoad {
public:
    explicit TitleMatchRoad(HeadlessGame& headless);
    ~TitleMatchRoad() override;

    // What one ladder match's loader set up, what the referee recorded and what the screen
    // made of it.
    struct LadderMatch {
        bool real = false;
        // At the loader.
        int8_t wins = 0;
        uint8_t opponent = 0;
        uint8_t finalMatch = 0;
        int8_t difficulty = 0;
        uint32_t ruleWord = 0;
        std::array<uint8_t, 2> rosterIds{};
        std::array<uint8_t, 2> controllers{};
        // After the match.
        std::array<uint8_t, 6> result{};
        uint8_t resultKind = 0;
        float clockAtDecision = 0.0f;
        // The result scene queued, -1 for none.
        int resultScene = -1;
        // The screen's clock and wins in the first frame past 635.
        float clockAfter = 0.0f;
        int8_t winsAfter = 0;
        // A loss: the retry dialog's lines at its 1290 hold.
        std::array<std::string, 4> retryLines{};
        // The next hold at 560: the wins and the opponent named on the right.
        int8_t winsAt560 = -1;
        uint8_t opponentAt560 = 0;
    };
    // One visit of the title match from the main menu and back.
    struct Visit {
        float startClock = 0.0f;
        uint8_t startChances = 0;
        int ringEntry = -1;
        uint8_t playerSuperstar = 0;
        uint8_t playerPad = 0;
        int8_t ladderLength = 0;
        std::vector<LadderMatch> matches;
        uint16_t progressWord = 0;
        uint8_t newUnlockCount = 0;
    };

    // From the main menu's plates through one whole visit on the given belt, back to the main
    // menu; the visit is appended to visits as far as it went.
    ::testing::AssertionResult PlayVisit(int belt);
    // From the main menu's plates to the ladder of the belt with the edited superstar of the
    // slot, one real match and back to the main menu the short way: after a loss No to the
    // retry, after a win the next match quit from the pause menu.
    ::testing::AssertionResult PlayEditedVisit(int belt, int slot);
    // From the main menu's plates to the ladder of the belt with the edited superstar of the
    // slot, into its first match and out of it through the pause menu, back to the main menu.
    ::testing::AssertionResult QuitEditedVisit(int belt, int slot);

    TitleMatchScreen& TitleMatch();

    std::vector<Visit> visits;

protected:
    void DescribeScreen(std::ostream& out, int screen) override;
    // Until the message window waits for an answer, then the first answer (Yes) or, for a
    // notice, a confirm.
    ::testing::AssertionResult AnswerYes(const char* step);
    // Up or down the ring, one entry a press, until the entry at index is current.
    ::testing::AssertionResult TurnRing(const char* step, SuperstarCarousel& ring, int index);
    // From a match under way: the pause menu's quit, Yes to each question, to the main menu.
    ::testing::AssertionResult QuitFromPause();

private:
    static constexpr int kRosterPick = -1;

    ::testing::AssertionResult EnterTitleMatch();
    // To the 560 hold with the superstar under ring A, or with the edited superstar of the slot.
    ::testing::AssertionResult ToLadder(int belt, int editedSlot = kRosterPick);
    ::testing::AssertionResult ChooseEditedSuperstar(int slot);
    // From the 560 hold, a confirm, the loader, the match and back past 635.
    ::testing::AssertionResult PlayLadderMatch();
    // From the 560 hold into the match, quit from its pause menu, back to the main menu.
    ::testing::AssertionResult QuitLadderMatch();
    // After a loss: to the retry question, Yes and back at 560.
    ::testing::AssertionResult Retry();
    // After a loss: to the retry question, No and out to the main menu.
    ::testing::AssertionResult DeclineRetry();
    ::testing::AssertionResult ToNextOpponent();
    // From the last win through the belt's new items, banner and auto-save to the main menu.
    ::testing::AssertionResult TakeTheBelt();

    void AfterPass(uint8_t stateBefore) override;
    LadderMatch& Current() { return visits.back().matches.back(); }

    std::unique_ptr<FakeMatchDriver> fakeMatches_;
    bool recording_ = false;
};

}  // namespace bex::test
