#include "shell/loop/GameFrame.h"

#include "game/GameContext.h"

namespace bex {

bool GameFrame(GameContext& game) {
    if (PlatformFrame(game)) {
        game.frame.delta = game.app.TickCount();
        game.root.Dispatch();
        game.random.Next();
    }
    return true;
}

bool PlatformFrame(GameContext& game) {
    game.graphics.SaveViewProjection();
    game.app.PumpMessages();
    if (!game.app.IsActiveAndReady()) return false;
    game.app.WaitForDeviceReady();
    game.pads.Update();
    game.sound.Update();
    return true;
}

bool GameDeviceInit::Init() {
    GameContext& game = Ctx();
    return game.graphics.Init() && game.pads.Init();
}

bool GameShutdown(GameContext& game) {
    game.root.KillAll();
    game.graphics.ClearBufferTables();
    return true;
}

}  // namespace bex
