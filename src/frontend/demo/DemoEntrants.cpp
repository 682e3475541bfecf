/*
 * Queues the entrance scenes of a demo's wrestlers and fills the matching arena entrant records. A
 * group of three load slots is checked against the tag team table: a match gives one team scene
 * with shared records, no match gives one scene per wrestler. The load slots must be filled
 * beforehand, and so must the rules' teams, which are copied into the records.
 */
#include "arena/ArenaObjects.h"
#include "arena/scenes/SceneRecord.h"
#include "frontend/FrontendObjects.h"
#include "frontend/demo/DemoMatch.h"
#include "frontend/lists/FrontEndLists.h"
#include "frontend/lists/TagTeamMembers.h"
#include "match/MatchObjects.h"

namespace bex {

namespace {
constexpr char kShowName[] = "BEX";
constexpr int kTeams = 17;
}  // namespace

void DemoMatch::SetEntrantRecord(int slot, int16_t id, uint8_t introKind, bool teamEntrance) {
    if (slot < 0 || slot >= kSlots) return;
    const auto s = static_cast<size_t>(slot);
    FillEntrantRecord(Arena().entrants[s], id, introKind, teamEntrance,
                      static_cast<int8_t>(Match().rules.team[s]), 0, 0);
}

// Returns the lowest-numbered team that contains every filled id, with each id's member position.
// The team may have members who are not present. A side of fewer than two wrestlers never counts
// as a team.
DemoMatch::TeamFound DemoMatch::FindTeam(const std::array<uint8_t, 3>& ids, int count) {
    if (count < 2) return {};
    for (int team = 0; team < kTeams; ++team) {
        TeamFound found;
        found.team = team;
        bool all = true;
        for (size_t i = 0; i < ids.size() && all; ++i) {
            // An empty slot neither rules a team out nor receives a position.
            if (ids[i] == kNone) continue;
            // Assumes the id is missing until a member matches; the outer loop then stops at the
            // first id that is not in this team.
            all = false;
            for (int k = 0; k < 3; ++k) {
                if (TagTeamMember(team, k) != ids[i]) continue;
                found.positions[i] = static_cast<int8_t>(k);
                all = true;
            }
        }
        if (all) return found;
    }
    return {};
}

// The side of load slots 3g..3g+2 enters as one team when a tag team holds all of it, else
// each superstar alone in slot order.
void DemoMatch::AddEntrances(int group) {
    ScenePlayer& player = Arena().scenePlayer;
    const size_t first = static_cast<size_t>(group) * 3;
    const std::array<uint8_t, 3> ids = {abSlotId[first], abSlotId[first + 1], abSlotId[first + 2]};
    int count = 0;
    for (uint8_t id : ids)
        count += id != kNone;
    const TeamFound found = FindTeam(ids, count);
    if (found.team < 0) {
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == kNone) continue;
            const CharacterHeader& header = Frontend().menu.Header(ids[i]);
            const auto slot = static_cast<uint8_t>(first + i);
            player.AddScene(ids[i], header.displayName.data(), header.secondName.data(), kShowName,
                            0, SceneType::kEntrance, slot, SceneRecord::kNoSlot,
                            SceneRecord::kNoSlot);
            SetEntrantRecord(slot, ids[i], header.kind, false);
        }
        return;
    }
    // Performer k is the load slot of the team's k-th member.
    std::array<uint8_t, 3> performers = {SceneRecord::kNoSlot, SceneRecord::kNoSlot,
                                         SceneRecord::kNoSlot};
    // Turns slot-to-member into member-to-slot. In group 1 (slots 3 to 5), if slot 3 holds member
    // 1 and slot 5 holds member 0, performers becomes 5, 3, kNoSlot.
    for (size_t i = 0; i < ids.size(); ++i) {
        const int8_t k = found.positions[i];
        if (k >= 0) performers[static_cast<size_t>(k)] = static_cast<uint8_t>(first + i);
    }
    const auto team = static_cast<uint8_t>(found.team);
    player.AddScene(team, GetTeamName(team), nullptr, kShowName, 0, SceneType::kTeamEntrance,
                    performers[0], performers[1], performers[2]);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == kNone) continue;
        const CharacterHeader& header = Frontend().menu.Header(ids[i]);
        // Every present member's record carries the team's code in place of the wrestler's own id,
        // with the team entrance flag set.
        SetEntrantRecord(static_cast<int>(first + i), TeamCode(team), header.kind, true);
    }
}

}  // namespace bex
