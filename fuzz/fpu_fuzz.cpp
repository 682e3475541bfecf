// The behaviour-script reader over a script file in memory.
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "FpuWriter.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "ScriptSeeds.h"
#include "match/scripts/AiScript.h"

// Parses a behaviour script with bex::ParseFPU and compares the accepted cells with the raw input,
// byte for byte where it matters. Width and height set how many cells the file must hold, so the
// seeds damage those two bytes and cut the file around the end of its header. The shared script
// seeds are added to the list as well.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::FpuScript busy = datakit::FpuScript::Grid(5, 4);
    std::iota(busy.personality.begin(), busy.personality.end(), uint8_t{200});
    busy.variables = {1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
    // Fills the last cell of the 5 by 4 grid with values at the edges of their ranges.
    busy.At(4, 3) = {255, 9, 1, -1, 0x7FFFFFFF, -0x7FFFFFFF};
    const std::vector<uint8_t> one = datakit::FpuBytes(datakit::FpuScript::Grid(1, 1));
    const std::vector<uint8_t> sample = datakit::FpuBytes(busy);
    std::vector<uint8_t> noWidth = sample;
    // Bytes 112 and 113 hold the grid's width and height, so clearing either leaves no cells.
    noWidth[112] = 0;
    std::vector<uint8_t> noHeight = sample;
    noHeight[113] = 0;
    std::vector<uint8_t> huge = sample;
    // Claims 255 * 255 = 65025 cells while the file still holds only 20.
    huge[112] = huge[113] = 255;
    std::vector<uint8_t> longer = sample;
    // Extra bytes after the last cell are not an error for the size check below, which only asks
    // for enough.
    longer.insert(longer.end(), 40, 0xAB);
    std::vector<std::vector<uint8_t>> seeds = {sample,
                                               one,
                                               {sample.begin(), sample.end() - 1},
                                               {sample.begin(), sample.begin() + 114},
                                               {sample.begin(), sample.begin() + 113},
                                               noWidth,
                                               noHeight,
                                               huge,
                                               longer,
                                               {}};
    for (std::vector<uint8_t>& script : ScriptSeedFiles())
        seeds.push_back(std::move(script));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame fuzz;
    // A copy of exactly the input's size, so a read past it is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    bex::AiScript* script = bex::ParseFPU(bytes, error);
    if (!script) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Widened to size_t before multiplying, so the product is not limited by the fields' own type.
    const size_t cells = size_t{script->width} * script->height;
    // An accepted script has at least one cell, and the input must be long enough for the header
    // and all cells.
    if (cells == 0 || size < bex::AiScript::kHeaderBytes + bex::AiScript::kCellBytes * cells)
        std::abort();
    // Every cell is the one at its place in the file.
    for (size_t i = 0; i < cells; ++i) {
        // Cells follow the header without gaps: cell 3 begins three cell sizes after it, with its
        // opcode first and next one byte later.
        const size_t at = bex::AiScript::kHeaderBytes + bex::AiScript::kCellBytes * i;
        if (script->cells[i].opcode != data[at] || script->cells[i].next != data[at + 1])
            std::abort();
    }
    // These must have their starting values whatever the file says.
    if (script->markerX != 255 || script->routeStart != -1) std::abort();
    bex::AiScriptRunner::FreeScript(script);
    return 0;
}
