/*
 * Runs the game on the SDL platform, which outlives it.
 */
#include "platform/real/SdlPlatform.h"
#include "shell/GameContext.h"
#include "shell/StartUp.h"

int main() {
    bex::SdlPlatform platform;
    bex::GameContext game(platform.Services());
    return bex::GameMain(game);
}
