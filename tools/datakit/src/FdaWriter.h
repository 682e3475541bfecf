#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// A typed text table (".fda"): column type keywords and rows of value words. A FLOATn column
// takes n values; STRING values hold neither blanks nor commas.
struct FdaTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows = {};
    // Written as a comment line at the top of the Data block when not empty.
    std::string comment = {};
};

// The table's text with the header numbers the game checks, every line ended by CR LF.
// Throws std::runtime_error for an unknown keyword, more than 8 columns, a row whose value
// count does not fit the columns, or a value the reader could not take back.
std::string FdaText(const FdaTable& table);
std::vector<uint8_t> FdaBytes(const FdaTable& table);

}  // namespace datakit
