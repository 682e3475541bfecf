// Reading a long typed table from memory (one pass; rows grow the block in steps, not per cell).
#include <benchmark/benchmark.h>

#include <string>

#include "FdaWriter.h"
#include "PeakMemory.h"
#include "engine/models/FchTable.h"
#include "shell/memory/PoolAllocator.h"

namespace {

// FLOAT3 takes three cells, so four column types make six cells a row. Row 300 holds name300,
// 150.000000, 1.25, -3, 0xff00ff and 44, the remainder keeping the last cell within a byte.
std::string LongTable(int rows) {
    datakit::FdaTable table{{"STRING", "FLOAT3", "DWORDX1", "BYTE1"}};
    for (int i = 0; i < rows; ++i) {
        table.rows.push_back({"name" + std::to_string(i), std::to_string(i * 0.5), "1.25", "-3",
                              "0xff00ff", std::to_string(i % 256)});
    }
    return datakit::FdaText(table);
}

void BM_ParseFchTable(benchmark::State& state) {
    const std::string text = LongTable(static_cast<int>(state.range(0)));
    // One pool serves all iterations, and each table is freed before the next parse.
    bex::PoolAllocator heap;
    for (auto _ : state) {
        bex::FchTable* table = bex::ParseFchTable(text, heap, {}, nullptr);
        benchmark::DoNotOptimize(table);
        bex::FreeFchTable(table);
    }
    // Throughput in bytes makes the 100-row and 10000-row runs comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    ReportPeakMemory(state);
}
BENCHMARK(BM_ParseFchTable)->Arg(100)->Arg(10000);

}  // namespace
