// The movie reader: a file of any bytes opened, decoded and copied frame by frame.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ClipWriter.h"
#include "FuzzSeeds.h"
#include "platform/real/FfmpegMovie.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::ClipDescription clip;
    const std::vector<uint8_t> good = datakit::ClipBytes(clip);
    std::vector<uint8_t> flipped = good;
    for (size_t i = 64; i < flipped.size(); i += 97)
        flipped[i] ^= 0x5A;
    return {good,
            {good.begin(), good.begin() + static_cast<long>(good.size() / 2)},
            {good.begin(), good.begin() + 300},
            flipped,
            {'R', 'I', 'F', 'F'},
            {}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoder reads files by name, as the game does.
    static const std::string path = "/tmp/kovbex-movie-fuzz-" + std::to_string(getpid()) + ".bik";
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
    std::remove(path.c_str());
    return 0;
}
