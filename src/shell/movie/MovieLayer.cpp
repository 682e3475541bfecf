/*
 * Manages up to two movies shown by the shell, each a slot record tied to a stream in the shared
 * movie player. AddMovie fills the next slot and opens its stream, StartAll sets the streams
 * playing, and Step advances a stream while the layer is playing. The other controls reach a
 * stream through SlotStream, which gives null for a slot that was never opened. StopAll clears the
 * records and has the player close streams, so it comes before a new set of movies.
 */
#include "shell/movie/MovieLayer.h"

#include "engine/EngineObjects.h"
#include "platform/FileSystem.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFFu;
}  // namespace

bool MovieLayer::Init() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    if (shell.app.flags.gameOptions & GameOption::kBackgroundMoviesOff) backgroundMovies_ = false;
    // Dropping the old logo first lets Init run again without holding two. The option above can
    // only turn background movies off, never back on.
    engine.textures.ReleaseTexture(logo_);
    logo_ = engine.textures.LoadTexture("System\\KOF_logo", 0);
    return true;
}

void MovieLayer::Release() {
    slots_.fill(MovieSlot{});
    count_ = 0;
    playing_ = false;
    Engine().textures.ReleaseTexture(logo_);
    logo_ = nullptr;
}

// The name's extension becomes .bik, so "intro" is looked for as "intro.bik" in the movie folder
// of the drive or the install. An empty result makes AddMovie return 0 and OpenDirect return
// false.
std::optional<std::string> MovieLayer::MoviePath(const std::string& name) const {
    const AppShell& app = Shell().app;
    std::string path = app.movieDrive.fromDrive ? app.movieDrive.root + "KOV BEX\\Movie\\"
                                                : app.install.MakeInstallPath("Movie\\");
    path += name;
    ReplaceExtension(path, ".bik");
    return Shell().platform.files->Resolve(path);
}

// Returns the new number of slots, so the first movie gives 1 and sits at index 0; 0 means
// failure. A playerSlot of -1 asks the player for a free one. Only the first movie starts visible.
int MovieLayer::AddMovie(float x, float y, float z, float width, float height, int textureWidth,
                         int textureHeight, const std::string& name, int kind, int drawMode,
                         int loop, int playerSlot) {
    // Two slots at most; callers stop all before adding again.
    if (count_ >= kMaxSlots) return 0;
    const std::optional<std::string> path = MoviePath(name);
    if (!path) return 0;
    ShellObjects& shell = Shell();
    MoviePlayer& player = shell.app.movies;
    if (playerSlot == -1) playerSlot = player.FreeSlot();
    if (playerSlot < 0 || playerSlot >= MoviePlayer::kSlotCount) return 0;

    MovieOpenParams params;
    params.path = *path;
    params.textureSlot = playerSlot;
    params.loop = loop != 0;
    const bool threaded = kind == kMovieBackground || kind == kMovieEntrance;

    MovieSlot& slot = slots_[static_cast<size_t>(count_)];
    slot = MovieSlot{};
    slot.active = true;
    slot.playerSlot = playerSlot;
    slot.x = x;
    slot.y = y;
    slot.z = z;
    slot.width = width;
    slot.height = height;
    slot.drawMode = drawMode;
    slot.textureWidth = textureWidth;
    slot.textureHeight = textureHeight;
    slot.loop = loop;
    slot.fileName = name;
    if (count_ == 0) slot.visible = true;
    BuildQuad(slot);

    const bool optionOff = (kind == kMovieEntrance &&
                            (shell.app.flags.gameOptions & GameOption::kEntranceMoviesOff)) ||
                           (kind == kMovieBackground && !backgroundMovies_);
    // A movie switched off by an option still takes a slot and counts as added, but has no stream.
    // SlotEnded then reports it as ended at once, so a caller waiting for it does not hang.
    if (!optionOff) {
        slot.opened = true;
        shell.app.WaitForDeviceReady();
        if (!player.Open(playerSlot, &params, threaded, false)) {
            // The count has not risen yet, so clearing the record leaves this index free for the
            // next call.
            slot = MovieSlot{};
            return 0;
        }
    }
    return ++count_;
}

// The slots share one quad per draw mode, so the latest movie added in a mode sets its corners.
// Both orders suit a triangle strip, with y reversed between them. A 640 by 480 screen quad at 0,0
// runs (-0.5, 479.5), (-0.5, -0.5), (639.5, 479.5), (639.5, -0.5).
void MovieLayer::BuildQuad(const MovieSlot& slot) {
    if (slot.drawMode == kMovieScreenQuad) {
        const float xs[4] = {slot.x, slot.x, slot.x + slot.width, slot.x + slot.width};
        const float ys[4] = {slot.y + slot.height, slot.y, slot.y + slot.height, slot.y};
        for (size_t i = 0; i < 4; ++i) {
            // Half a pixel up and left puts texel centres on pixel centres.
            screenQuad_[i] = {xs[i] - 0.5f, ys[i] - 0.5f, slot.z, 1.0f, kWhite, 0, 0.0f, 0.0f};
        }
    } else {
        const float xs[4] = {slot.x, slot.x, slot.x + slot.width, slot.x + slot.width};
        const float ys[4] = {slot.y, slot.y + slot.height, slot.y, slot.y + slot.height};
        for (size_t i = 0; i < 4; ++i)
            worldQuad_[i] = {xs[i], ys[i], slot.z, kWhite, 0, 0.0f, 0.0f};
    }
}

MovieStream* MovieLayer::SlotStream(int slot) {
    if (slot < 0 || slot >= count_) return nullptr;
    const MovieSlot& s = slots_[static_cast<size_t>(slot)];
    if (!s.opened) return nullptr;
    return Shell().app.movies.Stream(s.playerSlot);
}

// lastSlot is an inclusive index: 1 covers both slots, and a slot not yet added is skipped. An
// index of kMaxSlots or more changes nothing.
void MovieLayer::StartAll(int lastSlot) {
    if (lastSlot >= kMaxSlots) return;
    for (int i = 0; i <= lastSlot; ++i) {
        if (MovieStream* stream = SlotStream(i)) stream->SetState(kMoviePlaying);
    }
    playing_ = true;
}

// The layer forgets every slot in both cases; the flag only selects which close call the player
// gets.
void MovieLayer::StopAll(bool onlyUnthreaded) {
    slots_.fill(MovieSlot{});
    count_ = 0;
    playing_ = false;
    MoviePlayer& player = Shell().app.movies;
    if (onlyUnthreaded) {
        player.CloseUnthreaded();
    } else {
        player.CloseAll();
    }
}

// Takes the player's slot number, not the layer's index, and returns true even when nothing was
// stepped.
bool MovieLayer::Step(int playerSlot, int /*flag*/) {
    if (count_ > 0 && playing_) Shell().app.movies.Step(playerSlot, true);
    return true;
}

// Callers ask with their own codes: 2 playing, 4 stopped, 8 halted. With no movies added, 8 is
// answered as true, so an empty layer counts as finished.
bool MovieLayer::IsSlotInState(int slot, int state) {
    if (count_ == 0) return state == 8;
    if (slot < 0 || slot >= count_) return false;
    MovieStream* stream = SlotStream(slot);
    if (!stream) return false;
    switch (stream->GetState()) {
        case kMoviePlaying:
            return state == 2;
        case kMovieHalted:
            return state == 8;
        case kMovieStopped:
            return state == 4;
        default:
            return false;
    }
}

bool MovieLayer::SlotEnded(int slot) {
    // A slot whose player slot holds no stream can never end by itself: count it as ended.
    return IsSlotInState(slot, 8) || (slot < count_ && !SlotStream(slot));
}

void MovieLayer::TogglePause() {
    if (count_ == 0) return;
    playing_ = !playing_;
    for (int i = 0; i < count_; ++i) {
        if (MovieStream* stream = SlotStream(i)) {
            stream->SetState(playing_ ? kMoviePlaying : kMovieHalted);
        }
    }
}

// Unlike TogglePause, this leaves playing_ as it was, so Step stays governed by the last StartAll,
// StopAll or pause. Its off state is stopped rather than halted.
void MovieLayer::SetAllPlaying(bool play) {
    for (int i = 0; i < count_; ++i) {
        if (MovieStream* stream = SlotStream(i)) {
            stream->SetState(play ? kMoviePlaying : kMovieStopped);
        }
    }
}

// Flips visibility only; the streams keep their state. When slot 0 becomes visible and both slots
// have streams, the result is the second stream's current frame; in other cases it is 0.
int MovieLayer::ToggleSlot(int slot) {
    if (count_ == 0 || slot < 0 || slot >= kMaxSlots) return 0;
    MovieSlot& s = slots_[static_cast<size_t>(slot)];
    s.visible = !s.visible;
    if (slot == 0 && s.visible) {
        MovieStream* first = SlotStream(0);
        MovieStream* second = SlotStream(1);
        if (first && second) return second->GetFrame();
    }
    return 0;
}

bool MovieLayer::OpenDirect(const std::string& name) {
    const std::optional<std::string> path = MoviePath(name);
    if (!path) return false;
    return Shell().app.movies.OpenDirect(*path);
}

bool MovieLayer::CloseDirect() {
    Shell().app.movies.CloseDirect();
    return true;
}

}  // namespace bex
