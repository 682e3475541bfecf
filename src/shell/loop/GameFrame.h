#pragma once

namespace bex {

struct ShellObjects;

// The platform step: input and sound, then the shell root; one random draw per shell frame.
bool GameFrame(ShellObjects& shell);
// False when the application is inactive or not ready (the shell root does not run).
// Called inside a game frame it is nested: the frame's press edges stay as they are.
bool PlatformFrame(ShellObjects& shell);

// The first-frame initialisation: the graphics layer, then the pads.
class GameDeviceInit {
public:
    bool Init();
};

// Runs the shell root's kill list, then empties the buffer and texture tables.
bool GameShutdown(ShellObjects& shell);

}  // namespace bex
