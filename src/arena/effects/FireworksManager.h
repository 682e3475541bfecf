#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "arena/effects/FireworkBase.h"
#include "arena/effects/FireworkEffect.h"
#include "arena/effects/TextureList.h"
#include "match/flow/ArenaStage.h"

namespace bex {

// One launch of a scene's firework list.
struct FireworkEntry {
    int32_t frame = 0;
    int32_t definition = 0;
    int32_t position = 0;
};

// A firework list file ("efc"): a count, then that many entries.
struct FireworkList {
    // Each entry becomes an effect with its emitters: a list keeps no more than this many (a
    // scene's lists hold a few dozen), and one line names a file that counts more.
    static constexpr int32_t kMaxEntries = 1024;

    // False when the file is missing or shorter than its count says (the reason is printed,
    // naming the file); the entries are then empty.
    bool Read(const std::string& path);
    bool Parse(const uint8_t* data, size_t size, const char* name);

    std::vector<FireworkEntry> entries;
};

struct FireworkEvent {
    static constexpr int32_t kSound = 0;
    static constexpr int32_t kFlash = 6;

    // kSound, kFlash or an effect spawn type.
    int32_t type = 0;
    // The sound row, or the performer for a spawn.
    int32_t value = 0;
    float time = 0.0f;
    // A flash's level, hold and decay.
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

// A scene's fireworks: the launches of its list and of an extra list, and the sounds, flashes
// and performer effects they fire at their times.
class FireworksManager : public FireworksStage {
public:
    static constexpr int kTextureLists = 10;
    static constexpr const char* kBaseFile = "LorquintFiles\\effect\\effectbase.bin";
    // The launch position whose events go to the second performer.
    static constexpr int32_t kSecondPerformerPosition = 43;

    FireworksManager() = default;
    FireworksManager(const FireworksManager&) = delete;
    FireworksManager& operator=(const FireworksManager&) = delete;
    ~FireworksManager() override;

    void LoadTextureLists();
    void Release();
    void Clear();
    // The instance count after the list is added; 0 without texture lists or definitions.
    int LoadList(const FireworkList& list);
    // The same with the definitions read from a file already in memory (named in messages).
    int LoadList(const FireworkList& list, std::span<const uint8_t> baseFile, const char* baseName);
    void AddExtraFireworkList(const char* effectName);
    void Rewind();
    void AddEvent(int32_t type, int32_t value, float time, float a, float b, float c);
    void Frame(float dt) override;
    void Draw() override;

    std::array<TextureList, kTextureLists> textureLists;
    uint8_t loaded = 0;
    uint8_t running = 0;
    float clock = 0.0f;
    std::vector<FireworkEvent> events;
    // The next event to fire; events.size() when none is left.
    size_t cursor = 0;
    // Instances never move once made (the emitters are polymorphic and hold buffers); room is
    // still reserved as the list loads, and a list that does not fit is ignored whole.
    std::deque<FireworkEffect> instances;
    size_t room = 0;
    FireworkBase base;

private:
    // The list's fireworks over the definitions in `base`.
    int PlaceList(const FireworkList& list);
};

}  // namespace bex
