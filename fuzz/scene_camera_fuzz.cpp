// The camera track reader over a track file in memory, and the tracks it reads evaluated.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "SceneFileWriters.h"
#include "arena/scenes/SceneCamera.h"

// Four camera files, each also cut short and with damaged counts, lead the fuzzer past the
// parser's first checks. Each input is parsed into a fresh camera. A refusal must come with a
// message and empty tracks, while an accepted file must be long enough for the keys it yielded.
// Only then are the tracks evaluated over a wide span of times and the camera cleared.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::CameraFile entrance;
    for (int t = 0; t < 6; ++t)
        entrance.tracks[static_cast<size_t>(t)] = {{0, 10.0f * t, 0.0f, 0.0f}};
    entrance.tracks[7] = {{0, 30.0f, 0.0f, 0.0f}};
    entrance.switches[1] = {{5, 100}};
    datakit::CameraFile path;
    // The first fields repeat 10 and then leap to 65535, and track 6 below goes backwards from 20
    // to 5, so evaluation meets empty and reversed spans.
    path.tracks[0] = {{0, 0.0f, 0.0f, 10.0f},
                      {10, 10.0f, 0.0f, 0.0f},
                      {10, 3.0f, 1.0f, 1.0f},
                      {65535, -1e30f, 1e30f, -1e30f}};
    path.tracks[6] = {{20, 1.0f, 0.0f, 0.0f}, {5, 2.0f, 0.0f, 0.0f}};
    // The zeros here and the pair that ends before it starts exercise the rule, checked after
    // parsing, that no switch frame is 0.
    path.switches[0] = {{0, 0}, {3, 20}, {40, 30}};
    path.switches[2] = {{1, 65535}};
    datakit::CameraFile empty;
    datakit::CameraFile bad = entrance;
    bad.badMagic = true;
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto* file : {&entrance, &path, &empty, &bad}) {
        const std::vector<uint8_t> bytes = datakit::CameraBytes(*file);
        seeds.push_back(bytes);
        seeds.emplace_back(bytes.begin(), bytes.end() - 1);
        // 30 bytes is less than the 38 that any accepted file must have.
        seeds.emplace_back(bytes.begin(), bytes.begin() + 30);
        std::vector<uint8_t> counts = bytes;
        // Two bytes are raised to 0xFF here, and two more in the next copy, while the file keeps
        // its length, so a reader that believed them would look for data that is not there.
        counts[16] = counts[17] = 0xFF;
        seeds.push_back(counts);
        std::vector<uint8_t> switches = bytes;
        switches[36] = switches[37] = 0xFF;
        seeds.push_back(switches);
    }
    seeds.push_back({});
    seeds.push_back({'W', 'C', 'A', 'M'});
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    bex::SceneCamera camera;
    std::string error;
    if (!camera.Parse(bytes, error)) {
        if (error.empty()) std::abort();
        for (const auto& track : camera.tracks)
            if (!track.empty()) std::abort();
        return 0;
    }
    size_t keyBytes = 0;
    for (int t = 0; t < bex::SceneCamera::kTracks; ++t) {
        if (camera.tracks[static_cast<size_t>(t)].size() !=
            camera.keyCounts[static_cast<size_t>(t)])
            std::abort();
        keyBytes += 14 * camera.tracks[static_cast<size_t>(t)].size();
    }
    for (const auto& track : camera.switchTracks) {
        keyBytes += 4 * track.size();
        for (const bex::SwitchKey& key : track)
            if (key.onFrame == 0 || key.offFrame == 0) std::abort();
    }
    // Each key takes 14 bytes and each switch key 4, after 38 fixed bytes. Six keys and four
    // switch keys therefore need 38 + 84 + 16 = 138.
    if (size < 38 + keyBytes) std::abort();
    const bex::Vec3 head{1.0f, 2.0f, 3.0f};
    // The camera is given the address of this local, so `head` has to outlive the Evaluate calls.
    camera.followTarget = &head;
    camera.follow = 1;
    // The times run -1, -0.5, 0.5, 2.5, 6.5 and so on, roughly doubling up to 65534.5: before the
    // start, close to it, and almost at the 65535 key of the seeds.
    for (float t = -1.0f; t < 70000.0f; t = t * 2.0f + 1.5f)
        camera.Evaluate(t);
    camera.Clear();
    return 0;
}
