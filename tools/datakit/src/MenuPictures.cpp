/*
 * Builds small 32-bit pictures and box models in memory and wraps them as archive entries.
 * LabelPicture paints over what FlatPicture returns, and FrameModel swaps the geometry of what
 * BoxModel returns, so a change to either base shows in both. MenuTexture and MenuModel come last,
 * encoding a finished picture or model and pairing the bytes with its archive path.
 */
#include "MenuPictures.h"

#include <vector>

#include "BlockLetters.h"

namespace datakit {

Picture FlatPicture(uint32_t width, uint32_t height, uint32_t colour) {
    return {width, height, std::vector<uint32_t>(size_t{width} * height, colour)};
}

Picture LabelPicture(uint32_t width, uint32_t height, uint32_t ground, std::string_view text,
                     uint32_t scale, uint32_t ink) {
    Picture picture = FlatPicture(width, height, ground);
    const uint32_t textWidth = BlockTextWidth(text, scale);
    // Text as wide as the picture or wider starts at the left edge, because the unsigned
    // difference would otherwise wrap.
    const uint32_t x = textWidth < width ? (width - textWidth) / 2 : 0;
    // Letters count as 7 * scale tall, so height must be at least that: 96 at scale 3 gives (96 -
    // 21) / 2 = 37.
    PaintBlockText(picture, x, (height - 7 * scale) / 2, text, scale, ink);
    return picture;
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

FmlModel FrameModel(std::array<float, 3> low, std::array<float, 3> high, float border,
                    std::array<float, 3> colour) {
    FmlModel model = BoxModel(low, high, colour);
    const float x0 = low[0], y0 = low[1], z0 = low[2];
    const float x1 = high[0], y1 = high[1], z1 = high[2];
    std::vector<FmlPart>& parts = model.frames[0].meshes[0].parts;
    // The top and bottom bars take the full width and the side bars fit between them, so no two
    // overlap at a corner.
    parts = {FmlBoxPart({x0, y1 - border, z0}, {x1, y1, z1}, {}),
             FmlBoxPart({x0, y0, z0}, {x1, y0 + border, z1}, {}),
             FmlBoxPart({x0, y0 + border, z0}, {x0 + border, y1 - border, z1}, {}),
             FmlBoxPart({x1 - border, y0 + border, z0}, {x1, y1 - border, z1}, {})};
    return model;
}

ArchiveFile MenuTexture(const std::string& name, const Picture& picture) {
    return {"TexFiles\\" + name + ".bmp", BmpBytes(picture, 32)};
}

ArchiveFile MenuModel(const std::string& name, const FmlModel& model) {
    return {"QuibFiles\\Fml\\Menu\\" + name, FmlBytes(model)};
}

}  // namespace datakit
