#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "platform/Clock.h"
#include "shell/ShellObjects.h"

namespace bex::referee {

// Zone word bits the referee reads.
constexpr uint16_t kInRing = 0x01;
constexpr uint16_t kOutsideRing = 0x02;

// The loaded wrestler in the slot, or null (also for any index outside 0..5).
inline WrestlerSlot* Loaded(int slot) {
    return Match().wrestlers.Live(slot);
}

// The slot's partner when it names another slot; -1 for itself, 255 (none) or any byte
// outside 0..5.
inline int PartnerOf(int slot) {
    const WrestlerSlot* s = Loaded(slot);
    if (!s || s->partner < 0 || s->partner >= MatchRules::kSlots || s->partner == slot) return -1;
    return s->partner;
}

inline bool IsOutside(const WrestlerStatus& status) {
    return (status.zone & (kInRing | kOutsideRing)) == kOutsideRing;
}

// A hold the referee watches: a move of kind 2 and class 6.
inline bool IsHoldMove(const DescB* move) {
    return move && move->kind == 2 && move->classByte == 6;
}

inline uint32_t NowMs() {
    return Shell().platform.clock->TickMs();
}

// Milliseconds since the last step, read from the platform tick; the difference is unsigned so
// that the tick's wrap counts right, and capped so that a slow frame cannot jump a count.
inline uint32_t StepMs(uint32_t& lastTick) {
    const uint32_t now = NowMs();
    const uint32_t elapsed = std::min<uint32_t>(now - lastTick, 64);
    lastTick = now;
    return elapsed;
}

inline float FrameDelta() {
    return Shell().frame.delta;
}

inline void PlaySe(int id, int delay) {
    Shell().sound.PlaySeById(id, delay);
}

// Fades a referee display out by 0.005 a tick.
inline void FadeDisplay(RefereeDisplay& display) {
    if (!display.showing) return;
    display.fade -= 0.005f * FrameDelta();
    if (display.fade <= 0.0f) {
        display.showing = 0;
        display.fade = 0.0f;
    }
}

}  // namespace bex::referee
