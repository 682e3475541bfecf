#include <set>
#include <string>

#include "FmlWriter.h"
#include "MenuModels.h"
#include "PictureWriter.h"
#include "frontend/lists/CommonModels.h"

namespace datakit {

namespace {

const std::string kMenuListFilesModelFolder =
    std::string("QuibFiles\\Fml\\") + bex::kCommonModelFolder;
const std::string kPlateCursorSheet = "TexFiles\\Menu\\cursor_plate";

std::string WithoutExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t folder = path.rfind('\\');
    return dot != std::string::npos && (folder == std::string::npos || dot > folder)
               ? path.substr(0, dot)
               : path;
}

// A unit square facing the camera in one flat colour, without a texture.
FmlModel FlatPanel(uint32_t rgb) {
    FmlMaterial material;
    material.name = "panel";
    const float red = static_cast<float>((rgb >> 16) & 0xFF) / 255.0f;
    const float green = static_cast<float>((rgb >> 8) & 0xFF) / 255.0f;
    const float blue = static_cast<float>(rgb & 0xFF) / 255.0f;
    material.diffuse = {red, green, blue};
    material.ambient = {red * 0.5f, green * 0.5f, blue * 0.5f};
    FmlPart part{{}};
    const float corners[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    for (const auto& c : corners) {
        FmlVertex v;
        v.position = {c[0], c[1], 0};
        v.normal = {0, 0, -1};
        v.u = c[0] + 0.5f;
        v.v = 0.5f - c[1];
        part.vertices.push_back(v);
    }
    part.indices = {0, 1, 2, 3};
    part.strips = {4};
    FmlModel model;
    model.materials = {material};
    model.frames = {{"panel", {0, 0, 0}, {{0, {part}}}}};
    return model;
}

}  // namespace

// The item icon sheet ("Menu\item\Item0") is the match gauges' too and comes with their files.
// The plate cursor sheet belongs to the plate group; a plain one stands in while it writes none.
std::vector<ArchiveFile> MenuListFiles() {
    std::set<std::string> written;
    std::set<std::string> writtenStems;
    for (auto group : {MenuWindowFiles, MenuBarFiles, MenuPlateFiles, MenuWallFiles}) {
        for (const ArchiveFile& file : group()) {
            written.insert(StoredName(file.path));
            writtenStems.insert(StoredName(WithoutExtension(file.path)));
        }
    }
    std::vector<ArchiveFile> files;
    if (writtenStems.count(StoredName(kPlateCursorSheet)) == 0) {
        files.push_back({kPlateCursorSheet + ".bmp",
                         BmpBytes(CheckerPicture(64, 32, 8, 0xFFFFFFFFu, 0xFF2060C0u), 32)});
    }
    uint32_t shade = 0;
    for (const char* name : bex::kCommonModelNames) {
        const std::string path = kMenuListFilesModelFolder + name;
        if (!written.insert(StoredName(path)).second) continue;
        // Neighbouring slots in distinguishable greys-blues.
        const uint32_t level = 0x40 + (shade++ * 0x25) % 0xA0;
        files.push_back({path, FmlBytes(FlatPanel((level << 16) | (level << 8) | 0xC0))});
    }
    return files;
}

}  // namespace datakit
