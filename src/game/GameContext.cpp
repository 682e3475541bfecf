/*
 * Keeps the pointer to the one running game and serves the global accessors from it. Shell,
 * Engine, Match, Arena and Frontend return the same context, seen as one of its base classes.
 */
#include "game/GameContext.h"

#include <cassert>

#include "game/GameWiring.h"

namespace bex {

namespace {
GameContext* current = nullptr;
}

ContextRegistration::ContextRegistration(GameContext* context) {
    assert(current == nullptr && "one game at a time");
    current = context;
}

ContextRegistration::~ContextRegistration() {
    current = nullptr;
}

GameContext::GameContext(PlatformServices& services)
    : ContextRegistration(this), ShellObjects(services) {
    // Wiring comes last because it takes the addresses of parts that must already exist.
    WireSubsystems(*this);
}

GameContext::~GameContext() = default;

GameContext& Ctx() {
    assert(current != nullptr);
    return *current;
}

bool HasContext() {
    return current != nullptr;
}

ShellObjects& Shell() {
    return Ctx();
}

EngineObjects& Engine() {
    return Ctx();
}

MatchObjects& Match() {
    return Ctx();
}

ArenaObjects& Arena() {
    return Ctx();
}

FrontendObjects& Frontend() {
    return Ctx();
}

}  // namespace bex
