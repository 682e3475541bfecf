/*
 * Builds the model and texture file paths for a created wrestler from its part codes, one pair per
 * list slot. The slot picks a part type, and the part type picks the texture type, which may
 * belong to another part. The caller gets a complete list or null, and gives the list back through
 * FreeEditPartList.
 */
#include "match/body/EditPartList.h"

#include <cstdio>

#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

// The part type ("ED" number) of each list slot.
constexpr std::array<int, EditPartList::kSlots> kPartTypes = {8, 17, 0,  2,  3,  4,  5,  6,  7,
                                                              1, 9,  10, 11, 12, 13, 14, 15, 16};

// The texture type of each part type: types 5-7 and 12-14 wear the textures of 2-4 and 9-11.
constexpr std::array<int, EditPartList::kSlots> kTextureTypes = {0, 1,  2,  3, 4,  2,  3,  4,  8,
                                                                 9, 10, 11, 9, 10, 11, 15, 16, 17};

struct BodyType {
    const char* folder = "";
    const char* letter = "";
};

// The type folder carries its own backslash, so an empty one drops out of the path without leaving
// a double separator.
BodyType TypeOf(const BodyPartCodes& codes) {
    static constexpr BodyType kMale[] = {{"TypeA\\", "A"}, {"TypeB\\", "B"}, {"TypeC\\", "C"}};
    static constexpr BodyType kFemale[] = {{"TypeE\\", "E"}, {"TypeF\\", "F"}, {"TypeG\\", "G"}};
    if (codes.bodyType > 2) return {};
    return codes.gender == 0 ? kMale[codes.bodyType] : kFemale[codes.bodyType];
}

}  // namespace

EditPartList* BuildEditPartList(const BodyPartCodes& codes) {
    auto* list = HeapNew<EditPartList>();
    if (!list) return nullptr;
    const char* gender = codes.gender == 0 ? "Male\\" : "Female\\";
    const BodyType type = TypeOf(codes);
    for (int k = 0; k < EditPartList::kSlots; ++k) {
        const auto& [number, byte1, byte2] = codes.parts[k];
        const int t = kPartTypes[k];
        const int u = kTextureTypes[t];
        char model[64];
        std::snprintf(model, sizeof model, "EditParts\\%sED%.2d_%.2d.fml", gender, t, number);
        char texture[96];
        // For a male of body type 1, slot 6 with codes 3, 2, 1 has part type 5 and texture type 2:
        // the model is ED05_03.fml, the texture TypeB\ED02\PT03\B0203021.
        std::snprintf(texture, sizeof texture, "EditParts\\%s%sED%.2d\\PT%.2d\\%s%.2d%.2d%.2d%d",
                      gender, type.folder, u, number, type.letter, u, number, byte1, byte2);
        list->modelPaths[k] = HeapCopyText(model);
        list->texturePaths[k] = HeapCopyText(texture);
        // One failed copy gives up the whole list, so callers never see a half-filled one.
        if (!list->modelPaths[k] || !list->texturePaths[k]) {
            FreeEditPartList(list);
            return nullptr;
        }
    }
    return list;
}

void FreeEditPartList(EditPartList* list) {
    if (!list) return;
    for (int k = 0; k < EditPartList::kSlots; ++k) {
        MemFree(list->modelPaths[k]);
        MemFree(list->texturePaths[k]);
    }
    HeapDelete(list);
}

}  // namespace bex
