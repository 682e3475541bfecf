/*
 * Decides when a wrestler waiting to run in joins the queue. CheckRunInTrigger tests the
 * conditions of the slot's trigger against its target at intervals, ClearMetBits strikes off the
 * conditions that hold, and Queue adds the slot once a whole word is struck off. The progress
 * lives in the trigger's own words, so it carries over from one check to the next. UpdateRunIns
 * later starts the queued group when the delay set here has run out.
 */
#include <array>
#include <string>
#include <string_view>

#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The counter must pass this value, so a check falls on every 61st counted call.
constexpr int kRunInTriggersTicksPerCheck = 60;
constexpr int32_t kUnusedWord = -1;
constexpr int kStunnedAction = 12;

// One name is tested per check, picked by the check counter, so a move in the log may need up to
// twelve checks before it is noticed.
constexpr std::array<std::string_view, 12> kExMoves = {
    "NAtk_EX",   "NCGrp_EX",  "RAtk_EX",  "TDiv_EX1", "GFThrEX_A", "GBThrEX_A",
    "CFThrEX_A", "CBThrEX_A", "DFUExt_A", "DFDExt_A", "DBUExt_A",  "DBDExt_A"};
constexpr std::array<std::string_view, 3> kDives = {"TDiv_N1", "TDiv_D1", "TDiv_EX1"};
constexpr std::array<std::string_view, 6> kItemAttacks = {"AtkN",  "AtkV", "DAtkN",
                                                          "DAtkV", "RAtk", "RDAtk"};
constexpr uint32_t kItemClasses = 5;

struct Area {
    float minX, maxX, minZ, maxZ;
    // The borders belong to the area, and height plays no part.
    bool Holds(const Vec3& p) const {
        return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
    }
};

bool Performed(int target, std::string_view name) {
    return Match().rules.MoveLogCount(target, name) != 0;
}

// "I0AtkN" .. "I4RDAtk": the six attacks of item class 0, then of classes 1 to 4.
bool PerformedItemAttack(int target, uint32_t check) {
    // The check number runs through all 30 names in turn. Check 8 gives class 8 / 6 = 1 and attack
    // 8 % 6 = 2, so the name is "I1DAtkN".
    const uint32_t n = check % (kItemClasses * kItemAttacks.size());
    std::string name = "I";
    name += static_cast<char>('0' + n / kItemAttacks.size());
    name += kItemAttacks[n % kItemAttacks.size()];
    return Performed(target, name);
}

// Whether one condition bit holds for the target wrestler; bits no condition names never do.
bool Met(uint32_t bit, int target, const WrestlerSlot& t, uint32_t check) {
    const float clock = Match().rules.matchClock;
    const WrestlerStatus& s = *t.status;
    // A bit added here must also fit the testing order: ClearMetBits goes from the lowest bit up,
    // so a higher condition is not looked at until the lower ones in its word have held.
    switch (bit) {
        case 0x1:
            return clock >= 1800.0f;
        case 0x2:
            return clock >= 3600.0f;
        case 0x4:
            return clock >= 10800.0f;
        case 0x8:
            return clock >= 21600.0f;
        case 0x10:
            return clock >= 36000.0f;
        case 0x20:
            return s.Body <= 0.0f;
        case 0x40:
            return s.Body <= 1000.0f;
        case 0x80:
            return s.Body <= 2500.0f;
        case 0x100:
            return s.Body <= 5000.0f;
        case 0x200:
            return s.Body <= 8000.0f;
        case 0x400:
            return s.Momentum <= 1000.0f;
        case 0x800:
            return s.Momentum <= 5000.0f;
        case 0x1000:
            return s.Momentum >= 15000.0f;
        case 0x2000:
            return s.Momentum <= 20000.0f;
        case 0x4000:
            return s.Momentum <= 25000.0f;
        case 0x8000:
            return Performed(target, kExMoves[check % kExMoves.size()]);
        case 0x10000:
            return Performed(target, kDives[check % kDives.size()]);
        case 0x20000:
            return PerformedItemAttack(target, check);
        case 0x40000:
            return Area{-70, 70, 260, 300}.Holds(t.bodyPoint);
        case 0x80000:
            return Area{-40, 40, -100, -70}.Holds(t.bodyPoint);
        case 0x100000:
            return Area{-120, -25, 180, 260}.Holds(t.bodyPoint);
        case 0x200000:
            return Area{25, 120, 180, 260}.Holds(t.bodyPoint);
        case 0x400000:
            return s.action == kStunnedAction;
        case 0x800000:
            return s.action == 40 || s.action == 41;
        default:
            return false;
    }
}

// Clears the word's met bits in the table's order up to the first unmet one; true when none is
// left.
bool ClearMetBits(int32_t& word, int target, const WrestlerSlot& t, uint32_t check) {
    auto bits = static_cast<uint32_t>(word);
    // With word 0x21, a clock of 2000 and a Body of 500, bit 0x1 is cleared and bit 0x20 stops the
    // loop, leaving 0x20. Later checks then ask only for Body at or below 0, whatever the clock
    // says.
    for (int n = 0; n < 32 && bits != 0; ++n) {
        const uint32_t bit = 1u << n;
        if (!(bits & bit)) continue;
        if (!Met(bit, target, t, check)) break;
        bits &= ~bit;
    }
    // Written back even when a bit is unmet, so a condition that held once need not hold again.
    word = static_cast<int32_t>(bits);
    return bits == 0;
}

// Adds a slot to the waiting group or opens a new group with it. A group on its way in takes
// nobody more, and when every place is filled the slot is dropped without notice.
void Queue(RunInState& runIn, int slot) {
    if (runIn.inProgress) return;
    const auto place = static_cast<uint8_t>(slot);
    if (runIn.pending) {
        // Places fill from the front without gaps, which GroupSize relies on to count them.
        // Latecomers share the delay that the first wrestler drew.
        for (size_t i = 1; i < runIn.queue.size(); ++i) {
            if (runIn.queue[i] != RunInState::kEmpty) continue;
            runIn.queue[i] = place;
            return;
        }
        return;
    }
    runIn.pending = 1;
    runIn.inProgress = 0;
    // 600 to 3599 for a non-negative draw, counted down by UpdateRunIns.
    runIn.delay = static_cast<float>(Shell().random.Next() % 3000 + 600);
    runIn.queue.fill(RunInState::kEmpty);
    runIn.queue[0] = place;
}

}  // namespace

// Returning early for a queued slot or a missing target also holds the tick counter still, so the
// wait resumes where it stopped.
void WrestlerSlots::CheckRunInTrigger(int slot) {
    Trace("CheckRunInTrigger", slot);
    WrestlerSlot* self = Live(slot);
    if (!self) return;
    RunInTrigger* trigger = self->status->runInTrigger;
    if (!trigger) return;
    for (uint8_t queued : runIn.queue)
        if (queued == slot) return;
    // A target byte past the six slots is no target.
    const int target = trigger->targetSlot;
    const WrestlerSlot* t = Live(target);
    if (!t) return;

    if (++trigger->tickCounter <= kRunInTriggersTicksPerCheck) return;
    trigger->tickCounter = 0;
    ++trigger->checkCounter;
    // The words are alternatives, while the bits within one word must all be met. A word at 0
    // stays fulfilled, so a slot that Queue turned away asks again at the next check.
    for (int32_t& word : trigger->conditions) {
        if (word == kUnusedWord) continue;
        if (ClearMetBits(word, target, *t, static_cast<uint32_t>(trigger->checkCounter))) {
            Queue(runIn, slot);
            return;
        }
    }
}

}  // namespace bex
