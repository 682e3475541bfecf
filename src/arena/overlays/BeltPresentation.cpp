#include "arena/overlays/BeltPresentation.h"

namespace bex {

// Placeholders until the belt card is built: a card without a first name is refused.
bool BeltPresentation::Load(int, const char* name1, const char*, const char*) {
    active = name1 != nullptr;
    return active;
}

void BeltPresentation::Start() {}
void BeltPresentation::Draw() {}

void BeltPresentation::Release() {
    active = false;
}

}  // namespace bex
