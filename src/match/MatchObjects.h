#pragma once
#include "match/body/BodyScaler.h"
#include "match/collision/ArenaCollision.h"
#include "match/events/CrowdFlashes.h"
#include "match/events/WrestlerEffects.h"
#include "match/flow/MatchFlow.h"
#include "match/flow/MatchStage.h"
#include "match/hits/WrestlerHitResponses.h"
#include "match/navigation/NavGraph.h"
#include "match/rules/MatchRules.h"
#include "match/scripts/AiScript.h"
#include "match/wrestlers/ItemHands.h"
#include "match/wrestlers/RingRopes.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// The match simulation's global objects, in the game's construction order.
struct MatchObjects {
    MatchObjects() = default;
    MatchObjects(const MatchObjects&) = delete;
    MatchObjects& operator=(const MatchObjects&) = delete;

    // Everything a match leaves behind goes, so that the next match starts as the first did.
    void ResetMatchState();

    BodyScaler bodyScaler;
    ArenaCollision arenaCollision;
    MatchRules rules;
    AiScriptRunner scripts;
    NavGraph navGraph;
    WrestlerSlots wrestlers;
    WrestlerHitResponses hitResponses;
    MatchFlow matchFlow;
    // What the match states run besides the wrestlers and the rules.
    MatchStage stage;
    // The arena's item manager, handed over by the game's wiring.
    ItemHands* itemHands = nullptr;
    // The arena's ring; none until the arena has one, and then the ropes stay still.
    RingRopes* ringRopes = nullptr;
    // What the motion events reach that is not built yet (see each interface); each may be none,
    // and then its events do nothing beyond their random draws.
    CrowdFlashes* cameraFlashes = nullptr;
    WrestlerEffects* effectList = nullptr;
};

// The running game's match objects.
MatchObjects& Match();

}  // namespace bex
