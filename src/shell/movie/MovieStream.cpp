#include "shell/movie/MovieStream.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "shell/movie/MovieThread.h"

namespace bex {

namespace {
// An unthreaded step waits for its frame at most this long, whatever the decoder says.
constexpr int64_t kStepWaitLimitNs = 1000000000;
constexpr int64_t kStepSleepSliceNs = 2000000;
// Frames in a row that may fail to decode before the movie is given up as ended.
constexpr int kMaxFailedFrames = 3;

// True the first time a file is refused; the caller holds the decoder lock.
bool FirstMovieRefusal(MovieLocks& locks, const std::string& hostPath) {
    return locks.refusedFiles.insert(hostPath).second;
}
}  // namespace

std::unique_ptr<MovieClip> OpenMovieFile(MovieDecoder& decoder, MovieLocks& locks,
                                         const std::string& hostPath) {
    std::lock_guard decoderLock(locks.decoder);
    const char* problem = MovieFileProblem(hostPath);
    if (problem == kMovieFileMissing) return nullptr;
    std::unique_ptr<MovieClip> clip = problem ? nullptr : decoder.Open(hostPath);
    if (!clip && FirstMovieRefusal(locks, hostPath))
        LoadFailed("Load Failed  %s: %s", hostPath.c_str(), problem ? problem : "not a movie");
    return clip;
}

MovieStream::MovieStream(MovieLocks& locks, const MovieOpenParams& params, MovieSurface surface)
    : locks_(locks),
      params_(params),
      surface_(surface),
      bytesPerPixel_(MovieSurfaceBytes(surface)) {}

MovieStream::~MovieStream() {
    CloseNow();
}

void MovieStream::UseSharedTexture(uint32_t texture, int width, int height) {
    sharedTexture_ = texture;
    sharedWidth_ = width;
    sharedHeight_ = height;
}

bool MovieStream::OpenNow(MovieDecoder& decoder) {
    std::unique_ptr<MovieClip> clip = std::move(preopened_);
    CloseNow();
    if (!clip) clip = OpenMovieFile(decoder, locks_, params_.path);
    if (!clip) return false;
    const MovieInfo info = clip->Info();
    if (const char* problem = MovieInfoProblem(info)) {
        std::lock_guard decoderLock(locks_.decoder);
        if (FirstMovieRefusal(locks_, params_.path))
            LoadFailed("Load Failed  %s: %s", params_.path.c_str(), problem);
        clip.reset();
        return false;
    }
    MovieTiling tiling;
    int firstWidth = 0, firstHeight = 0;
    if (params_.textureSlot != kNoTextureSlot) {
        if (sharedTexture_ == 0 || info.width > sharedWidth_ || info.height > sharedHeight_) {
            std::lock_guard decoderLock(locks_.decoder);
            clip.reset();
            return false;
        }
        tiling = ComputeMovieTiling(info.width, info.height, params_.tileSize);
        tiling.tileSize = std::max(sharedWidth_, sharedHeight_);
        tiling.fullColumns = tiling.fullRows = 0;
        tiling.columns = tiling.rows = 1;
        tiling.remainderWidth = info.width;
        tiling.remainderHeight = info.height;
        tiling.lastColumnWidth = firstWidth = sharedWidth_;
        tiling.lastRowHeight = firstHeight = sharedHeight_;
    } else {
        tiling = ComputeMovieTiling(info.width, info.height, params_.tileSize);
        if (tiling.TileCount() <= 0) {
            std::lock_guard decoderLock(locks_.decoder);
            clip.reset();
            return false;
        }
        firstWidth = tiling.TileWidth(0);
        firstHeight = tiling.TileHeight(0);
    }

    std::lock_guard decoderLock(locks_.decoder);
    std::lock_guard frameLock(locks_.frame);
    clip_ = std::move(clip);
    info_ = info;
    tiling_ = tiling;
    pitch_ = MovieFramePitch(info.width, bytesPerPixel_);
    frameBuffer_.assign(pitch_ * static_cast<size_t>(info.height), 0);
    frameReady_ = false;
    uMax_ = (static_cast<float>(info.width) - 0.5f) / static_cast<float>(firstWidth);
    vMax_ = (static_cast<float>(info.height) - 0.5f) / static_cast<float>(firstHeight);
    pauseMs_ = static_cast<int>(1000.0 / info.frameRate) - 4;
    failedFrames_ = 0;
    {
        std::lock_guard stateLock(locks_.state);
        frameNumber_ = 0;
    }
    open_.store(true, std::memory_order_release);
    return true;
}

void MovieStream::CloseNow() {
    std::lock_guard decoderLock(locks_.decoder);
    std::lock_guard frameLock(locks_.frame);
    clip_.reset();
    preopened_.reset();
    frameBuffer_.clear();
    frameBuffer_.shrink_to_fit();
    frameReady_ = false;
    open_.store(false, std::memory_order_release);
}

void MovieStream::ReleaseTextures(MovieTextures& textures) {
    for (uint32_t texture : tileTextures_) {
        if (texture != sharedTexture_) textures.Release(texture);
    }
    tileTextures_.clear();
}

int64_t MovieStream::TimeToNextFrameNs() {
    std::lock_guard decoderLock(locks_.decoder);
    return clip_ ? clip_->TimeToNextFrameNs() : 0;
}

MovieStream::Decoded MovieStream::DecodeLocked() {
    bool shown = false;
    if (clip_->DecodeFrame()) {
        std::lock_guard frameLock(locks_.frame);
        shown = clip_->CopyToBuffer(frameBuffer_.data(), pitch_, info_.height, surface_);
        if (shown) frameReady_ = true;
    }
    // A frame that does not decode is passed over, so a damaged movie still moves on; a run of
    // them ends the movie where it is.
    failedFrames_ = shown ? 0 : failedFrames_ + 1;
    clip_->NextFrame();
    const Decoded decoded{clip_->CurrentFrame(), failedFrames_ >= kMaxFailedFrames};
    if (decoded.broken && failedFrames_ == kMaxFailedFrames) {
        DebugLine("%s: %d frames in a row do not decode; the movie ends at frame %d",
                  params_.path.c_str(), kMaxFailedFrames, decoded.frame);
    }
    return decoded;
}

void MovieStream::StoreFrame(const Decoded& decoded) {
    std::lock_guard stateLock(locks_.state);
    frameNumber_ = decoded.frame;
    if (decoded.broken || (!params_.loop && frameNumber_ >= info_.frameCount)) {
        state_ = kMovieHalted;
    }
}

void MovieStream::DecodeThreaded() {
    if (!IsOpen() || GetState() != kMoviePlaying) return;
    Decoded decoded;
    {
        std::lock_guard decoderLock(locks_.decoder);
        if (!clip_) return;
        decoded = DecodeLocked();
    }
    StoreFrame(decoded);
}

void MovieStream::StepUnthreaded(MovieTextures& textures, bool wait) {
    if (!IsOpen() || GetState() != kMoviePlaying) return;
    Decoded decoded;
    {
        std::lock_guard decoderLock(locks_.decoder);
        if (!clip_) return;
        int64_t remaining = clip_->TimeToNextFrameNs();
        if (remaining > 0 && !wait) return;
        int64_t waited = 0;
        while (remaining > 0 && waited < kStepWaitLimitNs) {
            const int64_t slice = std::min(remaining, kStepSleepSliceNs);
            std::this_thread::sleep_for(std::chrono::nanoseconds(slice));
            waited += slice;
            remaining = clip_->TimeToNextFrameNs();
        }
        if (remaining > 0) return;
        decoded = DecodeLocked();
        Upload(textures);
    }
    StoreFrame(decoded);
}

bool MovieStream::CreateTiles(MovieTextures& textures) {
    if (!tileTextures_.empty()) return true;
    if (sharedTexture_ != 0) {
        tileTextures_.push_back(sharedTexture_);
        return true;
    }
    for (int row = 0; row < tiling_.rows; ++row) {
        for (int column = 0; column < tiling_.columns; ++column) {
            const uint32_t texture =
                textures.Create(tiling_.TileWidth(column), tiling_.TileHeight(row), surface_);
            if (texture == 0) {
                ReleaseTextures(textures);
                return false;
            }
            tileTextures_.push_back(texture);
        }
    }
    return true;
}

void MovieStream::Upload(MovieTextures& textures) {
    std::lock_guard frameLock(locks_.frame);
    if (!frameReady_ || frameBuffer_.empty()) return;
    if (!CreateTiles(textures)) return;
    size_t index = 0;
    for (int row = 0; row < tiling_.rows; ++row) {
        for (int column = 0; column < tiling_.columns; ++column, ++index) {
            const int x = column * tiling_.tileSize;
            const int y = row * tiling_.tileSize;
            // Only the movie's own texels; the rest of a texture keeps its zeros.
            const int width = std::min(tiling_.TileWidth(column), info_.width - x);
            const int height = std::min(tiling_.TileHeight(row), info_.height - y);
            if (width <= 0 || height <= 0) continue;
            const uint8_t* source = frameBuffer_.data() + static_cast<size_t>(y) * pitch_ +
                                    static_cast<size_t>(x) * bytesPerPixel_;
            textures.Fill(tileTextures_[index], source, pitch_,
                          static_cast<size_t>(width) * bytesPerPixel_, height);
        }
    }
    frameReady_ = false;
    uploaded_ = true;
}

bool MovieStream::Draw(MovieTextures& textures, int primitiveType, uint32_t primitiveCount,
                       const void* vertices, uint32_t stride) {
    if (!IsOpen()) return false;
    if (Threaded()) Upload(textures);
    if (!uploaded_ || tileTextures_.empty()) return false;
    return textures.Draw(tileTextures_.front(), primitiveType, primitiveCount, vertices, stride);
}

bool MovieStream::Seek(int frame) {
    std::lock_guard decoderLock(locks_.decoder);
    return clip_ && clip_->GoToFrame(frame);
}

int MovieStream::GetState() {
    std::lock_guard stateLock(locks_.state);
    return state_;
}

void MovieStream::SetState(int state) {
    {
        std::lock_guard stateLock(locks_.state);
        state_ = state;
    }
    if (IsOpen()) {
        std::lock_guard decoderLock(locks_.decoder);
        if (clip_) clip_->SetSoundPaused(state != kMoviePlaying);
    }
    if (thread_) thread_->Wake();
}

int MovieStream::GetFrame() {
    std::lock_guard stateLock(locks_.state);
    return frameNumber_;
}

}  // namespace bex
