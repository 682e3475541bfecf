// The four presentations' counting, finishing and mode changes. What they draw over the cleared
// frame (logo, streaks, wrestlers, captions, letters) comes with the presentations themselves.
#include "frontend/loading/LoadingScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kIntroDraws = 20;
// A wrestler stays up for draws 0..60 before the next one may come.
constexpr int kLastDrawOfWrestler = 60;
constexpr int kLineUpDraws = 80;
constexpr int kLetterDraws = 100;

}  // namespace

bool LoadingScreen::DrawLogo() {
    if (nModeDraws == 0) {
        Shell().sound.PlayBgm(kLogoMusic, 0);
        pszMusic = kLogoMusic;
    }
    return true;
}

bool LoadingScreen::DrawIntroduction() {
    if (bAbort) return true;
    std::array<WrestlerSlot*, 6> ready{};
    const int readyCount = CollectReadyWrestlers(ready);
    const int n = nModeDraws;
    if (nShown == 0 && n < kIntroDraws) return false;

    if ((nShown == 0 && n >= kIntroDraws) || (nShown > 0 && n > kLastDrawOfWrestler)) {
        if (readyCount > nShown) {
            nModeDraws = 0;
            ++nShown;
        } else if (!bNoSkip && readyCount == nShown) {
            // Loading has ended and no further wrestler is ready: the line-up goes on with
            // those shown. Waiting for nLoadCount alone would never end when a loaded wrestler
            // has no controller or no status.
            SetMode(5);
            return false;
        }
    }

    int ordinal = 0;
    for (WrestlerSlot* slot : ready) {
        if (slot && ++ordinal == nShown) break;
    }
    if (nShown == 0 || ordinal != nShown) return false;
    bShownChanged = nShown != nLastShown ? 1 : 0;
    nLastShown = nShown;
    return false;
}

bool LoadingScreen::DrawLineUp() {
    if (bAbort) return true;
    return nModeDraws > kLineUpDraws;
}

bool LoadingScreen::DrawLetters() {
    return nModeDraws > kLetterDraws;
}

}  // namespace bex
