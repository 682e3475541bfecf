#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "FireworkFileWriters.h"
#include "common/DebugText.h"
#include "match/MatchObjects.h"

namespace bex::test {

constexpr const char* kBasePath = "LORQUINTFILES\\effect\\effectbase.bin";

inline datakit::ArchiveFile BaseFile(const datakit::FireworkBase& base) {
    return {kBasePath, datakit::FireworkBaseBytes(base)};
}

inline datakit::ArchiveFile ListFile(const std::string& stem,
                                     const std::vector<datakit::FireworkListEntry>& entries) {
    return {"LORQUINTFILES\\effect\\" + stem + ".efc", datakit::FireworkListBytes(entries)};
}

inline FireworkList ListOf(const std::vector<FireworkEntry>& entries) {
    FireworkList list;
    list.entries = entries;
    return list;
}

// A definition that only plays a sound row.
inline datakit::FireworkDefinition SoundOnly(int32_t row) {
    datakit::FireworkDefinition d;
    d.soundRow = row;
    return d;
}

// A definition that only fires an event (a screen flash by default) at the entry's time.
inline datakit::FireworkDefinition EventOnly(int32_t type, float a = 0.0f, float offset = 0.0f) {
    datakit::FireworkDefinition d;
    d.eventType = type;
    d.eventA = a;
    d.eventTime = offset;
    return d;
}

// The effects world over a definition file of its own, with the fireworks' pictures loaded.
class FireworksWorld : public EffectsWorld {
public:
    explicit FireworksWorld(const datakit::FireworkBase& base,
                            std::vector<datakit::ArchiveFile> files = {})
        : EffectsWorld(WithBase(base, std::move(files))) {
        Fireworks().LoadTextureLists();
    }

    int Load(const std::vector<FireworkEntry>& entries) {
        return Fireworks().LoadList(ListOf(entries));
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            Fireworks().Frame(1.0f / 60.0f);
    }

private:
    static std::vector<datakit::ArchiveFile> WithBase(const datakit::FireworkBase& base,
                                                      std::vector<datakit::ArchiveFile> files) {
        files.push_back(BaseFile(base));
        return files;
    }
};

// Keeps the debug lines written while it lives.
class DebugLines {
public:
    DebugLines()
        : previous_(SetDebugSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~DebugLines() { SetDebugSink(previous_); }
    bool Any(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    DebugSink previous_;
};

// Stands the match's first wrestlers in as the scene's performers while it lives.
class StandInPerformers {
public:
    explicit StandInPerformers(int count) {
        ScenePerformers& performers = Arena().performers;
        performers.count = static_cast<uint16_t>(count);
        for (int i = 0; i < count; ++i)
            performers.performers[static_cast<size_t>(i)].slot =
                &Match().wrestlers.slots[static_cast<size_t>(i)];
    }
    ~StandInPerformers() {
        ScenePerformers& performers = Arena().performers;
        for (ScenePerformer& performer : performers.performers)
            performer.slot = nullptr;
        performers.count = 0;
    }
};

}  // namespace bex::test
