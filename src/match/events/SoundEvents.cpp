/*
 * Turns a motion's sound event into a sound effect. RunSoundEvent looks the event's id up in
 * kSoundOps: an id without an entry plays the event's own record, an item rule goes to the held
 * item, and for the rest SoundRow picks a row from the hit flags, the position, the wrestler's
 * voice or a random draw. The value kNo stands for silence throughout. The draws come from the
 * shell's shared generator, so a changed number of draws also changes what its other users get.
 */
#include <algorithm>
#include <iterator>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/hits/HitFlags.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

enum class Rule : uint8_t {
    // first when the hit was light, second when heavy, else third (-1: that case does not
    // count).
    kStrength,
    // first inside the ring square, second outside.
    kPlace,
    kFixed,
    // Voice rows, v + first.
    kVoice,
    kVoiceOneInThree,
    kVoiceOneInFive,
    kVoiceEvenOdd,
    kVoiceRare,
    // The held item's sound first.
    kItem,
    kNothing,
};

// The rule decides how the three numbers are read; one that an entry leaves out stays at -1.
struct SoundOp {
    uint16_t opcode;
    Rule rule;
    int16_t first = -1;
    int16_t second = -1;
    int16_t third = -1;
    // Hit flags that make a hit light.
    uint16_t light = 0;
};

constexpr uint16_t kLight = 0x1C0;
// Contains the kLight bits and adds two more, so more hits count as light.
constexpr uint16_t kLightOrMiddle = 0x7C0;
constexpr uint16_t kHeavy = HitFlag::kStrength7 | HitFlag::kStrength8 | HitFlag::kStrength9;
constexpr int16_t kNo = -1;

// Searched from the top by opcode, so each opcode needs a single entry. With 0xF000 a light hit
// plays row 2 and any other hit row 3, heavy ones included, because its second is kNo.
constexpr SoundOp kSoundOps[] = {
    {0xF000, Rule::kStrength, 2, kNo, 3, kLight},
    {0xF060, Rule::kStrength, 2, kNo, 3, kLight},
    {0xF070, Rule::kStrength, 2, kNo, 3, kLight},
    {0xF080, Rule::kStrength, 2, kNo, 3, kLight},
    {0xF0A0, Rule::kStrength, 2, kNo, 3, kLight},
    {0xF0B0, Rule::kStrength, 2, kNo, 3, kLight},
    {0xF001, Rule::kStrength, kNo, 4, 3, kLight},
    {0xF061, Rule::kStrength, kNo, 4, 3, kLight},
    {0xF071, Rule::kStrength, kNo, 4, 3, kLight},
    {0xF081, Rule::kStrength, kNo, 4, 3, kLight},
    {0xF0A1, Rule::kStrength, kNo, 4, 3, kLight},
    {0xF0B1, Rule::kStrength, kNo, 4, 3, kLight},
    {0xF002, Rule::kStrength, 2, 4, 3, kLight},
    {0xF062, Rule::kStrength, 2, 4, 3, kLight},
    {0xF072, Rule::kStrength, 2, 4, 3, kLight},
    {0xF082, Rule::kStrength, 2, 4, 3, kLight},
    {0xF0A2, Rule::kStrength, 2, 4, 3, kLight},
    {0xF0B2, Rule::kStrength, 2, 4, 3, kLight},
    {0xF010, Rule::kStrength, 5, kNo, 6, kLight},
    {0xF090, Rule::kStrength, 5, kNo, 6, kLight},
    {0xF011, Rule::kStrength, kNo, 7, 6, kLight},
    {0xF091, Rule::kStrength, kNo, 7, 6, kLight},
    {0xF012, Rule::kStrength, 5, 7, 6, kLight},
    {0xF092, Rule::kStrength, 5, 7, 6, kLight},
    {0xF020, Rule::kFixed, 9},
    {0xF021, Rule::kFixed, 10},
    {0xF022, Rule::kStrength, 9, kNo, 10, kLightOrMiddle},
    {0xF030, Rule::kPlace, 23, 21},
    {0xF031, Rule::kPlace, 22, 21},
    {0xF040, Rule::kFixed, 25},
    {0xF041, Rule::kFixed, 25},
    {0xF050, Rule::kPlace, 26, 28},
    {0xF051, Rule::kPlace, 26, 28},
    {0xF0C0, Rule::kVoice, 130},
    {0xF0C1, Rule::kVoice, 131},
    {0xF0C2, Rule::kVoice, 132},
    {0xF0C8, Rule::kVoice, 133},
    {0xF0C9, Rule::kVoice, 134},
    {0xF0D0, Rule::kVoice, 127},
    {0xF0D1, Rule::kVoice, 128},
    {0xF0D2, Rule::kVoice, 129},
    {0xF0D8, Rule::kVoice, 135},
    {0xF0D9, Rule::kVoice, 136},
    {0xF0DA, Rule::kVoice, 137},
    {0xF0E0, Rule::kVoice, 138},
    {0xF0F0, Rule::kVoiceOneInThree, 130},
    {0xF0F1, Rule::kVoiceOneInFive, 130},
    {0xF0F2, Rule::kVoiceEvenOdd, 133},
    {0xF0F3, Rule::kVoiceRare, 133},
    {0xF0F4, Rule::kVoiceOneInThree, 127},
    {0xF0F5, Rule::kVoiceOneInFive, 127},
    {0xFFFC, Rule::kItem, 0},
    {0xFFFD, Rule::kItem, 2},
    {0xFFFE, Rule::kFixed, 126},
    {0xFFFF, Rule::kNothing},
};

constexpr int kVoiceRows = 12;
constexpr float kRingSquare = 35.0f;

int Rand() {
    return Shell().random.Next();
}

int EvenOdd(int base) {
    return Rand() % 2 == 0 ? base : base + 1;
}

// Three equal chances: base 130 gives 130, 131 or 132, as the remaining two thirds are split
// evenly.
int OneInThree(int base) {
    return Rand() % 3 == 0 ? base : EvenOdd(base + 1);
}

// Mostly silent: three in four draws say nothing unless a further one in three speaks.
int Rare(int base) {
    // In all, base comes up in a quarter of the draws, base + 1 in another quarter (3/4 of 1/3),
    // and half are silent.
    if (Rand() % 4 != 0) return Rand() % 3 == 0 ? base + 1 : kNo;
    return base;
}

// From base 130, rows 130, 131 and 132 each come up one time in five, and the other two in five
// are silent.
int OneInFive(int base) {
    return Rand() % 5 == 0 ? base : Rare(base + 1);
}

// Light is tested before heavy, so it wins when both kinds of bit are set. A case marked kNo does
// not silence the hit; it falls through to the next test and in the end to third.
int ByStrength(const SoundOp& op, uint32_t hitFlags) {
    if (op.first != kNo && (hitFlags & op.light)) return op.first;
    if (op.second != kNo && (hitFlags & kHeavy)) return op.second;
    return op.third;
}

// Height is ignored, and a point exactly on the 35 edge counts as outside.
bool InsideRingSquare(const Vec3& p) {
    return -kRingSquare < p.x && p.x < kRingSquare && -kRingSquare < p.z && p.z < kRingSquare;
}

// The row the opcode plays for the wrestler; kNo for none.
int SoundRow(const SoundOp& op, const WrestlerSlot& s) {
    const WrestlerStatus& status = *s.status;
    // Each voice owns a block of 12 rows: voice 0 has 127 to 138, voice 1 has 139 to 150. Opcode
    // 0xF0C0 with voice 2 plays 24 + 130 = 154. A wrestler without abilities uses voice 0.
    const int voice = kVoiceRows * (status.abilities ? status.abilities->voice : 0);
    switch (op.rule) {
        case Rule::kStrength:
            return ByStrength(op, status.hitFlags);
        case Rule::kPlace:
            return InsideRingSquare(s.bodyPoint) ? op.first : op.second;
        case Rule::kFixed:
            return op.first;
        case Rule::kVoice:
            return voice + op.first;
        case Rule::kVoiceOneInThree:
            return voice + OneInThree(op.first);
        case Rule::kVoiceOneInFive: {
            const int row = OneInFive(op.first);
            // Silence must be caught before the voice offset is added; for voice 1, -1 would
            // otherwise become row 11.
            return row == kNo ? kNo : voice + row;
        }
        case Rule::kVoiceEvenOdd:
            return voice + EvenOdd(op.first);
        case Rule::kVoiceRare: {
            const int row = Rare(op.first);
            return row == kNo ? kNo : voice + row;
        }
        case Rule::kItem:
        case Rule::kNothing:
            break;
    }
    return kNo;
}

}  // namespace

void WrestlerSlots::RunSoundEvent(int slot, const MoveSound& event) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    SoundManager& sound = Shell().sound;
    const SoundOp* op = std::find_if(std::begin(kSoundOps), std::end(kSoundOps),
                                     [&](const SoundOp& o) { return o.opcode == event.id; });
    if (op == std::end(kSoundOps)) {
        sound.PlaySeRecord(event.record, 0);
        return;
    }
    // Handled before SoundRow, which has no row for items. Without a held item the event is
    // silent.
    if (op->rule == Rule::kItem) {
        ItemHands* items = Match().itemHands;
        if (items && s->heldItem) items->PlaySound(s->heldItem, op->first);
        return;
    }
    const int row = SoundRow(*op, *s);
    // A voice byte up to 255 reaches rows past the table; the sound layer ignores those.
    if (row != kNo) sound.PlaySe(row, 0, false);
}

}  // namespace bex
