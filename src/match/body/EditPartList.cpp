#include "match/body/EditPartList.h"

namespace bex {

EditPartList* BuildEditPartList(const BodyPartCodes&) {
    return nullptr;
}

void FreeEditPartList(EditPartList*) {}

TextureEntry* LoadEditPartTexture(const char*) {
    return nullptr;
}

TextureEntry* LoadEditPartTexture(const char*,
                                  const std::function<TextureEntry*(const std::string&)>&) {
    return nullptr;
}

}  // namespace bex
