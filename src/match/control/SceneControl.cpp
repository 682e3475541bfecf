#include "match/MatchObjects.h"
#include "match/control/ScriptDrive.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

// The brawl scripts: the attacker's, then the entrant's, each first for an attacker who is no
// scene performer and then for one who is.
constexpr int kBrawlAttacker = 0;
constexpr int kBrawlEntrant = 2;
constexpr int16_t kRingZone = 0;
constexpr int16_t kLastHomeZone = 4;

// Zones 0 to 4 are the ring and its four apron strips; -1 (on no node) is not among them.
bool NearTheRing(int16_t zone) {
    return zone >= kRingZone && zone <= kLastHomeZone;
}

bool TeamWindowOpen(const MatchRules& rules, int slot) {
    const uint8_t team = rules.team[static_cast<size_t>(slot)];
    return team < MatchRules::kTeams && (rules.teamWindows[team].flags & 0x1);
}

// The scene script that takes the slot over this tick, or null when it keeps its own control.
AiScript* SceneScriptFor(WrestlerSlots& slots, int slot) {
    const InterSceneRecord& brawl = slots.interScene;
    if (brawl.active) {
        const int performer = brawl.attackerIsPerformer ? 1 : 0;
        if (slot == brawl.attackerSlot)
            return slots.sceneScripts.InterScene()[kBrawlAttacker + performer];
        if (slot == brawl.entrantSlot)
            return slots.sceneScripts.InterScene()[kBrawlEntrant + performer];
        return nullptr;
    }

    const RunInState& runIn = slots.runIn;
    if (runIn.quietTimer > 0.0f) {
        for (size_t place = 0; place < runIn.queueCopy.size(); ++place) {
            if (runIn.queueCopy[place] == slot) return slots.sceneScripts.RunIn()[place];
        }
    }

    const MatchRules& rules = Match().rules;
    const uint8_t flags = rules.participantFlags[static_cast<size_t>(slot)];
    const int16_t zone = Match().navGraph.ZoneOf(slot);
    AiScript* home = slots.sceneScripts.Home()[static_cast<size_t>(slot)];
    if (rules.ruleWord & RuleFlag::kElimination) {
        return (flags & ParticipantFlag::kOut) && NearTheRing(zone) ? home : nullptr;
    }
    if (flags & ParticipantFlag::kOutsideRing) return NearTheRing(zone) ? home : nullptr;
    if ((rules.ruleWord & RuleFlag::kPartnerMode) && !(flags & ParticipantFlag::kLegal) &&
        !TeamWindowOpen(rules, slot)) {
        return zone == kRingZone ? home : nullptr;
    }
    if ((flags & ParticipantFlag::kOut) && runIn.quietTimer < 0.0f && NearTheRing(zone))
        return home;
    return nullptr;
}

}  // namespace

bool WrestlerSlots::ControlByScene(int slot) {
    if (!Live(slot)) return false;
    AiScript* script = SceneScriptFor(*this, slot);
    // A place whose script did not load leaves the wrestler to its own control.
    if (!script) return false;
    DriveByScript(*this, slot, script, 1);
    return true;
}

}  // namespace bex
