/*
 * Steps the menu's movies and decides whether an entry plays behind the menu or takes the full
 * screen. Play is called every frame: a new entry becomes a request in the shared driver, the
 * request adds and starts the movie in the same call, and later calls with that entry only step
 * it. NeedsRestart arms the full-screen path, which Play then follows until the movie has been
 * played. PlayEntry goes past the driver and opens a movie directly on the layer.
 */
#include "frontend/input/MenuMovieList.h"

#include <cmath>
#include <string>

#include "common/DebugText.h"
#include "common/Matrix.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr int kLayerStates[] = {4, 1, 2, 8};
constexpr int kBackgroundPlayer = 0;
constexpr int kFullScreenPlayer = 1;
constexpr int kNoDrawMode = 0;
}  // namespace

// Every number not listed is a background movie, so 14 and 65 are too, although their neighbours
// are full-screen.
MenuMovieList::Kind MenuMovieList::KindOf(int entry) {
    if (entry == 63 || entry == 64) return Kind::kFullScreenAtOnce;
    if (entry == 13 || entry == 15 || (entry >= 16 && entry <= 62) || entry == 66)
        return Kind::kFullScreenAfterCountdown;
    return Kind::kBackground;
}

const char* MenuMovieList::Name(int entry) const {
    if (entry < 0 || entry >= kEntries) return "";
    return names[static_cast<size_t>(entry)].data();
}

// The entry indexes the table: a screen passing another value would read past it.
bool MenuMovieList::Accept(int entry, const char* operation) {
    if (entry >= 0 && entry < kEntries) {
        refusing_ = false;
        return true;
    }
    // One line per run: 120, 120 is logged once, while 120, 5, 120 is logged twice because the
    // accepted 5 clears the flag. The flag is needed besides the number, as refusedEntry_ starts
    // at 0.
    if (!refusing_ || refusedEntry_ != entry) {
        DebugLine("MenuMovieList::%s: entry %d is not in the movie table (0..%d); refused",
                  operation, entry, kEntries - 1);
    }
    refusing_ = true;
    refusedEntry_ = entry;
    return false;
}

// Not a plain query: a full-screen entry sets the pending flag, and the countdown kind also
// restarts its 30 ticks, so calling it again delays the movie.
bool MenuMovieList::NeedsRestart(int entry) {
    if (!Accept(entry, "NeedsRestart")) return false;
    const Kind kind = KindOf(entry);
    if (kind == Kind::kBackground) return false;
    fullScreenPending = 1;
    if (kind == Kind::kFullScreenAfterCountdown) fullScreenCountdown = kCountdownTicks;
    return true;
}

void MenuMovieList::EndFullScreen() {
    fullScreenPending = 0;
    fullScreenCountdown = 0;
    // The full-screen start stopped the wall's movie, whichever entry was current.
    currentEntry = kNoEntry;
}

// currentEntry is left alone, so the next Play still compares against the entry it requested
// itself. A full-screen entry first stops all that is playing; a background one is opened only
// while the layer has background movies on.
void MenuMovieList::PlayEntry(int entry) {
    if (log) log->push_back({Call::Kind::kPlayEntry, entry, 0});
    if (!Accept(entry, "PlayEntry")) return;
    lastStartedEntry = static_cast<uint8_t>(entry);
    MovieLayer& layer = Shell().movieLayer;
    if (NeedsRestart(entry)) {
        layer.StopAll(false);
        layer.OpenDirect(Name(entry));
    } else if (layer.BackgroundMovies()) {
        layer.OpenDirect(Name(entry));
    }
}

void MenuMovieList::AddPendingMovie(int entry, bool full, int loop) {
    // A row without a name adds no movie; the layer then reports its slot as not there.
    if (Name(entry)[0] == '\0') return;
    // A name that is not empty means the entry lies within 0..99, so it can index the size tables.
    const auto k = static_cast<size_t>(entry);
    Shell().movieLayer.AddMovie(kQuadX, kQuadY, kQuadZ, kQuadWidth, kQuadHeight, textureWidths[k],
                                textureHeights[k], Name(entry),
                                full ? kMovieStepped : kMovieBackground, kNoDrawMode, loop,
                                full ? kFullScreenPlayer : kBackgroundPlayer);
}

bool MenuMovieList::Play(int entry, int loop) {
    if (log) log->push_back({Call::Kind::kPlay, entry, loop});
    // False is kept for a movie cut short by a button, so a refused entry answers true.
    if (!Accept(entry, "Play")) return true;
    ShellObjects& shell = Shell();
    FrontendObjects& frontend = Frontend();
    MovieLayer& layer = shell.movieLayer;
    MenuMovieDriver& driver = frontend.movieDriver;

    // The very first call starts its entry without stopping anything. After that only a change of
    // entry makes a request, and Stop and EndFullScreen set currentEntry to 255 so that even the
    // same entry counts as a change.
    if (!driver.started) {
        driver.started = 1;
        driver.request = MenuMovieDriver::kFirstStart;
    } else if (currentEntry != entry) {
        driver.request = MenuMovieDriver::kChange;
        StopUnthreadedMovies();
    }
    if (driver.request != MenuMovieDriver::kNoRequest) {
        driver.pendingEntry = entry;
        driver.pendingLoop = static_cast<uint8_t>(loop);
        currentEntry = static_cast<uint8_t>(entry);
    }
    if (driver.pendingEntry != -1) {
        // This arms the full-screen state that the second half of the call tests, so it has to
        // come before that test.
        const bool full = NeedsRestart(driver.pendingEntry);
        if (driver.request == MenuMovieDriver::kFirstStart ||
            driver.request == MenuMovieDriver::kChange) {
            AddPendingMovie(driver.pendingEntry, full, driver.pendingLoop);
            layer.StartAll(0);
        }
        // Clearing the request keeps the next frame from adding the same movie again and from
        // restarting the countdown.
        driver.request = MenuMovieDriver::kNoRequest;
        driver.pendingEntry = -1;
        driver.pendingLoop = 0;
    }
    if (RenderDevice* device = shell.app.Device())
        device->SetTransform(TransformType::World, Matrix::Identity());

    if (!fullScreenPending) {
        layer.Step(kFullScreenPlayer, 0);
        layer.Step(kBackgroundPlayer, 0);
        // Without a wall (no menu yet, or freed) the movie is drawn as if its face were shown.
        const BackgroundCamera* wall = frontend.menu.backgroundCamera.get();
        if (!wall || wall->IsForegroundShown()) layer.Draw();
        return true;
    }
    // Whole ticks are taken off, the first in the call that armed the countdown. With a delta of
    // 2, 30 reaches 0 in the 15th call and the movie plays in the 16th.
    if (fullScreenCountdown > 0) {
        fullScreenCountdown -= static_cast<int32_t>(std::trunc(shell.frame.delta));
        return true;
    }
    const bool ended = layer.PlayBlocking(kFullScreenPlayer);
    // Disarmed however the movie ended, so a further Play of this entry steps the layer instead of
    // playing it again.
    fullScreenPending = 0;
    fullScreenCountdown = 0;
    return ended;
}

void MenuMovieList::Stop() {
    if (log) log->push_back({Call::Kind::kStop, -1, 0});
    MovieLayer& layer = Shell().movieLayer;
    layer.TogglePause();
    layer.StopAll(false);
    currentEntry = kNoEntry;
}

// Only slot 0 is asked, and the first match in the order 4, 1, 2, 8 is the answer.
int MenuMovieList::GetLayerState() const {
    MovieLayer& layer = Shell().movieLayer;
    for (const int state : kLayerStates) {
        if (layer.IsSlotInState(0, state)) return state;
    }
    return 0;
}

void MenuMovieList::StopAllMovies() {
    Shell().movieLayer.StopAll(false);
}

void MenuMovieList::StopUnthreadedMovies() {
    Shell().movieLayer.StopAll(true);
}

}  // namespace bex
