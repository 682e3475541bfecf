#include "arena/effects/FireworksManager.h"

namespace bex {

// Placeholders until the fireworks are built.
bool FireworkList::Read(const std::string&) {
    entries.clear();
    return false;
}

void FireworksManager::LoadTextureLists() {
    loaded = true;
}

void FireworksManager::Clear() {
    instances = 0;
}

int FireworksManager::LoadList(const FireworkList& list) {
    instances += static_cast<int>(list.entries.size());
    return instances;
}

void FireworksManager::AddExtraFireworkList(const char*) {}

void FireworksManager::Release() {
    if (!loaded) return;
    Clear();
    loaded = false;
}

}  // namespace bex
