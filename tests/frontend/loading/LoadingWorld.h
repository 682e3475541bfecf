#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "frontend/loading/LoadingScreen.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/input/KeyNames.h"
#include "support/FrontEndWorld.h"

namespace bex::test {

// Keeps every overlay style the loading screen asks for; a draw may run a step of its own, as
// a loader called from inside the draw would.
class OverlayLog : public ScreenOverlayStage {
public:
    void Draw(int style) override {
        styles.push_back(style);
        if (onDraw) onDraw();
    }
    std::vector<int> styles;
    std::function<void()> onDraw;
};

// The booted front end with the loading screen driven directly, one progress call per redraw
// period of the fake clock, and the overlay recorded.
class LoadingWorld {
public:
    static constexpr int64_t kMs = 1'000'000;

    explicit LoadingWorld(const FrontEndWorld::Options& options = {}) : world(options) {
        saved_ = std::exchange(world.Game().stage.overlay, &overlay);
    }
    ~LoadingWorld() {
        WrestlerSlots& wrestlers = world.Game().wrestlers;
        for (int i = 0; i < filled_; ++i) {
            WrestlerSlot& slot = wrestlers.slots[static_cast<size_t>(i)];
            slot.controller = 0;
            slot.loaded = 0;
            slot.waitingOutside = 0;
            slot.status = nullptr;
        }
        wrestlers.loadedCount = 0;
        world.Game().rules.demoFlag = 0;
        Screen().Release();
        world.Game().stage.overlay = saved_;
    }

    LoadingScreen& Screen() { return world.Game().loadingScreen; }
    FakeClock& Clock() { return world.booted.headless.Platform().clock; }

    // A progress call one redraw period after the last one.
    bool Step() {
        Clock().Advance(LoadingScreen::kRedrawMs * kMs);
        return Screen().Frame();
    }
    // Progress calls until one reports done: how many it took, or -1 when limit pass first.
    int StepsUntilDone(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            if (Step()) return i;
        }
        return -1;
    }

    // Confirm on the first pad, held for as long as the test says.
    void HoldConfirm(bool held) {
        world.booted.headless.Platform().input.HoldKeys(held ? std::vector<uint8_t>{Key::kS}
                                                             : std::vector<uint8_t>{});
    }

    // Slots 0..count-1 hold wrestlers that are loaded and ready; the slots' loaded count is
    // loaded.
    void FillWrestlers(int count, int loaded) {
        WrestlerSlots& wrestlers = world.Game().wrestlers;
        for (int i = 0; i < count; ++i) {
            WrestlerSlot& slot = wrestlers.slots[static_cast<size_t>(i)];
            slot.controller = 5;
            slot.loaded = 1;
            slot.waitingOutside = 0;
            slot.status = &statuses[static_cast<size_t>(i)];
        }
        wrestlers.loadedCount = static_cast<uint16_t>(loaded);
        filled_ = std::max(filled_, count);
    }

    FrontEndWorld world;
    OverlayLog overlay;
    std::array<WrestlerStatus, 6> statuses{};

private:
    ScreenOverlayStage* saved_ = nullptr;
    int filled_ = 0;
};

}  // namespace bex::test
