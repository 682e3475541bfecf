// The caption animation over an arbitrary table: the set walk at load, then a fly-in and a
// fly-out of a bounded number of ticks.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CaptionFileWriters.h"
#include "FuzzSeeds.h"
#include "arena/overlays/Superimpose.h"
#include "common/DebugText.h"
#include "engine/models/FchTable.h"
#include "shell/memory/PoolAllocator.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<datakit::SiAnim28Row>> tables = {datakit::SampleCaptionTables().anim,
                                                             datakit::MinimalSiAnimRows()};
    // Hostile variants: no -2 row, too few closed tracks, an open last track, turns and scales.
    std::vector<datakit::SiAnim28Row> rows = datakit::MinimalSiAnimRows();
    rows[19].endTick = -1;
    tables.push_back(rows);
    rows = datakit::MinimalSiAnimRows();
    rows[5].endTick = -2;
    tables.push_back(rows);
    rows = datakit::MinimalSiAnimRows();
    rows.pop_back();
    tables.push_back(rows);
    rows = datakit::MinimalSiAnimRows();
    for (auto& row : rows) {
        row.xTurn = 0.1f;
        row.yTurn = -0.2f;
        row.xScaleStep = 0.01f;
        row.endTick = row.endTick < 0 ? row.endTick : 2147483647;
    }
    tables.push_back(rows);
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto& table : tables)
        seeds.push_back(datakit::FdaBytes(datakit::SiAnim28Table(table)));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kTicks = 48;
    static bex::PoolAllocator heap;
    // Refusals name the table on the debug line; thousands of them would only slow the run.
    static const bool quiet = (bex::SetDebugSink([](const std::string&) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bex::FchTable* table = bex::ParseFchTable(text, heap, {}, nullptr);
    if (!table) return 0;
    bex::Superimpose captions;
    const bool taken = captions.TakeAnimTable(*table, "fuzz");
    bex::FreeFchTable(table);
    if (taken && captions.anim.empty()) std::abort();
    captions.ShowIn();
    for (int i = 0; i < kTicks; ++i)
        captions.Animate();
    captions.ShowOut();
    for (int i = 0; i < kTicks; ++i)
        captions.Animate();
    return captions.flags == 0xFFFFFFFF ? 1 : 0;
}
