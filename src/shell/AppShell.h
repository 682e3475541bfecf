#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "common/OptionFlags.h"
#include "shell/AppFramework.h"
#include "shell/DebugFont.h"
#include "shell/FrameLimiter.h"
#include "shell/InstallPath.h"
#include "shell/RenderTargetSet.h"

namespace bex {

// Where the movies come from (set by the movie folder search).
struct MovieDrive {
    bool fromDrive = false;
    std::string root;
};

// The movie player's device steps; they stand empty until the movie player exists.
struct MoviePlayerSteps {
    std::function<bool()> init = [] { return true; };
    std::function<bool()> createTextures = [] { return true; };
    std::function<void()> shutdown = [] {};
};

// The one application object: the game's choices over the generic framework, and the
// flag words every subsystem tests.
class AppShell : public AppFramework {
public:
    explicit AppShell(PlatformServices& platform);

    // Ends the program after the current frame, exactly as closing the window does.
    void RequestQuit();
    float TickCount() const { return limiter_.TickCount(); }
    FrameLimiter& Limiter() { return limiter_; }
    void WaitForDeviceReady() { WaitForDevice(); }
    // The debug lines the options ask for; drawn by the graphics layer's present.
    void DrawDebugOverlay();

    // The video memory the overlay reports: the render-target set and the movie textures.
    uint64_t RenderTargetBytes() const { return renderTargetBytes_ + movieTextureBytes_; }
    const RenderTargetSet& Targets() const { return targets_; }
    DebugFont& Font() { return debugFont_; }

    OptionFlags flags;
    InstallPath install;
    MovieDrive movieDrive;
    MoviePlayerSteps moviePlayer;
    // Bytes in use in the game heap, for the overlay.
    std::function<uint64_t()> poolUsedBytes = [] { return uint64_t{0}; };

protected:
    bool AcceptDevice(const DeviceCapabilities& caps, uint32_t vertexProcessing,
                      Format format) override;
    int OnDeviceCreated() override;
    int OnDeviceReset() override;
    int OnDeviceLost() override;
    int OnDeviceDestroyed() override;
    int DrawFrame() override;
    int ShutdownGame() override;

private:
    uint32_t ComputeDeviceCapsFlags() const;

    FrameLimiter limiter_;
    bool deviceInitDone_ = false;
    DebugFont debugFont_{"Arial", 10, DebugFont::kBold};
    RenderTargetSet targets_;
    uint64_t renderTargetBytes_ = 0;
    uint64_t movieTextureBytes_ = 0;
};

}  // namespace bex
