// Owner: emitter
#include "arena/effects/TextureList.h"

namespace bex {

int TextureList::Load(const char* const*, int) {
    Release();
    return 0;
}

void TextureList::Release() {
    entries.clear();
}

}  // namespace bex
