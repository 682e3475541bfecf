// The motion reader over a ".fmo" image.
#include <cstdlib>
#include <string>
#include <vector>

#include "FmoWriter.h"
#include "FuzzSeeds.h"
#include "engine/models/BoneRegistry.h"
#include "engine/motion/MotionFile.h"

// Parses a motion with bex::ParseFmo, looking up its bones in a registry shared by all runs, then
// samples every channel of every track over time. A refusal must give an error and leave no
// tracks; an accepted motion must have a length, a bone for each track and key counts that match
// the stored keys.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::FmoMotion sway{60, {}};
    datakit::FmoTrack body{"sub_body"};
    body.channels[1] = {{0, 0.0f, 6.0f}, {60, 360.0f, 6.0f}};
    body.channels[4] = {{0, 2.0f, 0.0f}, {30, 2.5f, 0.1f}};
    datakit::FmoTrack hand{"HAND_L"};
    hand.channels[0] = {{0, 10.0f, 0.0f}};
    hand.channels[5] = {{0, 5000.0f, -9000.0f}};
    sway.tracks = {body, hand};
    datakit::FmoMotion empty{1, {}};
    datakit::FmoMotion zero = sway;
    zero.length = 0;
    datakit::FmoMotion blank = sway;
    blank.tracks.push_back(datakit::FmoTrack{""});
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto* m : {&sway, &empty, &zero, &blank}) {
        const std::vector<uint8_t> bytes = datakit::FmoBytes(*m);
        seeds.push_back(bytes);
        seeds.emplace_back(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
        std::vector<uint8_t> many = bytes;
        // Changes one byte near the front, leaving the rest of the image as written.
        many[11] = 0x7F;
        seeds.push_back(many);
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One registry for every input; once full, loads are refused rather than overrunning it.
    static bex::BoneRegistry registry;
    bex::MotionEntry entry;
    std::string error;
    std::string warning;
    const bool ok = bex::ParseFmo(
        std::span<const uint8_t>(data, size),
        [](std::string_view name) {
            // Looking first reuses a bone that an earlier input added, so only new names take up
            // room in the registry.
            if (bex::BoneEntry* e = registry.Find(name)) return e;
            return registry.Add(name);
        },
        {}, entry, &error, &warning);
    if (!ok) {
        if (error.empty() || !entry.tracks.empty()) std::abort();
        return 0;
    }
    // The length check also protects the loop below, whose step is length / 7: a zero step would
    // never end.
    if (entry.length == 0 || entry.tracks.size() != entry.trackCount) std::abort();
    float sum = 0.0f;
    for (bex::MotionTrack& track : entry.tracks) {
        if (!track.bone) std::abort();
        for (int c = 0; c < bex::kMotionChannels; ++c) {
            if (track.keys[c].size() != track.keyCounts[c]) std::abort();
            // Starts the hint at odd places, such as 4885 for channel 5, so sampling must cope
            // with one far beyond the track's keys.
            uint16_t hint = static_cast<uint16_t>(c * 977);
            uint8_t has = 0;
            // Begins before the motion starts. For length 60 the step is about 8.57, giving eight
            // samples from -1 to 59; for length 1 the samples also run past the end.
            for (float t = -1.0f; t <= entry.length + 1.0f; t += entry.length / 7.0f)
                sum +=
                    bex::SampleMotionKeys(t, hint, track.keyCounts[c], track.keys[c].data(), has);
        }
    }
    // Uses the sum so that the sampling has a visible result.
    return sum == 1e30f ? 1 : 0;
}
