#pragma once
#include "common/FrameDelta.h"
#include "common/GameRandom.h"
#include "platform/PlatformServices.h"
#include "shell/app/AppShell.h"
#include "shell/app/ErrorList.h"
#include "shell/input/PadState.h"
#include "shell/loop/GameFrame.h"
#include "shell/loop/GameRoot.h"
#include "shell/messages/SystemMessages.h"
#include "shell/movie/MovieLayer.h"
#include "shell/save/BootSequence.h"
#include "shell/save/SaveFlow.h"
#include "shell/save/SettingsRecord.h"
#include "shell/save/StorageDevices.h"
#include "shell/sound/SoundManager.h"

namespace bex {

// The application shell's global objects, in the game's construction order.
struct ShellObjects {
    explicit ShellObjects(PlatformServices& services) : platform(services), app(services) {}
    ShellObjects(const ShellObjects&) = delete;
    ShellObjects& operator=(const ShellObjects&) = delete;

    PlatformServices& platform;
    FrameTime frame;
    GameRandom random;

    AppShell app;
    ErrorList errors{platform.messages};
    PadState pads{app.input};
    GameDeviceInit deviceInit;
    GameRoot root;
    SoundManager sound;
    MovieLayer movieLayer;
    BootSequence boot;
    SaveFlow saveFlow;
    SettingsRecord settings;
    StorageDevices storage;
    SystemMessages systemMessages;
};

// The running game's shell objects.
ShellObjects& Shell();
// Whether a game is running (false while it is being torn down).
bool HasContext();

}  // namespace bex
