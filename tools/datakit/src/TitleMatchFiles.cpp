#include "TitleMatchFiles.h"

#include <array>

#include "BlockLetters.h"
#include "FmlWriter.h"
#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr int kBelts = 6;
constexpr int kEntries = 20;
constexpr int kPresets = 47;
constexpr uint32_t kClear = 0x00000000u;
const std::string kModelFolder = "QuibFiles\\Fml\\Menu\\";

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

ArchiveFile Texture(const std::string& name, const Picture& picture) {
    return {"TexFiles\\" + name + ".bmp", BmpBytes(picture, 32)};
}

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

struct BeltPlate {
    const char* name;
    const char* label;
    uint32_t colour;
};

constexpr BeltPlate kPlates[kBelts] = {
    {"p_heavy", "HEAVY", 0xFFB08020u},      {"p_ic", "IC", 0xFF2060B0u},
    {"p_european", "EURO", 0xFF209060u},    {"p_hardcore", "HARDCORE", 0xFF902020u},
    {"p_lightheavy", "LIGHT", 0xFF6040A0u}, {"p_wemen", "WOMEN", 0xFFB04080u},
};

// The match-number strip: "1" .. "10" in cells 25 texels wide.
Picture MatchStrip() {
    Picture strip = Flat(256, 32, kClear);
    for (int n = 1; n <= 10; ++n)
        PaintBlockText(strip, static_cast<uint32_t>(25 * (n - 1) + 2), 9, std::to_string(n), 2,
                       0xFFFFFFFFu);
    return strip;
}

}  // namespace

std::string EnemyListText(const std::vector<std::vector<std::string>>& rows, bool crlf) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (size_t k = 0; k < row.size(); ++k) {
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
        for (int k = 0; k < kEntries; ++k)
            row.push_back(std::to_string((belt * 8 + k) % kPresets));
        rows.push_back(row);
    }
    return rows;
}

std::vector<ArchiveFile> TitleMatchFiles() {
    const std::string text = EnemyListText(SampleEnemyRows());
    return {{kEnemyListPath, {text.begin(), text.end()}}};
}

std::vector<ArchiveFile> MenuTitleMatchFiles() {
    std::vector<ArchiveFile> files = {
        {kModelFolder + "n_window_for_t.fml",
         FmlBytes(BoxModel({-3, -2.5f, 0}, {3, 2.5f, 0.2f}, {0.3f, 0.4f, 0.6f}))},
        {kModelFolder + "select_frame2.fml",
         FmlBytes(BoxModel({-3.5f, -3.5f, 0}, {3.5f, 3.5f, 0.2f}, {0.7f, 0.6f, 0.2f}))},
        Texture("Menu\\light_s", Flat(32, 32, 0x80FFFFC0u)),
        Texture("Menu\\plate_tex\\titlematch\\p_gameover",
                Label(256, 96, 0xFF202020u, "GAME OVER", 3, 0xFFFF4040u)),
        Texture("Menu\\title\\title_match", Label(256, 40, kClear, "TITLE MATCH", 3, 0xFFFFFFFFu)),
        Texture("Menu\\title\\t_semifinal", Label(256, 40, kClear, "SEMIFINAL", 4, 0xFFFFFFFFu)),
        Texture("Menu\\title\\t_final", Label(256, 40, kClear, "FINAL", 4, 0xFFFFD040u)),
        Texture("Menu\\title\\1_10match", MatchStrip()),
    };
    for (const BeltPlate& plate : kPlates) {
        files.push_back(Texture(std::string("Menu\\plate_tex\\titlematch\\") + plate.name,
                                Label(256, 96, plate.colour, plate.label, 3, 0xFFFFFFFFu)));
    }
    return files;
}

}  // namespace datakit
