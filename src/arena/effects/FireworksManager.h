#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/flow/ArenaStage.h"

namespace bex {

// One launch of a scene's firework list.
struct FireworkEntry {
    int32_t frame = 0;
    int32_t definition = 0;
    int32_t position = 0;
};

struct FireworkList {
    // False when the file does not read; the entries are then empty.
    bool Read(const std::string& path);

    std::vector<FireworkEntry> entries;
};

// A scene's fireworks. Not built yet: lists are counted, nothing launches.
class FireworksManager : public FireworksStage {
public:
    void LoadTextureLists();
    void Clear();
    // The instance count.
    int LoadList(const FireworkList& list);
    void AddExtraFireworkList(const char* effectName);
    void Release();

    bool loaded = false;
    int instances = 0;
};

}  // namespace bex
