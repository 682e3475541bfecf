#include "game/GameContext.h"

#include <cassert>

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
    : ContextRegistration(this), platform(services), app(services) {}

GameContext::~GameContext() = default;

GameContext& Ctx() {
    assert(current != nullptr);
    return *current;
}

bool HasContext() {
    return current != nullptr;
}

}  // namespace bex
