/*
 * Runs the loading screen: starts a mode, redraws it at most every 66 ms and turns player input
 * into an abort. Frame is the centre, called directly or by loaders through ProgressCallback; it
 * loads on demand and draws when due. Mode 0 counts as finished at once; another mode reports its
 * end only on a call that drew, and only while bNoSkip is clear.
 */
#include "frontend/loading/LoadingScreen.h"

#include "frontend/FrontendObjects.h"
#include "match/MatchObjects.h"
#include "platform/Clock.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kConfirmHeld = 0x20;
constexpr uint32_t kStartHeld = 0x2000;

}  // namespace

void LoadingScreen::Start(int mode, int arg) {
    SetMode(mode);
    if (mode != 0) Init();
    TakeLoadCount();
    bAbort = 0;
    nOverlayArg = arg;
}

void LoadingScreen::SetMode(int mode) {
    bShownChanged = 1;
    nMode = mode;
    nModeDraws = 0;
    nShown = 0;
    nLastShown = -1;
}

void LoadingScreen::TakeLoadCount() {
    bNoSkip = 0;
    nLoadCount = Match().wrestlers.loadedCount;
}

void LoadingScreen::ProgressCallback(void* user) {
    if (user) static_cast<LoadingScreen*>(user)->Frame();
}

bool LoadingScreen::IsDemo() const {
    return Match().rules.IsDemoMatch();
}

bool LoadingScreen::Frame() {
    // Stops recursion when work done inside Frame calls back into it.
    if (bBusy) return false;
    bBusy = 1;
    Init();
    if (nMode == 0) {
        bBusy = 0;
        return true;
    }

    ShellObjects& shell = Shell();
    // The tick wraps like a 32-bit counter: compared by difference.
    const uint32_t now = shell.platform.clock->TickMs();
    bool finished = false;
    // From 0xFFFFFFF0 to 0x40 the difference is 80, so a redraw is due across the wrap.
    if (now - dwLastDrawTick >= kRedrawMs) {
        dwLastDrawTick = now;
        finished = Draw();
        // The introduction goes over to mode 5, which reports the end.
        if (nMode == 4) finished = false;
    }
    bBusy = 0;

    if (IsDemo()) {
        if (Frontend().demo.Interrupted()) bAbort = 1;
        // Start clears bAbort again; the test for mode 6 keeps a lasting interruption from
        // restarting the letters.
        if (bAbort && nMode != 6) Start(6, 0);
    } else if (!bNoSkip) {
        for (int pad = 0; pad < PadState::kPads; ++pad) {
            if (shell.pads.Held(pad) & (kConfirmHeld | kStartHeld)) bAbort = 1;
        }
    }
    return finished && !bNoSkip;
}

void LoadingScreen::WaitForRedraw() {
    Clock& clock = *Shell().platform.clock;
    const uint32_t waited = clock.TickMs() - dwLastDrawTick;
    // With 50 ms gone since the last draw, this sleeps for 16.
    if (waited < kRedrawMs) clock.SleepMs(kRedrawMs - waited);
}

int LoadingScreen::CollectReadyWrestlers(std::array<WrestlerSlot*, 6>& ready) const {
    WrestlerSlots& wrestlers = Match().wrestlers;
    int count = 0;
    for (size_t i = 0; i < ready.size(); ++i) {
        WrestlerSlot& slot = wrestlers.slots[i];
        const bool isReady =
            slot.controller != 0 && slot.loaded != 0 && slot.waitingOutside == 0 && slot.status;
        // The null keeps each index equal to its load slot.
        ready[i] = isReady ? &slot : nullptr;
        if (isReady) ++count;
    }
    return count;
}

}  // namespace bex
