#include <array>
#include <string>
#include <vector>

#include "BlockLetters.h"
#include "FmlWriter.h"
#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

const std::string kModelFolder = "QuibFiles\\Fml\\Menu\\";
constexpr uint32_t kClear = 0x00000000u;

FmlModel BoxModel(std::array<float, 3> low, std::array<float, 3> high,
                  std::array<float, 3> colour) {
    FmlModel model;
    FmlMaterial material;
    material.diffuse = colour;
    material.ambient = {colour[0] * 0.6f, colour[1] * 0.6f, colour[2] * 0.6f};
    model.materials.push_back(material);
    model.frames.push_back({"frame", {0, 0, 0}, {FmlMesh{0, {FmlBoxPart(low, high, {})}}}});
    return model;
}

ArchiveFile Model(const std::string& name, const FmlModel& model) {
    return {kModelFolder + name, FmlBytes(model)};
}

ArchiveFile Texture(const std::string& name, const Picture& picture) {
    return {"TexFiles\\" + name + ".bmp", BmpBytes(picture, 32)};
}

Picture Flat(uint32_t width, uint32_t height, uint32_t colour) {
    return {width, height, std::vector<uint32_t>(size_t{width} * height, colour)};
}

Picture Label(uint32_t width, uint32_t height, uint32_t ground, std::string_view text,
              uint32_t scale, uint32_t ink) {
    Picture picture = Flat(width, height, ground);
    const uint32_t textWidth = BlockTextWidth(text, scale);
    const uint32_t x = textWidth < width ? (width - textWidth) / 2 : 0;
    PaintBlockText(picture, x, (height - 7 * scale) / 2, text, scale, ink);
    return picture;
}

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
        Model("up&left_win.fml", BoxModel({-4, 0, 0}, {0, 3, 0.2f}, {0.3f, 0.4f, 0.7f})),
        Model("low&left_win.fml", BoxModel({-4, -3, 0}, {0, 0, 0.2f}, {0.3f, 0.5f, 0.6f})),
        Model("up&right_win.fml", BoxModel({0, 0, 0}, {4, 3, 0.2f}, {0.4f, 0.3f, 0.7f})),
        Model("low&right_win.fml", BoxModel({0, -3, 0}, {4, 0, 0.2f}, {0.5f, 0.3f, 0.6f})),
        Model("n_window_for_t2.fml", BoxModel({-5, -3, 0}, {5, 3, 0.2f}, {0.3f, 0.4f, 0.6f})),
        Model("Light_mselect.fml", BoxModel({-6, -0.5f, 0}, {6, 0.5f, 0.2f}, {1, 1, 0.8f})),
        Model("light3.fml", BoxModel({-0.5f, -6, 0}, {0.5f, 6, 0.2f}, {1, 0.9f, 0.6f})),
        Model("Light_mselect_b.fml", BoxModel({-6, -0.5f, 0}, {6, 0.5f, 0.2f}, {0.2f, 0.2f, 0.3f})),
        Model("light3_black.fml", BoxModel({-0.5f, -6, 0}, {0.5f, 6, 0.2f}, {0.1f, 0.1f, 0.2f})),
        Model("VS_letter.fml", BoxModel({-3, -2, -0.5f}, {3, 2, 0.5f}, {0.9f, 0.2f, 0.2f})),
        Texture("Menu\\light", Flat(32, 32, 0x80FFFFC0u)),
        Texture("Menu\\light2", Flat(32, 32, 0x80C0E0FFu)),
        Texture("Menu\\stump", Label(64, 64, 0xFFC02020u, "OK", 3, 0xFFFFFFFFu)),
        Texture("Menu\\title\\Exhibition", Label(256, 40, kClear, "EXHIBITION", 4, 0xFFFFFFFFu)),
        Texture("Menu\\title\\t_ssselect", Label(256, 40, kClear, "SUPERSTARS", 4, 0xFFFFFFFFu)),
        Texture("Menu\\title\\t_m_select", Label(256, 40, kClear, "SECONDS", 4, 0xFFFFFFFFu)),
        // The results screen's title and its page arrows (left half, right half).
        Texture("Menu\\title\\t_result", Label(256, 40, kClear, "RESULTS", 4, 0xFFFFFFFFu)),
    };
    for (int t = 0; t < 8; ++t) {
        const TypePlate& plate = kTypes[t];
        files.push_back(Texture(std::string("Menu\\plate_tex\\Qvz\\") + plate.name,
                                Label(256, 96, plate.colour, plate.label, 3, 0xFFFFFFFFu)));
        // Bar 4 is the help bar's too and comes with the bar group.
        if (t != 4)
            files.push_back(
                Texture("Menu\\colorbar_p" + std::to_string(t), Flat(16, 16, plate.colour)));
    }
    return files;
}

}  // namespace datakit
