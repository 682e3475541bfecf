#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace bex {

struct TextureEntry;

// A created wrestler's body as the character editor records it.
struct BodyPartCodes {
    // 0 male, any other value female.
    uint8_t gender = 0;
    // 0, 1 or 2; another value gives no type folder and no type letter.
    uint8_t bodyType = 0;
    // Part number and two colour or pattern bytes for each list slot.
    std::array<std::array<uint8_t, 3>, 18> parts{};
};

// The model and texture files of a created wrestler's 18 parts; each text a heap block.
struct EditPartList {
    static constexpr int kSlots = 18;
    std::array<char*, kSlots> modelPaths{};
    std::array<char*, kSlots> texturePaths{};
};

// A new list for the codes, owned by the caller.
EditPartList* BuildEditPartList(const BodyPartCodes& codes);
// Frees the texts and the list; nothing for null.
void FreeEditPartList(EditPartList* list);

// Loads a part texture, falling back through the sibling type folders when it is missing.
// Null when no folder has it.
TextureEntry* LoadEditPartTexture(const char* path);
// The same with the loader given (tests record the paths tried).
TextureEntry* LoadEditPartTexture(const char* path,
                                  const std::function<TextureEntry*(const std::string&)>& load);

}  // namespace bex
