#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bex {

// The menu movie driver's state, kept from program start whatever screen or match comes
// between (one for the whole front end).
struct MenuMovieDriver {
    static constexpr uint8_t kNoRequest = 0;
    static constexpr uint8_t kFirstStart = 1;
    static constexpr uint8_t kChange = 2;

    uint8_t started = 0;
    uint8_t request = kNoRequest;
    int32_t pendingEntry = -1;
    uint8_t pendingLoop = 0;
};

// The menu movie table read from MenuMovie.txt and the screens' movie steps: a background movie
// on the video wall, or a full-screen movie that holds the menu until it ends.
class MenuMovieList {
public:
    // One call of Play, PlayEntry or Stop, as a test's log keeps it.
    struct Call {
        enum class Kind : uint8_t { kPlay, kPlayEntry, kStop };
        Kind kind = Kind::kStop;
        int entry = -1;
        int option = 0;
        bool operator==(const Call&) const = default;
    };

    static constexpr int kEntries = 100;
    static constexpr size_t kNameBytes = 64;
    static constexpr uint8_t kNoEntry = 255;
    static constexpr int32_t kCountdownTicks = 30;
    // The video wall's face in the menu scene.
    static constexpr float kQuadX = -33.984f;
    static constexpr float kQuadY = -26.432f;
    static constexpr float kQuadZ = -35.0f;
    static constexpr float kQuadWidth = 67.968f;
    static constexpr float kQuadHeight = 52.864f;

    enum class Kind { kBackground, kFullScreenAfterCountdown, kFullScreenAtOnce };
    // The kind of an entry 0..99.
    static Kind KindOf(int entry);

    // Reads "name,byte,texwidth,texheight" rows; false when the file cannot be opened or a
    // number field is longer than 30 characters (the rows before it stay).
    bool Load(const char* path);
    // The per-frame movie step of a screen that shows a movie; false when a full-screen movie
    // played in this call was cut short by a button.
    bool Play(int entry, int loop);
    // Starts an entry at a key time of a screen.
    void PlayEntry(int entry);
    // True for a full-screen entry, which it also arms for the next Play.
    bool NeedsRestart(int entry);
    // A screen's full-screen movie has ended, or could not play and counts as ended: its
    // request is dropped, and the next Play adds that screen's background movie again.
    void EndFullScreen();
    void Stop();
    // 4 stopped, 2 playing, 8 halted at its end, paused or no movie at all; else 0.
    int GetLayerState() const;
    void StopAllMovies();
    void StopUnthreadedMovies();

    // The row's movie name; empty outside 0..99.
    const char* Name(int entry) const;

    std::array<std::array<char, kNameBytes>, kEntries> names{};
    // Read and kept; nothing uses them.
    std::array<uint8_t, kEntries> byteValues{};
    std::array<int32_t, kEntries> textureWidths{};
    std::array<int32_t, kEntries> textureHeights{};
    uint8_t currentEntry = kNoEntry;
    // The entry a screen's key time started last, whether or not background movies play.
    uint8_t lastStartedEntry = kNoEntry;
    uint8_t fullScreenPending = 0;
    int32_t fullScreenCountdown = 0;
    // Set by a test: every Play, PlayEntry and Stop is appended.
    std::vector<Call>* log = nullptr;

private:
    // False, with one debug line per run of the same bad entry, for an entry outside 0..99.
    bool Accept(int entry, const char* operation);
    void AddPendingMovie(int entry, bool full, int loop);

    bool refusing_ = false;
    int refusedEntry_ = 0;
};

}  // namespace bex
