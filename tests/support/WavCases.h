#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bex {
class SoundBackend;
}

namespace bex::test {

// A WAV file and what every sound device makes of it.
struct WavCase {
    std::string what;
    std::vector<uint8_t> bytes;
    int64_t frames = 0;  // 0: refused
};

// Files the game plays and files it refuses, shared by the null and the real device's tests
// so that tests on the null device never rely on a file the real one would refuse.
const std::vector<WavCase>& WavCases();

// Loads every case into the open device, from memory and from a file, and checks that it is
// refused or plays for exactly the frames given.
void ExpectWavCases(SoundBackend& device);

}  // namespace bex::test
