#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureManager.h"
#include "match/body/EditPartList.h"

namespace bex {

namespace {

struct Fallback {
    std::string_view from;
    std::string_view to;
    char letter;
};

// Each body type's next sibling when a texture is missing; TypeA has none.
constexpr std::array<Fallback, 5> kFallbacks = {{
    {"TypeG", "TypeF", 'F'},
    {"TypeF", "TypeE", 'E'},
    {"TypeE", "TypeC", 'C'},
    {"TypeC", "TypeB", 'B'},
    {"TypeB", "TypeA", 'A'},
}};

// Path elements: EditParts, gender, type folder, part type, part number, file name.
constexpr size_t kGender = 1;
constexpr size_t kTypeFolder = 2;
constexpr size_t kFileName = 5;

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> elements;
    size_t start = 0;
    for (size_t cut = path.find('\\'); cut != std::string::npos; cut = path.find('\\', start)) {
        elements.push_back(path.substr(start, cut - start));
        start = cut + 1;
    }
    elements.push_back(path.substr(start));
    return elements;
}

// The path of the next sibling type, or false when the path has none (a path without a type
// folder, or one too short to hold a file name, stops the chain).
bool NextSibling(std::string& path) {
    std::vector<std::string> elements = SplitPath(path);
    if (elements.size() <= kFileName || elements[kFileName].empty()) return false;
    for (const Fallback& fallback : kFallbacks) {
        if (elements[kTypeFolder] != fallback.from) continue;
        elements[kTypeFolder] = fallback.to;
        elements[kFileName][0] = fallback.letter;
        if (fallback.from == "TypeE" && elements[kGender] == "Female") elements[kGender] = "Male";
        path = elements[0];
        for (size_t i = 1; i < elements.size(); ++i)
            path += '\\' + elements[i];
        return true;
    }
    return false;
}

}  // namespace

TextureEntry* LoadEditPartTexture(const char* path) {
    return LoadEditPartTexture(
        path, [](const std::string& name) { return Engine().textures.LoadTexture(name, 0); });
}

TextureEntry* LoadEditPartTexture(const char* path,
                                  const std::function<TextureEntry*(const std::string&)>& load) {
    if (!path) return nullptr;
    std::string tried = path;
    do {
        if (TextureEntry* texture = load(tried)) return texture;
    } while (NextSibling(tried));
    return nullptr;
}

}  // namespace bex
