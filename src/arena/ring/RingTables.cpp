/*
 * Reads the ring's vertex and index tables from files, checks them and makes graphics buffers from
 * ring data. The two readers clear their output first and, on failure, log a line and return false
 * with it empty. A table that was loaded is freed whether its contents pass or not.
 */
#include "arena/ring/RingTables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kFileVertexBytes = 24;

// The table at the game path, or null with one line naming the file.
FchTable* LoadTable(const char* gamePath, std::string& path) {
    path = Shell().app.install.MakeInstallPath(gamePath);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) LoadFailed("Ring::Load: Load Failed  %s", path.c_str());
    return table;
}

size_t TableBytes(const FchTable& table) {
    // The row count is widened first, so the product is formed in size_t.
    return size_t{table.rowCount} * table.rowSize;
}

}  // namespace

bool ReadRingVertices(const char* gamePath, size_t minimum, std::vector<RingVertex>& out) {
    out.clear();
    std::string path;
    FchTable* table = LoadTable(gamePath, path);
    if (!table) return false;
    // Counts whole vertices only: 50 bytes give 2, and the last 2 bytes are ignored.
    const size_t count = TableBytes(*table) / kFileVertexBytes;
    if (count < minimum) {
        LoadFailed("Ring::Load: Load Failed  %s: %zu vertices; the ring draws %zu", path.c_str(),
                   count, minimum);
    } else {
        // Keeps every vertex in the table, not just the minimum.
        out.resize(count);
        ExpandVertices(table->rows, out.data(), static_cast<uint32_t>(count));
    }
    FreeFchTable(table);
    return !out.empty();
}

bool ReadChainIndices(std::vector<uint16_t>& out) {
    out.clear();
    std::string path;
    FchTable* table = LoadTable(kChainIndexTable, path);
    if (!table) return false;
    const size_t count = TableBytes(*table) / sizeof(uint16_t);
    if (count < Ring::kChainIndices) {
        LoadFailed("Ring::Load: Load Failed  %s: %zu indices; a chain takes %d", path.c_str(),
                   count, Ring::kChainIndices);
    } else {
        // Takes exactly one chain's worth; surplus indices in the table are ignored.
        out.resize(Ring::kChainIndices);
        std::memcpy(out.data(), table->rows, out.size() * sizeof(uint16_t));
        // An index past the chain's vertices would make the draw read outside its buffer, so one
        // bad index rejects the table. The message has to come before the clear, because beyond
        // points into out.
        const auto beyond = std::find_if(
            out.begin(), out.end(), [](uint16_t index) { return index >= Ring::kChainVertices; });
        if (beyond != out.end()) {
            LoadFailed("Ring::Load: Load Failed  %s: index %u names no chain vertex", path.c_str(),
                       unsigned{*beyond});
            out.clear();
        }
    }
    FreeFchTable(table);
    return !out.empty();
}

bool MakeRingVertexBuffer(uint32_t& handle, const RingVertex* vertices, size_t count) {
    const auto bytes = static_cast<uint32_t>(count * sizeof(RingVertex));
    if (Engine().graphics.CreateVertexBufferWithData(handle, vertices, bytes)) return true;
    DebugLine("Ring::Load: no vertex buffer of %u bytes", bytes);
    // BindVertices takes handle 0 as nothing to draw, so a buffer that could not be made leaves
    // its part out.
    handle = 0;
    return false;
}

bool MakeRingIndexBuffer(uint32_t& handle, const uint16_t* indices, size_t count) {
    const auto bytes = static_cast<uint32_t>(count * sizeof(uint16_t));
    if (Engine().graphics.CreateIndexBufferWithData(handle, indices, bytes)) return true;
    DebugLine("Ring::Load: no index buffer of %u bytes", bytes);
    handle = 0;
    return false;
}

}  // namespace bex
