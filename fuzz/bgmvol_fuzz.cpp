/*
 * Parses the input as a table of music volumes and traps if an accepted table breaks a rule: it
 * must have rows, but no more than the built-in loop table, and each stem must be shorter than its
 * field. A rejected table ends the run normally, with its rows unchecked. The seeds start from one
 * valid table and add cut, mislabelled and extreme ones.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "SoundTables.h"
#include "shell/sound/BgmLoopTable.h"
#include "shell/sound/SoundTableFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<bex::BgmRecord> rows;
    std::string error;
    if (bex::ParseBgmVol(std::span<const uint8_t>(data, size), rows, error)) {
        // Every row read has a row of built-in loop points and a bounded stem.
        if (rows.empty() || rows.size() > bex::kBgmLoopTable.size()) __builtin_trap();
        for (const bex::BgmRecord& row : rows) {
            if (row.stem.size() >= bex::kSoundStemField) __builtin_trap();
            (void)row.Volume();
        }
    }
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    using datakit::SoundTableHeader;
    const auto rows = datakit::SampleBgmVolRows();
    const auto valid = datakit::BgmVolBytes(rows);
    // Where a header is passed in, the sample rows stay the same, so header and rows can disagree.
    return {
        valid,
        std::vector<uint8_t>(valid.begin(), valid.begin() + 12),
        std::vector<uint8_t>(valid.begin(), valid.end() - 1),
        datakit::BgmVolBytes(rows, SoundTableHeader(datakit::kBgmVolMagic, 0x00010001, -7)),
        datakit::BgmVolBytes(rows, SoundTableHeader(datakit::kBgmVolMagic, 0x00010001, 68)),
        datakit::BgmVolBytes(rows, SoundTableHeader(datakit::kBgmVolMagic, 0x00010000)),
        datakit::BgmVolBytes({{std::string(20, 'm'), 0}}),
        datakit::BgmVolBytes({{"mu_loud", 0x7FFFFFFF}, {"mu_quiet", INT32_MIN}}),
        datakit::BgmVolBytes(std::vector<datakit::BgmVolRow>(67, {"mu_game_0", 0})),
    };
}
