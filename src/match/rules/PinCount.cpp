/*
 * Runs the referee's pin count from cover to fall. A call fades the old display, looks for a new
 * pinning pair, drops the count if the pair has parted, advances the count by real time, and at
 * 180 scores the fall. The steps hand over through the bits of pinState, and their order matters:
 * the break test comes before the count moves on, so a victim who has got free is not scored in
 * that call.
 */
#include "common/OptionFlags.h"
#include "match/rules/RefereeSupport.h"

namespace bex {

using namespace referee;
namespace PF = ParticipantFlag;

namespace {

constexpr uint8_t kPinCountCounting = 0x01;
constexpr uint8_t kFallScored = 0x02;
constexpr uint8_t kPinCountShowing = 0x04;
constexpr uint8_t kNearFall = 0x08;
constexpr int32_t kPinning = 42;
constexpr int32_t kPinned = 43;
constexpr float kThreeCount = 180.0f;
constexpr float kNearFallCount = 162.0f;

}  // namespace

void MatchRules::UpdatePinCount() {
    if (pinState & kPinCountShowing) {
        pinFade -= 0.005f * FrameDelta();
        if (pinFade <= 0.0f) pinState &= ~kPinCountShowing;
    }
    if (!(ruleWord & RuleFlag::kPinfalls) || (countOutState & 0x01)) return;

    // Only one pin is counted at a time, and the lowest slot that qualifies as pinner gets it.
    if (!decided && !(pinState & kPinCountCounting)) {
        for (int i = 0; i < kSlots; ++i) {
            const int j = PartnerOf(i);
            const WrestlerSlot* a = Loaded(i);
            const WrestlerSlot* b = Loaded(j);
            if (!a || !b || a->status->action != kPinning || b->status->action != kPinned) continue;
            if (team[i] == team[j]) continue;
            if ((ruleWord & RuleFlag::kFallsInRing) && (a->status->zone & kOutsideRing)) continue;
            if ((participantFlags[i] | participantFlags[j]) & PF::kNotInPlay) continue;
            // In partner mode both must be legal, as the bit has to survive the AND of the two
            // flag bytes.
            if ((ruleWord & RuleFlag::kPartnerMode) &&
                !(participantFlags[i] & participantFlags[j] & PF::kLegal))
                continue;
            pinner = static_cast<uint8_t>(i);
            pinned = static_cast<uint8_t>(j);
            pinState = static_cast<uint8_t>((pinState | kPinCountCounting) &
                                            ~(kFallScored | kPinCountShowing));
            pinCount = 0.0f;
            pinStage = 0;
            // The serial takes the counter's value before the increment; as a byte it returns to 0
            // after 255.
            pinSerial = pinCounter++;
            // Sets the starting tick, so time that passed before the cover is not counted.
            pinLastTick = NowMs();
            pinElapsed = 0;
            break;
        }
    }

    if (!decided && (pinState & kPinCountCounting)) {
        const WrestlerSlot* a = Loaded(pinner);
        const WrestlerSlot* b = Loaded(pinned);
        // The pair is read from the stored slots, so a wrestler unloaded in mid-count also breaks
        // the pin.
        if (!a || !b || a->status->action != kPinning || b->status->action != kPinned) {
            pinFade = 1.0f;
            pinState = static_cast<uint8_t>((pinState & ~kPinCountCounting) | kPinCountShowing);
            // pinCount still holds the value at the break: 162 is 2.7 of the 3 seconds, and from
            // there on it is a near fall with its own sounds.
            if (pinCount < kNearFallCount) {
                pinState &= ~kNearFall;
            } else {
                pinState |= kNearFall;
                PlaySe(249, 5);
                PlaySe(110, 25);
            }
        }
    }

    // The count also runs on after a scored fall, until a new pin clears that bit.
    if (pinState & (kPinCountCounting | kFallScored)) {
        pinElapsed = StepMs(pinLastTick);
        // Milliseconds become sixtieths of a second: 500 ms add 30, and three seconds make 180.
        // StepMs caps a step at 64 ms, so one call adds at most 3.84.
        pinCount += static_cast<float>(pinElapsed) * 60.0f * 0.001f;
        // pinStage remembers which sounds have been given, so each is played once per count.
        if (pinStage == 0 && pinCount >= 60.0f) {
            pinStage = 1;
            PlaySe(247, 0);
        } else if (pinStage == 1 && pinCount >= 120.0f) {
            pinStage = 2;
            PlaySe(248, 0);
        } else if (pinStage == 2 && pinCount >= kThreeCount) {
            pinStage = 3;
            PlaySe(250, 10);
            PlaySe(114, 25);
            PlaySe(114, 40);
            PlaySe(104, 25);
        }
    }

    // A fall is scored only while a pin counts and nothing has decided the match.
    if (decided || !(pinState & kPinCountCounting)) return;
    if (Shell().app.flags.debugOptions & DebugOption::kOneFall) {
        pinCount = kThreeCount;
        // The count is skipped, and with it its sounds.
        pinStage = 3;
    }
    if (pinCount < kThreeCount) return;

    pinState = static_cast<uint8_t>((pinState & ~kPinCountCounting) | kFallScored);
    if (ruleWord & RuleFlag::kElimination) {
        participantFlags[pinned] |= PF::kOut;
        RecordElimination(pinned);
        pinState |= kPinCountShowing;
        pinFade = 1.0f;
        // The pinned wrestler is already out here; if more than one remain, the match goes on and
        // a new pin can be counted.
        if (CountRemaining() == 1) {
            participantFlags[pinned] |= PF::kFallLoser;
            DecideResult();
            resultKind = ResultKind::kPinfall;
        } else {
            participantFlags[pinned] |= PF::kLost;
        }
    } else {
        participantFlags[pinner] |= PF::kWinner;
        winnerSlot = pinner;
        participantFlags[pinned] |= PF::kFallLoser;
        RecordElimination(pinned);
        pinState |= kPinCountShowing;
        pinFade = 1.0f;
        MarkWinnerTeam();
        MarkOthersLost();
        DecideResult();
        resultKind = ResultKind::kPinfall;
    }
    Match().wrestlers.StartFallFinish(pinner, pinned);
}

}  // namespace bex
