/*
 * Calls the choice opcodes 32 to 35 directly, without a run, and checks which command each presses
 * and whether it reports the cell as finished. A choice is either fixed by the cell's first
 * parameter or drawn by the weights in the script's personality bytes, or for an appeal by a coin.
 * Choose makes a fresh record for each call, while the script and the random generator carry over
 * until Restart. Draws are predicted by stepping a copy of the generator alongside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "common/GameRandom.h"
#include "match/scripts/RunnerWorld.h"
#include "match/scripts/ScriptOpcodes.h"

namespace bex::test {
namespace {

constexpr uint32_t kLockUpType = 12;

// Both directions are 5, so the cell never leads elsewhere; p1 picks the choice and limit says how
// long the cell is kept.
AiScriptCell Cell(uint8_t opcode, int32_t p1, int32_t limit = 0) {
    return {opcode, 5, 5, 0, p1, limit, 0};
}

// The personality bytes, with the group totals the loader would store.
void SetPersonality(AiScript& script, const std::array<uint8_t, 61>& bytes) {
    // Group g covers the bytes from kStarts[g] up to, but not including, kStarts[g + 1]; the final
    // 61 closes the last group. The case names below count groups from 1 and entries from 0, so
    // group 3, entry 9 is byte 9 + 9.
    static constexpr std::array<int, 9> kStarts = {0, 6, 9, 22, 30, 40, 49, 55, 61};
    script.personality = bytes;
    for (int g = 0; g < 8; ++g) {
        int total = 0;
        for (int i = kStarts[g]; i < kStarts[g + 1]; ++i)
            total += bytes[static_cast<size_t>(i)];
        script.groupTotals[static_cast<size_t>(g)] = static_cast<uint16_t>(total);
    }
}

std::array<uint8_t, 61> Bytes(std::initializer_list<std::pair<int, uint8_t>> set) {
    std::array<uint8_t, 61> bytes{};
    // Bytes not named stay 0, which gives their entries no chance of being drawn.
    for (const auto& [index, value] : set)
        bytes[static_cast<size_t>(index)] = value;
    return bytes;
}

// One call of a choice on a fresh record: the command it pressed into frames 0 and 3 (the
// same in both), or 0 when it pressed nothing.
uint32_t Choose(RunnerWorld& w, const AiScriptCell& cell, bool* finished = nullptr) {
    AiScriptRunner& runner = w.Ready();
    const bool done = RunChoiceOpcode(runner, cell);
    if (finished) *finished = done;
    EXPECT_EQ(w.record.held[0], w.record.held[3]);
    EXPECT_EQ(w.record.pressed[0], w.record.pressed[3]);
    return w.record.held[0] == PadBit::kNone ? 0 : w.record.held[0];
}

// Sets whether slot 0 may use its special, the command 0x60 in the attack and grapple choices.
void Ready(bool ready) {
    Match().rules.perSlot[0].specialReady = ready ? 1 : 0;
}

void LockUpPair(RunnerWorld& w, uint32_t own, uint32_t partner) {
    w.Status(0).flags = own | kLockUpType;
    w.Status(2).flags = partner | kLockUpType;
}

TEST(ScriptChoices, FixedChoicesPressTheirCommandAndKeepTheCellForTheLimit) {
    struct Case {
        uint8_t opcode;
        int32_t choice;
        bool ready;
        uint32_t command;
    };
    const Case cases[] = {
        {32, 0, false, 0x81}, {32, 1, false, 0x82}, {32, 2, false, 0x84}, {32, 3, false, 0x88},
        {32, 4, false, 0x90}, {32, 5, true, 0x60},  {33, 0, false, 0x21}, {33, 1, false, 0x20},
        {33, 2, true, 0x60},  {34, 0, false, 0x41}, {34, 1, false, 0x40},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.opcode} << " choice " << c.choice);
        w.Restart();
        Ready(c.ready);
        // A fixed choice must not touch the generator. With a limit of 1 the first call leaves the
        // cell unfinished and the second, still pressing, finishes it.
        const uint32_t state = Shell().random.State();
        bool finished = true;
        EXPECT_EQ(Choose(w, Cell(c.opcode, c.choice, 1), &finished), c.command);
        EXPECT_FALSE(finished);
        EXPECT_EQ(Choose(w, Cell(c.opcode, c.choice, 1), &finished), c.command);
        EXPECT_TRUE(finished);
        EXPECT_EQ(Shell().random.State(), state);
    }
}

TEST(ScriptChoices, WithoutSpiritEveryChoiceFinishesPressingNothing) {
    RunnerWorld w;
    for (uint8_t opcode : {32, 33, 34, 35}) {
        SCOPED_TRACE(static_cast<int>(opcode));
        w.Restart();
        // Both are put in the lock-up so that for opcode 35 the missing Spirit is the only thing
        // in the way.
        LockUpPair(w, 0, 0);
        w.Status(0).Spirit = 0.0f;
        bool finished = false;
        EXPECT_EQ(Choose(w, Cell(opcode, 0, 5), &finished), 0u);
        EXPECT_TRUE(finished);
    }
}

TEST(ScriptChoices, AttackDrawsFollowTheFirstGroupsWeights) {
    RunnerWorld w;
    SetPersonality(*w.script, Bytes({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}));
    const uint32_t commands[] = {0x81, 0x82, 0x84, 0x88, 0x90, 0x60};
    Ready(true);
    for (int draw = 0; draw < 50; ++draw) {
        GameRandom expected = Shell().random;
        const int r = expected.Next() % 21;
        // Running sums 1, 3, 6, 10, 15, 21: the first above r.
        int entry = 0;
        // For r = 4 the sum goes 1, 3, 6 and stops at entry 2, which is 0x84.
        for (int sum = 1; sum <= r; sum += entry + 1)
            ++entry;
        // Parameter 9 names no fixed attack, so the weights decide.
        EXPECT_EQ(Choose(w, Cell(32, 9)), commands[entry]) << "r " << r;
    }
}

TEST(ScriptChoices, TheSpecialIsNeverDrawnWhileNotReady) {
    RunnerWorld w;
    Ready(false);
    std::set<uint32_t> seen;
    // Parameter 5 asks for the special itself; while that is not ready the call falls back to a
    // draw among the other five.
    for (int call = 0; call < 300; ++call)
        seen.insert(Choose(w, Cell(32, 5)));
    EXPECT_EQ(seen, (std::set<uint32_t>{0x81, 0x82, 0x84, 0x88, 0x90}));
    seen.clear();
    for (int call = 0; call < 100; ++call)
        seen.insert(Choose(w, Cell(33, 2)));
    EXPECT_EQ(seen, (std::set<uint32_t>{0x20, 0x21}));

    // With a single weighted byte every draw gives its command.
    SetPersonality(*w.script, Bytes({{0, 1}}));
    for (int call = 0; call < 20; ++call)
        EXPECT_EQ(Choose(w, Cell(32, 7)), 0x81u);
}

TEST(ScriptChoices, AGroupWithoutAUsableWeightFinishesWithoutADraw) {
    struct Case {
        const char* what;
        uint8_t opcode;
        std::array<uint8_t, 61> bytes;
        bool ready;
    };
    const Case cases[] = {
        {"attack group empty", 32, Bytes({{6, 1}}), true},
        {"attack group only special, not ready", 32, Bytes({{5, 9}}), false},
        {"grapple group empty", 33, Bytes({{0, 1}}), true},
        {"grapple group only special, not ready", 33, Bytes({{8, 9}}), false},
        {"lock-up group empty", 35, Bytes({{0, 1}, {22, 1}}), false},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart();
        LockUpPair(w, 0, 0);
        // The weights sit in neighbouring groups or on a special that is not ready, so they must
        // not count. The cell then finishes on its first call despite the limit of 5.
        SetPersonality(*w.script, c.bytes);
        Ready(c.ready);
        const uint32_t state = Shell().random.State();
        bool finished = false;
        EXPECT_EQ(Choose(w, Cell(c.opcode, 99, 5), &finished), 0u);
        EXPECT_TRUE(finished);
        EXPECT_EQ(Shell().random.State(), state);
    }
}

TEST(ScriptChoices, TheAppealChoiceFlipsACoin) {
    RunnerWorld w;
    for (int call = 0; call < 20; ++call) {
        GameRandom expected = Shell().random;
        // Parameter 2 is past the two fixed appeals; an even draw gives the first of them and an
        // odd draw the second.
        EXPECT_EQ(Choose(w, Cell(34, 2)), expected.Next() % 2 == 0 ? 0x41u : 0x40u);
    }
}

TEST(ScriptChoices, ALockUpChoiceNeedsAPartnerInTheLockUp) {
    struct Case {
        const char* what;
        uint32_t ownType;
        uint32_t partnerType;
        bool partner;
        uint32_t command;
    };
    const Case cases[] = {
        {"both in the lock-up", 12, 12, true, 0x21},
        {"partner not", 12, 1, true, 0},
        {"wrestler not", 4, 12, true, 0},
        {"no partner", 12, 12, false, 0},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart();
        w.Status(0).flags = c.ownType;
        w.Status(2).flags = c.partnerType;
        // Slot 0 named as its own partner means no partner. It is itself in the lock-up, so its
        // flags alone would not turn the choice down. This has to be set before Choose, which
        // copies the partner into the runner.
        w.Slot(0).partner = c.partner ? 2 : 0;
        bool finished = false;
        EXPECT_EQ(Choose(w, Cell(35, 5, 3), &finished), c.command);
        // A refused choice finishes at once, while an accepted one is kept by its limit of 3.
        EXPECT_EQ(finished, c.command == 0);
    }
}

TEST(ScriptChoices, FixedLockUpCodesGiveTheirCommands) {
    const uint32_t commands[] = {0x81, 0x82, 0x84, 0x88, 0x90, 0x21,  0x22,
                                 0x24, 0x28, 0x30, 0x41, 0,    0x101, 0x60};
    RunnerWorld w;
    LockUpPair(w, 0, 0);
    for (int code = 0; code <= 13; ++code) {
        if (code == 11) continue;
        EXPECT_EQ(Choose(w, Cell(35, code)), commands[code]) << code;
    }
    // Code 11: 0x42 on a quarter, else two in three 0x50 or 0x48 by a coin, else 0x44.
    std::set<uint32_t> seen;
    for (int call = 0; call < 100; ++call) {
        // The copy advances only along the branch taken, one to three draws, and the state check
        // below holds the choice to the same number. Each of the four commands comes up a quarter
        // of the time, for example 0x44 on 3/4 * 1/3.
        GameRandom r = Shell().random;
        uint32_t want = 0x44;
        if (r.Next() % 4 == 0) {
            want = 0x42;
        } else if (r.Next() % 3 != 0) {
            want = r.Next() & 1 ? 0x50 : 0x48;
        }
        EXPECT_EQ(Choose(w, Cell(35, 11)), want);
        EXPECT_EQ(Shell().random.State(), r.State());
        seen.insert(want);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(ScriptChoices, TheLockUpGroupFollowsThePairsFlags) {
    struct Case {
        const char* what;
        uint32_t own;
        uint32_t partner;
        // The one weighted byte: the group's entry that the test expects to be drawn.
        int byte;
        // What that entry may give (entries with a coin or a draw give one of several).
        std::set<uint32_t> commands;
    };
    const Case cases[] = {
        {"plain: group 3, entry 9", 0, 0, 9 + 9, {0x30}},
        {"0x20000: group 4, entry 3", 0, 0x20000, 22 + 3, {0x21}},
        {"0x20000: group 4, entry 1", 0x20000, 0, 22 + 1, {0x82, 0x84}},
        {"0x40000: group 5, entry 6", 0x40000, 0, 30 + 6, {0x41}},
        {"0x40000: group 5, entry 8", 0, 0x40000, 30 + 8, {0x101}},
        {"0x40000 and 0x20000: group 6, entry 6",
         0x40000,
         0x20000,
         40 + 6,
         {0x41, 0x42, 0x44, 0x48, 0x50}},
        {"0x40000 and 0x20000: group 6, entry 7", 0x60000, 0, 40 + 7, {0x101}},
        {"corner: group 7, entry 0", 0x200, 0, 49 + 0, {0x81, 0x21}},
        {"corner and 0x40000: group 7, entry 4", 0x200, 0x40000, 49 + 4, {0x101}},
        {"corner and 0x20000: group 8, entry 5", 0x20000, 0x200, 55 + 5, {0x60}},
        {"corner and 0x20000: group 8, entry 2", 0x20200, 0, 55 + 2, {0x88, 0x28, 0x30, 0x90}},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart();
        // A flag counts whichever of the two carries it: 0x40000 and 0x20000 give group 6 both
        // when split over the pair and when one wrestler has both.
        LockUpPair(w, c.own, c.partner);
        // One weighted byte makes the drawn entry certain, so the commands seen are those this
        // entry can give, and only if the flags led to its group.
        SetPersonality(*w.script, Bytes({{c.byte, 3}}));
        std::set<uint32_t> seen;
        for (int call = 0; call < 60; ++call)
            seen.insert(Choose(w, Cell(35, 14)));
        EXPECT_EQ(seen, c.commands);
    }
}

TEST(ScriptChoices, ACornerEntryDrawsInOrder) {
    // Group 7 entry 1: 1 on a quarter, else 2 on a third, else 6 or 7 by a coin.
    RunnerWorld w;
    LockUpPair(w, 0x200, 0);
    // Byte 50 is entry 1 of the group that starts at 49. The group draw is made even though no
    // other entry has a weight.
    SetPersonality(*w.script, Bytes({{50, 2}}));
    for (int call = 0; call < 60; ++call) {
        GameRandom r = Shell().random;
        r.Next();  // the group draw
        uint32_t want = 0x82;
        // The numbers in the comment above are fixed lock-up codes: 1 is 0x82, 2 is 0x84, 6 is
        // 0x22 and 7 is 0x24. Swapping the draws would change both the command and the generator's
        // state.
        if (r.Next() % 4 != 0) want = r.Next() % 3 == 0 ? 0x84 : (r.Next() % 2 ? 0x24 : 0x22);
        EXPECT_EQ(Choose(w, Cell(35, -1)), want);
        EXPECT_EQ(Shell().random.State(), r.State());
    }
}

}  // namespace
}  // namespace bex::test
