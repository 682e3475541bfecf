/*
 * Keeps the team windows of partner matches open while a legal wrestler in play is outside the
 * ring or is pinning or holding a partner. While that lasts, each update refills the timers of all
 * teams; afterwards the timers run down by the frame delta and the windows close. It reads the
 * running and decided state and the participant flags, so it does nothing before the start or
 * after a result.
 */
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/rules/MatchRules.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kWindowTicks = 600.0f;
constexpr uint16_t kTagInRing = 0x01;
constexpr uint16_t kTagOutsideRing = 0x02;
constexpr uint8_t kHoldKind = 2;
constexpr uint8_t kHoldClass = 6;

bool IsPinAction(int action) {
    return action == 42 || action == 43;
}

bool IsHoldAction(int action) {
    switch (action) {
        case 26:
        case 27:
        case 52:
        case 53:
        case 64:
        case 65:
            return true;
        default:
            return false;
    }
}

}  // namespace

void MatchRules::UpdateTagWindow() {
    if (!running || decided || !(ruleWord & RuleFlag::kPartnerMode)) return;
    const WrestlerSlots& slots = Match().wrestlers;
    auto counts = [this](int slot) {
        return !(participantFlags[slot] & ParticipantFlag::kNotInPlay) &&
               (participantFlags[slot] & ParticipantFlag::kLegal);
    };
    bool open = false;
    for (int i = 0; i < kSlots && !open; ++i) {
        const WrestlerSlot* s = slots.Live(i);
        if (!s || !counts(i)) continue;
        const WrestlerStatus& status = *s->status;
        // With both zone bits set a wrestler does not count as outside.
        if ((status.zone & kTagOutsideRing) && !(status.zone & kTagInRing)) {
            open = true;
            continue;
        }
        // A partner byte outside the six slots (255: none) pairs with nobody.
        const int j = s->partner;
        const WrestlerSlot* other = slots.Live(j);
        // The pairing must be mutual, and both sides must be legal and in play.
        if (!other || j == i || other->id != j || other->partner != i || !counts(j)) continue;
        const DescB* move = status.move;
        const bool hold = IsHoldAction(status.action) && move && move->kind == kHoldKind &&
                          move->classByte == kHoldClass;
        open = IsPinAction(status.action) || hold;
    }

    if (open) {
        for (TeamWindow& window : teamWindows) {
            window.flags |= 0x1;
            window.timer = kWindowTicks;
        }
        // No time is taken off while the cause lasts, so the full 600 ticks start when it ends.
        return;
    }
    const float delta = Shell().frame.delta;
    for (TeamWindow& window : teamWindows) {
        if (!(window.flags & 0x1)) continue;
        window.timer -= delta;
        if (window.timer < 0.0f) window.flags &= ~0x1;
    }
}

}  // namespace bex
