#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

constexpr size_t kCharacterHeaderSize = 862;

// One record of "FemtalFiles\charheader\charhead.dat"; record i is roster id i. Texts are
// written NUL-padded into their fixed fields; a text that fills its field stays unterminated.
struct CharacterHeaderDescription {
    std::array<uint8_t, 90> leadingBytes{};
    std::string displayName;
    std::string secondName;
    // Stems without their extensions: .fcl, .fml (five), .fco, .fmh, .fpu.
    std::string skeleton;
    std::array<std::string, 5> models;
    std::string collision;
    std::string motionHeaders;
    int8_t loadingPose = 0;
    std::array<uint8_t, 150> middleBytes{};
    std::string script;
    // 1: the alternative announcer introduction and museum pose.
    uint8_t kind = 0;
    int8_t heightFeet = 6;
    int8_t heightInches = 0;
    int16_t weightLbs = 250;
    std::string voiceType = "Male0";
    // The in-match value plus 5.
    std::array<uint8_t, 14> abilities = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    std::array<uint8_t, 6> entranceItems = {255, 255, 255, 255, 255, 255};
    std::array<uint8_t, 6> matchItems = {255, 255, 255, 255, 255, 255};
    std::array<uint8_t, 4> relatedIds = {255, 255, 255, 255};
    std::array<uint8_t, 4> relations{};
};

std::vector<uint8_t> CharacterHeaderBytes(const CharacterHeaderDescription& header);
// The records one after another, no file header.
std::vector<uint8_t> CharacterHeaderFileBytes(
    const std::vector<CharacterHeaderDescription>& headers);

}  // namespace datakit
