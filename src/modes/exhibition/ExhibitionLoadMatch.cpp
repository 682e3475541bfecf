/*
 * Turns the choices made on the screen into a loaded match. LoadMatch releases the menu, prepares
 * the loader and the rules, then loads each slot of the match type or marks it absent, and hands
 * the result data to the results screen before it enters the match. Screen positions and load
 * slots are numbered differently, and SlotParticipants holds the mapping between them. Random
 * picks must already be resolved, which StartMatch does just before the call.
 */
#include <algorithm>

#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/CheckedEditSave.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/widgets/RulePanel.h"
#include "match/MatchObjects.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/loader/RuleWord.h"
#include "modes/loader/StartPlaces.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kN = LineUpPlan::kNone;
// Entries are load slots, not screen positions: two groups of up to three, then slots that stand
// alone. Type 0 groups slots 0 and 1, which hold participant 0 and his second, 4. Type 6 groups
// two and leaves slot 2 alone.
constexpr std::array<LineUpPlan, ExhibitionScreen::kTypes> kLineUps = {{
    {{{{0, 1, kN}, {2, 3, kN}}}, {kN, kN, kN, kN}},
    {{{{0, 1, 2}, {3, 4, 5}}}, {kN, kN, kN, kN}},
    {{{{0, 1, kN}, {2, 3, kN}}}, {kN, kN, kN, kN}},
    {{{{kN, kN, kN}, {kN, kN, kN}}}, {0, 1, 2, kN}},
    {{{{kN, kN, kN}, {kN, kN, kN}}}, {0, 1, 2, 3}},
    {{{{kN, kN, kN}, {kN, kN, kN}}}, {0, 1, 2, 3}},
    {{{{0, 1, kN}, {kN, kN, kN}}}, {2, kN, kN, kN}},
    {{{{0, 1, 2}, {kN, kN, kN}}}, {3, kN, kN, kN}},
}};

constexpr uint8_t kTag = 1;
constexpr uint8_t kBattleRoyal = 5;
constexpr uint8_t kHandicap3 = 7;

// The participant of each load slot: the positions' slots, then the participants no slot
// takes in the slots left (type 0: 0, 4, 1, 5, 2, 3).
std::array<uint8_t, 6> SlotParticipants(uint8_t type) {
    std::array<uint8_t, 6> participant;
    participant.fill(MatchLoader::kNone);
    std::array<bool, 6> placed{};
    for (int p = 0; p < 6; ++p) {
        const int slot = PositionLoadSlot(type, p);
        if (slot < 0) continue;
        participant[static_cast<size_t>(slot)] = static_cast<uint8_t>(p);
        placed[static_cast<size_t>(p)] = true;
    }
    size_t next = 0;
    for (uint8_t& p : participant) {
        if (p != MatchLoader::kNone) continue;
        // The remaining participants are handed out lowest first. The scan ends inside the array
        // only because there are as many free slots as unplaced participants, which needs
        // PositionLoadSlot to give each position a slot of its own.
        while (placed[next])
            ++next;
        p = static_cast<uint8_t>(next);
        placed[next] = true;
    }
    return participant;
}

uint8_t Controller(uint8_t owner) {
    // Controllers count from 1, so pad 0 becomes 1; kNoPad and anything above it become the CPU.
    return owner < ExhibitionScreen::kNoPad ? static_cast<uint8_t>(owner + 1) : MatchLoader::kCpu;
}

}  // namespace

void ExhibitionScreen::LoadMatch() {
    ++loadCalls;
    loadedParticipant = abParticipant;
    MatchLoader& loader = matchLoader;
    MatchRules& rules = Match().rules;
    const uint8_t type = bExhibitionType;

    loader.profile.rulePanel = pRulePanel.get();
    loader.BeginLoad();
    rules.tournamentMatch = 0;
    Frontend().menu.ReleaseForExhibitionMatch();
    loader.Trace("GameMenu::ReleaseForExhibitionMatch");
    // Without a panel abRule keeps the values it already had, and those go to the loader.
    if (pRulePanel) pRulePanel->GetValues(abRule);
    loader.rules = abRule;
    loader.ResetRunInPool();
    MatchLoader::ApplyDifficultyOption();

    const std::array<uint8_t, 6> slotParticipant = SlotParticipants(type);
    loader.abOwnId = abParticipant;
    if (type < kTypes) {
        const TypePlan& plan = ExhibitionTypePlan(type);
        MatchLoader::SetMatchSides(rules, plan.matchType, plan.slots, plan.teams, plan.flags);
        // A copy, so the swap below leaves the screen's own pad assignment alone. If slot 0 has no
        // pad and slot 1 has pad 1, slot 0 ends up with pad 1 and slot 1 with none.
        std::array<uint8_t, kPositions> owners = abSlotPad;
        if (type == kTag) {
            // A human always starts as the legal man of his team.
            for (size_t first : {size_t{0}, size_t{3}}) {
                if (owners[first] == kNoPad && owners[first + 1] < kNoPad)
                    std::swap(owners[first], owners[first + 1]);
            }
        }
        for (int slot = 0; slot < plan.slots; ++slot) {
            const size_t i = static_cast<size_t>(slot);
            const uint8_t p = slotParticipant[i];
            const uint8_t id = abParticipant[p];
            // In these two types a place may stay unfilled; its slot is marked absent and nothing
            // is loaded for it.
            if (type <= kTag && id == kNoParticipant) {
                loader.MarkAbsent(slot);
                continue;
            }
            if (type == kHandicap3 && !MatchLoader::IsLoadable(id)) {
                DebugLine("v(o\\o)v Into Fail CharNamber %d in 3vs1", id);
                loader.MarkAbsent(slot);
                continue;
            }
            // Only an edited superstar reads a record; a preset's edit slot is never looked at.
            const EditedRecordBytes copy =
                id == kEdited
                    ? CheckedEditRecord(EditedSuperstarBlock(aEditBlock[p]), abEditSlot[p])
                    : EditedRecordBytes{};
            const EditedSuperstarRecord record(copy);
            // The record lives for this pass of the loop only, so the loader must be done with the
            // pointer when the call returns.
            loader.LoadParticipant(slot, p, id, Controller(owners[i]),
                                   ExhibitionStartPlace(type, slot),
                                   id == kEdited ? &record : nullptr);
            // In types 0 and 1 the seconds, at positions 4 and 5, are kept out of the run-in
            // candidates.
            if (id <= kLastPresetId && (type > kTag || p < kMainPositions))
                loader.AddPresetRunInCandidates(id, slot);
        }
        // Slots the type does not use are marked too, so each one ends up either loaded or absent.
        for (int slot = plan.slots; slot < kPositions; ++slot)
            loader.MarkAbsent(slot);
    } else {
        DebugLine("ExhibitionScreen::LoadMatch: match type %d has no load slots", type);
    }
    loader.FreeTempHeaders();
    rules.ruleWord = ComposeRuleWord(rules.ruleWord, abRule, type == kTag, type == kBattleRoyal);
    loader.BuildEntranceLineUp(type < kTypes ? kLineUps[type] : LineUpPlan{});
    loader.LoadCountAndRunIns(abRule[RuleRow::RunIn] == 1, slotParticipant);
    loader.DetachMenu();

    // The results are copied into the screen's members first, because the results screen is given
    // pointers to these arrays and the storage has to outlive this call.
    abResultId = loader.abResultId;
    abResultPicture = loader.abResultPicture;
    abResultSide = loader.abResultSide;
    if (ResultsScreen* results = Frontend().menu.Results()) {
        results->SetPictureIds(abResultPicture.data());
        results->SetPresenceIds(abResultId.data());
        results->SetOwners(abResultSide.data());
        // Taken before EnterMatch, so the snapshot shows the unlock bits as they stood when the
        // match began.
        Shell().settings.GetUnlockBits(results->unlockSnapshot);
    }
    loader.Trace("ResultsScreen hand-off");
    loader.EnterMatch();
}

}  // namespace bex
