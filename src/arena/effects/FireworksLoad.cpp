/*
 * Turns a list of launches into ready effects and timed events. Both LoadList forms fill the
 * definition tables, from the installed file or from memory, and pass on to PlaceList, which drops
 * unusable entries, makes one effect for each of the rest and queues its sounds, performer effects
 * and flashes. The texture lists must be loaded first, or nothing is placed. Bad values cost just
 * the entry or part they belong to, and a list's faults are gathered into a single message.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <string>

#include "arena/effects/FireworkTables.h"
#include "arena/effects/FireworksManager.h"
#include "common/DebugText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TextureLists = std::array<TextureList, FireworksManager::kTextureLists>;

// One sixtieth of a second: entry frames count at 60 a second, so frame 90 starts at 1.5 seconds.
constexpr float kFrameSeconds = 0.016666668f;
constexpr float kByteStep = 0.003921569f;
constexpr float kColourJitter = 0.3f;
// Sounds of one row closer than this many frames are played once.
constexpr int64_t kSoundGapFrames = 5;
// Counts above this are taken for a broken definition rather than a big firework.
constexpr int32_t kMostParts = 4096;
constexpr const char* kListFolder = "LorquintFiles\\effect\\";

// Unpacks alpha from the top byte, then red, green and blue, scaling 0..255 to 0..1. For example
// 0x80FF0000 gives red 1 and alpha of about 0.5.
HallColour ColourOf(uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFFu) * kByteStep,
            static_cast<float>((argb >> 8) & 0xFFu) * kByteStep,
            static_cast<float>(argb & 0xFFu) * kByteStep,
            static_cast<float>((argb >> 24) & 0xFFu) * kByteStep};
}

// The lower bound matters as much as the upper one: the rate is cast to unsigned afterwards, where
// a negative number would turn into a huge one.
bool PartCountUsable(int32_t count) {
    return count >= 0 && count <= kMostParts;
}

// -1 and any index outside the ten lists mean no list.
const TextureList* ListAt(const TextureLists& lists, int32_t index) {
    // The result points into the manager's own array and passes no ownership.
    if (index < 0 || index >= FireworksManager::kTextureLists) return nullptr;
    return &lists[static_cast<size_t>(index)];
}

// Null for an entry that names a definition and a launch position that exist.
const char* EntryFault(const FireworkEntry& entry) {
    if (entry.definition < 0 || entry.definition >= FireworkBase::kDefinitions)
        return "no such definition";
    if (entry.position < 0 || entry.position >= FireworkBase::kPositions)
        return "no such launch position";
    return nullptr;
}

// What a list placed left out: told in one line, at the first, however many entries it holds.
struct PlaceFaults {
    std::string first;
    int count = 0;

    // Keeps the text of the first fault and merely counts later ones. Text beyond 159 characters
    // is cut off by vsnprintf. The format attribute starts at 2 because the hidden this pointer is
    // argument 1.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (count++ > 0) return;
        va_list args;
        va_start(args, format);
        char text[160];
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        first = text;
    }
    void Tell() const {
        if (count == 1) DebugLine("FireworksManager: %s", first.c_str());
        if (count > 1)
            DebugLine("FireworksManager: %d faults in the list, the first: %s", count,
                      first.c_str());
    }
};

void SetUpEmitter(FireworkEffect& effect, const FireworkDefinition& d, const FireworkEntry& entry,
                  const FireworkBase& base, const TextureLists& lists, PlaceFaults& faults) {
    effect.pattern = d.pattern;
    // Position and motion are set before the counts are checked, so a definition refused its
    // particles still has its sprites, puffs and flare at the launch point.
    effect.position = base.positions[static_cast<size_t>(entry.position)] + d.offset;
    effect.velocity = d.velocity;
    effect.acceleration = d.acceleration;
    if (!PartCountUsable(d.maxParticles) || !PartCountUsable(d.rate)) {
        faults.Add("definition %d asks for %d particles at %d a second; no particles",
                   entry.definition, d.maxParticles, d.rate);
        return;
    }
    effect.Setup(d.maxParticles, static_cast<uint32_t>(d.rate), ListAt(lists, d.particleTextures));
    effect.startColour = ColourOf(d.startColour);
    effect.endColour = ColourOf(d.endColour);
    effect.size = d.particleSize;
    effect.spokeRadius = d.spokeRadius;
    effect.spokeTurns = d.spokeTurns;
    effect.colourJitter = kColourJitter;
    Vec3 direction;
    // The vector is filled only when the lookup returns true; otherwise the emitter keeps the
    // direction it has.
    if (FireworkDirection(entry.definition, direction)) effect.SetDirection(direction);
}

void SetUpParts(FireworkEffect& effect, const FireworkDefinition& d, const FireworkEntry& entry,
                const TextureLists& lists, PlaceFaults& faults) {
    if (d.sprites) {
        // The effect's array has room for two sprites, so the flag chooses between one and two and
        // no count is read from the file.
        effect.spriteCount = d.twoSprites ? 2 : 1;
        SpriteQuad::SetUp(effect.sprites.data(), effect.spriteCount,
                          ListAt(lists, d.spriteTextures), d.spriteColour, d.spriteWidth,
                          d.spriteHeight, d.spritePivotX, d.spritePivotY, d.spriteCycle,
                          d.spriteLoops);
    }
    if (d.puffs) {
        // A bad puff count drops the puffs alone; the flare below is still set up.
        if (PartCountUsable(d.puffCount)) {
            effect.puffs.Setup(d.puffCount, ListAt(lists, d.puffTextures), d.puffSize, d.puffPivotX,
                               d.puffPivotY, d.puffLife, d.puffInterval, d.puffMode);
        } else {
            faults.Add("definition %d asks for %d puffs; no puffs", entry.definition, d.puffCount);
        }
    }
    if (d.flare) {
        if (effect.flare.Create(d.flareCentre, d.flareAxis, d.flareDiagonal, d.flareStar))
            effect.flare.scale = d.flareScale;
        if (const float* curve = FireworkFlareCurve(d.flareCurve))
            effect.flare.SetCurve(curve, kFireworkCurveFloats);
    }
}

}  // namespace

int FireworksManager::LoadList(const FireworkList& list) {
    if (!loaded) return 0;
    const std::string path = Shell().app.install.MakeInstallPath(kBaseFile);
    if (!base.Read(path.c_str())) return 0;
    return PlaceList(list);
}

int FireworksManager::LoadList(const FireworkList& list, std::span<const uint8_t> baseFile,
                               const char* baseName) {
    if (!loaded) return 0;
    if (!base.Parse(baseFile.data(), baseFile.size(), baseName)) return 0;
    return PlaceList(list);
}

int FireworksManager::PlaceList(const FireworkList& list) {
    // Faulty entries are filtered out first, so the room check and the effect indexes below count
    // usable entries alone.
    PlaceFaults faults;
    std::vector<FireworkEntry> entries;
    entries.reserve(list.entries.size());
    for (const FireworkEntry& entry : list.entries) {
        if (const char* fault = EntryFault(entry)) {
            faults.Add("entry (%d, %d, %d) skipped: %s", entry.frame, entry.definition,
                       entry.position, fault);
            continue;
        }
        entries.push_back(entry);
    }

    // Room is reserved by the first list; a later list that does not fit is left out whole.
    const size_t existing = instances.size();
    if (existing > 0) {
        // If the first list keeps 10 entries, room becomes 12: a later list of 2 fits, while one
        // of 3 adds nothing and the old total is returned.
        if (room < existing + entries.size()) {
            faults.Tell();
            return static_cast<int>(existing);
        }
    } else {
        room = std::max(room, entries.size() + 2);
    }
    // All the effects are made before the loop below takes references to them, so no reference is
    // held while the container grows.
    for (size_t i = 0; i < entries.size(); ++i)
        instances.emplace_back();

    int32_t lastSound = 0;
    int64_t lastSoundFrame = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const FireworkEntry& entry = entries[i];
        const FireworkDefinition& d = base.definitions[static_cast<size_t>(entry.definition)];
        FireworkEffect& effect = instances[existing + i];
        const float start = static_cast<float>(entry.frame) * kFrameSeconds;
        // Event times in a definition count from its launch: frame 90 with an event time of 0.25
        // fires at 1.75 seconds.
        const float eventTime = start + d.eventTime;

        if (d.emitter) SetUpEmitter(effect, d, entry, base, textureLists, faults);
        if (d.eventType < 0 || d.eventType > FireworkEvent::kFlash) {
            faults.Add("definition %d has event type %d; no event", entry.definition, d.eventType);
        } else if (d.eventType != 0) {
            // An event has no performer field of its own, so the launch position decides whose
            // effect it is.
            const int32_t performer = entry.position == kSecondPerformerPosition ? 1 : 0;
            AddEvent(d.eventType, performer, eventTime, d.eventA, d.eventB, d.eventC);
        }
        if (d.soundRow != 0 &&
            (d.soundRow != lastSound || int64_t{entry.frame} - lastSoundFrame > kSoundGapFrames)) {
            AddEvent(FireworkEvent::kSound, d.soundRow, eventTime, d.eventA, d.eventB, d.eventC);
            lastSound = d.soundRow;
            lastSoundFrame = entry.frame;
        }
        SetUpParts(effect, d, entry, textureLists, faults);
        // Comes last because Schedule resets the parts, and the sprite count and flare must be in
        // place by then.
        effect.Schedule(d.duration, start);
    }
    // This restarts the event clock but not the effects of earlier lists, so further lists belong
    // before the first Frame.
    Rewind();
    faults.Tell();
    return static_cast<int>(instances.size());
}

void FireworksManager::AddExtraFireworkList(const char* effectName) {
    const char* stem = ExtraFireworkStem(effectName);
    // Scenes without an extra list are the normal case and leave quietly.
    if (!stem) return;
    const std::string path =
        Shell().app.install.MakeInstallPath(std::string(kListFolder) + stem + ".efc");
    FireworkList list;
    // The extra list goes through the same LoadList, so its events are sorted in among those
    // already queued.
    if (list.Read(path)) LoadList(list);
}

}  // namespace bex
