/*
 * Folds the rule bytes into a match's flag word, clearing each rule's bits before setting the new
 * ones, so the incoming word may still hold earlier rules.
 */
#include "modes/loader/RuleWord.h"

#include "match/rules/MatchRules.h"

namespace bex {

namespace {
void SetBit(uint32_t& word, uint32_t bit, bool on) {
    word = on ? (word | bit) : (word & ~bit);
}
}  // namespace

uint32_t ComposeRuleWord(uint32_t word, const RuleValues& rules, bool tag, bool royal) {
    using namespace RuleFlag;
    // Set first, because the count-out and disqualification steps below test kFallsAnywhere.
    word = (word & ~3u) | (rules[Hardcore] != 0 ? kFallsAnywhere : kFallsInRing);

    static constexpr uint32_t kTimeBits[] = {kNoTimeLimit, kTimeLimit10, kTimeLimit20, kTimeLimit30,
                                             kTimeLimit60};
    word &= ~(kTimeLimit10 | kTimeLimit20 | kTimeLimit30 | kTimeLimit60 | kNoTimeLimit);
    // A value outside 0..4 leaves no time bit set; 2 picks kTimeLimit20.
    if (rules[TimeLimit] >= 0 && rules[TimeLimit] <= 4) word |= kTimeBits[rules[TimeLimit]];

    static constexpr uint32_t kCountBits[] = {kNoCountOut, kCountOut600, kCountOut1200};
    word &= ~(kCountOut600 | kCountOut1200 | kNoCountOut | kNoCountOut2);
    if (word & kFallsAnywhere) {
        // Falls anywhere overrides the count-out rule: with Hardcore 1 and CountOut 2 the result
        // is kNoCountOut, not kCountOut1200.
        word |= kNoCountOut;
    } else if (rules[CountOut] >= 0 && rules[CountOut] <= 2) {
        word |= kCountBits[rules[CountOut]];
    }

    SetBit(word, kPinfalls, rules[PinFall] != 0);
    SetBit(word, kSubmissions, rules[Submission] != 0);
    SetBit(word, kRopeBreaks, rules[RopeBreak] != 0);
    SetBit(word, kItemDq, rules[Disqualification] != 0 && (word & kFallsAnywhere) == 0);
    SetBit(word, kElimination, royal);
    SetBit(word, kPartnerMode, tag);
    return word;
}

}  // namespace bex
