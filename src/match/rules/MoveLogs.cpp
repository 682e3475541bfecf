/*
 * Keeps a list per slot of the moves logged for it, with a count and a weight, so that repeated
 * moves can be recognised. LogMove raises one entry and wears down the logs of all slots, which
 * lets old moves drop out; the other methods read, halve or clear the lists.
 */
#include <algorithm>

#include "match/rules/MatchRules.h"

namespace bex {

namespace {

constexpr int kMaxCount = 255;
// Every eighth of a logged amount wears one off every count of every log.
constexpr int kDecayDivisor = 8;

bool IsSlot(int slot) {
    return slot >= 0 && slot < MatchRules::kSlots;
}

// Names are kept cut to their first 15 characters, and compared that way.
std::string_view LogName(std::string_view name) {
    // substr with position 0 cannot throw, so shorter and empty names pass through unchanged.
    return name.substr(0, MoveLogEntry::kNameLength);
}

uint8_t Saturated(int count) {
    return static_cast<uint8_t>(std::clamp(count, 0, kMaxCount));
}

}  // namespace

void MatchRules::LogMove(int slot, std::string_view name, int amount, int weight) {
    if (!IsSlot(slot) || amount <= 0) return;
    std::vector<MoveLogEntry>& log = moveLogs[slot];
    const std::string_view key = LogName(name);
    auto found = std::find_if(log.begin(), log.end(),
                              [key](const MoveLogEntry& e) { return e.name == key; });
    if (found != log.end()) {
        found->count = Saturated(found->count + amount);
        // The count adds up, but the weight is replaced by the latest one.
        found->weight = static_cast<uint8_t>(weight);
    } else {
        log.push_back({std::string(key), Saturated(amount), static_cast<uint8_t>(weight)});
    }

    // An amount of 20 takes 20 / 8 = 2 off every count, the entry just logged included, so a new
    // one ends at 18. Amounts below 8 wear nothing.
    const int decay = amount / kDecayDivisor;
    if (decay == 0) return;
    for (std::vector<MoveLogEntry>& each : moveLogs) {
        std::erase_if(each, [decay](MoveLogEntry& e) {
            // Erased at or below the decay, so no entry is left with a count of 0 and the
            // subtraction cannot wrap.
            if (e.count <= decay) return true;
            e.count = static_cast<uint8_t>(e.count - decay);
            return false;
        });
    }
}

int MatchRules::MoveLogCount(int slot, std::string_view name) const {
    if (!IsSlot(slot) || name.empty()) return 0;
    const std::string_view key = LogName(name);
    int sum = 0;
    for (const MoveLogEntry& e : moveLogs[slot])
        if (e.name == key) sum = std::min(sum + e.count, kMaxCount);
    return sum;
}

uint8_t MatchRules::MoveLogWeight(int slot) const {
    if (!IsSlot(slot)) return 0;
    uint8_t sum = 0;
    for (const MoveLogEntry& e : moveLogs[slot])
        sum = static_cast<uint8_t>(sum + e.weight);
    return sum;
}

void MatchRules::HalveMoveLogWeights(int slot) {
    if (!IsSlot(slot)) return;
    // Integer halving: 5 becomes 2, and 1 becomes 0.
    for (MoveLogEntry& e : moveLogs[slot])
        e.weight = static_cast<uint8_t>(e.weight / 2);
}

void MatchRules::FreeMoveLogs() {
    for (std::vector<MoveLogEntry>& log : moveLogs)
        log.clear();
}

}  // namespace bex
