/*
 * Works out the figures behind the gauges: how many wrestlers are in play, their summed momentum,
 * and each one's smoothed part of the display. InitShares and SetUpMatchKind give the starting
 * values, and UpdateHudRecords then refreshes perSlot. The update needs two passes, because a
 * wrestler's part depends on totals over all of them.
 */
#include <algorithm>

#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/rules/MatchRules.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kGaugePerWrestler = 10000.0f;
constexpr float kGaugeScale = 0.0001f;
constexpr float kKeep = 0.85f;
constexpr float kBlend = 0.15f;
// Each wrestler out of play holds this part of the display.
constexpr float kOutsideShare = 0.075f;
constexpr float kInputClockStep = 0.01f;
constexpr float kInputClockFloor = -1.0f;

// The null test lets callers pass an empty slot's result straight in.
bool InPlay(const WrestlerSlot* s, uint8_t flags) {
    return s && !(flags & ParticipantFlag::kNotInPlay);
}

bool Shown(const WrestlerSlot* s) {
    return s && !s->waitingOutside;
}

}  // namespace

void MatchRules::InitShares() {
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (InPlay(Match().wrestlers.Live(i), participantFlags[i])) ++n;
    // Leaves before the division by n below, with a non-zero total for the gauges.
    if (n == 0) {
        gaugeSum = gaugeTotal = kGaugePerWrestler;
        return;
    }
    gaugeSum = gaugeTotal = kGaugePerWrestler * static_cast<float>(n);
    // With four in play each share starts at 0.25 and the gauge total is 40000.
    for (int i = 0; i < kSlots; ++i)
        if (!(participantFlags[i] & ParticipantFlag::kOut))
            perSlot[i].share = 1.0f / static_cast<float>(n);
}

void MatchRules::SetUpMatchKind() {
    twoSided = (matchType == 3 || matchType == 4 || matchType == 12) ? 0 : 1;
    humanPresent = 0;
    numberInPlay = 0;
    for (int i = 0; i < kSlots; ++i) {
        const uint8_t controller = Match().wrestlers.slots[i].controller;
        // The pad controllers; one of them in any slot is enough, loaded or not.
        if (controller >= 1 && controller <= 4) humanPresent = 1;
        if (InPlay(Match().wrestlers.Live(i), participantFlags[i])) ++numberInPlay;
    }
}

void MatchRules::UpdateHudRecords() {
    const WrestlerSlots& slots = Match().wrestlers;
    inPlayCount = 0;
    gaugeSum = 0.0f;
    float outside = 0.0f;
    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot* s = slots.Live(i);
        // Wrestlers still waiting outside add to neither the count nor the reserved part.
        if (!Shown(s)) continue;
        if (InPlay(s, participantFlags[i])) {
            ++inPlayCount;
            gaugeSum += s->status->Momentum;
        } else {
            // Two shown wrestlers out of play reserve 0.15, which leaves 0.85 for those in play to
            // divide.
            outside += kOutsideShare;
        }
    }
    gaugeTotal = kGaugePerWrestler * static_cast<float>(inPlayCount);

    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot* s = slots.Live(i);
        PerSlotRecord& record = perSlot[i];
        if (!Shown(s)) {
            record.shown = 0;
            continue;
        }
        const WrestlerStatus& status = *s->status;
        record.shown = 1;
        // A Body of 5000 gives 0.5, and a negative one shows as an empty gauge.
        record.bodyShare = std::max(status.Body * kGaugeScale, 0.0f);
        record.spiritShare = std::max(status.Spirit * kGaugeScale, 0.0f);
        // With nobody in play the shares keep their last values.
        if (inPlayCount != 0) {
            if (InPlay(s, participantFlags[i])) {
                // With no momentum in play yet nobody's momentum earns a part.
                const float part = gaugeSum != 0.0f ? status.Momentum / gaugeSum : 0.0f;
                // Moves 15% of the way to the target on each call. With 4000 of 10000 momentum and
                // one wrestler outside the target is 0.925 * 0.4 = 0.37, so a share of 0.25
                // becomes 0.2125 + 0.0555 = 0.268.
                record.share = record.share * kKeep + kBlend * (1.0f - outside) * part;
            } else {
                record.share = record.share * kKeep + kBlend * kOutsideShare;
            }
        }
        // A partner byte outside the six slots (255: none) names no opponent.
        const int partner = s->partner;
        if (partner < 0 || partner >= kSlots || partner == i) {
            record.opponent = kNone;
        } else {
            record.opponent = static_cast<uint8_t>(partner);
            GeometryToolbox& toolbox = Engine().toolbox;
            const Vec3& to = slots.slots[partner].bodyPoint;
            // The heading is taken on the floor plane, so z goes into the second coordinate and
            // height is dropped. The toolbox is shared: its a and b are overwritten here, and must
            // both be set before Heading is called.
            toolbox.a = {s->bodyPoint.x, s->bodyPoint.z, 0.0f};
            toolbox.b = {to.x, to.z, 0.0f};
            record.headingToOpponent = toolbox.Heading();
        }
        // Runs down by 0.01 per unit of frame delta and stops at -1, so from 0 it takes 100 units
        // to reach the floor.
        record.inputClock =
            std::max(record.inputClock - kInputClockStep * Shell().frame.delta, kInputClockFloor);
    }
}

}  // namespace bex
