#pragma once
#include "common/FrameDelta.h"
#include "common/GameRandom.h"
#include "engine/Camera.h"
#include "engine/GeometryToolbox.h"
#include "engine/GraphicsDevice.h"
#include "engine/MaterialTable.h"
#include "engine/ModelManager.h"
#include "engine/QuadBatcher.h"
#include "engine/TextureManager.h"
#include "frontend/DemoMatch.h"
#include "frontend/GameMenu.h"
#include "frontend/LetterFont.h"
#include "frontend/LoadingScreen.h"
#include "match/MatchFlow.h"
#include "platform/PlatformServices.h"
#include "shell/AppShell.h"
#include "shell/BootSequence.h"
#include "shell/ErrorList.h"
#include "shell/GameFrame.h"
#include "shell/GameRoot.h"
#include "shell/MovieLayer.h"
#include "shell/PadState.h"
#include "shell/SettingsRecord.h"
#include "shell/SoundManager.h"
#include "shell/StorageDevices.h"
#include "shell/SystemMessages.h"

namespace bex {

// Installs the context as the current one before any member is built.
class ContextRegistration {
protected:
    explicit ContextRegistration(class GameContext* context);
    ~ContextRegistration();
};

// Every global object of the game, built in the game's construction order and owned here,
// so a test can build a whole game and throw it away.
class GameContext : private ContextRegistration {
public:
    explicit GameContext(PlatformServices& services);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    PlatformServices& platform;
    FrameTime frame;
    GameRandom random;

    AppShell app;
    QuadBatcher quads;
    ErrorList errors{platform.messages};
    GraphicsDevice graphics;
    PadState pads{app.input};
    GameDeviceInit deviceInit;
    GameRoot root;

    ModelManager models;
    TextureManager textures;
    MaterialTable materials;
    GeometryToolbox toolbox;
    Camera camera;
    MatchFlow matchFlow;
    SoundManager sound;
    MovieLayer movieLayer;
    BootSequence boot;
    SettingsRecord settings;
    StorageDevices storage;
    SystemMessages systemMessages;
    GameMenu menu;
    LoadingScreen loadingScreen;
    DemoMatch demo;
    LetterFont letterFont;
};

// The current game. Exactly one exists while the program or a test runs it.
GameContext& Ctx();
bool HasContext();

}  // namespace bex
