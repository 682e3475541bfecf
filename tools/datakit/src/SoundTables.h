#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace datakit {

// One row of "se_info.bin" as written.
struct SeInfoRow {
    int32_t id = 0;
    int32_t chainedId = 0;
    std::string stem;
};

// One row of "bgm_vol.bin" as written.
struct BgmVolRow {
    std::string stem;
    int32_t volumeOffset = 0;
};

// Header fields; a count, when given, replaces the number of rows written.
struct SoundTableHeader {
    explicit SoundTableHeader(uint32_t magicValue, uint32_t versionValue = 0x00010001u,
                              std::optional<int32_t> countValue = {})
        : magic(magicValue), version(versionValue), count(countValue) {}

    uint32_t magic;
    uint32_t version;
    std::optional<int32_t> count;
};

constexpr uint32_t kSeInfoMagic = 0x0042534Du;
constexpr uint32_t kBgmVolMagic = 0x424D4742u;

// The 284 rows the game's built-in parameter table expects, in its order.
std::vector<SeInfoRow> StandardSeInfoRows();
// The sixteen names of the sample's menu music list, "mu_main_menu" first.
std::vector<std::string> SampleMenuMusicNames();
// The sample's music: "mu_main_menu", "mu_game_0", the match's five tracks "mu_game_1" to
// "mu_game_5", then the rest of the menu music.
std::vector<BgmVolRow> SampleBgmVolRows();

std::vector<uint8_t> SeInfoBytes(const std::vector<SeInfoRow>& rows);
std::vector<uint8_t> SeInfoBytes(const std::vector<SeInfoRow>& rows,
                                 const SoundTableHeader& header);
std::vector<uint8_t> BgmVolBytes(const std::vector<BgmVolRow>& rows);
std::vector<uint8_t> BgmVolBytes(const std::vector<BgmVolRow>& rows,
                                 const SoundTableHeader& header);

}  // namespace datakit
