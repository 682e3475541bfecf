/*
 * Turns a typed table into the text of an .fda file. The column keywords are first summed into one
 * expected value count; then the header blocks, the column list and the rows go into one string,
 * each row checked against that count. A table that breaks a rule throws, so a caller gets the
 * whole text or none. The byte form is the same text unchanged.
 */
#include "FdaWriter.h"

#include <stdexcept>

#include "engine/models/FchTable.h"

namespace datakit {

namespace {

// Types from kFloat1 up are numbered by width, so the distance from kFloat1 gives the count:
// kFloat1 + 2 yields 3 values. Every other known type takes one.
size_t ValueCount(const std::string& keyword) {
    const uint32_t type = bex::FchColumnType(keyword);
    if (type == 0) throw std::runtime_error("unknown .fda column type: " + keyword);
    if (type >= bex::FchColumn::kFloat1) return type - bex::FchColumn::kFloat1 + 1;
    return 1;
}

}  // namespace

std::string FdaText(const FdaTable& table) {
    if (table.columns.size() > 8) throw std::runtime_error(".fda table of more than 8 columns");
    if (table.rows.size() > 0xFFFF) throw std::runtime_error(".fda table of more than 65535 rows");
    size_t values = 0;
    for (const std::string& column : table.columns)
        values += ValueCount(column);

    const char* eol = "\r\n";
    std::string text;
    text += std::string("FileID") + eol + "{" + eol + "0xF001FFFF" + eol + "}" + eol;
    text += std::string("FileVer") + eol + "{" + eol + "0x20011008" + eol + "}" + eol;
    text += std::string("Format") + eol + "{" + eol;
    for (const std::string& column : table.columns)
        text += column + eol;
    // NULL closes a list of fewer than eight columns; a full list goes without it.
    if (table.columns.size() < 8) text += std::string("NULL") + eol;
    text += std::string("}") + eol + "Data" + eol + "{" + eol;
    if (!table.comment.empty()) text += "// " + table.comment + eol;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        if (row.size() != values) {
            throw std::runtime_error(".fda row " + std::to_string(r + 1) + " has " +
                                     std::to_string(row.size()) + " values, not " +
                                     std::to_string(values));
        }
        text += "*****,";
        for (const std::string& value : row) {
            // Blanks and commas separate the values of a row, so one inside a value would split it
            // in two.
            if (value.size() > 255 || value.find_first_of(" \t\r\n,") != std::string::npos) {
                throw std::runtime_error(".fda value the reader cannot take back: " + value);
            }
            text += " " + value + ",";
        }
        text += eol;
    }
    text += std::string("}") + eol;
    return text;
}

std::vector<uint8_t> FdaBytes(const FdaTable& table) {
    const std::string text = FdaText(table);
    return {text.begin(), text.end()};
}

}  // namespace datakit
