#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bex {

// One key of a face track, as the face list file holds it.
struct FaceKey {
    uint8_t value = 0;
    uint8_t spare = 0;
    uint16_t start = 0;
    uint16_t length = 0;
};
static_assert(sizeof(FaceKey) == 6);

// Track 0: face texture; track 1: wanted head shape.
using FaceTracks = std::array<std::vector<FaceKey>, 2>;

// The face list of a scene: one entry of face tracks per performer.
struct FaceList {
    // False when the file does not open or is malformed (more than two tracks, a count that
    // runs past the file); the entries are then empty.
    bool Read(const std::string& path);
    // The same over the file's bytes, named for the debug line.
    bool Parse(std::span<const uint8_t> bytes, const std::string& name);

    std::vector<FaceTracks> entries;
};

// The value of the key covering t (start <= t <= start + length), 0 when none does.
int FaceKeyAt(const std::vector<FaceKey>& track, int t);

}  // namespace bex
