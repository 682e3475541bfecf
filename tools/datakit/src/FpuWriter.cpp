/*
 * Builds behaviour script grids and writes them as binary images. A script starts from a uniform
 * grid, its cells are changed through bounds-checked access, and the writer then emits the header
 * and the cells row by row. Since the size and the cells are public fields that can drift apart,
 * the writer checks them again before it writes anything.
 */
#include "FpuWriter.h"

#include <stdexcept>

#include "common/LittleEndian.h"
#include "match/scripts/ScriptOpcodeNumbers.h"

namespace datakit {

namespace {

void PutLe32(std::vector<uint8_t>& out, int32_t value) {
    uint8_t bytes[4];
    bex::StoreLe32(bytes, static_cast<uint32_t>(value));
    out.insert(out.end(), bytes, bytes + 4);
}

}  // namespace

FpuScript FpuScript::Grid(uint8_t width, uint8_t height) {
    if (width == 0 || height == 0) throw std::runtime_error("a script grid needs W and H above 0");
    FpuScript script;
    script.width = width;
    script.height = height;
    // The two fives are the keypad codes for staying in place and the 1 is the wait of one tick,
    // so an untouched cell never leads elsewhere.
    script.cells.assign(size_t{width} * height, FpuCell{bex::ScriptOp::kWait, 5, 5, 1, 0, 0});
    return script;
}

FpuCell& FpuScript::At(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("cell off the grid");
    // In a grid 3 wide, cell (1, 1) is number 1 + 3 * 1 = 4. The at() call still throws if the
    // cell list is shorter than the grid.
    return cells.at(static_cast<size_t>(x + width * y));
}

std::vector<uint8_t> FpuBytes(const FpuScript& script) {
    if (script.width == 0 || script.height == 0) {
        throw std::runtime_error("a script grid needs W and H above 0");
    }
    if (script.cells.size() != size_t{script.width} * script.height) {
        throw std::runtime_error("the cells do not fill the grid");
    }
    // The fixed part is 8 + 3 + 61 + 40 + 2 = 114 bytes, up to and including width and height.
    std::vector<uint8_t> out(8, 0);
    out.push_back(script.headerA);
    out.push_back(script.reaction);
    out.push_back(script.press);
    out.insert(out.end(), script.personality.begin(), script.personality.end());
    for (int32_t variable : script.variables)
        PutLe32(out, variable);
    out.push_back(script.width);
    out.push_back(script.height);
    for (const FpuCell& cell : script.cells) {
        out.push_back(cell.opcode);
        out.push_back(cell.next);
        out.push_back(cell.alternative);
        // This zero fills the three code bytes up to four, which makes a cell 16 bytes with its
        // parameters.
        out.push_back(0);
        PutLe32(out, cell.param1);
        PutLe32(out, cell.param2);
        PutLe32(out, cell.param3);
    }
    return out;
}

}  // namespace datakit
