/*
 * Tests what happens when the delay of a queued run-in runs out, and whom an entrant attends to.
 * RunInWorld loads the waiting wrestlers, Check puts them in the queue, and UpdateRunIns counts
 * the delay down and lets the group in. Banners and sounds are observed through two pointers that
 * the fixture sets in the shared match and shell objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/wrestlers/RunInWorld.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

class CountingBanners : public InfoDrawStage {
public:
    void Show() override { ++shown; }
    int shown = 0;
};

class RunInEntry : public ::testing::Test {
protected:
    RunInEntry() {
        Match().stage.banners = &banners;
        Shell().sound.playLog = &plays;
    }
    // Members are destroyed after this body, banners and plays before r. Both pointers must be put
    // back first, or the world would be torn down while they lead to destroyed objects.
    ~RunInEntry() override {
        Shell().sound.playLog = nullptr;
        Match().stage.banners = &Match().stage.standIns.banners;
    }

    RunInWorld r;
    CountingBanners banners;
    std::vector<SoundManager::SePlay> plays;
};

TEST_F(RunInEntry, ThreeQueuedWrestlersEnterTogetherAtTheirSpots) {
    for (int slot : {1, 3, 4})
        r.LoadWaiting(slot, 0, {0, kUnused, kUnused});
    // The triggers are evaluated at the 61st check, and a first word of 0 has nothing left to wait
    // for, so all three queue together.
    r.Check(61);
    ASSERT_EQ(r.RunIn().queue, (std::array<uint8_t, 4>{1, 3, 4, 255}));
    r.RunIn().quietTimer = 0.0f;
    // One tick from the end, so the single update below starts the entry.
    r.RunIn().delay = 1.0f;
    r.Slots().UpdateRunIns();

    struct Entry {
        int slot;
        Vec3 spot;
    };
    for (const Entry& e :
         {Entry{1, {0, 20, 310}}, Entry{3, {-10, 20, 320}}, Entry{4, {10, 20, 320}}}) {
        SCOPED_TRACE(e.slot);
        EXPECT_EQ(r.w.Slot(e.slot).position, e.spot);
        EXPECT_EQ(r.w.Slot(e.slot).waitingOutside, 0);
        EXPECT_EQ(r.w.Slot(e.slot).partner, 0);
    }
    EXPECT_EQ(banners.shown, 3);
    // The last place enters first; each brings three sounds with their own delays.
    ASSERT_EQ(plays.size(), 9u);
    for (size_t i = 0; i < plays.size(); i += 3) {
        EXPECT_EQ(plays[i].id, 257);
        EXPECT_GE(plays[i].delay, 30);
        EXPECT_LT(plays[i].delay, 90);
        EXPECT_EQ(plays[i + 1].id, 102);
        EXPECT_GE(plays[i + 1].delay, 60);
        EXPECT_LT(plays[i + 1].delay, 120);
        EXPECT_EQ(plays[i + 2].id, 104);
        EXPECT_GE(plays[i + 2].delay, 180);
        EXPECT_LT(plays[i + 2].delay, 240);
    }

    RunInState& runIn = r.RunIn();
    EXPECT_EQ(runIn.inProgress, 1);
    EXPECT_EQ(runIn.delay, 120.0f);
    EXPECT_EQ(runIn.queueCopy, (std::array<uint8_t, 4>{1, 3, 4, 255}));
    // The queue is emptied at once, while the copy and the count keep the group known for the rest
    // of the entry.
    EXPECT_EQ(runIn.queue, (std::array<uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(runIn.queueCount, 3);
    const float quiet = runIn.quietTimer;
    // 1800 plus 0 to 4 steps of 180.
    const std::vector<float> quietTimes = {1800.0f, 1980.0f, 2160.0f, 2340.0f, 2520.0f};
    EXPECT_NE(std::find(quietTimes.begin(), quietTimes.end(), quiet), quietTimes.end()) << quiet;

    // The delay of 120 falls by one per update: pending holds before each of the 120 updates, and
    // the last one clears it.
    for (int tick = 1; tick <= 120; ++tick) {
        EXPECT_EQ(runIn.pending, 1) << tick;
        r.Slots().UpdateRunIns();
    }
    EXPECT_EQ(runIn.pending, 0);
    EXPECT_EQ(runIn.inProgress, 0);
    // Between run-ins it keeps falling, below zero too.
    for (int tick = 0; tick < 3000; ++tick)
        r.Slots().UpdateRunIns();
    // 3120 is the 120 updates of the entry plus the 3000 after it, so the timer ends below zero
    // even from 2520.
    EXPECT_EQ(runIn.quietTimer, quiet - 3120.0f);
}

// In mode 0 the entrant attends to the target itself. In mode 1 it takes the target's partner if
// that one is of another team, and otherwise the first slot of another team: with teams 0, 0, 0, 1
// and partner 2, slot 2 is a team mate of slot 0, so slot 3 is chosen.
TEST(RunInEntrant, AttendsToTheTargetItsOpponentOrItsPartner) {
    struct Case {
        const char* what;
        uint8_t mode;
        std::array<uint8_t, 6> teams;
        int8_t targetPartner;
        int expected;
    };
    const Case cases[] = {
        {"the target", 0, {0, 1, 1, 1, 0, 0}, 2, 0},
        {"the target's partner of the other team", 1, {0, 0, 1, 1, 0, 0}, 2, 2},
        {"the target's first opponent past its team mate", 1, {0, 0, 0, 1, 0, 0}, 2, 3},
        {"the target's first opponent when it has no partner", 1, {0, 0, 0, 1, 0, 0}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunInWorld fresh;
        fresh.w.world.Load(fresh.w.world.Request(3));
        fresh.LoadWaiting(1, 0, {0, kUnused, kUnused}, c.mode);
        Match().rules.team = c.teams;
        fresh.w.Slot(0).partner = c.targetPartner;
        fresh.Slots().StartRunIn(1, 1, 0);
        EXPECT_EQ(fresh.w.Slot(1).partner, c.expected);
        // Slot 1 stood at z 310 as the first place of the group of three.
        EXPECT_EQ(fresh.w.Slot(1).position, (Vec3{0, 20, 320}));
    }
}

}  // namespace
}  // namespace bex::test
