#pragma once
#include "common/FrameDelta.h"
#include "common/GameRandom.h"
#include "engine/device/Camera.h"
#include "engine/geometry/GeometryToolbox.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/scene/LightSet.h"
#include "engine/textures/MaterialTable.h"
#include "engine/models/ModelManager.h"
#include "engine/device/QuadBatcher.h"
#include "engine/scene/ScreenEffects.h"
#include "engine/textures/TextureManager.h"
#include "frontend/DemoMatch.h"
#include "frontend/GameMenu.h"
#include "frontend/LetterFont.h"
#include "frontend/LoadingScreen.h"
#include "match/MatchFlow.h"
#include "platform/PlatformServices.h"
#include "shell/app/AppShell.h"
#include "shell/save/BootSequence.h"
#include "shell/app/ErrorList.h"
#include "shell/loop/GameFrame.h"
#include "shell/loop/GameRoot.h"
#include "shell/movie/MovieLayer.h"
#include "shell/input/PadState.h"
#include "shell/save/SaveFlow.h"
#include "shell/save/SettingsRecord.h"
#include "shell/sound/SoundManager.h"
#include "shell/save/StorageDevices.h"
#include "shell/messages/SystemMessages.h"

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
    ScreenEffects effects;
    GeometryToolbox toolbox;
    Camera camera;
    LightSet lights;
    MatchFlow matchFlow;
    SoundManager sound;
    MovieLayer movieLayer;
    BootSequence boot;
    SaveFlow saveFlow;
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
