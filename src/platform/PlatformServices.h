#pragma once

namespace bex {

class Clock;
class WindowSystem;
class MessageBoxes;
class InstanceLock;
class MemoryStatusSource;
class FileSystem;
class SoundBackend;
class InputBackend;
class GraphicsSystem;
class MovieDecoder;

// The seams between the game and its platform. A real and a null backend fill this.
struct PlatformServices {
    Clock* clock = nullptr;
    WindowSystem* window = nullptr;
    MessageBoxes* messages = nullptr;
    InstanceLock* instanceLock = nullptr;
    MemoryStatusSource* memory = nullptr;
    FileSystem* files = nullptr;
    SoundBackend* sound = nullptr;
    InputBackend* input = nullptr;
    // The graphics adapters and the devices made for the window.
    GraphicsSystem* graphicsSystem = nullptr;
    MovieDecoder* movies = nullptr;
};

}  // namespace bex
