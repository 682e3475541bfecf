/*
 * Counts against wrestlers outside the ring and eliminates them when the limit is reached. A call
 * runs down the fade of the previous count-out, looks for someone countable, advances the count by
 * the elapsed time and, at 600 or 1200, marks the losers and may decide the match. Once a call
 * finds nobody outside, the next count starts again from zero.
 */
#include "match/rules/RefereeSupport.h"

namespace bex {

using namespace referee;
namespace PF = ParticipantFlag;

namespace {

constexpr uint8_t kCounting = 0x01;
constexpr uint8_t kDecidedHere = 0x02;
constexpr uint8_t kShowing = 0x04;
constexpr int kStages = 20;

}  // namespace

void MatchRules::UpdateCountOut() {
    if (!running || (ruleWord & (RuleFlag::kNoCountOut | RuleFlag::kNoCountOut2))) return;
    if (countOutState & kShowing) {
        // The fade takes 200 units of FrameDelta to run from 1 to 0, and it goes on after the
        // decision because it comes before that return.
        countOutFade -= 0.005f * FrameDelta();
        if (countOutFade <= 0.0f) {
            countOutState &= ~kShowing;
            countOutFade = 0.0f;
        }
    }
    if (decided || (pinState & 0x01)) return;

    const bool legalOnly = (ruleWord & RuleFlag::kPartnerMode) != 0;
    auto countable = [&](int i) {
        const WrestlerSlot* s = Loaded(i);
        return s && IsOutside(*s->status) && (!legalOnly || (participantFlags[i] & PF::kLegal));
    };
    bool anyoneOutside = false;
    for (int i = 0; i < kSlots && !anyoneOutside; ++i)
        anyoneOutside = countable(i) && !(participantFlags[i] & PF::kNotInPlay);
    if (!anyoneOutside) {
        countOutState &= ~kCounting;
        return;
    }

    if (!(countOutState & kCounting)) {
        countOutState = static_cast<uint8_t>((countOutState | kCounting) & ~kShowing);
        countOutCount = 0.0f;
        countOutStage = 0;
        countOutLastTick = NowMs();
        countOutTotal = 0;
    }

    const uint32_t elapsed = StepMs(countOutLastTick);
    countOutTotal += elapsed;
    // The count slows as it rises, so that it approaches its limit rather than racing to it.
    const float step = static_cast<float>(elapsed) * 0.06f;
    // For a 16 ms step the count gains 0.96 at zero but about 0.65 at 300, since 0.96 x 300 x
    // 0.001083 is 0.31.
    if (ruleWord & RuleFlag::kCountOut600) countOutCount += step - step * countOutCount * 0.001083f;
    if (ruleWord & RuleFlag::kCountOut1200)
        countOutCount += step - step * countOutCount * 0.000542f;

    // At most one stage passes per call, at 60, 120 and so on; after a long step the sounds catch
    // up over the next calls.
    if (countOutStage < kStages && countOutCount >= 60.0f * static_cast<float>(countOutStage + 1)) {
        PlaySe(258 + countOutStage, 0);
        ++countOutStage;
    }

    const bool countedOut = ((ruleWord & RuleFlag::kCountOut600) && countOutCount >= 600.0f) ||
                            ((ruleWord & RuleFlag::kCountOut1200) && countOutCount >= 1200.0f);
    if (!countedOut) return;

    for (int i = 0; i < kSlots; ++i) {
        if (!countable(i) || (participantFlags[i] & PF::kOutsideRing)) continue;
        participantFlags[i] |= PF::kLost | PF::kOut;
        RecordElimination(i);
    }
    countOutState = static_cast<uint8_t>((countOutState & ~kCounting) | kShowing);
    countOutFade = 1.0f;
    // Both counts also mark winners, and the second is skipped when the team count already settles
    // the match.
    if (CountTeamsRemaining() <= 1 || CountRemaining() <= 1) {
        countOutState |= kDecidedHere;
        DecideResult();
        resultKind = ResultKind::kCountOut;
    }
    PlaySe(254, 60);
    PlaySe(118, 75);
}

}  // namespace bex
