/*
 * Plays movies whose picture is computed rather than read. Opening a path checks that a file
 * exists, picks a clip description by its lower-case name and returns a player with its own copy
 * of it. A player decodes the current frame, paints the last decoded one into the caller's buffer
 * as a flat colour, and steps on. One decode must succeed before there is anything to copy.
 * Players count themselves in the decoder that opened them, so it must outlive them.
 */
#include "platform/null/GeneratedMovie.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace bex {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class GeneratedClipPlayer : public MovieClip {
public:
    GeneratedClipPlayer(GeneratedMovieDecoder& owner, const GeneratedClip& clip)
        : owner_(owner), clip_(clip) {
        ++owner_.live;
    }
    ~GeneratedClipPlayer() override { --owner_.live; }

    MovieInfo Info() const override {
        return {clip_.width, clip_.height, clip_.frameCount, clip_.frameRate};
    }
    int64_t TimeToNextFrameNs() override { return owner_.holdFrames ? 1000000000 : 0; }
    bool DecodeFrame() override {
        // NextFrame may leave current_ one past the last frame, and the clip starts over here:
        // with 10 frames, frame 9 is followed by 10, which decodes as 0.
        if (current_ >= clip_.frameCount) current_ = 0;
        // A damaged frame leaves decoded_ alone, so CopyToBuffer goes on painting the last good
        // one.
        if (current_ >= clip_.damagedFrom && current_ < clip_.damagedTo) return false;
        decoded_ = current_;
        return true;
    }
    bool CopyToBuffer(uint8_t* dest, size_t pitch, int rows, MovieSurface surface) override {
        if (decoded_ < 0) return false;
        const int bytes = MovieSurfaceBytes(surface);
        uint8_t pixel[4];
        PackMovieColour(GeneratedMovieDecoder::FrameColour(decoded_), surface, pixel);
        const int height = std::min(rows, clip_.height);
        // A row stays within the pitch: with 2-byte pixels and a pitch of 100, at most 50 pixels
        // are written.
        const size_t width = std::min<size_t>(static_cast<size_t>(clip_.width), pitch / bytes);
        // Has to come before the first row, which is written without another look at the height.
        if (height <= 0) return true;
        // One row pixel by pixel, the others copied from it: a movie runs under every headless
        // menu, so this runs every frame of most tests.
        const size_t rowBytes = width * static_cast<size_t>(bytes);
        for (size_t x = 0; x < width; ++x)
            std::memcpy(dest + x * bytes, pixel, static_cast<size_t>(bytes));
        for (int y = 1; y < height; ++y)
            std::memcpy(dest + static_cast<size_t>(y) * pitch, dest, rowBytes);
        return true;
    }
    void NextFrame() override {
        if (current_ < clip_.frameCount) ++current_;
    }
    bool GoToFrame(int frame) override {
        if (frame < 0 || frame >= clip_.frameCount) return false;
        current_ = frame;
        return true;
    }
    int CurrentFrame() const override { return current_; }
    void SetSoundPaused(bool) override {}

private:
    GeneratedMovieDecoder& owner_;
    GeneratedClip clip_;
    int current_ = 0;
    int decoded_ = -1;
};

}  // namespace

void PackMovieColour(uint32_t argb, MovieSurface surface, uint8_t* out) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    uint16_t word = 0;
    switch (surface) {
        case MovieSurface::kX8R8G8B8:
        case MovieSurface::kA8R8G8B8:
            out[0] = static_cast<uint8_t>(b);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(r);
            out[3] = surface == MovieSurface::kA8R8G8B8 ? static_cast<uint8_t>(a) : 0xFF;
            return;
        case MovieSurface::kR8G8B8:
            out[0] = static_cast<uint8_t>(b);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(r);
            return;
        case MovieSurface::kR5G6B5:
            // Each channel keeps its top bits: 0xFF1165C8 gives 2, 25 and 25, so the word is
            // 0x1339 and the bytes go out as 0x39, 0x13.
            word = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
            break;
        case MovieSurface::kX1R5G5B5:
        case MovieSurface::kA1R5G5B5:
            word = static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
            if (surface == MovieSurface::kA1R5G5B5 && a >= 0x80) word |= 0x8000;
            break;
        case MovieSurface::kA4R4G4B4:
            word = static_cast<uint16_t>(((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) |
                                         (b >> 4));
            break;
    }
    out[0] = static_cast<uint8_t>(word & 0xFF);
    out[1] = static_cast<uint8_t>(word >> 8);
}

// The factors are odd, so each channel takes 256 different values before it repeats: frames 0 to
// 255 all differ, and frame 256 looks like frame 0. Frame 0 is 0xFF1165C8.
uint32_t GeneratedMovieDecoder::FrameColour(int frame) {
    const uint32_t k = static_cast<uint32_t>(frame);
    return 0xFF000000u | (((k * 53 + 17) & 0xFF) << 16) | (((k * 97 + 101) & 0xFF) << 8) |
           ((k * 31 + 200) & 0xFF);
}

std::unique_ptr<MovieClip> GeneratedMovieDecoder::Open(const std::string& hostPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(hostPath, error)) return nullptr;
    GeneratedClip clip;
    {
        // The lock covers only the lookup and the copy, so a later SetClip changes future opens
        // but not a clip already playing.
        std::lock_guard lock(mutex_);
        auto it = clips_.find(Lower(std::filesystem::path(hostPath).filename().string()));
        clip = it == clips_.end() ? defaultClip_ : it->second;
    }
    if (clip.width <= 0 || clip.height <= 0) return nullptr;
    ++opened;
    return std::make_unique<GeneratedClipPlayer>(*this, clip);
}

void GeneratedMovieDecoder::SetClip(const std::string& fileName, const GeneratedClip& clip) {
    std::lock_guard lock(mutex_);
    clips_[Lower(fileName)] = clip;
}

}  // namespace bex
