#pragma once
#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "game/FrontEndHooks.h"
#include "match/MatchObjects.h"
#include "platform/PlatformServices.h"
#include "shell/ShellObjects.h"

namespace bex {

// Installs the context as the current one before any part is built.
class ContextRegistration {
protected:
    explicit ContextRegistration(class GameContext* context);
    ~ContextRegistration();
};

// Every global object of the game, owned here so a test can build a whole game and throw it
// away. Each subsystem owns its part; the parts are built in the game's construction order, each
// subsystem after the ones below it, and torn down in reverse.
class GameContext : private ContextRegistration,
                    public ShellObjects,
                    public EngineObjects,
                    public MatchObjects,
                    public ArenaObjects,
                    public FrontendObjects {
public:
    explicit GameContext(PlatformServices& services);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // What the match states reach of the front end.
    FrontEndHooks frontEndHooks{*this};
};

// The current game. Exactly one exists while the program or a test runs it.
GameContext& Ctx();

}  // namespace bex
