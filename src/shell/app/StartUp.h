#pragma once

namespace bex {

class GameContext;

// The program: start-up checks, window, run loop and shut-down. Returns the exit status.
int GameMain(GameContext& game);

struct StartUpResult {
    bool proceed = false;
    int exitCode = 0;
};

// The steps before the run loop. When it does not proceed, the program ends with exitCode.
StartUpResult StartUp(GameContext& game);
// Releases what StartUp took (the single-instance lock).
void EndProgram(GameContext& game);

// False when the player declines to go on with too little memory.
bool CheckFreeMemory(GameContext& game);
// False when the movie folder is missing.
bool FindMovieFolder(GameContext& game);
// Opens the archive set; false (with its errors queued) when any of it is missing or bad.
bool InitArchive(GameContext& game);

extern const char kMemoryQuestion[];
extern const char kVirtualMemoryQuestion[];

}  // namespace bex
