/*
 * Keeps bone names in a fixed array filled front to back and searched linearly; Add does not look
 * for duplicates, so Find has to come first.
 */
#include "engine/models/BoneRegistry.h"

namespace bex {

BoneRegistry::BoneRegistry() {
    // Indices are fixed for all slots here, so Add has none to set.
    for (int i = 0; i < kCapacity; ++i)
        entries_[i].index = static_cast<uint16_t>(i);
}

BoneEntry* BoneRegistry::Find(std::string_view name) {
    for (int i = 0; i < count_; ++i) {
        if (entries_[i].name == name) return &entries_[i];
    }
    return nullptr;
}

BoneEntry* BoneRegistry::Add(std::string_view name, uint8_t flags) {
    if (count_ >= kCapacity) return nullptr;
    BoneEntry& entry = entries_[count_++];
    entry.name.assign(name);
    entry.flags = flags;
    return &entry;
}

}  // namespace bex
