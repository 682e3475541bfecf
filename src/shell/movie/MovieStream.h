#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/MovieDecoder.h"
#include "shell/movie/MovieTextures.h"
#include "shell/movie/MovieTiling.h"

namespace bex {

class MovieThread;

// Stream states.
constexpr int kMoviePlaying = 1;
constexpr int kMovieHalted = 2;  // at its end, or paused
constexpr int kMovieStopped = 3;

constexpr int kNoTextureSlot = 255;

struct MovieOpenParams {
    // 0 asks the player for the next stream id.
    uint32_t id = 0;
    // The host path of the movie file.
    std::string path;
    // 0 to 2 decodes into that shared texture; kNoTextureSlot makes the stream's own textures.
    int textureSlot = kNoTextureSlot;
    // -1: automatic.
    int tileSize = -1;
    bool loop = false;
};

// The three locks of movie playback. The decoder lock is taken before the frame lock; the state
// lock is only ever taken alone.
struct MovieLocks {
    std::mutex decoder;
    std::mutex frame;
    std::mutex state;
    // Files refused once, so that each is named once; guarded by `decoder`.
    std::set<std::string> refusedFiles;
};

// Opens a movie file through the decoder, under the decoder lock; a file that exists but cannot
// be played is named in one line, the first time only.
std::unique_ptr<MovieClip> OpenMovieFile(MovieDecoder& decoder, MovieLocks& locks,
                                         const std::string& hostPath);

// One open movie and the textures it shows.
class MovieStream {
public:
    MovieStream(MovieLocks& locks, const MovieOpenParams& params, MovieSurface surface);
    ~MovieStream();
    MovieStream(const MovieStream&) = delete;
    MovieStream& operator=(const MovieStream&) = delete;

    // Decode into a shared texture of the player (a single tile of that size).
    void UseSharedTexture(uint32_t texture, int width, int height);
    // A handle opened ahead for this path; taken instead of opening the file again.
    void GivePreopened(std::unique_ptr<MovieClip> clip) { preopened_ = std::move(clip); }
    void AttachThread(MovieThread* thread) { thread_ = thread; }

    // Opens on the calling thread; textures are made later, on the main thread.
    bool OpenNow(MovieDecoder& decoder);
    // Closes the decoder and frees the frame buffer; textures stay for ReleaseTextures.
    void CloseNow();
    // Main thread: releases the stream's own tile textures.
    void ReleaseTextures(MovieTextures& textures);

    // Under the decoder lock: how long until the next frame is due.
    int64_t TimeToNextFrameNs();
    // The movie thread's frame: decode into the frame buffer, then the frame number and the end.
    void DecodeThreaded();
    // The main thread's step of an unthreaded stream, decoded and uploaded at once.
    void StepUnthreaded(MovieTextures& textures, bool wait);
    // Main thread: moves a waiting frame into the textures.
    void Upload(MovieTextures& textures);
    // Uploads a waiting frame of a threaded stream and draws with the first texture; nothing
    // before the first upload or while the stream is not open.
    bool Draw(MovieTextures& textures, int primitiveType, uint32_t primitiveCount,
              const void* vertices, uint32_t stride);
    // Under the decoder lock: moves the decoder to a frame.
    bool Seek(int frame);

    int GetState();
    void SetState(int state);
    int GetFrame();

    bool IsOpen() const { return open_.load(std::memory_order_acquire); }
    bool Threaded() const { return thread_ != nullptr; }
    bool Uploaded() const { return uploaded_; }
    const MovieOpenParams& Params() const { return params_; }
    // Valid once open.
    const MovieInfo& Info() const { return info_; }
    const MovieTiling& Tiling() const { return tiling_; }
    float UMax() const { return uMax_; }
    float VMax() const { return vMax_; }
    // The player's shared texture this stream holds, or 0.
    uint32_t SharedTexture() const { return sharedTexture_; }
    uint32_t FirstTexture() const { return tileTextures_.empty() ? 0 : tileTextures_.front(); }
    const std::vector<uint32_t>& TileTextures() const { return tileTextures_; }
    int PauseMs() const { return pauseMs_; }

    int savedState = kMovieHalted;

private:
    // The decoder's frame after a step, and whether too many frames in a row failed.
    struct Decoded {
        int frame = 0;
        bool broken = false;
    };
    // Under the decoder lock.
    Decoded DecodeLocked();
    void StoreFrame(const Decoded& decoded);
    bool CreateTiles(MovieTextures& textures);

    MovieLocks& locks_;
    MovieOpenParams params_;
    const MovieSurface surface_;
    const int bytesPerPixel_;
    MovieThread* thread_ = nullptr;

    std::unique_ptr<MovieClip> clip_;
    std::unique_ptr<MovieClip> preopened_;
    std::atomic<bool> open_{false};
    MovieInfo info_;
    MovieTiling tiling_;
    float uMax_ = 0.0f;
    float vMax_ = 0.0f;
    int pauseMs_ = 0;
    size_t pitch_ = 0;
    // Under the decoder lock.
    int failedFrames_ = 0;

    uint32_t sharedTexture_ = 0;
    int sharedWidth_ = 0;
    int sharedHeight_ = 0;
    std::vector<uint32_t> tileTextures_;

    std::vector<uint8_t> frameBuffer_;
    bool frameReady_ = false;
    bool uploaded_ = false;

    int state_ = kMovieHalted;
    int frameNumber_ = 0;
};

}  // namespace bex
