#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace bex {

// Participant flag bits (MatchRules::participantFlags).
namespace ParticipantFlag {
constexpr uint8_t kLegal = 0x01;
constexpr uint8_t kOutsideRing = 0x02;
constexpr uint8_t kOut = 0x40;
}  // namespace ParticipantFlag

// Rule word bits.
namespace RuleFlag {
constexpr uint32_t kPartnerMode = 0x10000;
}  // namespace RuleFlag

// One tag the actions asked the rules to make.
struct TagCall {
    int slot = 0;
    int tagged = 0;
    bool operator==(const TagCall&) const = default;
};

// A match's set-up, counts and results.
struct MatchRules {
    static constexpr int kSlots = 6;

    uint32_t displayFlags = 0x1187F;
    uint32_t ruleWord = 0x3FA41;
    uint8_t ringVariant = 0;
    uint8_t matchType = 12;
    std::array<uint8_t, kSlots> team{};
    std::array<uint8_t, kSlots> participantFlags{};
    // Participants in play this frame.
    uint8_t inPlayCount = 0;
    // The Momentum of the participants in play.
    float gaugeSum = 0.0f;
    int32_t demoFlag = 0;
    // The sum of each slot's move-log weights, kept in 8 bits, until the move logs exist.
    std::array<uint8_t, kSlots> moveLogWeights{};

    // The sum of the slot's move-log weights, wrapping at 8 bits.
    uint8_t MoveLogWeight(int slot) const;
    void HalveMoveLogWeights(int slot);
    // Some loaded wrestler holds the corner (0 to 3) in one of the corner actions.
    bool IsCornerTaken(int corner) const;

    // The legal man hands over to his partner; true when the tag was made.
    bool Tag(int slot, int tagged);
    // Every tag asked for, in order, while the tag itself is a stand-in.
    std::vector<TagCall> tagCalls;
};

}  // namespace bex
