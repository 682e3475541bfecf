#include <array>
#include <string>
#include <vector>

#include "BlockLetters.h"
#include "MenuModels.h"
#include "MenuPictures.h"

namespace datakit {

namespace {

constexpr uint32_t kMenuExhibitionFilesClear = 0x00000000u;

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

// The stamps, a quarter of the height each: the results' winner, loser and draw stamps, and
// the stamp of a superstar picked on a select screen.
Picture StampPicture() {
    constexpr uint32_t kSide = 256, kQuarter = kSide / 4;
    struct Stamp {
        const char* word;
        uint32_t band, ink;
    };
    constexpr Stamp kStamps[4] = {{"WINNER", 0xFFE0B020u, 0xFFFFFFFFu},
                                  {"LOSER", 0xFF404858u, 0xFFB0B8C8u},
                                  {"DRAW", 0xFF3070B0u, 0xFFFFFFFFu},
                                  {"OK", 0xFFC02020u, 0xFFFFFFFFu}};
    Picture picture = FlatPicture(kSide, kSide, kMenuExhibitionFilesClear);
    for (uint32_t q = 0; q < 4; ++q) {
        const Stamp& stamp = kStamps[q];
        // A band with a light rim, the word in the middle.
        for (uint32_t y = q * kQuarter + 4; y < (q + 1) * kQuarter - 4; ++y) {
            const bool rim = y < q * kQuarter + 7 || y >= (q + 1) * kQuarter - 7;
            for (uint32_t x = 4; x < kSide - 4; ++x) {
                const bool side = x < 7 || x >= kSide - 7;
                picture.texels[y * kSide + x] = rim || side ? 0xFFF0F0F0u : stamp.band;
            }
        }
        constexpr uint32_t kScale = 5;
        const uint32_t width = BlockTextWidth(stamp.word, kScale);
        PaintBlockText(picture, (kSide - width) / 2, q * kQuarter + (kQuarter - 7 * kScale) / 2,
                       stamp.word, kScale, stamp.ink);
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> MenuExhibitionFiles() {
    std::vector<ArchiveFile> files = {
        MenuModel("up&left_win.fml", BoxModel({-4, 0, 0}, {0, 3, 0.2f}, {0.3f, 0.4f, 0.7f})),
        MenuModel("low&left_win.fml", BoxModel({-4, -3, 0}, {0, 0, 0.2f}, {0.3f, 0.5f, 0.6f})),
        MenuModel("up&right_win.fml", BoxModel({0, 0, 0}, {4, 3, 0.2f}, {0.4f, 0.3f, 0.7f})),
        MenuModel("low&right_win.fml", BoxModel({0, -3, 0}, {4, 0, 0.2f}, {0.5f, 0.3f, 0.6f})),
        MenuModel("n_window_for_t2.fml", BoxModel({-5, -3, 0}, {5, 3, 0.2f}, {0.3f, 0.4f, 0.6f})),
        MenuModel("Light_mselect.fml", BoxModel({-6, -0.5f, 0}, {6, 0.5f, 0.2f}, {1, 1, 0.8f})),
        // The light band lies over the whole select screen (it is drawn last, over cleared
        // depth): a thin line between the two carousels, not a bar over them.
        MenuModel("light3.fml", BoxModel({-0.06f, -6, 0}, {0.06f, 6, 0.2f}, {1, 0.9f, 0.6f})),
        MenuModel("Light_mselect_b.fml",
                  BoxModel({-6, -0.5f, 0}, {6, 0.5f, 0.2f}, {0.2f, 0.2f, 0.3f})),
        MenuModel("light3_black.fml",
                  BoxModel({-0.1f, -6, 0}, {0.1f, 6, 0.2f}, {0.1f, 0.1f, 0.2f})),
        MenuModel("VS_letter.fml", BoxModel({-3, -2, -0.5f}, {3, 2, 0.5f}, {0.9f, 0.2f, 0.2f})),
        MenuTexture("Menu\\light", FlatPicture(32, 32, 0x80FFFFC0u)),
        MenuTexture("Menu\\light2", FlatPicture(32, 32, 0x80C0E0FFu)),
        MenuTexture("Menu\\stump", StampPicture()),
        MenuTexture("Menu\\title\\Exhibition",
                    LabelPicture(256, 40, kMenuExhibitionFilesClear, "EXHIBITION", 4, 0xFFFFFFFFu)),
        MenuTexture("Menu\\title\\t_ssselect",
                    LabelPicture(256, 40, kMenuExhibitionFilesClear, "SUPERSTARS", 4, 0xFFFFFFFFu)),
        MenuTexture("Menu\\title\\t_m_select",
                    LabelPicture(256, 40, kMenuExhibitionFilesClear, "SECONDS", 4, 0xFFFFFFFFu)),
        // The results screen's title and its page arrows (left half, right half).
        MenuTexture("Menu\\title\\t_result",
                    LabelPicture(256, 40, kMenuExhibitionFilesClear, "RESULTS", 4, 0xFFFFFFFFu)),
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
