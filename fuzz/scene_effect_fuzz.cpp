// The effect timeline reader over a timeline file in memory.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "SceneFileWriters.h"
#include "arena/scenes/SceneFiles.h"

// Six timelines, from a plain one to one with a bad magic, are written out whole, cut and with
// damaged counts or lengths. Each input is parsed into a fresh timeline. A refusal must give a
// message and leave the end frame and the sound and flash events cleared. An accepted file must
// agree with its own counts word, hold no zero frame in its sounds and flashes, and be long enough
// for its events.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::EffectFile entrance;
    entrance.nameA = "c000";
    entrance.nameB = "rope0";
    entrance.nameC = "c000";
    entrance.cameras = {"cam0"};
    entrance.endFrame = 120;
    entrance.performerStart = 10;
    entrance.announcerStart = 30;
    // The second sound and the second flash carry zeros, which must not survive the read.
    entrance.sounds = {{20, 60, 100}, {0, 0, 7}};
    entrance.flashes = {40, 0};
    datakit::EffectFile busy = entrance;
    busy.cameras = {"a", "bb", "ccc", "dddd", "eeeee"};
    busy.prop = "pole";
    busy.values = {{0, 1}, {65535, 0xFFFFFFFF}};
    datakit::EffectFile spare = entrance;
    spare.cameras = {};
    spare.spare = "spare";
    datakit::EffectFile six = entrance;
    six.cameras = {"a", "b", "c", "d", "e", "f"};
    datakit::EffectFile claims = entrance;
    // One camera name is written while the count claims 15.
    claims.cameraCountOverride = 15;
    datakit::EffectFile bad = entrance;
    bad.badMagic = true;
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto* file : {&entrance, &busy, &spare, &six, &claims, &bad}) {
        const std::vector<uint8_t> bytes = datakit::EffectBytes(*file);
        seeds.push_back(bytes);
        seeds.emplace_back(bytes.begin(), bytes.end() - 1);
        // 17 bytes end between the two count bytes that the next copy overwrites.
        seeds.emplace_back(bytes.begin(), bytes.begin() + 17);
        std::vector<uint8_t> counts = bytes;
        // Read low byte first, these give 0xFFF5: 15 sounds, 15 values and 15 flashes, which would
        // need 30 + 120 + 90 + 30 = 270 bytes.
        counts[16] = 0xF5;
        counts[17] = 0xFF;
        seeds.push_back(counts);
        std::vector<uint8_t> lengths = bytes;
        lengths[12] = lengths[13] = lengths[14] = 0xFF;
        seeds.push_back(lengths);
    }
    seeds.push_back({});
    seeds.push_back({'W', 'E', 'F', 'F'});
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    bex::SceneTimeline timeline;
    // A value other than 0 goes in beforehand, so the check after a refusal proves that the parser
    // reset it.
    timeline.endFrame = 1;
    std::string error;
    if (!bex::ParseEffectFile(bytes, timeline, error)) {
        if (error.empty() || timeline.endFrame != 0 || !timeline.soundEvents.empty() ||
            !timeline.flashEvents.empty())
            std::abort();
        return 0;
    }
    if (timeline.CameraCount() > bex::SceneTimeline::kMaxCameras) std::abort();
    // Each event count takes four bits of the word, from bit 4 upwards. Two sounds, no values and
    // two flashes make its upper twelve bits 0x202.
    if (timeline.soundEvents.size() != ((timeline.counts >> 4) & 0xFu) ||
        timeline.valueEvents.size() != ((timeline.counts >> 8) & 0xFu) ||
        timeline.flashEvents.size() != ((timeline.counts >> 12) & 0xFu))
        std::abort();
    for (const bex::SceneEvent& e : timeline.soundEvents)
        if (e.first == 0 || e.second == 0) std::abort();
    for (const bex::SceneEvent& e : timeline.flashEvents)
        if (e.first == 0) std::abort();
    // The last byte of each name stays zero, so a name of 15 characters still ends inside its
    // array.
    for (const bex::SceneName* name : {&timeline.nameA, &timeline.nameB, &timeline.nameC,
                                       &timeline.spareName, &timeline.propName})
        if ((*name)[15] != 0) std::abort();
    const size_t events = 8 * timeline.soundEvents.size() + 6 * timeline.valueEvents.size() +
                          2 * timeline.flashEvents.size();
    // A sound takes 8 bytes, a value 6 and a flash 2, after 30 fixed bytes. Two sounds and two
    // flashes need at least 30 + 16 + 4 = 50.
    if (size < 30 + events) std::abort();
    return 0;
}
