/*
 * Prepares the next ladder match and hands control to it. LoadMatch frees menu resources, sets the
 * CPU difficulty from belt, wins and option, then fills slot 0 with the player and slot 1 with the
 * opponent whose index is the win count. The ladder fields of the screen are its input, while the
 * loader and the shared match rules receive the result. Entering the match is the last step, after
 * participants, rules and line-up are in place.
 */
#include <array>

#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/CheckedEditSave.h"
#include "match/MatchObjects.h"
#include "modes/loader/RuleWord.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Controller value for the CPU. A player's pad is passed as pad + 1, so pads 0 to 3 give 1 to 4
// and do not collide with it.
constexpr uint8_t kCpu = 5;
constexpr std::array<uint8_t, 6> kIdentity = {0, 1, 2, 3, 4, 5};

// The CPU difficulty offsets of a belt's ladder by difficulty option and match.
struct LadderRows {
    uint8_t length;
    // Rows shorter than 12 are padded with zeros, so length must bound the index.
    std::array<std::array<int8_t, 12>, 3> rows;
};

constexpr std::array<LadderRows, 5> kLadders = {{
    {12,
     {{{-15, -14, -13, -12, -11, -10, -9, -8, -7, -5, -2, 0},
       {-5, 5, 10, 15, 17, 18, 19, 20, 21, 22, 23, 25},
       {25, 30, 35, 40, 41, 42, 43, 45, 47, 48, 49, 50}}}},
    {10,
     {{{-20, -17, -14, -12, -10, -8, -5, -3, -2, 0},
       {-10, 6, 9, 12, 15, 18, 20, 22, 24, 25},
       {20, 25, 30, 35, 37, 39, 43, 45, 49, 50}}}},
    {8,
     {{{-20, -18, -16, -14, -12, -9, -5, 0},
       {-10, -5, 0, 5, 10, 15, 20, 25},
       {15, 20, 25, 30, 35, 40, 48, 50}}}},
    // Belts 3 and 4.
    {6, {{{-20, -17, -14, -11, -5, 0}, {-10, -5, 0, 8, 15, 25}, {15, 20, 25, 30, 45, 50}}}},
    {3, {{{-25, -15, -5}, {-10, 10, 20}, {15, 20, 40}}}},
}};
// Belts 3 and 4 share one ladder, so belt 5 uses the last entry, index 4.
constexpr std::array<uint8_t, 6> kBeltLadder = {0, 1, 2, 3, 3, 4};

}  // namespace

// Looks up belt, then option, then wins. Belt 2 with option 1 and 3 wins reads the fourth value of
// the middle row of the 8-match ladder, which is 5.
void TitleMatchScreen::SetLadderDifficulty() {
    std::array<uint8_t, kOptionCount> options{};
    Shell().settings.GetOptions(options);
    const uint8_t d = options[0];
    // Without a matching row the difficulty keeps its earlier value.
    if (belt >= kBeltLadder.size() || d > 2) {
        DebugLine("TitleMatchScreen: belt %d with difficulty %d has no ladder row", belt, d);
        return;
    }
    const LadderRows& ladder = kLadders[kBeltLadder[belt]];
    int w = wins;
    if (w >= ladder.length) {
        if (!shortLadderTold) {
            DebugLine("TitleMatchScreen: belt %d has no offset for match %d; its last one is used",
                      belt, w);
            shortLadderTold = true;
        }
        // A ninth match on an 8-match ladder has w = 8 and reads index 7 again.
        w = ladder.length - 1;
    }
    Match().scripts.difficulty = ladder.rows[d][static_cast<size_t>(w)];
}

void TitleMatchScreen::LoadMatch() {
    MatchLoader& loader = matchLoader;
    MatchRules& rules = Match().rules;
    loader.BeginLoad();
    rules.tournamentMatch = 0;
    Frontend().menu.ReleaseForTitleMatch();
    loader.Trace("GameMenu::ReleaseForTitleMatch");
    loader.ResetRunInPool();
    SetLadderDifficulty();
    rules.team[0] = 0;
    rules.team[1] = 1;
    rules.participantFlags[0] = 0;
    rules.participantFlags[1] = 0;
    // Set before ComposeRuleWord, which reads loader.rules further down.
    loader.rules = {static_cast<int8_t>(r0), static_cast<int8_t>(r1), static_cast<int8_t>(r2),
                    static_cast<int8_t>(r3), static_cast<int8_t>(r4), static_cast<int8_t>(r5),
                    static_cast<int8_t>(r6), static_cast<int8_t>(r7)};

    // A win count outside the 12 opponent entries gives no opponent id instead of reading past the
    // array.
    const uint8_t opponent = wins >= 0 && static_cast<size_t>(wins) < opponents.size()
                                 ? opponents[static_cast<size_t>(wins)]
                                 : MatchLoader::kNone;
    loader.abOwnId = {playerSuperstar,    opponent,           MatchLoader::kNone,
                      MatchLoader::kNone, MatchLoader::kNone, MatchLoader::kNone};
    // The edit block is consulted only when the player chose the edited superstar; otherwise the
    // record is built from zeroed bytes.
    const EditedRecordBytes copy =
        playerSuperstar == MatchLoader::kEdited
            ? CheckedEditRecord(EditedSuperstarBlock(editBlock), editedSlot)
            : EditedRecordBytes{};
    const EditedSuperstarRecord record(copy);
    const struct {
        uint8_t id;
        uint8_t controller;
        StartPlace place;
    } loads[2] = {{playerSuperstar, static_cast<uint8_t>(playerPad + 1), {-30, -30, 1}},
                  {opponent, kCpu, {30, 30, 0}}};
    for (int slot = 0; slot < 2; ++slot) {
        const auto& l = loads[slot];
        // Only slot 0 can receive the edited record; an opponent with the edited id gets a null
        // pointer.
        loader.LoadParticipant(slot, slot, l.id, l.controller, l.place,
                               l.id == MatchLoader::kEdited && slot == 0 ? &record : nullptr);
        if (l.id <= MatchLoader::kLastPreset) loader.AddPresetRunInCandidates(l.id, slot);
    }
    // Slots 2 to 5 are marked too, so each of the six slots is either loaded or absent.
    for (int slot = 2; slot < 6; ++slot)
        loader.MarkAbsent(slot);
    loader.FreeTempHeaders();
    rules.ruleWord = ComposeRuleWord(rules.ruleWord, loader.rules, false, false);
    rules.matchType = 0;
    LineUpPlan lineUp;
    lineUp.singles = {0, 1, LineUpPlan::kNone, LineUpPlan::kNone};
    loader.BuildEntranceLineUp(lineUp);
    loader.LoadCountAndRunIns(r7 == 1, kIdentity);
    loader.DetachMenu();
    loader.EnterMatch();
}

}  // namespace bex
