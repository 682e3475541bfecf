/*
 * Feeds arbitrary bytes to ParseSeInfo and traps when a table it accepts has a row count or stem
 * length outside the limits; refused input ends the run normally. FuzzSeeds supplies the starting
 * inputs, a valid table and damaged versions of it.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "SoundTables.h"
#include "shell/sound/SeParamTable.h"
#include "shell/sound/SoundTableFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<bex::SeRecord> rows;
    std::string error;
    if (bex::ParseSeInfo(std::span<const uint8_t>(data, size), rows, error)) {
        // Every row read has a row of built-in parameters and a bounded stem.
        if (rows.size() < bex::kSeInfoMinRows || rows.size() > bex::SeParamTable().size()) {
            __builtin_trap();
        }
        for (const bex::SeRecord& row : rows) {
            if (row.stem.size() >= bex::kSoundStemField) __builtin_trap();
        }
    }
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    using datakit::SoundTableHeader;
    const auto rows = datakit::StandardSeInfoRows();
    // The cuts and edits below index without checks, so this table must be at least 16 bytes long
    // and have at least four rows.
    const auto valid = datakit::SeInfoBytes(rows);
    std::vector<std::vector<uint8_t>> seeds = {
        valid,
        std::vector<uint8_t>(valid.begin(), valid.begin() + 16),
        std::vector<uint8_t>(valid.begin(), valid.end() - 1),
        datakit::SeInfoBytes(rows, SoundTableHeader(datakit::kSeInfoMagic, 0x00010001, -1)),
        datakit::SeInfoBytes(rows, SoundTableHeader(datakit::kSeInfoMagic, 0x00010001, 0x7FFFFFFF)),
        datakit::SeInfoBytes(rows, SoundTableHeader(datakit::kSeInfoMagic, 0x00010001, 126)),
        datakit::SeInfoBytes(rows, SoundTableHeader(datakit::kBgmVolMagic)),
    };
    auto unterminated = rows;
    unterminated[0].stem = std::string(20, 'x');
    seeds.push_back(datakit::SeInfoBytes(unterminated));
    // Row 2 chains to 3 and row 3 back to 2, so code following chainedId by row number would never
    // reach an end.
    auto cycle = rows;
    cycle[2].chainedId = 3;
    cycle[3].chainedId = 2;
    seeds.push_back(datakit::SeInfoBytes(cycle));
    return seeds;
}
