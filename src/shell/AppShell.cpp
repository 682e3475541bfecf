#include "shell/AppShell.h"

#include "platform/FileSystem.h"
#include "shell/GameContext.h"
#include "shell/GameFrame.h"

namespace bex {

AppShell::AppShell(PlatformServices& platform) : AppFramework(platform) {
    title_ = "KOV BEX";
    createWidth_ = 640;
    createHeight_ = 480;
    install.InitModuleFolder(platform.files->ExecutableFolder());
}

void AppShell::RequestQuit() {
    if (runState_ == RunState::Running) runState_ = RunState::QuitRequested;
}

int AppShell::DrawFrame() {
    limiter_.Run(*platform_.clock, [this] { PumpMessages(); });
    if (!deviceInitDone_) {
        if (!Ctx().deviceInit.Init()) return -1;
        deviceInitDone_ = true;
    }
    GameFrame(Ctx());
    return 0;
}

bool AppShell::InitPlatformServices() {
    if (!input.Init(platform_.input)) return false;
    return true;
}

void AppShell::ReleasePlatformServices() {
    input.Release();
}

bool AppShell::HookMessage(const WindowEvent& event) {
    input.HandleMessage(event);
    return true;
}

int AppShell::ShutdownGame() {
    GameShutdown(Ctx());
    return 0;
}

}  // namespace bex
