// InterFlag.dat in the front end's archive, read as the match loaders read it: any length gives
// either the file's first 780 bytes as the three tables or, when the file is shorter, a table of
// zeros (never a part-filled one).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "FrontEndListWriters.h"
#include "FuzzSeeds.h"
#include "frontend/lists/RunInConditionTable.h"

namespace {
constexpr char kPath[] = "FemtalFiles\\charheader\\InterFlag.dat";
}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::RunInConditionTables tables{};
    for (auto& table : tables)
        table.fill(0xFFFFFFFFu);
    tables[0][7] = 0x10;
    const std::vector<uint8_t> good = datakit::RunInConditionBytes(tables);
    std::vector<uint8_t> longer = good;
    longer.insert(longer.end(), 9, 0xAB);
    return {good,
            longer,
            {},
            {good.begin(), good.begin() + 1},
            {good.begin(), good.end() - 1},
            std::vector<uint8_t>(780, 0)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFileFuzzWorld fuzz(kPath);
    fuzz.Install(data, size);
    bex::RunInConditionTable table;
    table.words[2][64] = 1;
    const bool read = bex::ReadRunInConditionTable(table);
    if (read != (size >= bex::RunInConditionTable::kFileBytes)) std::abort();
    for (int t = 0; t < 3; ++t) {
        for (int h = 0; h < bex::RunInConditionTable::kEntries; ++h) {
            uint32_t expected = 0;
            if (read) std::memcpy(&expected, data + 260 * t + 4 * h, 4);
            if (table.words[static_cast<size_t>(t)][static_cast<size_t>(h)] != expected)
                std::abort();
        }
    }
    return 0;
}
