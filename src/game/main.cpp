/*
 * Adjusts the allocator before the platform and the game are built, then returns GameMain's
 * result.
 */
#include "game/GameContext.h"
#include "platform/host/HostAllocator.h"
#include "platform/real/SdlPlatform.h"
#include "shell/app/StartUp.h"

int main() {
    bex::KeepLargeBlocksReturnable();
    bex::SdlPlatform platform;
    bex::GameContext game(platform.Services());
    return bex::GameMain(game);
}
