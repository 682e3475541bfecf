#pragma once
#include <cstdint>
#include <memory>

#include "platform/RenderDevice.h"

namespace bex {

// A cached texture of the texture manager, shared by reference count.
struct TextureEntry {
    uint32_t id = 0;  // the node that holds it in the texture table
    uint32_t refCount = 0;
    std::shared_ptr<Texture> texture;
    // Attached by users that render into the texture; released with it.
    std::shared_ptr<Surface> surface;
};

// The entry's texture, none for no entry (a piece whose picture is missing draws untextured).
inline std::shared_ptr<BaseTexture> TextureOf(const TextureEntry* entry) {
    return entry ? entry->texture : nullptr;
}

}  // namespace bex
