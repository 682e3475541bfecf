#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace bex {

// Pixel layouts a movie frame can be copied in; each matches the texture format of that name
// (little-endian words, so X8R8G8B8 is stored B, G, R, X).
enum class MovieSurface : uint8_t {
    kX8R8G8B8,
    kR8G8B8,
    kR5G6B5,
    kX1R5G5B5,
    kA8R8G8B8,
    kA4R4G4B4,
    kA1R5G5B5,
};

int MovieSurfaceBytes(MovieSurface surface);

struct MovieInfo {
    int width = 0;
    int height = 0;
    int frameCount = 0;
    // Frames per second; 0 when the file does not say.
    double frameRate = 0.0;
};

// What the player can hold: rates that give a whole-millisecond pause, frame numbers with room
// to count past the end, and a frame buffer of at most 64 MB.
constexpr double kMovieMinFrameRate = 1.0;
constexpr double kMovieMaxFrameRate = 250.0;
constexpr int kMovieMaxFrames = 1 << 24;
constexpr int kMovieMaxSide = 4096;

// Why a movie of this description cannot be played, or null when it can.
const char* MovieInfoProblem(const MovieInfo& info);

// Largest movie file opened.
constexpr uint64_t kMaxMovieFileBytes = 1ull << 31;
// Why the file cannot be opened as a movie before any decoder reads it (missing, not a regular
// file, or larger than any movie the game plays), or null when it may be tried.
inline constexpr char kMovieFileMissing[] = "missing";
const char* MovieFileProblem(const std::string& hostPath);

// One open movie. Not thread-safe: its user serialises every call.
class MovieClip {
public:
    virtual ~MovieClip() = default;

    virtual MovieInfo Info() const = 0;
    // Nanoseconds until the next frame is due; 0 or less when it is due now.
    virtual int64_t TimeToNextFrameNs() = 0;
    bool IsNextFrameDue() { return TimeToNextFrameNs() <= 0; }
    // Decodes the current frame (after the last one: the first one again).
    virtual bool DecodeFrame() = 0;
    // Copies the decoded frame: `rows` rows (at most the height) of `pitch` bytes.
    virtual bool CopyToBuffer(uint8_t* dest, size_t pitch, int rows, MovieSurface surface) = 0;
    virtual void NextFrame() = 0;
    // Makes `frame` (counted from 0) the current frame.
    virtual bool GoToFrame(int frame) = 0;
    // The frame the next decode shows, counted from 0; the frame count once the last frame has
    // been passed.
    virtual int CurrentFrame() const = 0;
    // The movie's sound follows its stream: paused while the stream is not playing.
    virtual void SetSoundPaused(bool paused) = 0;
};

// Opens movie files. Open may be called from any thread.
class MovieDecoder {
public:
    virtual ~MovieDecoder() = default;
    // Whether movies play their sound through the sound device.
    virtual void UseSound(bool on) = 0;
    // Nothing when the file is missing or holds no decodable video.
    virtual std::unique_ptr<MovieClip> Open(const std::string& hostPath) = 0;
};

}  // namespace bex
