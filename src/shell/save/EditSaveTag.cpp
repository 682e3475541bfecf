#include "shell/save/EditSaveTag.h"

#include <cstring>

#include "shell/save/StorageDevices.h"

namespace bex {

bool HasEditSaveTag(std::span<const uint8_t> bytes) {
    // The zero after the eight characters is part of the tag.
    constexpr size_t kTagBytes = sizeof kEditSaveTag;
    return bytes.size() >= kEditSaveTagOffset + kTagBytes &&
           std::memcmp(bytes.data() + kEditSaveTagOffset, kEditSaveTag, kTagBytes) == 0;
}

}  // namespace bex
