#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace datakit {

// One cell of a behaviour script grid.
struct FpuCell {
    uint8_t opcode = 0;
    // Keypad direction codes; 5 stays.
    uint8_t next = 5;
    uint8_t alternative = 5;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
};

// A behaviour script: header bytes, personality, start variables and a W x H grid of cells.
struct FpuScript {
    uint8_t headerA = 0;
    uint8_t reaction = 0;
    uint8_t press = 0;
    std::array<uint8_t, 61> personality{};
    std::array<int32_t, 10> variables{};
    uint8_t width = 1;
    uint8_t height = 1;
    // width x height cells, row by row (cell (x, y) at x + width * y).
    std::vector<FpuCell> cells = std::vector<FpuCell>(1);

    // A grid of W x H cells that wait one tick and stay (opcode 0, parameter 1). Throws
    // std::runtime_error for W or H of 0.
    static FpuScript Grid(uint8_t width, uint8_t height);
    // The cell at (x, y); throws std::out_of_range outside the grid.
    FpuCell& At(int x, int y);
};

// The ".fpu" image: 8 zero bytes, the header, then the cells; 114 + 16 W H bytes. Throws
// std::runtime_error for W or H of 0 or a cell count that is not W x H.
std::vector<uint8_t> FpuBytes(const FpuScript& script);

}  // namespace datakit
