/*
 * Holds the type codes' keywords and widths, works out where columns lie in a row, and loads
 * tables from disk. LoadFchTable reads the file into a temporary block, has ParseFchTable build
 * the table in the shell's pool, then frees the block, which the table does not refer to. Progress
 * is reported to the model manager along the way. FreeFchTable gives the memory back to the heap
 * recorded in the table.
 */
#include "engine/models/FchTable.h"

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

struct ColumnKind {
    const char* keyword;
    uint32_t width;
};

// Indexed by type code.
constexpr ColumnKind kColumnKinds[] = {
    {"", 0},        {"STRING", 4}, {"CHAR1", 1},  {"BYTE1", 1},   {"BYTEX1", 1},
    {"SHORT1", 2},  {"WORD1", 2},  {"WORDX1", 2}, {"LONG1", 4},   {"DWORD1", 4},
    {"DWORDX1", 4}, {"FLOAT1", 4}, {"FLOAT2", 8}, {"FLOAT3", 12}, {"FLOAT4", 16},
};
constexpr uint32_t kTypeCount = sizeof(kColumnKinds) / sizeof(kColumnKinds[0]);
constexpr size_t kMaxPath = 255;

}  // namespace

uint32_t FchColumnWidth(uint32_t type) {
    return type < kTypeCount ? kColumnKinds[type].width : 0;
}

uint32_t FchColumnType(std::string_view keyword) {
    // Starts at 1 because entry 0 has an empty keyword that an empty word would match.
    for (uint32_t type = 1; type < kTypeCount; ++type) {
        if (keyword == kColumnKinds[type].keyword) return type;
    }
    return 0;
}

int FchTable::ColumnCount() const {
    int count = 0;
    while (count < kMaxColumns && ColumnType(count) != 0)
        ++count;
    return count;
}

// Sums the widths of the columns before this one: with STRING, BYTE1, FLOAT3, column 2 starts at 4
// + 1 = 5.
uint32_t FchTable::ColumnOffset(int column) const {
    uint32_t offset = 0;
    for (int k = 0; k < column && k < kMaxColumns; ++k)
        offset += FchColumnWidth(ColumnType(k));
    return offset;
}

const char* FchTable::Text(uint32_t cell) const {
    return strings && cell < stringBytes ? strings + cell : "";
}

FchTable* LoadFchTable(const char* path) {
    if (!path) return nullptr;
    if (std::strlen(path) > kMaxPath) {
        DebugLine("LoadFchTable: path over 255 characters: %.80s...", path);
        return nullptr;
    }
    ModelManager& models = Engine().models;
    XpkFile* file = FileOpen(path, "r");
    if (!file) return nullptr;
    models.ReportProgress();
    const long length = FileLength(file);
    if (length <= 0) {
        FileClose(file);
        DebugLine("LoadFchTable: %s: the file is empty", path);
        return nullptr;
    }
    auto* text = static_cast<char*>(MemAlloc(static_cast<size_t>(length) + 1));
    if (!text) {
        FileClose(file);
        DebugLine("LoadFchTable: %s: out of memory", path);
        return nullptr;
    }
    // With an element size of 1 the result is a byte count; the terminator and the parsed view go
    // by it, not by the file length.
    const size_t read = FileRead(text, 1, static_cast<size_t>(length), file);
    text[read] = '\0';
    FileClose(file);
    models.ReportProgress();

    std::string error;
    FchTable* table = ParseFchTable(
        std::string_view(text, read), Shell().app.pool, [&models] { models.ReportProgress(); },
        &error);
    MemFree(text);
    if (!table) DebugLine("LoadFchTable: %s: %s", path, error.c_str());
    return table;
}

void FreeFchTable(FchTable* table) {
    if (!table) return;
    // Taken out first, because the record is destroyed before its own block is freed.
    PoolAllocator* heap = table->heap;
    heap->Free(table->strings);
    heap->Free(table->rows);
    table->~FchTable();
    heap->Free(table);
}

}  // namespace bex
