/*
 * Turns a behaviour script file into an AiScript in the game heap, and frees or rewinds it.
 * LoadFPU reads the file from the archive and hands the bytes to ParseFPU, which checks the size
 * before anything is allocated, then fills the header and the grid of cells. A refusal comes back
 * as a null script with a reason, which LoadFPU writes to the debug text. The script owns its
 * cells, so it must be released through FreeScript.
 */
#include <algorithm>
#include <cstdio>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include "common/DebugText.h"
#include "common/LittleEndian.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelManager.h"
#include "match/scripts/AiScript.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

// The fields follow on from each other: 61 personality bytes from 11 end at 72, and ten 4-byte
// variables from there end at 112. The 8 bytes before the first offset are not read.
constexpr size_t kHeaderAOffset = 8;
constexpr size_t kReactionOffset = 9;
constexpr size_t kPressOffset = 10;
constexpr size_t kPersonalityOffset = 11;
constexpr size_t kVariablesOffset = 72;
constexpr size_t kWidthOffset = 112;
constexpr size_t kHeightOffset = 113;

// The first personality byte of each group, and the end of the last group.
constexpr std::array<int, AiScript::kGroups + 1> kGroupStarts = {0, 6, 9, 22, 30, 40, 49, 55, 61};
// Ties the group table to the personality size, so that changing one without the other does not
// build.
static_assert(kGroupStarts.back() == AiScript::kPersonalityBytes);

int32_t Le32At(std::span<const uint8_t> bytes, size_t offset) {
    return static_cast<int32_t>(LoadLe32(bytes.data() + offset));
}

// Why the image cannot hold a script, or nothing.
std::string RefusalOf(std::span<const uint8_t> bytes) {
    // This test must come first, because the width and height are read from the end of the header.
    if (bytes.size() < AiScript::kHeaderBytes) {
        return "the file holds " + std::to_string(bytes.size()) + " bytes, shorter than its " +
               std::to_string(AiScript::kHeaderBytes) + "-byte header";
    }
    const size_t width = bytes[kWidthOffset];
    const size_t height = bytes[kHeightOffset];
    if (width == 0) return "the grid has a width of 0";
    if (height == 0) return "the grid has a height of 0";
    // A 10 x 8 grid needs 114 + 16 * 80 = 1394 bytes. Width and height are bytes, so the product
    // cannot overflow, and a longer file is accepted with its tail ignored.
    const size_t needed = AiScript::kHeaderBytes + AiScript::kCellBytes * width * height;
    if (bytes.size() < needed) {
        return "the file holds " + std::to_string(bytes.size()) + " bytes, the " +
               std::to_string(width) + " x " + std::to_string(height) + " grid needs " +
               std::to_string(needed);
    }
    return {};
}

// Relies on RefusalOf having passed the image; there are no bounds checks here.
void ReadHeader(std::span<const uint8_t> bytes, AiScript& script) {
    script.headerA = bytes[kHeaderAOffset];
    script.reaction = bytes[kReactionOffset];
    script.press = bytes[kPressOffset];
    std::copy_n(bytes.begin() + kPersonalityOffset, AiScript::kPersonalityBytes,
                script.personality.begin());
    for (int i = 0; i < AiScript::kVariables; ++i)
        script.variables[i] = Le32At(bytes, kVariablesOffset + 4 * static_cast<size_t>(i));
    script.width = bytes[kWidthOffset];
    script.height = bytes[kHeightOffset];
    // The totals are summed once here because the weighted draws need them each time. The largest
    // group has 13 bytes, at most 3315, so 16 bits are enough.
    for (int group = 0; group < AiScript::kGroups; ++group) {
        script.groupTotals[group] = static_cast<uint16_t>(
            std::accumulate(script.personality.begin() + kGroupStarts[group],
                            script.personality.begin() + kGroupStarts[group + 1], 0));
    }
}

void ReadCells(std::span<const uint8_t> bytes, AiScriptCell* cells, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const size_t at = AiScript::kHeaderBytes + AiScript::kCellBytes * i;
        // The heap block is raw memory, so each cell is constructed in place. The fourth byte of a
        // cell is not kept; its field is set to 0.
        new (&cells[i]) AiScriptCell{bytes[at],
                                     bytes[at + 1],
                                     bytes[at + 2],
                                     0,
                                     Le32At(bytes, at + 4),
                                     Le32At(bytes, at + 8),
                                     Le32At(bytes, at + 12)};
    }
}

}  // namespace

AiScript* LoadFPU(const char* name) {
    if (!name || !*name) return nullptr;
    ModelManager& models = Engine().models;
    const std::string path =
        Shell().app.install.MakeInstallPath(std::string("QuibFiles\\Fpu\\") + name);
    models.ReportProgress();
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) {
        DebugLine("*** Error *** LoadFPU -> %s;\n", path.c_str());
        return nullptr;
    }
    models.ReportProgress();
    std::string error;
    AiScript* script = ParseFPU(bytes, error);
    models.ReportProgress();
    if (!script) {
        DebugLine("*** Error *** LoadFPU -> %s; %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    // A longer name is cut; it only labels the debug text.
    std::snprintf(script->name.data(), script->name.size(), "%s", name);
    return script;
}

// The error is empty on success and holds the reason on failure. The caller owns the returned
// script.
AiScript* ParseFPU(std::span<const uint8_t> bytes, std::string& error) {
    error = RefusalOf(bytes);
    if (!error.empty()) return nullptr;
    AiScript* script = HeapNew<AiScript>();
    if (!script) {
        error = "the game heap is full";
        return nullptr;
    }
    ReadHeader(bytes, *script);
    Engine().models.ReportProgress();
    const size_t count = size_t{script->width} * script->height;
    auto* cells = static_cast<AiScriptCell*>(MemAlloc(sizeof(AiScriptCell) * count));
    if (!cells) {
        // The cells are not attached yet, so releasing the script alone is enough here.
        HeapDelete(script);
        error = "the game heap is full";
        return nullptr;
    }
    ReadCells(bytes, cells, count);
    script->cells = cells;
    return script;
}

void AiScriptRunner::FreeScript(AiScript* script) {
    if (!script) return;
    // The cells go first, since the pointer to them lives in the script.
    MemFree(script->cells);
    HeapDelete(script);
}

// The markers go to 0, not 255: a rewound script treats (0, 0) as its marked cell.
// The cached route's next node and edge stay as they are; both ends at -1 mean no route.
void AiScriptRunner::Rewind(AiScript* script) {
    if (!script) return;
    // The variables go to 0, not back to the values read from the file.
    script->variables.fill(0);
    script->tickBudget = 0;
    script->lastHeld = 0;
    script->cursorX = 0;
    script->cursorY = 0;
    script->markerX = 0;
    script->markerY = 0;
    script->routeStart = -1;
    script->routeTarget = -1;
}

}  // namespace bex
