#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "common/OptionFlags.h"
#include "shell/app/AppFramework.h"
#include "shell/app/InstallPath.h"
#include "shell/app/RenderTargetSet.h"
#include "shell/debug/DebugFont.h"
#include "shell/files/XpkArchive.h"
#include "shell/input/InputDevices.h"
#include "shell/loop/FrameLimiter.h"
#include "shell/memory/HandleTable.h"
#include "shell/memory/PoolAllocator.h"
#include "shell/movie/DeviceMovieTextures.h"
#include "shell/movie/MoviePlayer.h"
#include "shell/sound/SoundEngine.h"

namespace bex {

// Where the movies come from (set by the movie folder search).
struct MovieDrive {
    bool fromDrive = false;
    std::string root;
};

// The in-game setups of slots 0 to 3, then the words GameOptions and FeatureOffOptions.
constexpr size_t kControlSetupBytes = 4 * kControllerSetupBytes + 8;

// The one application object: the game's choices over the generic framework, and the
// flag words every subsystem tests.
class AppShell : public AppFramework {
public:
    explicit AppShell(PlatformServices& platform);

    // Ends the program after the current frame, exactly as closing the window does.
    void RequestQuit();
    // Ends the program after the current frame as a start that failed: the exit status says so.
    void FailStart();
    bool StartFailed() const { return startFailed_; }
    float TickCount() const { return limiter_.TickCount(); }
    FrameLimiter& Limiter() { return limiter_; }
    void WaitForDeviceReady() { WaitForDevice(); }
    void LoadControlSetup(std::span<const uint8_t, kControlSetupBytes> records);
    void StoreControlSetup(std::span<uint8_t, kControlSetupBytes> records) const;
    // The debug lines the options ask for; drawn by the graphics layer's present.
    void DrawDebugOverlay();

    // The video memory the overlay reports: the render-target set and the movie textures.
    uint64_t RenderTargetBytes() const { return renderTargetBytes_ + movieTextureBytes_; }
    const RenderTargetSet& Targets() const { return targets_; }
    DebugFont& Font() { return debugFont_; }

    OptionFlags flags;
    InstallPath install;
    MovieDrive movieDrive;
    PoolAllocator pool;
    HandleIdCounter handleIds;
    HandleTable vertexBuffers{handleIds};
    HandleTable indexBuffers{handleIds};
    HandleTable textures{handleIds};
    XpkArchive archive;
    // What the file interface reads through: the archive unless a stand-in is put in its place.
    ArchiveFiles* archiveFiles = &archive;
    SoundEngine sound;
    InputDevices input;
    DeviceMovieTextures movieTextures{textures};
    MoviePlayer movies;

protected:
    bool AcceptDevice(const DeviceCapabilities& caps, uint32_t vertexProcessing,
                      Format format) override;
    int OnDeviceCreated() override;
    int OnDeviceReset() override;
    int OnDeviceLost() override;
    int OnDeviceDestroyed() override;
    int DrawFrame() override;
    int ShutdownGame() override;
    int Shutdown() override;
    bool InitPlatformServices() override;
    void ReleasePlatformServices() override;
    bool HookMessage(const WindowEvent& event) override;

private:
    uint32_t ComputeDeviceCapsFlags() const;

    FrameLimiter limiter_;
    bool deviceInitDone_ = false;
    bool startFailed_ = false;
    DebugFont debugFont_{"Arial", 10, DebugFont::kBold};
    RenderTargetSet targets_;
    uint64_t renderTargetBytes_ = 0;
    uint64_t movieTextureBytes_ = 0;
};

}  // namespace bex
