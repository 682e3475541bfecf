#pragma once
#include <atomic>

#include "platform/MovieDecoder.h"

namespace bex {

// Movies through FFmpeg: the container is found by content (so any name works), video is
// decoded on the calling thread and converted by libswscale, and the sound is decoded whole at
// open and played by an OpenAL source of the current sound context.
class FfmpegMovieDecoder : public MovieDecoder {
public:
    void UseSound(bool on) override { sound_ = on; }
    std::unique_ptr<MovieClip> Open(const std::string& hostPath) override;

private:
    std::atomic<bool> sound_{false};
};

}  // namespace bex
