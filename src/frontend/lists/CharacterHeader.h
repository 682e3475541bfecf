#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "match/wrestlers/WrestlerRecords.h"

namespace bex {

// One preset superstar's roster record, exactly as charhead.dat stores it (862 bytes, no
// padding); record i of the file is roster id i. Once read, every stem carries its extension and
// every text ends within its field.
struct CharacterHeader {
    static constexpr size_t kBytes = 862;
    static constexpr size_t kStemBytes = 50;
    static constexpr int kModels = 5;
    static constexpr int kAbilities = 14;
    static constexpr int kRelated = 4;
    // Ids of related superstars from here on mean none.
    static constexpr uint8_t kNoRelated = 47;
    static constexpr int8_t kLastLoadingPose = 31;

    std::array<uint8_t, 90> leadingBytes{};
    std::array<char, 60> displayName{};
    std::array<char, 62> secondName{};
    std::array<char, kStemBytes> skeleton{};
    std::array<std::array<char, kStemBytes>, kModels> models{};
    std::array<char, kStemBytes> collision{};
    std::array<char, kStemBytes> motionHeaders{};
    int8_t loadingPose = 0;
    std::array<uint8_t, 150> middleBytes{};
    std::array<char, kStemBytes> script{};
    // 1: the announcer's alternative introduction and the museum's alternative pose.
    uint8_t kind = 0;
    int8_t heightFeet = 0;
    int8_t heightInches = 0;
    int16_t weightLbs = 0;
    std::array<char, 10> voiceType{};
    // The in-match value plus 5, a0..a13.
    std::array<uint8_t, kAbilities> abilities{};
    ItemSet entranceItems{};
    ItemSet matchItems{};
    // Superstars who may run in during this one's matches, and 0 ally, 1 enemy, 2+ random.
    std::array<uint8_t, kRelated> relatedIds{};
    std::array<uint8_t, kRelated> relations{};

    std::string_view DisplayName() const { return Text(displayName); }
    std::string_view SecondName() const { return Text(secondName); }
    std::string_view VoiceType() const { return Text(voiceType); }
    // The loading screen's introduction pose 0..31; anything else is the last one.
    int8_t LoadingPose() const {
        return loadingPose >= 0 && loadingPose <= kLastLoadingPose ? loadingPose : kLastLoadingPose;
    }

    template <size_t N>
    static std::string_view Text(const std::array<char, N>& field) {
        return {field.data(), strnlen(field.data(), N)};
    }
};
static_assert(sizeof(CharacterHeader) == CharacterHeader::kBytes);
static_assert(offsetof(CharacterHeader, displayName) == 90);
static_assert(offsetof(CharacterHeader, skeleton) == 212);
static_assert(offsetof(CharacterHeader, loadingPose) == 612);
static_assert(offsetof(CharacterHeader, script) == 763);
static_assert(offsetof(CharacterHeader, weightLbs) == 816);
static_assert(offsetof(CharacterHeader, abilities) == 828);
static_assert(offsetof(CharacterHeader, relations) == 858);

}  // namespace bex
