#include "arena/effects/TextureList.h"

#include "engine/EngineObjects.h"

namespace bex {

int TextureList::Load(const char* const* names, int count) {
    Release();
    int added = 0;
    for (int i = 0; i < count; ++i) {
        if (!names[i]) {
            entries.push_back(nullptr);
            ++added;
            continue;
        }
        // A picture that fails to load is left out: the later frames move down.
        if (TextureEntry* entry = Engine().textures.LoadTexture(names[i], 0)) {
            entries.push_back(entry);
            ++added;
        }
    }
    return added;
}

void TextureList::Release() {
    for (TextureEntry* entry : entries)
        if (entry) Engine().textures.ReleaseTexture(entry);
    entries.clear();
}

}  // namespace bex
