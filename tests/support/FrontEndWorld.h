#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "frontend/menu/GameMenu.h"
#include "game/GameContext.h"
#include "shell/sound/SoundManager.h"
#include "support/BootedGame.h"

namespace bex::test {

// Menu buttons of the first pad, as the keyboard gives them under the menu key assignment.
enum class MenuButton { kConfirm, kCancel, kStart, kUp, kDown, kLeft, kRight };

// The pad bit a menu button sets in the held mask and, on its first frame, the press word.
uint32_t MenuButtonBit(MenuButton button);

// The front end of a headless game booted over the sample install with the kit's front-end
// files: state 161 has run GameMenu::Init and the root stands at 160, before the first menu
// frame. Frames run one at a time over the fake clock with a FrameDelta the test sets, input
// comes from scripted presses, and every sound request is kept.
class FrontEndWorld {
public:
    static constexpr int64_t kFrameNs = 18'000'000;

    struct Options {
        // In place of the files of the same game paths ("FemtalFiles\charheader\charhead.dat").
        std::vector<datakit::ArchiveFile> files;
        // Game paths taken out of the archives.
        std::vector<std::string> without;
    };

    FrontEndWorld();
    explicit FrontEndWorld(const Options& options);
    ~FrontEndWorld();
    FrontEndWorld(const FrontEndWorld&) = delete;
    FrontEndWorld& operator=(const FrontEndWorld&) = delete;

    GameContext& Game() { return booted.Game(); }
    GameMenu& Menu() { return Game().menu; }
    RecordingDevice& Device() { return booted.Device(); }

    // One game frame as the run loop makes it (the platform frame, then the root's state), the
    // clock moved by frameNs and FrameDelta set to frameDelta.
    void Frame();
    void RunFrames(int n);
    // Runs frames until done() holds after one; false when limit frames pass first.
    bool RunUntil(const std::function<bool()>& done, int limit = 1000);

    // The button goes down in the next frame, which alone has it in the press word, and stays
    // held for holdFrames frames. A button still held from the frame before is let go for one
    // frame first, so that every press is an edge.
    void Press(MenuButton button, int holdFrames = 1);
    // The same for any key of the keyboard.
    void PressKey(uint8_t key, int holdFrames = 1);

    // The sound requests since the last call.
    std::vector<SoundManager::Request> TakeSoundRequests();
    // The effect rows among the requests since the last take; the other requests are dropped.
    std::vector<int> TakeEffectRows();

    BootedGame booted;
    float frameDelta = 1.0f;
    int64_t frameNs = kFrameNs;
    int frames = 0;
    // Every sound request since the world was made.
    std::vector<SoundManager::Request> soundRequests;

private:
    struct ScriptedPress {
        uint8_t key = 0;
        int wait = 0;
        int hold = 0;
    };
    void ApplyPresses();

    std::vector<ScriptedPress> presses_;
    std::vector<uint8_t> heldLastFrame_;
    size_t soundMark_ = 0;
};

// The menu's sound rows of the cues, in order.
std::vector<int> MenuCueRows(std::initializer_list<int> cues);

}  // namespace bex::test
