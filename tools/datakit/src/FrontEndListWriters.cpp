/*
 * Turns the front end's names, rows and numbers into the contents of its list files. The
 * comma-separated formats build their lines and pass them to TextLines, which alone adds the line
 * ends; the condition tables go out as binary words. Nothing is escaped, so a field must hold no
 * comma of its own.
 */
#include "FrontEndListWriters.h"

#include "DataWriter.h"

namespace datakit {

std::string TextLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// {5, 7} gives "5,7" and its line end; an empty order still gives one empty line.
std::string MainDramText(const std::vector<int>& order) {
    std::string line;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0) line += ",";
        line += std::to_string(order[i]);
    }
    return TextLines({line});
}

std::string MenuMovieText(const std::vector<MenuMovieRow>& rows) {
    std::vector<std::string> lines;
    for (const MenuMovieRow& row : rows) {
        lines.push_back(row.name + "," + std::to_string(row.byte) + "," +
                        std::to_string(row.textureWidth) + "," + std::to_string(row.textureHeight));
    }
    return TextLines(lines);
}

std::string HeightWeightText(const std::vector<HeightWeightRow>& rows) {
    std::vector<std::string> lines;
    for (const HeightWeightRow& row : rows)
        lines.push_back(row.height + "," + row.weight);
    return TextLines(lines);
}

std::vector<uint8_t> RunInConditionBytes(const RunInConditionTables& tables) {
    ByteWriter out;
    for (const auto& table : tables) {
        for (const uint32_t word : table)
            out.U32(word);
    }
    return std::move(out.Data());
}

}  // namespace datakit
