#pragma once

namespace bex {

class GameContext;

// The platform step: input and sound, then the game root; one random draw per game frame.
bool GameFrame(GameContext& game);
// False when the application is inactive or not ready (the game root does not run).
bool PlatformFrame(GameContext& game);

// The first-frame initialisation: the graphics layer, then the pads.
class GameDeviceInit {
public:
    bool Init();
};

// Runs the game root's kill list.
bool GameShutdown(GameContext& game);

}  // namespace bex
