/*
 * Turns the current bracket match into a running one. LoadMatch collects the six roster ids, has
 * the menu release its part, refreshes the rule values and loads the participants, then builds the
 * rule word and entrance line-up before it detaches the menu and enters the match. Ids and edited
 * records are both found through PositionEntrant, so a slot's id and its record come from the same
 * entrant byte.
 */
#include <algorithm>

#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "match/MatchObjects.h"
#include "modes/loader/RuleWord.h"
#include "modes/loader/StartPlaces.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex {

namespace {

constexpr uint8_t kAbsent = 100;
constexpr uint8_t kCpu = 5;

// A tournament kind's match: its code, the exhibition type whose places it takes, load slots,
// teams, participant flags, whether an empty entrant leaves its slot free, and the slots whose
// related superstars join the run-in pool.
struct KindPlan {
    uint8_t matchType;
    uint8_t placesOf;
    uint8_t slots;
    std::array<uint8_t, 6> teams;
    std::array<uint8_t, 6> flags;
    bool emptyTest;
    std::array<bool, 6> candidates;
};

// Rows stand in bKind order, as do those of kLineUps. In kinds 0 and 1 the slots flagged 2 are the
// ones left out of the run-in candidates: slots 1 and 3 of kind 0, slots 2 and 5 of kind 1.
constexpr std::array<KindPlan, 4> kKindPlans = {{
    {0, 0, 4, {0, 0, 1, 1}, {0, 2, 0, 2}, true, {true, false, true, false}},
    {1, 1, 6, {0, 0, 0, 1, 1, 1}, {1, 0, 2, 1, 0, 2}, true, {true, true, false, true, true, false}},
    {3, 3, 3, {0, 1, 2}, {0, 0, 0}, false, {true, true, true}},
    {4, 4, 4, {0, 1, 2, 3}, {0, 0, 0, 0}, false, {true, true, true, true}},
}};

constexpr uint8_t kN = LineUpPlan::kNone;
constexpr std::array<LineUpPlan, 4> kLineUps = {{
    {{{{0, 1, kN}, {2, 3, kN}}}, {kN, kN, kN, kN}},
    {{{{0, 1, 2}, {3, 4, 5}}}, {kN, kN, kN, kN}},
    {{{{kN, kN, kN}, {kN, kN, kN}}}, {0, 1, 2, kN}},
    {{{{kN, kN, kN}, {kN, kN, kN}}}, {0, 1, 2, 3}},
}};

constexpr std::array<uint8_t, 6> kIdentity = {0, 1, 2, 3, 4, 5};

}  // namespace

// Writes six bytes, so the caller's buffer must hold that many. Entrant bytes of 101 or 255 pass
// through unchanged, so LoadMatch's one test for 100 and above finds them as well as unused
// positions.
void TournamentScreen::GetMatchEntrants(uint8_t* rosterIds) const {
    for (int slot = 0; slot < 6; ++slot) {
        const int position = PositionEntrant(slot);
        rosterIds[slot] = position < 0 ? kAbsent : abEntrant[static_cast<size_t>(position)];
    }
}

void TournamentScreen::LoadMatch() {
    MatchLoader& loader = matchLoader;
    MatchRules& rules = Match().rules;
    loader.profile.rulePanel = pRulePanel.get();
    loader.BeginLoad();
    std::array<uint8_t, 6> ids{};
    GetMatchEntrants(ids.data());
    rules.tournamentMatch = 1;
    Frontend().menu.ReleaseForTournamentMatch();
    loader.Trace("GameMenu::ReleaseForTournamentMatch");
    loader.ResetRunInPool();
    MatchLoader::ApplyDifficultyOption();
    if (pRulePanel) {
        RuleValues values{};
        pRulePanel->GetValues(values);
        std::transform(values.begin(), values.end(), abRuleValue.begin(),
                       [](int8_t v) { return static_cast<uint8_t>(v); });
    }
    // Without a panel the values already held in abRuleValue are used. The casts keep the bits: -1
    // is held as 255 and comes back as -1.
    std::transform(abRuleValue.begin(), abRuleValue.end(), loader.rules.begin(),
                   [](uint8_t v) { return static_cast<int8_t>(v); });
    loader.abOwnId = ids;

    if (bKind < kKindPlans.size()) {
        const KindPlan& plan = kKindPlans[bKind];
        MatchLoader::SetMatchSides(rules, plan.matchType, plan.slots, plan.teams, plan.flags);
        std::array<uint8_t, 6> controllers = abSlotController;
        // When the computer holds a team's first place and a pad the second, the two swap: 5, 2
        // becomes 2, 5. Only the local copy changes, so abSlotController stays as it was.
        if (bKind == 1) {
            for (size_t first : {size_t{0}, size_t{3}}) {
                if (controllers[first] == kCpu && controllers[first + 1] >= 1 &&
                    controllers[first + 1] <= 4)
                    std::swap(controllers[first], controllers[first + 1]);
            }
        }
        for (int slot = 0; slot < plan.slots; ++slot) {
            const size_t i = static_cast<size_t>(slot);
            const uint8_t id = ids[i];
            if (plan.emptyTest && id >= kAbsent) {
                loader.MarkAbsent(slot);
                continue;
            }
            const int position = PositionEntrant(slot);
            // A negative position is clamped to 0 only to keep the index valid; the record built
            // from it is not passed on, because the pointer below needs a position of 0 or more.
            const EditedSuperstarRecord record{
                std::span<const uint8_t, EditedSuperstarRecord::kBytes>{
                    aEditedEntrant[static_cast<size_t>(std::max(position, 0))]}};
            loader.LoadParticipant(slot, slot, id, controllers[i],
                                   ExhibitionStartPlace(plan.placesOf, slot),
                                   id == MatchLoader::kEdited && position >= 0 ? &record : nullptr);
            if (id <= MatchLoader::kLastPreset && plan.candidates[i])
                loader.AddPresetRunInCandidates(id, slot);
        }
        // Kind 0 marks slots 4 and 5 here, kind 2 slots 3 to 5; kind 1 uses all six and marks
        // none.
        for (int slot = plan.slots; slot < 6; ++slot)
            loader.MarkAbsent(slot);
    } else {
        DebugLine("TournamentScreen::LoadMatch: kind %d has no load slots", bKind);
    }
    loader.FreeTempHeaders();
    rules.ruleWord = ComposeRuleWord(rules.ruleWord, loader.rules, bKind == 1, false);
    loader.BuildEntranceLineUp(bKind < kLineUps.size() ? kLineUps[bKind] : LineUpPlan{});
    loader.LoadCountAndRunIns(loader.rules[RuleRow::RunIn] == 1, kIdentity);
    loader.DetachMenu();
    loader.EnterMatch();
}

}  // namespace bex
