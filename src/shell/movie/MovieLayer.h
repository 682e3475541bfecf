#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/RenderDevice.h"

namespace bex {

class MovieStream;
struct TextureEntry;

// Pre-transformed vertex of the screen quad: position, rhw, diffuse, specular, one uv pair.
struct MovieScreenVertex {
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u, v;
};
static_assert(sizeof(MovieScreenVertex) == 32);

// World-space vertex of the world quad.
struct MovieWorldVertex {
    float x, y, z;
    uint32_t diffuse, specular;
    float u, v;
};
static_assert(sizeof(MovieWorldVertex) == 28);

// One movie placed on the screen or in the world.
struct MovieSlot {
    bool active = false;
    bool opened = false;
    bool visible = false;
    int playerSlot = 0;
    std::string fileName;
    int drawMode = 0;
    float x = 0, y = 0, z = 0, width = 0, height = 0;
    // The texture size the caller intends; kept, never read.
    int textureWidth = 0, textureHeight = 0;
    int loop = 0;
};

// Movie kinds.
constexpr int kMovieStepped = 0;
constexpr int kMovieBackground = 1;
constexpr int kMovieEntrance = 2;

// Draw modes.
constexpr int kMovieWorldQuad = 0;
constexpr int kMovieScreenQuad = 1;

// The game's side of movie playback: two placed movies over the movie player, and blocking
// full-screen playback.
class MovieLayer {
public:
    static constexpr int kMaxSlots = 2;

    bool Init();
    void Release();

    // The new slot count, or 0 when the movie cannot be added.
    int AddMovie(float x, float y, float z, float width, float height, int textureWidth,
                 int textureHeight, const std::string& name, int kind, int drawMode, int loop,
                 int playerSlot);
    void StartAll(int lastSlot);
    void StopAll(bool onlyUnthreaded);
    bool Step(int playerSlot, int flag);
    // State 2 playing, 8 halted or ended, 4 stopped.
    bool IsSlotInState(int slot, int state);
    void Draw();
    void TogglePause();
    void SetAllPlaying(bool play);
    int ToggleSlot(int slot);
    void SetBackgroundMovies(bool on) { backgroundMovies_ = on; }
    bool OpenDirect(const std::string& name);
    bool CloseDirect();
    // Full screen until the movie ends (true) or a button of pad 0 is held (false).
    bool PlayBlocking(int playerSlot);

    // "Movie\" + the name with its extension replaced by ".bik", as a host path, when it exists.
    std::optional<std::string> MoviePath(const std::string& name) const;

    int SlotCount() const { return count_; }
    const MovieSlot& Slot(int slot) const { return slots_.at(static_cast<size_t>(slot)); }
    bool Playing() const { return playing_; }
    bool BackgroundMovies() const { return backgroundMovies_; }
    const std::array<MovieScreenVertex, 4>& ScreenQuad() const { return screenQuad_; }
    const std::array<MovieWorldVertex, 4>& WorldQuad() const { return worldQuad_; }
    // The logo drawn in place of a world movie that is not open; null when it did not load.
    const TextureEntry* Logo() const { return logo_; }

private:
    // The stream of a slot whose movie was opened, or null.
    MovieStream* SlotStream(int slot);
    void BuildQuad(const MovieSlot& slot);
    void DrawSlot(const MovieSlot& slot);
    bool SlotEnded(int slot);

    std::array<MovieSlot, kMaxSlots> slots_{};
    int count_ = 0;
    bool playing_ = false;
    bool backgroundMovies_ = true;
    TextureEntry* logo_ = nullptr;
    std::array<MovieScreenVertex, 4> screenQuad_{};
    std::array<MovieWorldVertex, 4> worldQuad_{};
};

}  // namespace bex
