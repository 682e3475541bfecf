/*
 * Checks how a match result becomes the winning and losing sides, the stamps, the decision text
 * and the decision time. The table cases go through the whole screen: the rules are set, a frame
 * at 35 reads them, and a frame at 150 shows the outcome, so a change to the rules after the read
 * would not be seen. Match types without a rule and the number format are checked by calling the
 * free functions directly.
 */
#include <optional>

#include "frontend/results/MatchResult.h"
#include "frontend/results/ResultsFixture.h"

namespace bex::test {
namespace {

class ResultsTableTest : public ResultsFixture {};

// These are quarters of the stamp texture as the fixture's Stamps works them out, from
// first-vertex coordinates 0, 0.25 and 0.5.
constexpr int kWinner = 0;
constexpr int kLoser = 1;
constexpr int kDraw = 2;

// What the screen reads from the match and shows in the result phase: the sides, the stamps
// and the decision text.
TEST_F(ResultsTableTest, TheMatchResultGivesTheSidesStampsAndDecision) {
    const char* const kDecisions[] = {"Pin Fall", "Submit", "Disqualified",  "Count Out",
                                      "Time Up",  "Draw",   "Both Count Out"};
    const struct {
        const char* name;
        uint8_t type;
        std::array<uint8_t, 6> result;
        uint8_t decision;
        // Sides are not slots in every type: in a one-on-one slot 2 is side 1, while in a fatal
        // four-way it is side 2. The value 4 means that nobody won.
        int8_t winning;
        int8_t losing;
        // Listed in drawing order, since the comparison goes by index. The scale is left at 0 here
        // and not compared.
        std::vector<Stamp> stamps;
        const char* text;  // nullptr: no decision text at all
    } cases[] = {
        {"one-on-one won by slot 2",
         0,
         {2, 0, 1, 0, 0, 0},
         0,
         1,
         0,
         {{kWinner, 3.5f, -1.5f}, {kLoser, -3.5f, -1.5f}},
         "Pin Fall"},
        {"one-on-one won by slot 0",
         0,
         {1, 0, 2, 0, 0, 0},
         1,
         0,
         1,
         {{kWinner, -3.5f, -1.5f}, {kLoser, 3.5f, -1.5f}},
         "Submit"},
        {"triple threat won by slot 0",
         3,
         {1, 2, 2, 0, 0, 0},
         2,
         0,
         1,
         {{kWinner, 0.0f, 2.0f}, {kLoser, -3.5f, -1.5f}, {kLoser, 3.5f, -1.5f}},
         "Disqualified"},
        {"fatal four-way won by slot 2",
         4,
         {2, 2, 1, 2, 0, 0},
         3,
         2,
         0,
         {{kWinner, 3.5f, 2.0f},
          {kLoser, -3.5f, 2.0f},
          {kLoser, -3.5f, -1.5f},
          {kLoser, 3.5f, -1.5f}},
         "Count Out"},
        {"time-up draw",
         0,
         {4, 0, 4, 0, 0, 0},
         4,
         4,
         0,
         {{kDraw, -3.5f, -1.5f}, {kDraw, 3.5f, -1.5f}},
         "Time Up"},
        {"double count-out",
         0,
         {4, 0, 4, 0, 0, 0},
         3,
         4,
         0,
         {{kDraw, -3.5f, -1.5f}, {kDraw, 3.5f, -1.5f}},
         "Both Count Out"},
        {"unknown decision with a winner",
         0,
         {1, 0, 2, 0, 0, 0},
         9,
         0,
         1,
         {{kWinner, -3.5f, -1.5f}, {kLoser, 3.5f, -1.5f}},
         nullptr},
        {"unknown decision without a winner",
         0,
         {4, 0, 4, 0, 0, 0},
         9,
         4,
         0,
         {{kDraw, -3.5f, -1.5f}, {kDraw, 3.5f, -1.5f}},
         "Draw"},
        // The screen has no place for a run-in: a win by slot 4 or 5 alone is nobody's.
        {"battle royal won by a run-in",
         12,
         {2, 2, 2, 2, 1, 0},
         0,
         4,
         0,
         {{kDraw, -3.5f, -1.5f}, {kDraw, 3.5f, -1.5f}, {kDraw, -3.5f, 2.0f}, {kDraw, 3.5f, 2.0f}},
         "Draw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rules().matchType = c.type;
        Rules().result = c.result;
        Rules().resultKind = c.decision;
        // Each case starts the screen over, and the losing side is cleared by hand because a draw
        // leaves it as it was. Without that, a draw would show the loser of the case before it,
        // and the expected 0 would fail.
        R().Reenter();
        R().bLosingSide = 0;
        ReadResult();
        EXPECT_EQ(R().bWinningSide, c.winning);
        EXPECT_EQ(R().bLosingSide, c.losing);

        const size_t mark = FrameAt(150.0f);
        const std::vector<Stamp> stamps = Stamps(mark);
        ASSERT_EQ(stamps.size(), c.stamps.size());
        for (size_t k = 0; k < stamps.size(); ++k) {
            EXPECT_EQ(stamps[k].quarter, c.stamps[k].quarter) << "stamp " << k;
            EXPECT_FLOAT_EQ(stamps[k].x, c.stamps[k].x) << "stamp " << k;
            EXPECT_FLOAT_EQ(stamps[k].y, c.stamps[k].y) << "stamp " << k;
        }
        // Every text is tried, not just the expected one, so a case also fails when a second text
        // appears. "Count Out" has to be absent when "Both Count Out" shows, as whole strings are
        // compared.
        for (const char* text : kDecisions) {
            // The null test must come first, since comparing a string with a null pointer is
            // undefined. A null row therefore wants all the texts absent.
            const bool wanted = c.text && std::string(text) == c.text;
            EXPECT_EQ(Drew(text, 1.4f, mark), wanted) << text;
        }
    }
}

TEST_F(ResultsTableTest, TypesWithoutARuleKeepTheSidesTheScreenHad) {
    // Slots 0 and 1 hold the win and the loss below, which a type with a rule such as 3 would read
    // as sides 0 and 1. Starting from 3 and 2 makes any such read visible.
    const ResultSides had{3, 2};
    for (uint8_t type : {7, 8, 11, 13, 255}) {
        const ResultSides read = ReadResultSides(type, {1, 2, 0, 0, 0, 0}, had);
        EXPECT_EQ(read.winning, had.winning) << int{type};
        EXPECT_EQ(read.losing, had.losing) << int{type};
    }
    // Nobody won and nobody lost: the losing side stays.
    EXPECT_EQ(ReadResultSides(3, {4, 4, 4, 0, 0, 0}, had).losing, 2);
    // In these types slots 2 and 3 both stand for side 1: the win is in slot 3 for types 1 and 6,
    // and in slot 2 for type 5.
    EXPECT_EQ(ReadResultSides(1, {0, 0, 0, 1, 2, 0}, had).winning, 1);
    EXPECT_EQ(ReadResultSides(6, {2, 2, 2, 1, 0, 0}, had).winning, 1);
    EXPECT_EQ(ReadResultSides(5, {2, 2, 1, 0, 0, 0}, had).winning, 1);
}

TEST_F(ResultsTableTest, TheDecisionTimeShowsMinutesAndSeconds) {
    // At 60 ticks a second 7260 is 121 seconds, or 2 minutes and 1 second. Minutes, colon and
    // seconds are drawn as separate strings, so each is looked for alone.
    Rules().clockAtDecision = 7260.0f;
    ReadResult();
    const size_t mark = FrameAt(150.0f);
    EXPECT_TRUE(Drew("02", 1.4f, mark));
    EXPECT_TRUE(Drew(":", 1.4f, mark));
    EXPECT_TRUE(Drew("01", 1.4f, mark));
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(9), "09");
    EXPECT_EQ(TwoDigits(10), "10");
    // Two digits are a minimum width: larger numbers keep all their digits.
    EXPECT_EQ(TwoDigits(125), "125");
}

}  // namespace
}  // namespace bex::test
