#pragma once
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex::picker {

// The picker's stage: 0 the ring, 40 the slot list; 21..40 and 51..70 the changes between.
constexpr float kRingStage = 0.0f;
constexpr float kListStage = 40.0f;
constexpr float kEditHold = 270.0f;

inline bool UnitKind(const TournamentScreen& t) {
    return t.bKind <= 1;
}

inline SuperstarCarousel* KindRing(const TournamentScreen& t) {
    return UnitKind(t) ? t.pRingA.get() : t.pRingB.get();
}

inline SuperstarCarousel* KindSlotList(const TournamentScreen& t) {
    return UnitKind(t) ? t.pListE.get() : t.pListF.get();
}

// Ring A and list E stand nearer than the larger rings B and F.
inline float KindDepth(const TournamentScreen& t) {
    return UnitKind(t) ? -8.0f : -10.0f;
}

// The question's clock stands at 0 only while it is idle: it leaves 0 by a whole tick.
inline bool DialogIdle(const TournamentScreen& t) {
    return t.fDialogClock == 0.0f;
}

// The picker's list takes input only while the editing holds, the picker stands fully open and no
// question is asked.
inline bool TakesInput(const TournamentScreen& t) {
    return t.HeldAt(kEditHold) && t.bPickerOpen == 1 && t.fPickerClock >= 10.0f &&
           t.fPickerClockPrevious < 10.0f && DialogIdle(t);
}

// What the lists between the ring and the slot list show, by stage: the ring fading out over
// 20..30, the slot list fading in over 30..40 and out over 50..60.
inline float ListsAlpha(float s) {
    if (s >= 20.0f && s < 30.0f) return 0.1f * (30.0f - s);
    if (s >= 30.0f && s < 40.0f) return 0.1f * (s - 30.0f);
    if (s >= 40.0f && s < 50.0f) return 1.0f;
    if (s >= 50.0f && s < 60.0f) return 0.1f * (60.0f - s);
    return 0.0f;
}

// Input off on all six lists and both picture panels.
void InputOff(TournamentScreen& t);

}  // namespace bex::picker
