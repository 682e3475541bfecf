#include "game/GameContext.h"
#include "platform/real/SdlPlatform.h"
#include "shell/app/StartUp.h"

int main() {
    bex::SdlPlatform platform;
    bex::GameContext game(platform.Services());
    return bex::GameMain(game);
}
