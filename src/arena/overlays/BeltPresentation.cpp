#include "arena/overlays/BeltPresentation.h"

namespace bex {

// Placeholders until the belt card is built: a card without a first name is refused.
bool BeltPresentation::Load(int, const char* name1, const char*, const char*) {
    return name1 != nullptr;
}

void BeltPresentation::BuildCaption(const char*, int) {}

void BeltPresentation::Start() {
    active = 1;
    tick = 0;
}

void BeltPresentation::Draw() {}

void BeltPresentation::Release() {
    active = 0;
    tick = 0;
}

}  // namespace bex
