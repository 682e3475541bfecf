#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/MovieDecoder.h"
#include "platform/WindowSystem.h"
#include "shell/movie/MovieStream.h"
#include "shell/movie/MovieTextures.h"
#include "shell/movie/MovieThread.h"

namespace bex {

// Plays movies into textures: three movie slots, three shared textures, one handle opened
// ahead, and the movie thread for the streams that decode on it.
class MoviePlayer {
public:
    static constexpr int kSlotCount = 3;

    struct TextureSlot {
        bool inUse = false;
        int width = 0;
        int height = 0;
        uint32_t texture = 0;
    };

    MoviePlayer() = default;
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // Chooses the texture format, sets the sound up and starts the thread; false when no format
    // is accepted or the thread cannot start.
    bool Init(MovieDecoder& decoder, MovieTextures& textures, bool withSound);
    void Release();
    bool CreateTextureSlot(int slot, int width, int height);

    bool Open(int slot, const MovieOpenParams* params, bool threaded, bool wait);
    // Returns once the stream is closed, on whichever thread it lives.
    void CloseSlot(int slot);
    void CloseAll();
    void CloseUnthreaded();
    // The first empty slot, or -1.
    int FreeSlot() const;
    void Step(int slot, bool wait);

    // Opens a handle for the path ahead of its Open (true if one is already open).
    bool OpenDirect(const std::string& path);
    void CloseDirect();

    // Activation pause: every stream stops while the application is inactive.
    void OnActivate(const WindowEvent& event);

    bool Initialised() const { return initialised_; }
    bool IsActive() const { return active_; }
    MovieSurface Surface() const { return surface_; }
    MovieStream* Stream(int slot);
    const TextureSlot& GetTextureSlot(int slot) const { return textureSlots_.at(slot); }
    bool ThreadRunning() const { return thread_ && thread_->Running(); }
    // Drawing a stream needs the textures it was made with.
    MovieTextures* Textures() const { return textures_; }

private:
    bool ReserveTextureSlot(MovieStream& stream);
    void DropStream(int slot);

    bool initialised_ = false;
    bool active_ = true;
    std::array<std::unique_ptr<MovieStream>, kSlotCount> slots_;
    std::array<TextureSlot, kSlotCount> textureSlots_;
    MovieSurface surface_ = MovieSurface::kX8R8G8B8;
    uint32_t nextStreamId_ = 1;
    MovieDecoder* decoder_ = nullptr;
    MovieTextures* textures_ = nullptr;
    MovieLocks locks_;
    std::unique_ptr<MovieThread> thread_;
    std::string preopenedPath_;
    std::unique_ptr<MovieClip> preopened_;
};

}  // namespace bex
