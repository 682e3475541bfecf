/*
 * Pays out Momentum for a landed strike or throw. The attacker gains by the move's value and by
 * how hurt the two wrestlers are, and the defender is given a smaller share. The attacker's gain
 * is then scaled by how often its log already holds the same move, and the landing is logged after
 * that count is read. Both hurt terms come from Body, so the blow's damage must be applied before
 * the call.
 */
#include <algorithm>
#include <array>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/gauges/GaugeSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint32_t kSkipRepeatPenalty = 0x4000;
constexpr uint8_t kUnloggedThrowClass = 5;
constexpr int kMaxRepeats = 64;
constexpr int kFreeRepeats = 1024;
constexpr float kPenaltyFloor = -3000.0f;

// What a landed move adds to the attacker's move log, by rank.
struct LogRow {
    char rank;
    uint8_t strikeScore;
    uint8_t strikeWeight;
    uint8_t throwScore;
    uint8_t throwWeight;
};

constexpr std::array<LogRow, 7> kLogRows = {{
    {'S', 24, 8, 32, 14},
    {'A', 20, 6, 30, 10},
    {'B', 18, 4, 28, 8},
    {'C', 16, 4, 26, 8},
    {'D', 14, 4, 25, 6},
    {'E', 12, 4, 24, 6},
    {'F', 0, 4, 0, 6},
}};

// How hurt a wrestler is: 0 at full Body, 1 at the bottom.
float Hurt(const WrestlerStatus& status) {
    return 1.0f - (status.Body + Gauge::kFull) * Gauge::kHalfUnit;
}

// The repeat factor of a move used k times: 1 when new, below 0 past 32 uses.
float RepeatFactor(int k) {
    // The two curves meet at 0 when k is 32. 16 uses give 1 - 256 / 1024 = 0.75, and the cap of 64
    // gives -(4096 - 1024) / 2048 = -1.5.
    const int k2 = k * k;
    if (k2 <= kFreeRepeats) return 1.0f - static_cast<float>(k2) / kFreeRepeats;
    return -static_cast<float>(k2 - kFreeRepeats) / (2 * kFreeRepeats);
}

void LogLandedMove(int attacker, const DescB& record, int k) {
    const bool strike = record.kind == HitKind::kStrike;
    // A rank outside the table logs the capped use count as its score and the low byte of the
    // move's own value as its weight.
    int score = k;
    int weight = record.MomentumValue() & 0xFF;
    const auto row = std::find_if(kLogRows.begin(), kLogRows.end(), [&record](const LogRow& r) {
        return r.rank == static_cast<char>(record.rank);
    });
    if (row != kLogRows.end()) {
        score = strike ? row->strikeScore : row->throwScore;
        weight = strike ? row->strikeWeight : row->throwWeight;
        if (strike && record.classByte == 2) weight += 2;
        if (strike && record.classByte == 1) weight -= 2;
    }
    Match().rules.LogMove(attacker, record.name, score, weight);
}

}  // namespace

void WrestlerSlots::GainMomentum(int attacker, int defender, const DescB* record) {
    WrestlerSlot* a = Live(attacker);
    WrestlerSlot* d = Live(defender);
    if (!a || !d || !record) return;
    const bool strike = record->kind == HitKind::kStrike;
    if (!strike && record->kind != HitKind::kThrow) return;
    WrestlerStatus& own = *a->status;
    const float hurtA = Hurt(own);
    const float hurtD = Hurt(*d->status);
    const float t = static_cast<float>(record->MomentumValue());

    float gain = 0.0f;
    float given = 0.0f;
    if (strike) {
        // With t = 100, hurtA 0.5 and hurtD 0.2, a strike gains 100 * 1.05 * 1.2 = 126 and gives
        // 100 * 1.04 * 0.1 = 10.4. Equal hurt earns neither side the bonus.
        gain = t * (1.0f + 0.1f * hurtA) * (hurtA > hurtD ? 1.2f : 1.0f);
        given = t * (1.0f + 0.2f * hurtD) * 0.1f * (hurtD > hurtA ? 1.1f : 1.0f);
    } else {
        gain = t * (1.0f + 0.25f * hurtA) * (hurtA > hurtD ? 1.5f : 1.0f);
        given = t * (1.0f + 0.5f * hurtD) * 0.1f * (hurtD > hurtA ? 1.25f : 1.0f);
    }

    if (strike || record->classByte != kUnloggedThrowClass) {
        // The flag covers one move: it is spent here, and that move is neither scaled for repeats
        // nor logged. A throw of class 5 skips this block and leaves the flag set.
        if (own.flags2 & kSkipRepeatPenalty) {
            own.flags2 &= ~kSkipRepeatPenalty;
        } else {
            const int k = std::min(Match().rules.MoveLogCount(attacker, record->name), kMaxRepeats);
            // A worn-out move can cost Momentum, but no more than 3000 a landing, and the total
            // below stops at 0.
            gain = std::max(gain * RepeatFactor(k), kPenaltyFloor);
            LogLandedMove(attacker, *record, k);
        }
    }

    own.Momentum = std::max(0.0f, own.Momentum + gain);
    d->status->Momentum += given;
}

}  // namespace bex
