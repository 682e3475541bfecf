/*
 * Checks which voice lines the match announcer queues for an entrance and for a win, and how
 * playing, stopping and clearing change that queue. A test fills the entrant records, the match
 * rules and, for an entrance, the scene player's current scene; it then calls the announcer and
 * reads the stem names back, in order, from queue 0 of the sound engine. An entrance fills the
 * queue as soon as it is announced, while a win fills it at Play. The last test repeats these
 * steps on a booted sample install and checks that the queued segments have loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/ArenaObjects.h"
#include "match/MatchObjects.h"
#include "shell/SoundTestKit.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Enter writes the record and the result to the same slot index, one in the game's entrant records
// and the other in the rules' results.
struct Entrant {
    int slot;
    EntrantRecord record;
    // 1 marks a winner; the win tests use 2 for an entrant who must not be announced.
    uint8_t result = 0;
};

// With voice left at -1 the spoken name follows from kind and roster id: id 12 of kind 0 gives
// vo_dname_12 at an entrance, id 7 of kind 1 gives vo_tag_07. In the kind 2 cases the voice
// decides instead: 17 gives vo_nick_017, and 200 gives vo_player_ followed by the slot.
EntrantRecord Record(uint8_t kind, int8_t team, int8_t order, int16_t rosterId, int16_t voice = -1,
                     uint8_t style = 0) {
    EntrantRecord record;
    record.kind = kind;
    record.style = style;
    record.team = team;
    record.order = order;
    record.voice = voice;
    record.rosterId = rosterId;
    return record;
}

// The announcer of a started headless game whose sound layer runs over the null device; the
// stems are read back from the sound engine's voice queue.
class AnnouncerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Other expected stems, such as vo_ent_05, get no tone here; they are checked by the name
        // of their queue item alone.
        for (const char* stem : {"vo_ent_01", "vo_dname_00", "vo_win_00", "vo_nick_151"})
            WriteTone(std::string("Sound\\Announce\\") + stem + ".wav", 0.2);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // sound layer that did not start.
        ASSERT_TRUE(Sound().Init());
    }

    SoundManager& Sound() { return game.Game().sound; }
    Announcer& Voice() { return game.Game().announcer; }

    // Empty records and results, then the given entrants.
    void Enter(const std::vector<Entrant>& entrants, bool twoSided = false) {
        // Leftovers of an earlier case would change the outcome: a second member on side 1, for
        // instance, turns vo_ent_05 into vo_ent_06.
        ResetEntrantRecords(game.Game().entrants);
        MatchRules& rules = game.Game().rules;
        rules.result.fill(0);
        rules.twoSided = twoSided ? 1 : 0;
        for (const Entrant& entrant : entrants) {
            game.Game().entrants[static_cast<size_t>(entrant.slot)] = entrant.record;
            rules.result[static_cast<size_t>(entrant.slot)] = entrant.result;
        }
    }
    // The entrance scene of the slot becomes the scene player's current one.
    void StageEntrance(uint8_t slot) {
        ScenePlayer& player = game.Game().scenePlayer;
        // Without the clearing, scenes of earlier cases would stay in the list beside the new one.
        player.ClearSceneList();
        player.AddScene(0, "Name", nullptr, nullptr, 0, SceneType::kEntrance, slot, 255, 255);
    }
    // Keeps the queue order, so a comparison also proves that the introduction line comes before
    // the name. The four characters cut off are the length of ".wav".
    std::vector<std::string> QueuedStems() {
        std::vector<std::string> stems;
        for (const QueueItem& item : Engine().Queue(0).Items())
            stems.push_back(item.name.substr(0, item.name.size() - 4));
        return stems;
    }
};

// With two sides, order 0 gets vo_ent_01 on side 0 and vo_ent_05 on side 1, or vo_ent_06 when side
// 1 has a second member. A further member gets 04 for a tag record, 03 for style 1 and otherwise
// 02. Without two sides, side 2 gets 01 beside a side 3 but 02 when alone.
TEST_F(AnnouncerTest, TheIntroductionPicksItsLineBySidesOrderAndStyle) {
    struct Case {
        const char* name;
        bool twoSided;
        std::vector<Entrant> entrants;
        uint8_t slot;
        std::vector<std::string> stems;
    };
    const std::vector<Case> cases = {
        {"two sides, first of side 0",
         true,
         {{0, Record(0, 0, 0, 0)}},
         0,
         {"vo_ent_01", "vo_dname_00"}},
        {"two sides, side 1 alone",
         true,
         {{0, Record(0, 0, 0, 0)}, {1, Record(0, 1, 0, 5)}},
         1,
         {"vo_ent_05", "vo_dname_05"}},
        {"two sides, side 1 of two",
         true,
         {{0, Record(0, 0, 0, 0)}, {1, Record(0, 1, 0, 5)}, {4, Record(0, 1, 1, 6)}},
         1,
         {"vo_ent_06", "vo_dname_05"}},
        {"two sides, a further tag member",
         true,
         {{2, Record(1, 0, 1, 7)}},
         2,
         {"vo_ent_04", "vo_tag_07"}},
        {"two sides, a further member of style 1",
         true,
         {{2, Record(0, 0, 2, 8, -1, 1)}},
         2,
         {"vo_ent_03", "vo_dname_08"}},
        {"two sides, a further member",
         true,
         {{2, Record(0, 1, 1, 8)}},
         2,
         {"vo_ent_02", "vo_dname_08"}},
        {"side 0", false, {{1, Record(0, 0, 0, 12)}}, 1, {"vo_ent_01", "vo_dname_12"}},
        {"side 1", false, {{1, Record(0, 1, 0, 12)}}, 1, {"vo_ent_05", "vo_dname_12"}},
        {"side 2 where a side 3 fights",
         false,
         {{1, Record(0, 2, 0, 12)}, {5, Record(0, 3, 0, 1)}},
         1,
         {"vo_ent_01", "vo_dname_12"}},
        {"side 2 alone", false, {{1, Record(0, 2, 0, 12)}}, 1, {"vo_ent_02", "vo_dname_12"}},
        {"side 4 of style 1",
         false,
         {{1, Record(0, 4, 0, 12, -1, 1)}},
         1,
         {"vo_ent_03", "vo_dname_12"}},
        {"the player's own voice",
         true,
         {{3, Record(2, 0, 0, 60, 200)}},
         3,
         {"vo_ent_01", "vo_player_03"}},
        {"a voice number", true, {{3, Record(2, 0, 0, 60, 17)}}, 3, {"vo_ent_01", "vo_nick_017"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.entrants, c.twoSided);
        StageEntrance(c.slot);
        // Nothing stops the announcer between cases, so an announcement has to replace the stems
        // of the previous one instead of adding to them.
        Voice().AnnounceEntrance();
        EXPECT_EQ(QueuedStems(), c.stems);
        EXPECT_TRUE(Voice().loaded);
        EXPECT_FALSE(Voice().playing);
    }
}

// A valid entrance is announced first, so that the queue and the stems hold something which the
// refused call must empty. Slot 2 has just its reset record, and 255 stands for a scene without an
// entrant slot.
TEST_F(AnnouncerTest, AnEntranceWithoutAnEntrantRecordOrSlotIsNotAnnounced) {
    for (const uint8_t slot : {uint8_t{2}, uint8_t{255}}) {
        SCOPED_TRACE(slot);
        Enter({{0, Record(0, 0, 0, 0)}});
        StageEntrance(0);
        Voice().AnnounceEntrance();
        StageEntrance(slot);
        // Capturing starts after the valid entrance, so the single expected line can come only
        // from staging and announcing the refused slot.
        DebugCapture debug;
        Voice().AnnounceEntrance();
        EXPECT_TRUE(QueuedStems().empty());
        EXPECT_EQ(Voice().stems[0], "");
        EXPECT_EQ(debug.lines.size(), 1u);
        EXPECT_TRUE(debug.Mentions(std::to_string(slot)));
    }
}

// Winners are grouped by the order in their record. Group 0 follows vo_win_00 and the last of
// several groups vo_win_02, so vo_win_01 needs three groups. Nicknames come from a table, not from
// a formula: roster ids 0, 1 and 46 give 151, 156 and 158. A winner or group that cannot be named
// costs one debug line, and the remaining names are still queued.
TEST_F(AnnouncerTest, TheWinnerAnnouncementNamesOneToThreeGroups) {
    struct Case {
        const char* name;
        std::vector<Entrant> entrants;
        std::vector<std::string> stems;
        // What the debug line names, when one is due.
        const char* named;
    };
    // The three-group case lists slot 4 ahead of slot 1 on purpose: if the order of entry counted,
    // group 0 would be named by voice 33 instead of vo_nick_156.
    const std::vector<Case> cases = {
        {"one preset winner",
         {{0, Record(0, 0, 0, 0), 1}, {1, Record(0, 1, 0, 1), 2}},
         {"vo_win_00", "vo_nick_151"},
         nullptr},
        {"two groups",
         {{0, Record(0, 0, 0, 0), 1}, {1, Record(0, 1, 0, 1), 2}, {3, Record(1, 0, 1, 4), 1}},
         {"vo_win_00", "vo_nick_151", "vo_win_02", "vo_tag_04"},
         nullptr},
        // Slot 1 names group 0: the first winner of a group in slot order.
        {"three groups",
         {{5, Record(0, 0, 2, 46), 1},
          {2, Record(2, 0, 1, 60, 200), 1},
          {4, Record(2, 0, 0, 60, 33), 1},
          {1, Record(0, 0, 0, 1), 1}},
         {"vo_win_00", "vo_nick_156", "vo_win_01", "vo_player_02", "vo_win_02", "vo_nick_158"},
         nullptr},
        {"a roster id past the nickname table",
         {{4, Record(0, 0, 0, 47), 1}},
         {"vo_win_00"},
         "slot 4"},
        {"a negative roster id", {{2, Record(0, 0, 0, -1), 1}}, {"vo_win_00"}, "slot 2"},
        {"a group past the third",
         {{0, Record(0, 0, 0, 0), 1}, {1, Record(0, 0, 3, 1), 1}},
         {"vo_win_00", "vo_nick_151"},
         "slot 1"},
        {"a missing middle group",
         {{0, Record(0, 0, 0, 0), 1}, {1, Record(0, 0, 2, 1), 1}},
         {"vo_win_00", "vo_nick_151", "vo_win_02", "vo_nick_156"},
         "group 1"},
        {"no winner", {{0, Record(0, 0, 0, 0), 2}}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.entrants);
        DebugCapture debug;
        Voice().AnnounceWinner();
        EXPECT_TRUE(QueuedStems().empty()) << "loaded before Play";
        Voice().Play(100);
        EXPECT_EQ(QueuedStems(), c.stems);
        if (c.named) {
            // Fatal, because the message of the next check reads lines[0].
            ASSERT_EQ(debug.lines.size(), 1u);
            EXPECT_TRUE(debug.Mentions(c.named)) << debug.lines[0];
        } else {
            EXPECT_TRUE(debug.lines.empty());
        }
        // Empties the queue again; otherwise the next case would fail its check that nothing is
        // loaded before Play.
        Voice().Stop();
    }
}

// A tag record with roster id 10 turns into a kind 0 record whose roster id comes from the
// character number in the same wrestler slot: 0x30002 gives 2 and 0x10001 gives 1. Both winners
// start with order 0, where just the first would be named, so slot 4 moves to order 1.
TEST_F(AnnouncerTest, ATagWinnerWithRosterId10IsAnnouncedAsItsCharacterInTheSharedRecord) {
    game.Game().wrestlers.slots[1].characterNumber = 0x30002;
    game.Game().wrestlers.slots[4].characterNumber = 0x10001;
    Enter({{1, Record(1, 0, 0, 10), 1}, {4, Record(1, 0, 0, 10), 1}});
    Voice().AnnounceWinner();
    Voice().Play(100);
    // The second conversion opens a group of its own.
    EXPECT_EQ(QueuedStems(),
              (std::vector<std::string>{"vo_win_00", "vo_nick_161", "vo_win_02", "vo_nick_156"}));
    // The conversion is made in the game's own records, so whatever reads them after the
    // announcement finds the new kind, roster id and order.
    const EntrantRecords& records = game.Game().entrants;
    EXPECT_EQ(records[1].kind, 0);
    EXPECT_EQ(records[1].rosterId, 2);
    EXPECT_EQ(records[1].order, 0);
    EXPECT_EQ(records[4].kind, 0);
    EXPECT_EQ(records[4].rosterId, 1);
    EXPECT_EQ(records[4].order, 1);
}

TEST_F(AnnouncerTest, PlayStartsTheQueueOnceStopEndsItAndClearOnlyEmptiesIt) {
    Enter({{0, Record(0, 0, 0, 0)}}, true);
    StageEntrance(0);
    Voice().AnnounceEntrance();
    Voice().Play(30);
    EXPECT_EQ(Sound().VoiceState(), SoundManager::kScheduled);
    // A delay of 0 in place of the pending 30 would show if this call reached the queue; the state
    // must stay scheduled.
    Voice().Play(0);
    EXPECT_EQ(Sound().VoiceState(), SoundManager::kScheduled) << "the queue was started again";
    EXPECT_EQ(QueuedStems(), (std::vector<std::string>{"vo_ent_01", "vo_dname_00"}));
    // Each Update counts one frame of the delay, so thirty of them use up Play(30).
    for (int frame = 0; frame < 30; ++frame)
        Sound().Update();
    EXPECT_TRUE(Voice().IsBusy());

    // Stop resets everything: the queue, both flags and the stems. That is why the entrance must
    // be announced again before the next Play.
    Voice().Stop();
    EXPECT_FALSE(Voice().IsBusy());
    EXPECT_EQ(Engine().Queue(0).State(), SoundState::kStopped);
    EXPECT_TRUE(QueuedStems().empty());
    EXPECT_FALSE(Voice().playing);
    EXPECT_FALSE(Voice().loaded);
    EXPECT_EQ(Voice().stems[0], "");

    Voice().AnnounceEntrance();
    Voice().Play(0);
    EXPECT_TRUE(Voice().IsBusy());
    // Unlike Stop, Clear leaves the flags and stems alone. Afterwards playing is still true
    // although nothing is queued, so IsBusy is the one that tells whether a voice remains.
    Voice().Clear();
    EXPECT_FALSE(Voice().IsBusy());
    EXPECT_TRUE(QueuedStems().empty());
    EXPECT_TRUE(Voice().playing);
    EXPECT_TRUE(Voice().loaded);
    EXPECT_EQ(Voice().stems[1], "vo_dname_00");
}

// The sample install holds the voices of every preset entrant: every line its introduction and
// its win queue loads.
TEST(AnnouncerSample, TheVoicesOfTheSamplePresetsLoad) {
    BootedGame booted;
    GameContext& game = booted.Game();
    const SoundEngine& engine = game.app.sound;
    // A fatal failure in here leaves just the lambda, and the loops below carry on. The check for
    // an empty queue comes first because the loop over the items would pass without testing
    // anything.
    const auto expectLoaded = [&engine] {
        ASSERT_FALSE(engine.Queue(0).Items().empty());
        for (const QueueItem& item : engine.Queue(0).Items()) {
            const SoundInstance* instance = engine.Instance(item.slot);
            ASSERT_NE(instance, nullptr) << item.name;
            EXPECT_TRUE(engine.Segment(instance->segment)->Loaded()) << item.name;
        }
    };
    for (const bool twoSided : {false, true}) {
        // Ids 0 to 46 are the ones with a nickname; 47 is the first id the winner test expects to
        // be refused.
        for (int16_t rosterId = 0; rosterId < 47; ++rosterId) {
            SCOPED_TRACE(rosterId);
            ResetEntrantRecords(game.entrants);
            game.rules.twoSided = twoSided ? 1 : 0;
            game.rules.result.fill(0);
            // The slot doubles as the side, which sends the three entrances down different
            // branches of the line choice.
            for (uint8_t slot = 0; slot < 3; ++slot) {
                game.entrants[slot] = Record(0, static_cast<int8_t>(slot), 0, rosterId);
                game.rules.result[slot] = 1;
            }
            for (uint8_t slot = 0; slot < 3; ++slot) {
                game.scenePlayer.ClearSceneList();
                game.scenePlayer.AddScene(0, "Name", nullptr, nullptr, 0, SceneType::kEntrance,
                                          slot, 255, 255);
                game.announcer.AnnounceEntrance();
                expectLoaded();
            }
            // For the win each entrant needs a group of its own, since a group is named once.
            // Three groups give three pairs of win line and name, the six items expected below.
            for (uint8_t slot = 0; slot < 3; ++slot)
                game.entrants[slot].order = static_cast<int8_t>(slot);
            game.announcer.AnnounceWinner();
            game.announcer.Play(0);
            EXPECT_EQ(engine.Queue(0).Items().size(), 6u);
            expectLoaded();
            game.announcer.Stop();
            // The next superstar's voices need the segments these leave free.
            game.sound.Update();
        }
    }
}

}  // namespace
}  // namespace bex::test
