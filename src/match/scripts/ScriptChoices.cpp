/*
 * Carries out the choice cells of a behaviour script: attack, grapple, appeal and lock-up. A cell
 * either names its choice or leaves it to a weighted draw over the script's personality bytes, and
 * the result becomes a command word that is pressed into the pad record. Lock-up choices go
 * through an intermediate code from 0 to 13, picked according to the flags of both wrestlers.
 * Nothing is remembered between calls, so a cell that takes several ticks draws anew on each of
 * them.
 */
#include <array>
#include <cstdint>

#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr std::array<uint32_t, 5> kAttacks = {0x81, 0x82, 0x84, 0x88, 0x90};
constexpr uint32_t kSpecial = 0x60;
// No command: the cell finishes pressing nothing.
constexpr uint32_t kNothing = 0;
constexpr uint32_t kLockUpType = 12;

// Personality groups as counted from 1, with their first byte and entry count.
struct Group {
    // Must agree with the group starts used by the script loader, because the totals are computed
    // there and the entries are summed here.
    int number;
    int first;
    int entries;
};
constexpr Group kAttackGroup = {1, 0, 6};
constexpr Group kGrappleGroup = {2, 6, 3};

int Draw() {
    return Shell().random.Next();
}

// Plus 0 or 1.
int Coin() {
    return Draw() % 2;
}

bool SpecialReady(int slot) {
    return Match().rules.perSlot[static_cast<size_t>(slot)].specialReady != 0;
}

// The first entry whose running sum of the group's bytes exceeds a draw below the group's
// total; -1 when the total is 0 (no draw) or the bytes run out first.
int DrawEntry(const AiScript& script, const Group& group) {
    const uint16_t total = script.groupTotals[static_cast<size_t>(group.number - 1)];
    if (total == 0) return -1;
    // With weights 10, 0, 30 and a draw of 10, the sums are 10, 10 and 40, so entry 2 is taken. An
    // entry of weight 0 is never chosen.
    const int r = Draw() % total;
    int sum = 0;
    for (int i = 0; i < group.entries; ++i) {
        sum += script.personality[static_cast<size_t>(group.first + i)];
        if (sum > r) return i;
    }
    return -1;
}

// A draw from a group whose last entry is the special, drawn again while it is not ready.
// -1, without a draw, when no other entry has weight and the special is not ready.
int DrawWithSpecial(const AiScript& script, const Group& group, bool ready) {
    // Without this test the loop below would never end for a group in which only the special has
    // weight.
    if (!ready) {
        int others = 0;
        for (int i = 0; i + 1 < group.entries; ++i)
            others += script.personality[static_cast<size_t>(group.first + i)];
        if (others == 0) return -1;
    }
    for (;;) {
        const int entry = DrawEntry(script, group);
        // The result -1 also leaves the loop here, since it differs from the last entry.
        if (entry != group.entries - 1 || ready) return entry;
    }
}

uint32_t Attack(const AiScript& script, int32_t choice, bool ready) {
    if (choice >= 0 && choice < 5) return kAttacks[static_cast<size_t>(choice)];
    // A special that is asked for but not ready falls through to the draw, as does a choice
    // outside 0 to 5.
    if (choice == 5 && ready) return kSpecial;
    const int entry = DrawWithSpecial(script, kAttackGroup, ready);
    if (entry < 0) return kNothing;
    return entry < 5 ? kAttacks[static_cast<size_t>(entry)] : kSpecial;
}

uint32_t Grapple(const AiScript& script, int32_t choice, bool ready) {
    static constexpr std::array<uint32_t, 3> kGrapples = {0x21, 0x20, kSpecial};
    // Choice 2 is the special and needs it to be ready; otherwise the draw decides.
    if (choice == 0 || choice == 1 || (choice == 2 && ready))
        return kGrapples[static_cast<size_t>(choice)];
    const int entry = DrawWithSpecial(script, kGrappleGroup, ready);
    return entry < 0 ? kNothing : kGrapples[static_cast<size_t>(entry)];
}

uint32_t Appeal(int32_t choice) {
    if (choice == 0) return 0x41;
    if (choice == 1) return 0x40;
    return Coin() == 0 ? 0x41 : 0x40;
}

// The lock-up code of a corner group's entry.
int CornerCode(int entry) {
    switch (entry) {
        case 0:
            return Draw() & 1 ? 5 : 0;
        case 1:
            // The nested draws give equal shares: 1/4 for code 1, then 1/3 of the remaining 3/4
            // for code 2, and the last half split between 6 and 7. The next entry does the same
            // with 3, 4, 8 and 9.
            if (Draw() % 4 == 0) return 1;
            if (Draw() % 3 == 0) return 2;
            return 6 + Coin();
        case 2:
            if (Draw() % 4 == 0) return 3;
            if (Draw() % 3 != 0) return 8 + Coin();
            return 4;
        case 3:
            return Draw() % 5 == 0 ? 10 : 11;
        case 4:
            return 12;
        default:
            return 13;
    }
}

// The lock-up code of an entry of groups 4 to 6, which share their first six entries.
int SharedCode(int entry, int group) {
    switch (entry) {
        case 0:
            return 0;
        case 1:
            return 1 + Coin();
        case 2:
            return 3 + Coin();
        case 3:
            return 5;
        case 4:
            return 6 + Coin();
        case 5:
            return 8 + Coin();
        case 6:
            // Group 5 has ten entries and gives codes 10 and 11 an entry each. Groups 4 and 6 have
            // one entry for both and split it 1 to 4, which moves their later entries down by one.
            if (group == 5) return 10;
            return Draw() % 5 == 0 ? 10 : 11;
        case 7:
            return group == 5 ? 11 : 12;
        case 8:
            return group == 5 ? 12 : 13;
        default:
            return 13;
    }
}

// The lock-up code drawn by the pair's move flags; -1 for a group without weight.
int DrawLockUpCode(const AiScript& script, uint32_t eitherFlags) {
    // A flag on either wrestler counts, because the caller combines both words. The corner
    // outranks the stun check, and the variant flag then picks between the two groups of each
    // case.
    const bool corner = eitherFlags & MoveFlag::kInCorner;
    const bool variant = eitherFlags & MoveFlag::kVariant;
    const bool stun = eitherFlags & MoveFlag::kStunCheck;
    if (corner) {
        const int entry = DrawEntry(script, variant ? Group{8, 55, 6} : Group{7, 49, 6});
        return entry < 0 ? -1 : CornerCode(entry);
    }
    if (stun) {
        const Group group = variant ? Group{6, 40, 9} : Group{5, 30, 10};
        const int entry = DrawEntry(script, group);
        return entry < 0 ? -1 : SharedCode(entry, group.number);
    }
    if (variant) {
        const int entry = DrawEntry(script, Group{4, 22, 8});
        return entry < 0 ? -1 : SharedCode(entry, 4);
    }
    // Group 3 has 13 entries that are already the codes 0 to 12, so it needs no translation and
    // never gives 13.
    return DrawEntry(script, Group{3, 9, 13});
}

uint32_t LockUpCommand(int code) {
    static constexpr std::array<uint32_t, 14> kCommands = {
        0x81, 0x82, 0x84, 0x88, 0x90, 0x21, 0x22, 0x24, 0x28, 0x30, 0x41, 0, 0x101, kSpecial};
    // Code 11 has no fixed command; its 0 in the table only keeps the positions. The draws below
    // give 0x42, 0x44, 0x48 and 0x50 a quarter each.
    if (code != 11) return kCommands[static_cast<size_t>(code)];
    if (Draw() % 4 == 0) return 0x42;
    if (Draw() % 3 != 0) return Draw() & 1 ? 0x50 : 0x48;
    return 0x44;
}

uint32_t LockUp(const AiScriptRunner& runner, int32_t choice) {
    WrestlerSlots& slots = Match().wrestlers;
    const WrestlerSlot* self = slots.Live(runner.slot);
    const WrestlerSlot* partner = slots.Live(runner.partnerSlot);
    if (!self || !partner || runner.partnerSlot == runner.slot) return kNothing;
    const uint32_t own = self->status->flags;
    const uint32_t theirs = partner->status->flags;
    // Both wrestlers must be in the lock-up type at this moment, or nothing is pressed.
    if ((own & MoveFlag::kTypeMask) != kLockUpType || (theirs & MoveFlag::kTypeMask) != kLockUpType)
        return kNothing;
    const int code =
        choice >= 0 && choice <= 13 ? choice : DrawLockUpCode(*runner.script, own | theirs);
    return code < 0 ? kNothing : LockUpCommand(code);
}

}  // namespace

bool RunChoiceOpcode(AiScriptRunner& runner, const AiScriptCell& cell) {
    const WrestlerSlot* self = Match().wrestlers.Live(runner.slot);
    // True tells the runner that the cell is finished, so a wrestler without spirit moves on
    // instead of being stuck here.
    if (!runner.script || !runner.record || !self || self->status->Spirit <= 0.0f) return true;
    const AiScript& script = *runner.script;
    uint32_t command = kNothing;
    switch (cell.opcode) {
        case ScriptOp::kAttackChoice:
            command = Attack(script, cell.param1, SpecialReady(runner.slot));
            break;
        case ScriptOp::kGrappleChoice:
            command = Grapple(script, cell.param1, SpecialReady(runner.slot));
            break;
        case ScriptOp::kAppealChoice:
            command = Appeal(cell.param1);
            break;
        case ScriptOp::kLockUpChoice:
            command = LockUp(runner, cell.param1);
            break;
        default:
            break;
    }
    if (command == kNothing) return true;
    PressInto(*runner.record, command, 0);
    PressInto(*runner.record, command, 3);
    // While this is false the runner stays on the cell and calls again next tick.
    return CountToLimit(*runner.script, cell.param2);
}

}  // namespace bex
