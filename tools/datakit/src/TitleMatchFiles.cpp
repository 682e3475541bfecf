/*
 * Supplies the title match sample data in two independent sets: the opponent list as text, and the
 * menu models and textures. For the list, SampleEnemyRows makes the rows, EnemyListText joins them
 * and TitleMatchFiles wraps the text under its path. The menu set is a fixed list of files,
 * followed by one plate for each entry of the belt table.
 */
#include "TitleMatchFiles.h"

#include <array>
#include <string>

#include "BlockLetters.h"
#include "MenuModels.h"
#include "MenuPictures.h"

namespace datakit {

namespace {

constexpr int kBelts = 6;
constexpr int kEntries = 20;
constexpr int kTitleMatchFilesPresets = 47;
constexpr uint32_t kTitleMatchFilesClear = 0x00000000u;

struct BeltPlate {
    const char* name;
    const char* label;
    uint32_t colour;
};

// The name ends the texture path and the label is painted on the plate, so a label can change
// freely while a changed name moves the file.
constexpr BeltPlate kTitleMatchFilesPlates[kBelts] = {
    {"p_heavy", "HEAVY", 0xFFB08020u},      {"p_ic", "IC", 0xFF2060B0u},
    {"p_european", "EURO", 0xFF209060u},    {"p_hardcore", "HARDCORE", 0xFF902020u},
    {"p_lightheavy", "LIGHT", 0xFF6040A0u}, {"p_wemen", "WOMEN", 0xFFB04080u},
};

// The match-number strip: "1" .. "10" in cells 25 texels wide. The bar stretches a cell to a
// quad eight times wider than tall, so each letter is painted one texel per column and tall,
// which the stretch turns back into a readable number.
Picture MatchStrip() {
    constexpr int kCell = 25, kTop = 3, kBaseline = 29, kLetter = 5;
    Picture strip = FlatPicture(256, 32, kTitleMatchFilesClear);
    for (int n = 1; n <= 10; ++n) {
        const std::string number = std::to_string(n);
        const int width = static_cast<int>(number.size()) * (kLetter + 1) - 1;
        // Centres the number in its cell, counting 5 texels per digit and 1 between digits. "1" is
        // 5 wide and starts at 0 + 10 = 10; "10" is 11 wide and starts at 225 + 7 = 232. Ten cells
        // fill 250 of the 256 columns, so the last six stay clear.
        int left = kCell * (n - 1) + (kCell - width) / 2;
        for (char c : number) {
            PaintBlockLetterInCell(strip, c, left, kTop, left + kLetter, kBaseline, 0xFFFFFFFFu,
                                   0xFF000000u);
            left += kLetter + 1;
        }
    }
    return strip;
}

}  // namespace

std::string EnemyListText(const std::vector<std::vector<std::string>>& rows, bool crlf) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (size_t k = 0; k < row.size(); ++k) {
            // The comma goes before each field but the first, so no line ends in one and empty
            // fields still keep their place.
            if (k > 0) text += ',';
            text += row[k];
        }
        text += crlf ? "\r\n" : "\n";
    }
    return text;
}

std::vector<std::vector<std::string>> SampleEnemyRows() {
    std::vector<std::vector<std::string>> rows;
    for (int belt = 0; belt < kBelts; ++belt) {
        std::vector<std::string> row;
        // Ids wrap at 47: belt 0 holds 0 to 19, belt 5 holds 40 to 46 and then 0 to 12. A row has
        // no duplicates as long as kEntries is not above kTitleMatchFilesPresets.
        for (int k = 0; k < kEntries; ++k)
            row.push_back(std::to_string((belt * 8 + k) % kTitleMatchFilesPresets));
        rows.push_back(row);
    }
    return rows;
}

std::vector<ArchiveFile> TitleMatchFiles() {
    const std::string text = EnemyListText(SampleEnemyRows());
    // Copies the characters alone, so the file has no terminating zero.
    return {{kEnemyListPath, {text.begin(), text.end()}}};
}

std::vector<ArchiveFile> MenuTitleMatchFiles() {
    std::vector<ArchiveFile> files = {
        MenuModel("n_window_for_t.fml",
                  BoxModel({-3, -2.5f, 0}, {3, 2.5f, 0.2f}, {0.3f, 0.4f, 0.6f})),
        // Around the ring's current face only, clear of the side windows' inner edges.
        MenuModel("select_frame2.fml",
                  FrameModel({-1.6f, -1.6f, 0}, {1.6f, 1.6f, 0.2f}, 0.25f, {0.7f, 0.6f, 0.2f})),
        MenuTexture("Menu\\light_s", FlatPicture(32, 32, 0x80FFFFC0u)),
        MenuTexture("Menu\\plate_tex\\titlematch\\p_gameover",
                    LabelPicture(256, 96, 0xFF202020u, "GAME OVER", 3, 0xFFFF4040u)),
        MenuTexture("Menu\\title\\title_match",
                    LabelPicture(256, 40, kTitleMatchFilesClear, "TITLE MATCH", 3, 0xFFFFFFFFu)),
        MenuTexture("Menu\\title\\t_semifinal",
                    LabelPicture(256, 40, kTitleMatchFilesClear, "SEMIFINAL", 4, 0xFFFFFFFFu)),
        MenuTexture("Menu\\title\\t_final",
                    LabelPicture(256, 40, kTitleMatchFilesClear, "FINAL", 4, 0xFFFFD040u)),
        MenuTexture("Menu\\title\\1_10match", MatchStrip()),
    };
    for (const BeltPlate& plate : kTitleMatchFilesPlates) {
        files.push_back(
            MenuTexture(std::string("Menu\\plate_tex\\titlematch\\") + plate.name,
                        LabelPicture(256, 96, plate.colour, plate.label, 3, 0xFFFFFFFFu)));
    }
    return files;
}

}  // namespace datakit
