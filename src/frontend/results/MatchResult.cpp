/*
 * Turns a match's six result bytes into a winning and a losing side, and prints the match time and
 * the decision in the results window. The match type decides how the slots are grouped, as two
 * teams or as a side for each slot. ReadMatchResult passes in the sides the screen holds and
 * stores what comes back. DrawTimeAndDecision words the decision by the stored winning side, so
 * the result has to be read before it is drawn.
 */
#include "frontend/results/MatchResult.h"

#include <cstdio>

#include "frontend/FrontendObjects.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "match/MatchObjects.h"

namespace bex {

namespace {

constexpr uint8_t kWon = 1;
constexpr uint8_t kLost = 2;
constexpr int8_t kNobody = ResultsScreen::kNobody;

// Both ends are included, so a range from 2 to 2 tests slot 2 alone, as a team of one needs.
bool AnyWon(const std::array<uint8_t, 6>& result, size_t from, size_t to) {
    for (size_t i = from; i <= to; ++i) {
        if (result[i] == kWon) return true;
    }
    return false;
}

// Two teams: slots first..split-1 against split..last.
ResultSides TwoSides(const std::array<uint8_t, 6>& result, size_t split, size_t last) {
    // The first team is asked first, so it is taken as the winner if both teams hold a winning
    // byte.
    if (AnyWon(result, 0, split - 1)) return {0, 1};
    if (AnyWon(result, split, last)) return {1, 0};
    return {kNobody, 0};
}

// Every slot its own side: the first winner and the first loser.
ResultSides EachOwnSide(const std::array<uint8_t, 6>& result, size_t count, ResultSides sides) {
    // Only the winner is cleared beforehand: without a kLost byte the losing side stays as it came
    // in.
    sides.winning = kNobody;
    for (size_t i = 0; i < count; ++i) {
        if (result[i] == kWon) {
            sides.winning = static_cast<int8_t>(i);
            break;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (result[i] == kLost) {
            sides.losing = static_cast<int8_t>(i);
            break;
        }
    }
    return sides;
}

}  // namespace

ResultSides ReadResultSides(uint8_t matchType, const std::array<uint8_t, 6>& result,
                            ResultSides sides) {
    ResultSides out = sides;
    switch (matchType) {
        case 0:
        case 2:
            out = TwoSides(result, 2, 3);
            break;
        case 1:
            out = TwoSides(result, 3, 5);
            break;
        case 5:
            // Two against one: result bytes 2, 2, 1 give side 1 winning and side 0 losing.
            out = TwoSides(result, 2, 2);
            break;
        case 6:
            out = TwoSides(result, 3, 3);
            break;
        case 3:
            // This returns past the check below, so a loser found here is kept even when nobody
            // won.
            return EachOwnSide(result, 3, sides);
        case 4:
        case 12:
            return EachOwnSide(result, 4, sides);
        default:
            return sides;
    }
    // Nobody won: the losing side is not read.
    if (out.winning == kNobody) out.losing = sides.losing;
    return out;
}

const char* DecisionText(uint8_t decision, int8_t winningSide) {
    const bool nobody = winningSide >= kNobody;
    switch (decision) {
        case 0:
            return nobody ? "Draw" : "Pin Fall";
        case 1:
            return nobody ? "Draw" : "Submit";
        case 2:
            return nobody ? "Draw" : "Disqualified";
        case 3:
            return nobody ? "Both Count Out" : "Count Out";
        case 4:
            // Running out of time reads the same with or without a winner.
            return "Time Up";
        default:
            return nobody ? "Draw" : "";
    }
}

std::string TwoDigits(int value) {
    // Sixteen bytes hold any 32-bit int with the extra zero and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, value >= 10 ? "%d" : "0%d", value);
    return text;
}

void ResultsScreen::ReadMatchResult() {
    const MatchRules& rules = Match().rules;
    const ResultSides sides =
        ReadResultSides(rules.matchType, rules.result, {bWinningSide, bLosingSide});
    bWinningSide = sides.winning;
    bLosingSide = sides.losing;
}

void ResultsScreen::DrawTimeAndDecision() {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text || !pWindow) return;
    const MatchRules& rules = Match().rules;
    // The clock counts sixtieths of a second and the cast drops the fraction: 5430 gives 90
    // seconds, drawn as 01, a colon and 30.
    const int seconds = static_cast<int>(rules.clockAtDecision * (1.0f / 60.0f));
    Matrix window;
    pWindow->GetMatrix(window);
    text->SetBoxSize(5.5f, 1.5f);
    auto draw = [&](const std::string& s, float x, float y) {
        if (s.empty()) return;
        text->DrawString3D(s.c_str(), Matrix::Translation(x, y, -0.01f) * window, 1.4f, 1.0f);
    };
    draw(TwoDigits(seconds / 60), -1.5f, 0.75f);
    draw(":", 0.0f, 0.75f);
    draw(TwoDigits(seconds % 60), 1.5f, 0.75f);
    draw(DecisionText(rules.resultKind, bWinningSide), 0.0f, -0.75f);
}

}  // namespace bex
