// The movie reader: a file of any bytes opened, decoded and copied frame by frame.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ClipWriter.h"
#include "FuzzArchiveFolder.h"
#include "FuzzSeeds.h"
#include "common/DebugText.h"
#include "platform/real/FfmpegMovie.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    // A small clip: every input is opened and decoded whole, and a frame's size changes no path.
    datakit::ClipDescription clip;
    clip.width = 32;
    clip.height = 24;
    clip.frameCount = 4;
    clip.toneSeconds = 0.1;
    const std::vector<uint8_t> good = datakit::ClipBytes(clip);
    std::vector<uint8_t> flipped = good;
    for (size_t i = 64; i < flipped.size(); i += 97)
        flipped[i] ^= 0x5A;
    // The video stream header's length claims 2^31 - 1 frames.
    std::vector<uint8_t> endless = good;
    const char tag[] = "strh";
    const auto header = std::search(endless.begin(), endless.end(), tag, tag + 4);
    const uint8_t length[4] = {0xFF, 0xFF, 0xFF, 0x7F};
    if (endless.end() - header >= 44) std::copy_n(length, 4, header + 40);
    return {good,
            endless,
            {good.begin(), good.begin() + static_cast<long>(good.size() / 2)},
            {good.begin(), good.begin() + 300},
            flipped,
            {'R', 'I', 'F', 'F'},
            {}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoder reads files by name, as the game does: one file in memory for the whole run,
    // removed at exit.
    struct ScratchFile {
        std::string path = (FuzzArchiveFolder::MemoryFolder() /
                            ("kovbex-movie-fuzz-" + std::to_string(getpid()) + ".bik"))
                               .string();
        ~ScratchFile() { std::remove(path.c_str()); }
    };
    static const ScratchFile scratch;
    const std::string& path = scratch.path;
    // Refusals name the file on the debug output; a run of them would only slow the fuzzer.
    [[maybe_unused]] static const bool quiet = [] {
        bex::SetDebugSink([](const std::string&) {});
        return true;
    }();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);

    bex::FfmpegMovieDecoder decoder;
    if (auto movie = decoder.Open(path)) {
        const bex::MovieInfo info = movie->Info();
        std::vector<uint8_t> pixels(static_cast<size_t>(info.width) * 4 * 4);
        for (int frame = 0; frame < 4 && frame < info.frameCount; ++frame) {
            if (movie->DecodeFrame()) {
                movie->CopyToBuffer(pixels.data(), static_cast<size_t>(info.width) * 4, 4,
                                    bex::MovieSurface::kX8R8G8B8);
            }
            movie->NextFrame();
        }
        movie->GoToFrame(info.frameCount + 5);
    }
    return 0;
}
