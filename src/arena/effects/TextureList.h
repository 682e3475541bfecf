#pragma once
#include <cstddef>
#include <vector>

namespace bex {

struct TextureEntry;

// Animation frames: texture entries in order; an entry may be none.
class TextureList {
public:
    TextureList() = default;
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;
    ~TextureList() { Release(); }

    // Releases what the list held, then loads the names in order: a null name adds an empty
    // entry, a texture that fails to load is left out. The number of entries added.
    int Load(const char* const* names, int count);
    void Release();

    size_t Size() const { return entries.size(); }
    const TextureEntry* At(size_t index) const { return entries[index]; }

    std::vector<TextureEntry*> entries;
};

}  // namespace bex
