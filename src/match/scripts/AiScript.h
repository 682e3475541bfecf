#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace bex {

struct NavEdge;
struct PadRecord;

// One 16-byte cell of a behaviour script grid.
struct AiScriptCell {
    uint8_t opcode = 0;
    // Keypad direction codes.
    uint8_t next = 0;
    uint8_t alternative = 0;
    uint8_t unused = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
};

// A behaviour script: a grid of cells walked like a flow chart, with its personality.
struct AiScript {
    static constexpr int kPersonalityBytes = 61;
    static constexpr int kGroups = 8;
    static constexpr int kVariables = 10;
    // Bytes before the grid.
    static constexpr size_t kHeaderBytes = 114;
    static constexpr size_t kCellBytes = 16;

    uint8_t tickBudget = 0;
    uint8_t cursorX = 0;
    uint8_t cursorY = 0;
    int8_t stepX = 0;
    int8_t stepY = 0;
    uint8_t headerA = 0;
    uint8_t reaction = 0;
    uint8_t press = 0;
    std::array<uint8_t, kPersonalityBytes> personality{};
    std::array<uint16_t, kGroups> groupTotals{};
    std::array<int32_t, kVariables> variables{};
    uint8_t width = 0;
    uint8_t height = 0;
    // width x height cells in the game heap, row by row.
    AiScriptCell* cells = nullptr;
    // The cell the repeat counter belongs to; 255 when none.
    uint8_t markerX = 255;
    uint8_t markerY = 255;
    int32_t repeatCounter = 0;
    uint32_t lastHeld = 0;
    int16_t routeStart = -1;
    int16_t routeTarget = -1;
    int16_t routeNext = -1;
    const NavEdge* routeEdge = nullptr;
    // The file name it was loaded from, for the debug text; empty for a script from memory.
    std::array<char, 32> name{};
};

// Reads "QuibFiles\Fpu\" + name. Null for no name, and (with an error line) for a file that
// is missing or refused.
AiScript* LoadFPU(const char* name);
// A script from a file image; null with the reason in error when it is refused.
AiScript* ParseFPU(std::span<const uint8_t> bytes, std::string& error);

// Runs the behaviour scripts: one global, one script at a time.
class AiScriptRunner {
public:
    // Frees the cells and the script; nothing for null.
    static void FreeScript(AiScript* script);
    // Back to (0, 0) with cleared variables, budget, last held word and markers (0), no route.
    static void Rewind(AiScript* script);

    // Runs the script for one tick. The caller sets what it drives and has added 1 to the
    // script's tick budget; without a script, slot, partner slot or record nothing runs.
    void Run();
    // Executes the cell under the cursor; false when the run stops for this tick.
    bool ExecuteCell();

    // The CPU difficulty offset the match loaders set: -25, 0 or 25 by the option, -25..50 on
    // the title-match ladder.
    int8_t difficulty = 0;
    // What the running script drives; the control step sets them for each run.
    AiScript* script = nullptr;
    int slot = -1;
    int partnerSlot = -1;
    PadRecord* record = nullptr;
    // The cell being executed.
    const AiScriptCell* cell = nullptr;
};

}  // namespace bex
