/*
 * Produces the tournament menu's archive entries: a fixed set of box models, then one labelled
 * picture for each row of two tables. Each table row becomes a path and a LabelPicture call, so a
 * new plate or title needs only a new row. The files come back in that order, models first, then
 * plates, then titles.
 */
#include <string>
#include <vector>

#include "MenuModels.h"
#include "MenuPictures.h"

namespace datakit {

namespace {

constexpr uint32_t kMenuTournamentFilesClear = 0x00000000u;
constexpr uint32_t kMenuTournamentFilesWhite = 0xFFFFFFFFu;

// The name is the file's stem under Menu\plate_tex, the label is the text painted on it, and the
// colour is the opaque ground behind the white letters.
struct KindPlate {
    const char* name;
    const char* label;
    uint32_t colour;
};

constexpr KindPlate kKinds[4] = {
    {"p_single_tour", "SINGLE", 0xFF2050A0u},
    {"p_tag_tour", "TAG", 0xFF208050u},
    {"p_t_t_tourna", "TRIPLE", 0xFF806020u},
    {"p_fatal_4_to", "FOUR WAY", 0xFF802080u},
};

struct TournamentTitle {
    const char* name;
    const char* label;
};

constexpr TournamentTitle kMenuTournamentFilesTitles[] = {
    {"crwnbt", "TOURNAMENT"},    {"t_1match", "1ST MATCH"}, {"t_2match", "2ND MATCH"},
    {"t_3match", "3RD MATCH"},   {"t_4match", "4TH MATCH"}, {"t_m_result", "RESULT"},
    {"Tournament_2", "BRACKET"},
};

}  // namespace

std::vector<ArchiveFile> MenuTournamentFiles() {
    // The boxes start at z = 0 and are centred on the origin in x and y, so each is placed by its
    // middle.
    std::vector<ArchiveFile> files = {
        MenuModel("select_cursor.fml",
                  BoxModel({-1.2f, -0.6f, 0}, {1.2f, 0.6f, 0.1f}, {1.0f, 0.8f, 0.1f})),
        MenuModel("tou_1vs1_bar.fml",
                  BoxModel({-3, -0.5f, 0}, {3, 0.5f, 0.2f}, {0.2f, 0.4f, 0.8f})),
        MenuModel("n_win_for_3th.fml", BoxModel({-3, -2, 0}, {3, 2, 0.2f}, {0.3f, 0.4f, 0.6f})),
        MenuModel("tou_3thread_bar.fml",
                  BoxModel({-3, -0.5f, 0}, {3, 0.5f, 0.2f}, {0.6f, 0.4f, 0.2f})),
        MenuModel("tou_f4way_bar2.fml",
                  BoxModel({-3, -0.5f, 0}, {3, 0.5f, 0.2f}, {0.5f, 0.2f, 0.5f})),
    };
    for (const KindPlate& plate : kKinds) {
        files.push_back(MenuTexture(
            std::string("Menu\\plate_tex\\") + plate.name,
            LabelPicture(256, 96, plate.colour, plate.label, 3, kMenuTournamentFilesWhite)));
    }
    // Titles have a ground of zero alpha, so only the letters carry colour. At 40 high and scale 3
    // the text starts at row (40 - 21) / 2 = 9.
    for (const TournamentTitle& title : kMenuTournamentFilesTitles) {
        files.push_back(MenuTexture(std::string("Menu\\title\\") + title.name,
                                    LabelPicture(256, 40, kMenuTournamentFilesClear, title.label, 3,
                                                 kMenuTournamentFilesWhite)));
    }
    return files;
}

}  // namespace datakit
