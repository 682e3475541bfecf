#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "platform/MovieDecoder.h"

namespace bex {

// What a generated clip looks like.
struct GeneratedClip {
    int width = 320;
    int height = 240;
    int frameCount = 10;
    double frameRate = 30.0;
    // Frames from damagedFrom up to, not including, damagedTo do not decode.
    int damagedFrom = 0;
    int damagedTo = 0;
};

// Writes one pixel of colour 0xAARRGGBB in the surface's layout.
void PackMovieColour(uint32_t argb, MovieSurface surface, uint8_t* out);

// Movies without a codec: any existing file opens as a clip whose frame k is one flat colour,
// FrameColour(k). Clips are described by file name; others take the default description.
class GeneratedMovieDecoder : public MovieDecoder {
public:
    static uint32_t FrameColour(int frame);

    void UseSound(bool on) override { soundOn = on; }
    std::unique_ptr<MovieClip> Open(const std::string& hostPath) override;

    // Describes the clips whose file name (any case) is `fileName`.
    void SetClip(const std::string& fileName, const GeneratedClip& clip);

    std::atomic<bool> soundOn{false};
    // While set no frame is ever due.
    std::atomic<bool> holdFrames{false};
    std::atomic<int> opened{0};
    std::atomic<int> live{0};

private:
    std::mutex mutex_;
    std::map<std::string, GeneratedClip> clips_;
    GeneratedClip defaultClip_;
};

}  // namespace bex
