#include "shell/loop/GameFrame.h"

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

bool GameFrame(ShellObjects& shell) {
    if (PlatformFrame(shell)) {
        shell.frame.delta = shell.app.TickCount();
        shell.frame.inGameFrame = true;
        shell.root.Dispatch();
        shell.frame.inGameFrame = false;
        shell.random.Next();
    }
    return true;
}

bool PlatformFrame(ShellObjects& shell) {
    Engine().graphics.SaveViewProjection();
    // A close pumped inside a frame only marks the run state; the run loop acts on it after.
    shell.app.PumpMessages();
    if (!shell.app.IsActiveAndReady()) return false;
    shell.app.WaitForDeviceReady();
    if (shell.frame.inGameFrame) {
        shell.pads.UpdateNested();
    } else {
        shell.pads.Update();
    }
    shell.sound.Update();
    return true;
}

bool GameDeviceInit::Init() {
    return Engine().graphics.Init() && Shell().pads.Init();
}

bool GameShutdown(ShellObjects& shell) {
    shell.root.KillAll();
    // Whatever the kill list left in the application's tables goes too.
    Engine().graphics.ClearBufferTables();
    Engine().textures.ReleaseAll();
    return true;
}

}  // namespace bex
