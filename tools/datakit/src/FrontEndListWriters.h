#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// The front end's text lists. Every writer ends every line with CR LF, and writes the values
// it is given as they are (a too-long line or a number out of range stays in the file).

// The lines, each ended.
std::string TextLines(const std::vector<std::string>& lines);

// "FemtalFiles\charheader\maindram.dat": one line of the numbers separated by ",".
std::string MainDramText(const std::vector<int>& order);

// A row of "FemtalFiles\movielist\MenuMovie.txt": "name,byte,texwidth,texheight".
struct MenuMovieRow {
    std::string name;
    int byte = 0;
    int textureWidth = 256;
    int textureHeight = 256;
};
std::string MenuMovieText(const std::vector<MenuMovieRow>& rows);

// A line of "FemtalFiles\charheader\HandW.lst": "heighttext,weighttext".
struct HeightWeightRow {
    std::string height;
    std::string weight;
};
std::string HeightWeightText(const std::vector<HeightWeightRow>& rows);

// "FemtalFiles\charheader\InterFlag.dat": three tables of 65 condition words; word h of table t
// at 260 t + 4 h. Entry h is (table 0, 1, 2 at h); -1 marks an unused word.
constexpr size_t kRunInConditionEntries = 65;
using RunInConditionTables = std::array<std::array<uint32_t, kRunInConditionEntries>, 3>;
std::vector<uint8_t> RunInConditionBytes(const RunInConditionTables& tables);

}  // namespace datakit
