#include <array>
#include <string>
#include <utility>

#include "FmlWriter.h"
#include "MenuModels.h"

namespace datakit {

namespace {

using V3 = std::array<float, 3>;

const std::string kMenuWallFilesModelFolder = "QuibFiles\\Fml\\Menu\\";

// The game loads menu models at 1.06 and draws the wall at 0.42: one model unit is 0.4452
// scene units. The movie screen on the wall is 78.4 x 52.2 scene units.
constexpr float kUnit = 1.06f * 0.42f;
constexpr float kScreenHalfX = 39.2f / kUnit;
constexpr float kScreenHalfY = 26.1f / kUnit;
constexpr float kMenuWallFilesBorder = 9.0f;
// The wall is two copies of this model back to back, 54 scene units deep in all.
constexpr float kHalfDepth = 27.0f / kUnit;

FmlMaterial WallFlat(std::array<float, 3> colour) {
    FmlMaterial material;
    material.diffuse = colour;
    material.ambient = {colour[0] * 0.6f, colour[1] * 0.6f, colour[2] * 0.6f};
    return material;
}

FmlModel WallFlatModel(std::vector<FmlMaterial> materials, std::vector<FmlMesh> meshes) {
    FmlModel model;
    model.materials = std::move(materials);
    model.frames.push_back({"frame", {0, 0, 0}, std::move(meshes)});
    return model;
}

// Half of the wall: a slab from just behind the screen's plane back to the wall's middle, and
// a raised frame around the screen. The slab's front lies behind the screen, so that the
// screen's depth written before the wall keeps the movie in front of it.
FmlModel WallModel() {
    constexpr float x = kScreenHalfX, y = kScreenHalfY, b = kMenuWallFilesBorder;
    constexpr float front = -4.0f, back = 0.5f;
    FmlMesh slab{0, {FmlBoxPart({-x - b, -y - b, back}, {x + b, y + b, kHalfDepth}, {})}};
    FmlMesh frame{1,
                  {
                      FmlBoxPart({-x - b, y, front}, {x + b, y + b, back}, {}),
                      FmlBoxPart({-x - b, -y - b, front}, {x + b, -y, back}, {}),
                      FmlBoxPart({-x - b, -y, front}, {-x, y, back}, {}),
                      FmlBoxPart({x, -y, front}, {x + b, y, back}, {}),
                  }};
    return WallFlatModel({WallFlat({0.18f, 0.2f, 0.3f}), WallFlat({0.55f, 0.6f, 0.72f})},
                         {std::move(slab), std::move(frame)});
}

// A long bar, drawn nine times larger: it reaches out of both sides of the turned wall.
FmlModel LogoModel() {
    return WallFlatModel(
        {WallFlat({0.9f, 0.68f, 0.18f})},
        {FmlMesh{0, {FmlBoxPart({-15.0f, -1.0f, -1.0f}, {15.0f, 1.0f, 1.0f}, {})}}});
}

}  // namespace

std::vector<ArchiveFile> MenuWallFiles() {
    return {
        {kMenuWallFilesModelFolder + "megasvizo1_2.fml", FmlBytes(WallModel())},
        {kMenuWallFilesModelFolder + "bex_logo_long.fml", FmlBytes(LogoModel())},
    };
}

}  // namespace datakit
