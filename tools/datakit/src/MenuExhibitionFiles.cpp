#include <array>
#include <string>
#include <vector>

#include "MenuModels.h"
#include "MenuPictures.h"

namespace datakit {

namespace {

constexpr uint32_t kClear = 0x00000000u;

struct TypePlate {
    const char* name;
    const char* label;
    uint32_t colour;
};

constexpr TypePlate kTypes[8] = {
    {"p_1vs1", "1 VS 1", 0xFF2050A0u},         {"p_2vs2", "TAG", 0xFF208050u},
    {"p_2vs2tm", "2 VS 2", 0xFF207080u},       {"p_t_t_match", "TRIPLE", 0xFF806020u},
    {"p_fatal_4way", "FOUR WAY", 0xFF802080u}, {"p_battle_royal", "ROYAL", 0xFF902020u},
    {"p_h_match_1vs2", "1 VS 2", 0xFF405060u}, {"p_h_match_1vs3", "1 VS 3", 0xFF605030u},
};

}  // namespace

std::vector<ArchiveFile> MenuExhibitionFiles() {
    std::vector<ArchiveFile> files = {
        MenuModel("up&left_win.fml", BoxModel({-4, 0, 0}, {0, 3, 0.2f}, {0.3f, 0.4f, 0.7f})),
        MenuModel("low&left_win.fml", BoxModel({-4, -3, 0}, {0, 0, 0.2f}, {0.3f, 0.5f, 0.6f})),
        MenuModel("up&right_win.fml", BoxModel({0, 0, 0}, {4, 3, 0.2f}, {0.4f, 0.3f, 0.7f})),
        MenuModel("low&right_win.fml", BoxModel({0, -3, 0}, {4, 0, 0.2f}, {0.5f, 0.3f, 0.6f})),
        MenuModel("n_window_for_t2.fml", BoxModel({-5, -3, 0}, {5, 3, 0.2f}, {0.3f, 0.4f, 0.6f})),
        MenuModel("Light_mselect.fml", BoxModel({-6, -0.5f, 0}, {6, 0.5f, 0.2f}, {1, 1, 0.8f})),
        MenuModel("light3.fml", BoxModel({-0.5f, -6, 0}, {0.5f, 6, 0.2f}, {1, 0.9f, 0.6f})),
        MenuModel("Light_mselect_b.fml",
                  BoxModel({-6, -0.5f, 0}, {6, 0.5f, 0.2f}, {0.2f, 0.2f, 0.3f})),
        MenuModel("light3_black.fml",
                  BoxModel({-0.5f, -6, 0}, {0.5f, 6, 0.2f}, {0.1f, 0.1f, 0.2f})),
        MenuModel("VS_letter.fml", BoxModel({-3, -2, -0.5f}, {3, 2, 0.5f}, {0.9f, 0.2f, 0.2f})),
        MenuTexture("Menu\\light", FlatPicture(32, 32, 0x80FFFFC0u)),
        MenuTexture("Menu\\light2", FlatPicture(32, 32, 0x80C0E0FFu)),
        MenuTexture("Menu\\stump", LabelPicture(64, 64, 0xFFC02020u, "OK", 3, 0xFFFFFFFFu)),
        MenuTexture("Menu\\title\\Exhibition",
                    LabelPicture(256, 40, kClear, "EXHIBITION", 4, 0xFFFFFFFFu)),
        MenuTexture("Menu\\title\\t_ssselect",
                    LabelPicture(256, 40, kClear, "SUPERSTARS", 4, 0xFFFFFFFFu)),
        MenuTexture("Menu\\title\\t_m_select",
                    LabelPicture(256, 40, kClear, "SECONDS", 4, 0xFFFFFFFFu)),
        // The results screen's title and its page arrows (left half, right half).
        MenuTexture("Menu\\title\\t_result",
                    LabelPicture(256, 40, kClear, "RESULTS", 4, 0xFFFFFFFFu)),
    };
    for (int t = 0; t < 8; ++t) {
        const TypePlate& plate = kTypes[t];
        files.push_back(
            MenuTexture(std::string("Menu\\plate_tex\\Qvz\\") + plate.name,
                        LabelPicture(256, 96, plate.colour, plate.label, 3, 0xFFFFFFFFu)));
        // Bar 4 is the help bar's too and comes with the bar group.
        if (t != 4)
            files.push_back(MenuTexture("Menu\\colorbar_p" + std::to_string(t),
                                        FlatPicture(16, 16, plate.colour)));
    }
    return files;
}

}  // namespace datakit
