#pragma once

namespace bex {

class GameContext;

// Hands the shell what it runs of the subsystems above it: the init chains' steps, the kill
// list, the menu, demo and match states of the game root, the loading screen after the boot and
// the message window's font.
void WireSubsystems(GameContext& game);

}  // namespace bex
