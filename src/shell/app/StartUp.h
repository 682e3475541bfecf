#pragma once

namespace bex {

struct ShellObjects;

// The program: start-up checks, window, run loop and shut-down. Returns the exit status.
int GameMain(ShellObjects& shell);

// The exit status of a program that could not start; a quit, a declined memory question and a
// second start while the game runs end with 0.
constexpr int kStartFailedStatus = 1;

struct StartUpResult {
    bool proceed = false;
    int exitCode = 0;
};

// The steps before the run loop. When it does not proceed, the program ends with exitCode.
StartUpResult StartUp(ShellObjects& shell);
// Releases what StartUp took (the single-instance lock).
void EndProgram(ShellObjects& shell);

// False when the player declines to go on with too little memory.
bool CheckFreeMemory(ShellObjects& shell);
// False when the movie folder is missing.
bool FindMovieFolder(ShellObjects& shell);
// Opens the archive set; false (with its errors queued) when any of it is missing or bad.
bool InitArchive(ShellObjects& shell);

extern const char kMemoryQuestion[];
extern const char kVirtualMemoryQuestion[];

}  // namespace bex
