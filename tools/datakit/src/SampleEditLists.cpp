#include <algorithm>
#include <cstdio>

#include "EditListWriters.h"

namespace datakit {

namespace {

std::string NumberedEditList(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The part model lists by appearance page: the male and the female file (page 7's female list
// is page 3's, so it is written once).
const char* const kPartListStems[] = {"ED00", "ED01", "ED02", "ED03", "ED04", "ED05",
                                      "ED06", "ED07", "ED08", "ED09", "ED10", "ED11",
                                      "ED12", "ED13", "ED14", "ED17", "ED18"};

// The waist's lists (ED01) run to two pages, as its models do.
constexpr char kWaistStem[] = "ED01";
constexpr int kWaistModels = 10;
constexpr int kSampleEditListsPresets = 10;

std::vector<PartModelLine> PartModelLines(const std::string& stem, int models = 3) {
    std::vector<PartModelLine> lines;
    for (int model = 0; model < models; ++model) {
        PartModelLine line;
        line.key = std::to_string(model + 1);
        line.note = "part";
        line.model = stem + NumberedEditList("_%02d", model);
        for (int variant = 0; variant <= std::min(model, 2); ++variant)
            line.variants.emplace_back("tex", line.model + NumberedEditList("_t%d", variant));
        lines.push_back(line);
    }
    return lines;
}

std::vector<AppearancePresetLine> AppearancePresets(const char* gender) {
    std::vector<AppearancePresetLine> presets;
    for (int p = 0; p < kSampleEditListsPresets; ++p) {
        AppearancePresetLine line;
        line.name = NumberedEditList("Body %d ", p) + gender;
        for (int slot = 0; slot < 18; ++slot)
            line.numbers.push_back(1 + (slot + p) % 3);  // models
        for (int slot = 0; slot < 18; ++slot)
            line.numbers.push_back(1 + (slot + p) % 2);  // textures
        for (int slot = 0; slot < 18; ++slot)
            line.numbers.push_back((slot + p) % 8);  // colours
        presets.push_back(line);
    }
    return presets;
}

// Columns 0..44 of entrance preset p, each within its byte's range; the rows of the lists
// stay below what the front end's entrance file tables hold.
std::vector<int> EntranceColumns(int p) {
    std::vector<int> c(45, 0);
    c[0] = 1;
    for (int k = 1; k <= 9; ++k)
        c[static_cast<size_t>(k)] = (k + p) % 8;  // slope colours
    c[10] = p;                                    // slope animation
    c[11] = p % 5;                                // slope speed
    c[12] = 1;                                    // stage
    c[13] = (p + 1) % 8;
    c[14] = p % 4;
    c[15] = (p + 2) % 5;
    c[16] = p % 2;  // video wall
    c[17] = 1;
    c[18] = 2;
    c[19] = 3;
    c[20] = 1;  // ring
    c[21] = p % 8;
    c[22] = (p + 4) % 8;
    c[23] = p % 4;
    c[24] = p % 5;
    c[25] = p % 4;  // hall brightness
    c[26] = 1;      // audience
    c[27] = (p + 5) % 8;
    c[28] = p % 6;
    c[29] = 2 + p % 3;
    c[30] = 1;  // spot
    c[31] = p % 2;
    c[32] = 1;  // gate
    c[33] = (p + 6) % 8;
    c[34] = p % 3;
    c[35] = 2 + (p + 1) % 3;
    c[36] = p % 2;  // fog
    c[37] = p % 8;
    c[38] = (p + 1) % 2;  // flash
    c[39] = p % 5;
    c[40] = p % 2;  // fireworks row
    c[41] = p % 5;  // music row
    c[42] = p % 4;  // movie row
    c[43] = 0;      // versus motion row
    c[44] = 0;      // entrance motion row
    return c;
}

}  // namespace

EditListFileSet DefaultEditListSet() {
    EditListFileSet set;
    for (int n = 0; n < 170; ++n)
        set.nicknames.push_back(NumberedEditList("Nickname %03d", n));
    const char* const kAccessoryKinds[] = {"Head gear", "Face", "Neck", "Shoulder", "Body"};
    for (size_t list = 0; list < 5; ++list) {
        for (int n = 0; n < 8; ++n) {
            // Half of them always open (255), the others behind unlock bits.
            set.accessoryLists[list].push_back(
                {std::string(kAccessoryKinds[list]) + NumberedEditList(" %d", n),
                 n % 2 ? 255 : static_cast<int>(list) * 8 + n});
        }
    }
    for (int n = 0; n < 16; ++n)
        set.accessoryLists[5].push_back({NumberedEditList("Weapon %02d", n), n});
    set.entranceNames[0] = {"Fireworks 0", "Fireworks 1"};
    set.entranceNames[1] = {"Theme 1", "Theme 2", "Theme 3", "Theme 4", "Theme 5"};
    set.entranceNames[2] = {"Movie 0", "Movie 1", "Movie 2", "Movie 3"};
    set.entranceNames[3] = {"Versus 01"};
    set.entranceNames[4] = {"Entrance 0"};
    for (const char* stem : kPartListStems) {
        for (const char* gender : {"_M", "_F"}) {
            const std::string name = std::string(stem) + gender;
            const int models = std::string(stem) == kWaistStem ? kWaistModels : 3;
            set.partModelLists.emplace_back(name + ".csv", PartModelLines(name, models));
        }
    }
    set.partModelLists.emplace_back("ED19_M.csv", PartModelLines("ED19_M"));
    set.malePresets = AppearancePresets("M");
    set.femalePresets = AppearancePresets("F");
    // Four groups of eight; the sample has two edit moves (0 and 1) a group.
    for (int row = 0; row < 32; ++row) {
        MovePresetLine line{NumberedEditList("Moves %02d", row), {}};
        for (int slot = 0; slot < 84; ++slot)
            line.moveIds.push_back((row + slot) % 2);
        set.movePresets.push_back(line);
    }
    for (int p = 0; p < 4; ++p)
        set.entrancePresets.push_back(
            {"*", NumberedEditList("Entrance %d", p), EntranceColumns(p)});
    return set;
}

}  // namespace datakit
