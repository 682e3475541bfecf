/*
 * Fits the game into the framework: it sets the start values, filters devices, and paces each
 * frame before running the game's own frame code.
 */
#include "shell/AppShell.h"

#include "platform/FileSystem.h"
#include "shell/GameContext.h"
#include "shell/GameFrame.h"

namespace bex {

AppShell::AppShell(PlatformServices& platform) : AppFramework(platform) {
    title_ = "KOV BEX";
    createWidth_ = 640;
    createHeight_ = 480;
    minDepthBits_ = 24;
    minStencilBits_ = 0;
    useDepth_ = true;
    // No automatic depth buffer: the game's own depth surfaces take its place.
    autoDepthStencil_ = false;
    install.InitModuleFolder(platform.files->ExecutableFolder());
}

void AppShell::RequestQuit() {
    if (runState_ == RunState::Running) runState_ = RunState::QuitRequested;
}

// With three blend matrices, hardware and mixed processing are refused and software processing
// passes, provided the device has textureAlpha.
bool AppShell::AcceptDevice(const DeviceCapabilities& caps, uint32_t vertexProcessing, Format) {
    if (!caps.textureAlpha) return false;
    if (vertexProcessing & VertexProcessing::kPure) return false;
    return caps.maxVertexBlendMatrices > 3 || (vertexProcessing & VertexProcessing::kSoftware);
}

int AppShell::DrawFrame() {
    limiter_.Run(*platform_.clock, [this] { PumpMessages(); });
    // The flag is set after success, and a failed Init returns -1, which ends the run loop.
    if (!deviceInitDone_) {
        if (!Ctx().deviceInit.Init()) return -1;
        deviceInitDone_ = true;
    }
    GameFrame(Ctx());
    return 0;
}

int AppShell::ShutdownGame() {
    GameShutdown(Ctx());
    return 0;
}

}  // namespace bex
