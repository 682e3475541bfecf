#include <gtest/gtest.h>

#include "frontend/demo/DemoFixture.h"
#include "match/MatchObjects.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {
namespace {

using DemoEndTest = DemoFixture;

// The pads as a case leaves them: pad 1 held buttons, its thumb bytes, and which pads are
// connected now against the snapshot.
struct PadCase {
    const char* name;
    uint32_t held = 0;
    uint8_t thumb = 0;
    std::array<uint8_t, 4> before{1, 0, 0, 0};
    std::array<uint8_t, 4> now{1, 0, 0, 0};
    bool input = false;
};

const PadCase kPadCases[] = {
    {"nothing", 0, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, false},
    {"confirm", 0x20, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, true},
    {"start", 0x2000, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, true},
    {"button 7", 0x1000, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, true},
    {"directions and buttons 4, 5", 0x61E, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, false},
    {"back", 0x4000, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, false},
    {"a thumb press", 0, 1, {1, 0, 0, 0}, {1, 0, 0, 0}, true},
    {"a pad plugged in", 0, 0, {1, 0, 0, 0}, {1, 0, 1, 0}, true},
    {"a pad unplugged", 0, 0, {1, 1, 0, 0}, {1, 0, 0, 0}, false},
};

void SetPads(PadState& pads, const PadCase& c, const std::array<uint8_t, 4>& connected) {
    for (int pad = 0; pad < PadState::kPads; ++pad) {
        PadRecord& record = pads.Pad(pad);
        record.connected = connected[static_cast<size_t>(pad)];
        record.held[0] = pad == 0 ? c.held : 0;
        record.leftThumb = pad == 0 ? c.thumb : 0;
        record.rightThumb = 0;
    }
}

// Which touches count as input, and that a seen touch stays seen until the watch is cleared.
TEST_F(DemoEndTest, ThePadWatchCountsButtonsThumbsAndNewPads) {
    PadState& pads = Game().pads;
    MatchRules& rules = Game().rules;
    for (const PadCase& c : kPadCases) {
        SCOPED_TRACE(c.name);
        Demo().ClearPadWatch();
        SetPads(pads, c, c.before);
        Demo().SnapshotPads();
        SetPads(pads, c, c.now);
        rules.demoFlag = 0;
        EXPECT_FALSE(Demo().Interrupted()) << "no demo runs";
        rules.demoFlag = 1;
        EXPECT_EQ(Demo().Interrupted(), c.input);
        SetPads(pads, PadCase{}, c.now);
        EXPECT_EQ(Demo().AnyPadInput(), c.input) << "latched once seen";
    }
    rules.demoFlag = 0;
    SetPads(pads, PadCase{}, {0, 0, 0, 0});
}

// The match ends on input or at 10800 ticks, and only from state 32 of a demo.
TEST_F(DemoEndTest, TheMatchEndsOnInputOrTimeOnlyInPlayHall) {
    struct Case {
        const char* name;
        uint8_t demo;
        uint8_t state;
        float clock;
        bool input;
        bool ends;
    };
    const Case cases[] = {
        {"quiet", 1, RootState::kPlayHall, 10799.0f, false, false},
        {"time", 1, RootState::kPlayHall, 10800.0f, false, true},
        {"input", 1, RootState::kPlayHall, 0.0f, true, true},
        {"in an entrance", 1, RootState::kPlayScene, 10800.0f, true, false},
        {"while loading", 1, RootState::kInitHall, 10800.0f, true, false},
        {"not a demo", 0, RootState::kPlayHall, 10800.0f, true, false},
    };
    GameRoot& root = Game().root;
    MatchRules& rules = Game().rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Demo().ClearPadWatch();
        Demo().SnapshotPads();
        Game().demoPadWatch.inputSeen = c.input;
        rules.demoFlag = c.demo;
        rules.matchClock = c.clock;
        root.state = c.state;
        root.skipPresent = 0;
        EXPECT_EQ(Demo().EndOnInputOrTimeout(), c.ends);
        EXPECT_EQ(root.state, c.ends ? RootState::kKillHall : c.state);
        EXPECT_EQ(root.skipPresent, c.ends ? 1 : 0);
    }
    rules.demoFlag = 0;
    Demo().ClearPadWatch();
}

// A touch while the demo loads aborts it between two loads: nothing stays loaded and the root
// goes back to the menu.
TEST_F(DemoEndTest, AnAbortWhileLoadingUnloadsEverythingAndReturnsToTheMenu) {
    NullPlatform& platform = W().booted.headless.Platform();
    // Every progress call redraws, and the first pad holds confirm throughout.
    platform.clock.SetSleepLateness(100'000'000);
    W().Press(MenuButton::kConfirm, 1000);
    W().Frame();
    ASSERT_NE(Game().pads.Held(0) & 0x20, 0u);
    Game().root.state = RootState::kDemoSetUp;
    Play(1);
    platform.clock.SetSleepLateness(0);
    EXPECT_EQ(Game().root.state, RootState::kMenu);
    EXPECT_EQ(Game().loadingScreen.bAbort, 1);
    EXPECT_FALSE(Game().rules.IsDemoMatch());
    EXPECT_LT(Requests().size(), 6u) << "stopped between loads";
    EXPECT_EQ(Game().wrestlers.loadedCount, 0);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_FALSE(Game().wrestlers.slots[static_cast<size_t>(slot)].InUse()) << slot;
    EXPECT_TRUE(Arena().scenePlayer.Records().empty());
}

}  // namespace
}  // namespace bex::test
