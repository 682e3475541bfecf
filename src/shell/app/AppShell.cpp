/*
 * Fits the game into the generic framework: it sets the creation options, judges devices, opens
 * sound and input, runs each frame and winds the sound down at the end. A frame passes through the
 * limiter first, then a one-time device set-up, then GameFrame. Quit requests only move the shared
 * run state, which the framework's loop reads.
 */
#include "shell/app/AppShell.h"

#include "common/DebugText.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "shell/ShellObjects.h"
#include "shell/app/ErrorList.h"
#include "shell/loop/GameFrame.h"

namespace bex {

namespace {
// Shut-down waits this long at most for the sound to fall silent.
constexpr uint32_t kSilenceWaitLimitMs = 3000;
}  // namespace

AppShell::AppShell(PlatformServices& platform)
    : AppFramework(platform), archive(*platform.files), sound(platform) {
    title_ = "KOV BEX";
    createWidth_ = 640;
    createHeight_ = 480;
    minDepthBits_ = 24;
    minStencilBits_ = 0;
    useDepth_ = true;
    // No automatic depth buffer: the game's own depth surfaces take its place.
    autoDepthStencil_ = false;
    // The folder must be known before InitPlatformServices builds the sound paths from it.
    install.InitModuleFolder(platform.files->ExecutableFolder());
}

void AppShell::RequestQuit() {
    // Only a running application takes the request, so a late or repeated call cannot set a
    // further advanced state back.
    if (runState_ == RunState::Running) runState_ = RunState::QuitRequested;
}

void AppShell::FailStart() {
    startFailed_ = true;
    RequestQuit();
}

bool AppShell::AcceptDevice(const DeviceCapabilities& caps, uint32_t vertexProcessing, Format) {
    if (!caps.textureAlpha) return false;
    if (vertexProcessing & VertexProcessing::kPure) return false;
    // Four blend matrices are needed unless vertices are processed in software: a device reporting
    // 3 passes only with the kSoftware bit set.
    return caps.maxVertexBlendMatrices > 3 || (vertexProcessing & VertexProcessing::kSoftware);
}

int AppShell::DrawFrame() {
    limiter_.Run(*platform_.clock, [this] { PumpMessages(); });
    if (!deviceInitDone_) {
        // The flag is set only after success, so GameFrame never runs before Init has succeeded; a
        // failure also marks the start as failed.
        if (!Shell().deviceInit.Init()) {
            DebugLine("The graphics device or the pads could not be set up; KOV BEX ends.");
            startFailed_ = true;
            return -1;
        }
        deviceInitDone_ = true;
    }
    GameFrame(Shell());
    return 0;
}

int AppShell::ShutdownGame() {
    GameShutdown(Shell());
    return 0;
}

bool AppShell::InitPlatformServices() {
    sound.SetFolder(SoundChannel::kEffects, install.MakeInstallPath("Sound\\SE\\"));
    sound.SetFolder(SoundChannel::kMusic, install.MakeInstallPath("Sound\\BGM\\"));
    sound.SetFolder(SoundChannel::kVoice, install.MakeInstallPath("Sound\\Announce\\"));
    // Without a sound device the game runs silent; the error shows only if start-up fails later.
    if (sound.Init() < 0) {
        DebugLine("The sound device could not be opened; the game runs silent.");
        Shell().errors.Add(StartError::kNoSound);
    }
    // Unlike sound, input is required: its failure is queued and makes this step fail.
    if (!input.Init(platform_.input)) {
        Shell().errors.Add(StartError::kNoInput);
        return false;
    }
    return true;
}

void AppShell::ReleasePlatformServices() {
    sound.Shutdown();
    input.Release();
}

int AppShell::Shutdown() {
    sound.StopAllChannels();
    const uint32_t start = platform_.clock->TickMs();
    while (sound.Initialised()) {
        sound.Update(false);
        PumpMessages();
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to
        // 0x100 gives 512 ms.
        if (sound.PlayingCount() == 0 || platform_.clock->TickMs() - start >= kSilenceWaitLimitMs) {
            break;
        }
        platform_.clock->SleepMs(1);
    }
    // The framework's shut-down comes last, so the sound is still updated and messages are still
    // pumped during the wait.
    return AppFramework::Shutdown();
}

bool AppShell::HookMessage(const WindowEvent& event) {
    movies.OnActivate(event);
    input.HandleMessage(event);
    // No device reset ever restores the sound here, so regaining activation resumes it.
    if (sound.OnActivate(event)) {
        sound.SetPaused(false);
        sound.Update(true);
    }
    return true;
}

}  // namespace bex
