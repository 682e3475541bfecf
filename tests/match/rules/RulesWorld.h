#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"
#include "support/MatchWorld.h"

namespace bex::test {

// A match world with the given slots loaded (CPU wrestlers of the kit, one team each unless a
// test says otherwise), its rules reset, and every effect played by id recorded.
class RulesWorld {
public:
    explicit RulesWorld(std::initializer_list<int> loaded = {0, 2}) {
        for (int slot : loaded) {
            WrestlerLoadRequest request = world.Request(slot);
            world.Load(request);
            EXPECT_TRUE(Slot(slot).InUse());
            Rules().team[static_cast<size_t>(slot)] = static_cast<uint8_t>(slot);
        }
        Rules().Reset();
        world.Game().sound.playLog = &played;
    }
    ~RulesWorld() { world.Game().sound.playLog = nullptr; }
    RulesWorld(const RulesWorld&) = delete;

    MatchRules& Rules() { return world.Game().rules; }
    WrestlerSlots& Slots() { return world.Game().wrestlers; }
    WrestlerSlot& Slot(int slot) { return Slots().slots.at(static_cast<size_t>(slot)); }
    WrestlerStatus& Status(int slot) { return *Slot(slot).status; }
    // Moves the millisecond tick the pin and count-out counts read.
    void AdvanceMs(int64_t ms) { world.headless.Platform().clock.Advance(ms * 1000000); }
    // The effects played since the last call.
    std::vector<SoundManager::SePlay> TakePlayed() {
        std::vector<SoundManager::SePlay> taken;
        taken.swap(played);
        return taken;
    }

    MatchWorld world;
    std::vector<SoundManager::SePlay> played;
};

}  // namespace bex::test
