/*
 * Writes the flat panels that menu windows are assembled from, driven by the rows of
 * kMenuWindowTypes. Each row asks for a body, an end cap and, where it names one, a tab. Sizes
 * come partly from the row or a constant and partly from the digits in the model's own name, so
 * renaming a model changes its shape. The sizes are divided by the slot's load scale before Panel
 * builds the quad.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "FmlWriter.h"
#include "MenuModels.h"
#include "frontend/widgets/MenuWindowTypes.h"

namespace datakit {

namespace {

using WindowRgb = std::array<float, 3>;

// The front end loads its common models 1.06 times their size, slots 14 and 21 as they are;
// the panels are written so that they stand at their window's sizes once loaded.
constexpr float kLoadScale = 1.06f;
constexpr int kUnscaledSlots[] = {14, 21};
constexpr float kCapWidth = 2.3f;
constexpr float kMenuWindowFilesTabHeight = 1.5f;
constexpr WindowRgb kBodyColour = {0.16f, 0.3f, 0.62f};
constexpr WindowRgb kCapColour = {0.62f, 0.7f, 0.82f};
constexpr WindowRgb kTabColour = {0.9f, 0.56f, 0.12f};

float LoadScale(int slot) {
    const bool unscaled = std::find(std::begin(kUnscaledSlots), std::end(kUnscaledSlots), slot) !=
                          std::end(kUnscaledSlots);
    return unscaled ? 1.0f : kLoadScale;
}

// The numbers in a window model's name: "Menu\c_window21_12_b.fml" gives 21 then 12,
// "Menu\c_window12.fml" 12, "Menu\c_window_top20.fml" 20.
std::array<float, 2> NameNumbers(const std::string& name) {
    // Starts at zero, so a name with a single number leaves the second entry 0.
    std::array<float, 2> numbers{};
    size_t found = 0;
    const char* p = name.c_str();
    while (*p && found < numbers.size()) {
        if (*p >= '0' && *p <= '9') {
            char* end = nullptr;
            // strtol leaves end just past the last digit, so a run such as 21 is read once as a
            // whole.
            numbers[found++] = static_cast<float>(std::strtol(p, &end, 10));
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// One quad facing the viewer (-z), centred on the origin, in one flat colour.
FmlModel Panel(float width, float height, const WindowRgb& colour) {
    FmlPart part{{}};
    const float x = width / 2.0f, y = height / 2.0f;
    const std::array<std::array<float, 3>, 4> corners = {
        {{-x, y, 0}, {x, y, 0}, {-x, -y, 0}, {x, -y, 0}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        FmlVertex v;
        v.position = corners[i];
        v.normal = {0, 0, -1};
        // The corners run top left, top right, bottom left, bottom right, so i % 2 and i / 2 give
        // the texture corners (0,0), (1,0), (0,1), (1,1).
        v.u = static_cast<float>(i % 2);
        v.v = static_cast<float>(i / 2);
        part.vertices.push_back(v);
    }
    part.indices = {0, 1, 2, 3};
    part.strips = {4};
    FmlMaterial material;
    material.flags = 0;
    material.diffuse = colour;
    material.ambient = colour;
    FmlModel model;
    model.materials = {material};
    model.frames.push_back({"panel", {0, 0, 0}, {FmlMesh{0, {part}}}});
    return model;
}

}  // namespace

std::vector<ArchiveFile> MenuWindowFiles() {
    std::vector<ArchiveFile> files;
    const auto add = [&files](const char* name, int slot, float width, float height,
                              const WindowRgb& colour) {
        const std::string path = std::string("QuibFiles\\Fml\\") + name;
        // Rows may share a model. The first to name a path decides its size and colour, and later
        // ones are dropped, so the row order matters.
        for (const ArchiveFile& file : files)
            if (file.path == path) return;
        // Dividing cancels the enlargement on loading: a width of 21 in a scaled slot is stored as
        // about 19.81, and 19.81 * 1.06 is 21 again.
        const float scale = LoadScale(slot);
        files.push_back({path, FmlBytes(Panel(width / scale, height / scale, colour))});
    };
    for (const bex::MenuWindowType& row : bex::kMenuWindowTypes) {
        // A body's name must hold two numbers, as its height is the second one. A cap's height and
        // a tab's width are the first number in theirs.
        add(row.bodyModel, row.bodySlot, row.width, NameNumbers(row.bodyModel)[1], kBodyColour);
        add(row.endModel, row.endSlot, kCapWidth, NameNumbers(row.endModel)[0], kCapColour);
        if (row.tabModel) {
            add(row.tabModel, row.tabSlot, NameNumbers(row.tabModel)[0], kMenuWindowFilesTabHeight,
                kTabColour);
        }
    }
    return files;
}

}  // namespace datakit
