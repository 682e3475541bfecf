// Owner: fireworks
#include "arena/effects/FireworksManager.h"

namespace bex {

bool FireworkList::Read(const std::string&) {
    entries.clear();
    return false;
}
bool FireworkList::Parse(const uint8_t*, size_t, const char*) {
    entries.clear();
    return false;
}

FireworksManager::~FireworksManager() = default;
void FireworksManager::LoadTextureLists() {
    loaded = 1;
}
void FireworksManager::Release() {
    if (!loaded) return;
    Clear();
    loaded = 0;
}
void FireworksManager::Clear() {
    instances.clear();
    events.clear();
    cursor = 0;
    clock = 0.0f;
}
int FireworksManager::LoadList(const FireworkList&) {
    return static_cast<int>(instances.size());
}
void FireworksManager::AddExtraFireworkList(const char*) {}
void FireworksManager::Rewind() {}
void FireworksManager::AddEvent(int32_t, int32_t, float, float, float, float) {}
void FireworksManager::Frame(float) {}
void FireworksManager::Draw() {}

}  // namespace bex
