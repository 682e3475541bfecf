// The kind plates at the first hold of the screen and the rules that go with each kind.
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kTakeCue = 6;
constexpr int kConfirmCue = 8;
constexpr int kKindMenuBackCue = 11;
constexpr int kEditingMovie = 7;
constexpr float kKindHold = 90.0f;
constexpr float kRulesHold = 135.0f;

// The kinds with a second in each unit keep the seconds' rules; the three- and four-way kinds
// have no seconds to let in.
constexpr RuleValues kUnitRules = {0, 0, 0, 1, 1, 1, 0, 0};
constexpr RuleValues kEveryoneRules = {0, 0, 0, 1, 1, 0, 0, 0};

}  // namespace

// Kinds 0 and 1 take the unit rules, the others the everyone rules; the two sets differ only in
// the sixth value. The stored values and the panel are set together so that the window shows what
// is kept, and a missing panel does not stop the storing.
void TournamentScreen::SetKindRules() {
    const RuleValues& rules = bKind < 2 ? kUnitRules : kEveryoneRules;
    for (size_t row = 0; row < rules.size(); ++row)
        abRuleValue[row] = static_cast<uint8_t>(rules[row]);
    if (pRulePanel) pRulePanel->SetValues(rules);
}

void TournamentScreen::KindMenuFrame() {
    if (!pKindPlates) return;
    PlateCarousel& plates = *pKindPlates;
    const float t = fMainClock;
    const uint32_t pressed =
        bMenuPad < PadState::kPads ? Shell().pads.Pressed(bMenuPad) & kEdges : 0;
    // Input is off by default on every frame and comes back only at the kind hold, so no other
    // branch has to turn it off.
    plates.SetInputEnabled(0);
    if (t < kKindHold) {
        if (mainClock.Crossed(0.0f)) plates.Reset();
        plates.DrawIntro();
    } else if (t == kKindHold && mainClock.Crossed(kKindHold)) {
        plates.SetInputEnabled(1);
        const bool still = plates.scrollOffset == 0.0f;
        const bool take = (pressed & (kConfirm | kStart)) != 0;
        // A press while the plates still scroll is remembered, and the kind is taken on the first
        // frame with scrollOffset at 0. A cancel press on that frame holds the pending choice back
        // without clearing it.
        if (take && !still) bPendingKind = 1;
        const int current = plates.GetCurrent();
        if ((take || (!(pressed & kCancel) && bPendingKind)) && still && current >= 0 &&
            current < kKinds) {
            bKind = static_cast<uint8_t>(current);
            SetKindRules();
            plates.Reset();
            bPendingKind = 0;
            // Moving to 91 ends the hold, so the kind is taken once; 91 is also where
            // DrawRulesWindow resets its window for the opening.
            mainClock.Set(kKindHold + 1.0f);
            PlayMenuSound(kTakeCue);
        }
        plates.Frame();
    } else if (t > kKindHold && t <= 180.0f) {
        if (t == kRulesHold && mainClock.Crossed(kRulesHold) && LeaveTimerIdle()) {
            if (pressed & (kConfirm | kStart)) {
                PlayMenuSound(kConfirmCue);
                mainClock.Set(kRulesHold + 1.0f);
                if (pPanelB) pPanelB->SetCurrent(0);
                Frontend().menuMovies.PlayEntry(kEditingMovie);
            } else if (pressed & kCancel) {
                plates.Reset();
                PlayMenuSound(kKindMenuBackCue);
                // The pair 1 and 0.5 starts the leaving, and DrawRulesWindow reads that same
                // crossing of 1 to reset its window for closing.
                fLeaveTimer = 1.0f;
                fLeaveTimerPrevious = 0.5f;
            }
        }
        // Asked again here because the cancel above may just have started the leave timer; the
        // plates then turn to their return within the same frame.
        if (LeaveTimerIdle()) {
            plates.DrawChosen();
        } else {
            plates.DrawReturn();
        }
    } else if (t >= 1000.0f && t <= 1035.0f) {
        plates.DrawChosen();
    } else if (t >= 2000.0f) {
        plates.Frame();
    }
    plates.EndDraw();
}

}  // namespace bex
