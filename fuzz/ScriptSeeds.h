#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "FpuWriter.h"
#include "MatchFixtures.h"

// One cell of every opcode a script may hold, and of those it may not, each with parameters
// at the edges of what its arithmetic, tables and grid can take, in one row that the cursor
// walks to the right; the jump at its end leaves the grid, which restarts the script.
inline datakit::FpuScript EveryOpcodeScript() {
    struct Params {
        int32_t p1;
        int32_t p2;
        int32_t p3;
    };
    const std::vector<Params> edges = {
        {0, 0, 0},
        {-1, -1, -1},
        {INT_MIN, INT_MAX, INT_MIN},
        {INT_MAX, INT_MIN, -1},
        {255, 7, 0},
        {14, 0, 0},
        {39, 99, 1},
        {5, 6, 10},
    };
    std::vector<uint8_t> opcodes;
    for (int op = 0; op <= 255; ++op) {
        // A jump comes last; waits and the gaps between the families are there once each.
        if (op == 1 || (op > 39 && op < 48) || (op > 9 && op < 16) || (op > 23 && op < 32))
            continue;
        opcodes.push_back(static_cast<uint8_t>(op));
    }
    for (uint8_t op : {10, 24, 40})
        opcodes.push_back(op);
    datakit::FpuScript script =
        datakit::FpuScript::Grid(static_cast<uint8_t>(opcodes.size() + 1), 1);
    // Weight only on the specials, which are not ready: the choices must not draw for ever.
    script.personality.fill(0);
    script.personality[5] = 255;
    script.personality[8] = 255;
    script.variables = {INT_MIN, INT_MAX, -1, 0, 1, 9, 10, -10, 255, 65536};
    for (size_t i = 0; i < opcodes.size(); ++i) {
        const Params& p = edges[i % edges.size()];
        script.cells[i] = {opcodes[i], 6, 6, p.p1, p.p2, p.p3};
    }
    script.cells.back() = {1, 6, 6, -1, -1, 0};
    return script;
}

// The seeds that every script reader and runner starts from: the idle and attack fixtures
// and the script of every opcode.
inline std::vector<std::vector<uint8_t>> ScriptSeedFiles() {
    return {datakit::FpuBytes(datakit::IdleScript()), datakit::FpuBytes(datakit::AttackScript()),
            datakit::FpuBytes(EveryOpcodeScript())};
}
