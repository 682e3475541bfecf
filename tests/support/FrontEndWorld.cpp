/*
 * Drives a booted game's front end frame by frame from scripted key presses and logs its sound
 * requests. Press and PressKey queue entries, and each Frame turns the queue into the set of held
 * keys before the platform step polls them and the root's state runs. The sound log belongs to
 * this object and the game only points at it, so the pointer is set after the boot and cleared
 * before the log goes.
 */
#include "support/FrontEndWorld.h"

#include <algorithm>

#include "frontend/menu/MenuSounds.h"
#include "shell/input/KeyNames.h"
#include "shell/input/PadState.h"
#include "shell/loop/GameFrame.h"
#include "support/ArchiveSet.h"

namespace bex::test {

namespace {

// Ties a menu button to the key that is held for it and the pad bit that is expected from it.
struct ButtonKey {
    MenuButton button;
    uint8_t key;
    uint32_t bit;
};

// The keys of the keyboard's menu assignment of the first pad.
constexpr ButtonKey kButtonKeys[] = {
    {MenuButton::kConfirm, Key::kS, PadBit::kButton0},
    {MenuButton::kCancel, Key::kA, PadBit::kButton1},
    {MenuButton::kStart, Key::kReturn, PadBit::kStart},
    {MenuButton::kUp, Key::kUp, PadBit::kUp},
    {MenuButton::kDown, Key::kDown, PadBit::kDown},
    {MenuButton::kLeft, Key::kLeft, PadBit::kLeft},
    {MenuButton::kRight, Key::kRight, PadBit::kRight},
};

// The search result is dereferenced unchecked, which holds because each MenuButton has a row; a
// new button needs one too.
const ButtonKey& KeyOf(MenuButton button) {
    return *std::find_if(std::begin(kButtonKeys), std::end(kButtonKeys),
                         [&](const ButtonKey& k) { return k.button == button; });
}

// Gives an empty edit when there is nothing to change. Otherwise the lambda holds its own copy of
// the options, so it does not depend on the caller's object. Removals come first and so cannot
// take out a file placed here.
BootedGame::ArchiveEdit EditOf(const FrontEndWorld::Options& options) {
    if (options.files.empty() && options.without.empty()) return {};
    return [options](std::vector<datakit::ArchiveContent>& archives) {
        for (const std::string& path : options.without)
            RemoveFile(archives, path);
        PlaceFiles(archives, options.files);
    };
}

}  // namespace

uint32_t MenuButtonBit(MenuButton button) {
    return KeyOf(button).bit;
}

FrontEndWorld::FrontEndWorld() : FrontEndWorld(Options{}) {}

FrontEndWorld::FrontEndWorld(const Options& options) : booted(EditOf(options)) {
    Game().sound.requestLog = &soundRequests;
}

FrontEndWorld::~FrontEndWorld() {
    // The log is declared after the booted game and so is destroyed before it; without this the
    // game's shut-down could write into a dead vector.
    Game().sound.requestLog = nullptr;
}

void FrontEndWorld::ApplyPresses() {
    std::vector<uint8_t> held;
    for (ScriptedPress& press : presses_) {
        if (press.wait > 0) {
            --press.wait;
            continue;
        }
        if (press.hold > 0) {
            held.push_back(press.key);
            --press.hold;
        }
    }
    // An entry whose wait has just run out still has its hold of at least one, so it stays for the
    // next frame.
    std::erase_if(presses_, [](const ScriptedPress& p) { return p.wait == 0 && p.hold == 0; });
    booted.headless.Platform().input.HoldKeys(held);
    heldLastFrame_ = held;
}

void FrontEndWorld::Frame() {
    GameContext& game = Game();
    booted.headless.Platform().clock.Advance(frameNs);
    ApplyPresses();
    // As the run loop's game frame, with the test's FrameDelta in place of the limiter's.
    if (PlatformFrame(game)) {
        game.frame.delta = frameDelta;
        game.frame.inGameFrame = true;
        game.root.Dispatch();
        game.frame.inGameFrame = false;
        game.random.Next();
    }
    ++frames;
}

void FrontEndWorld::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

bool FrontEndWorld::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        Frame();
        if (done()) return true;
    }
    return false;
}

void FrontEndWorld::Press(MenuButton button, int holdFrames) {
    PressKey(KeyOf(button).key, holdFrames);
}

// Queues the press behind those pending for the same key, with one frame up between them. With a
// two-frame press just queued, the next one waits 0 + 2 + 1 = 3: the key is down in frames 1 and
// 2, up in 3 and down again in 4.
void FrontEndWorld::PressKey(uint8_t key, int holdFrames) {
    int wait = 0;
    for (const ScriptedPress& press : presses_) {
        if (press.key == key) wait = std::max(wait, press.wait + press.hold + 1);
    }
    if (wait == 0 &&
        std::find(heldLastFrame_.begin(), heldLastFrame_.end(), key) != heldLastFrame_.end()) {
        wait = 1;
    }
    presses_.push_back({key, wait, std::max(holdFrames, 1)});
}

std::vector<SoundManager::Request> FrontEndWorld::TakeSoundRequests() {
    std::vector<SoundManager::Request> taken(
        soundRequests.begin() + static_cast<std::ptrdiff_t>(soundMark_), soundRequests.end());
    // The mark is an index into the kept log, so soundRequests must not be shortened between
    // takes.
    soundMark_ = soundRequests.size();
    return taken;
}

std::vector<int> FrontEndWorld::TakeEffectRows() {
    std::vector<int> rows;
    for (const SoundManager::Request& r : TakeSoundRequests())
        if (r.kind == SoundManager::Request::Kind::kEffect) rows.push_back(r.number);
    return rows;
}

std::vector<int> MenuCueRows(std::initializer_list<int> cues) {
    std::vector<int> rows;
    for (int cue : cues)
        rows.push_back(MenuSoundRow(cue));
    return rows;
}

}  // namespace bex::test
