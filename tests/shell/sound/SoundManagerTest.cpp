/*
 * Drives the sound manager with a test clock and a null sound device, then checks what the engine,
 * its instances and the device voices ended up holding. The base fixture writes short tone files,
 * tests initialise the manager from table bytes, and requests for effects, music and voices then
 * move forward as the clock is stepped and the manager updated. Effects are addressed by row or by
 * id and reach an engine slot through the manager's effect list, while music streams take slots
 * from 399 downwards. Init has to succeed before a test looks up a row, because the row helpers
 * read that list. The voice queue tests reuse the same helpers on engine queue 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SoundTables.h"
#include "common/DebugText.h"
#include "shell/SoundTestKit.h"
#include "shell/sound/BgmLoopTable.h"
#include "shell/sound/SeParamTable.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundMapping.h"
#include "shell/sound/VolumeCurve.h"

namespace bex::test {

class SoundManagerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        for (const char* stem : {"se_gongstart", "se_punch01", "se_down2mat00", "se_rocket02",
                                 "se_audi_nor00-L", "vo_count_1e", "se_audi_one"}) {
            WriteTone(std::string("Sound\\SE\\") + stem + ".wav", 0.1);
        }
        // Three seconds is long enough that a pause half a second in still falls in the middle of
        // the track.
        WriteTone("Sound\\BGM\\mu_game_0.wav", 3.0);
    }

    SoundManager& Sound() { return game.Game().sound; }
    // One frame of the sound layer, the clock moving `ms` first.
    void Frames(int count, int ms = 18) {
        // The clock moves before the update, so an update sees the time that has just passed. The
        // factor of 1000000 turns milliseconds into the clock's nanoseconds; the default of 18
        // advances it by 18000000.
        for (int i = 0; i < count; ++i) {
            Clock().Advance(static_cast<int64_t>(ms) * 1000000);
            Sound().Update();
        }
    }
    // Goes from row to slot to instance. The at() call throws on a row outside the list, so a
    // failed or skipped Init shows up here instead of reading past the end.
    const SoundInstance& RowInstance(int row) {
        return *Engine().Instance(Sound().Effects().at(static_cast<size_t>(row)).slot);
    }
    // The newest copy's path is the index of its voice on the device. The instance must have at
    // least one copy, since back() on an empty list is undefined; call it after a play that has
    // really started.
    const NullSound::Voice& LastVoice(const SoundInstance& instance) {
        return Device().VoiceState(instance.copies.back().path);
    }
    // Init over the given table bytes.
    bool InitWith(std::vector<uint8_t> seInfo, std::vector<uint8_t> bgmVol) {
        // The reader matches on the end of the path, so the install folder does not matter, and it
        // refuses other files. Both tables are captured by value, which keeps the reader
        // independent of the caller's vectors.
        return Sound().Init(Engine(),
                            [seInfo, bgmVol](const std::string& path, std::vector<uint8_t>& out) {
                                if (path.ends_with("se_info.bin")) {
                                    out = seInfo;
                                } else if (path.ends_with("bgm_vol.bin")) {
                                    out = bgmVol;
                                } else {
                                    return false;
                                }
                                return true;
                            });
    }
};

// Damages one table at a time and leaves the other intact, so a failure can be pinned to the file
// that was changed. The last call shows that the same manager can still be initialised after
// several failed attempts.
TEST_F(SoundManagerTest, InitFailsOnAMissingOrDamagedTableAndNamesTheFile) {
    const auto seInfo = datakit::SeInfoBytes(datakit::StandardSeInfoRows());
    const auto bgmVol = datakit::BgmVolBytes(datakit::SampleBgmVolRows());
    std::vector<std::string> lines;
    const DebugSink previous =
        SetDebugSink([&lines](const std::string& line) { lines.push_back(line); });
    const auto noFile = [](const std::string&, std::vector<uint8_t>&) { return false; };
    // With no readable file at all, the first logged line names se_info.bin, which fixes the
    // order: the effect table is read before the music volumes.
    EXPECT_FALSE(Sound().Init(Engine(), noFile));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              "Load Failed  " + game.Install().Folder() + "PellwickFiles\\se_info.bin");

    lines.clear();
    auto badMagic = seInfo;
    // Flipping all eight bits guarantees a byte different from the original, whatever it was.
    badMagic[0] ^= 0xFF;
    EXPECT_FALSE(InitWith(badMagic, bgmVol));
    auto badVersion = bgmVol;
    badVersion[4] = 2;
    EXPECT_FALSE(InitWith(seInfo, badVersion));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Load Failed  " + game.Install().Folder() + "PellwickFiles\\bgm_vol.bin"),
              lines.end());
    // One byte short is enough to be refused, so a truncated table is not accepted with a partial
    // last row.
    EXPECT_FALSE(InitWith(seInfo, std::vector<uint8_t>(bgmVol.begin(), bgmVol.end() - 1)));
    // The sink's lambda holds a reference to the local list of lines, so the previous sink goes
    // back before that list is destroyed.
    SetDebugSink(previous);
    EXPECT_TRUE(InitWith(seInfo, bgmVol));
}

TEST_F(SoundManagerTest, InitFillsTheEngineSlots) {
    ASSERT_TRUE(Sound().Init());
    const auto& effects = Sound().Effects();
    ASSERT_EQ(effects.size(), 284u);
    for (size_t r = 0; r < effects.size(); ++r)
        ASSERT_EQ(effects[r].slot, static_cast<int>(r));
    // One stream per music row of the sample, from the top slot down.
    std::vector<int> streamSlots;
    // Music row i sits in slot 399 - i: the first row in 399, the second in 398. Later tests use
    // these two numbers directly for mu_main_menu and mu_game_0.
    for (size_t i = 0; i < datakit::SampleBgmVolRows().size(); ++i)
        streamSlots.push_back(399 - static_cast<int>(i));
    EXPECT_EQ(Sound().StreamSlots(), streamSlots);
    const SoundInstance& stream = *Engine().Instance(399);
    EXPECT_EQ(stream.params.channel, SoundChannel::kMusic);
    EXPECT_EQ(stream.params.repeat, 1);
    EXPECT_FLOAT_EQ(stream.params.volume, 1.0f);
    EXPECT_EQ(stream.params.loopStart, kBgmLoopTable[0].start);
    EXPECT_EQ(stream.params.loopEnd, kBgmLoopTable[0].end);
    EXPECT_EQ(Sound().VoiceParams().channel, SoundChannel::kVoice);
    EXPECT_EQ(Sound().VoiceParams().finishedGrace, 100);
    int progress = 0;
    // The callback is a plain function pointer with a user pointer, so the lambda captures nothing
    // and reaches the counter through its argument.
    game.Game().models.SetProgressCallback([](void* user) { ++*static_cast<int*>(user); },
                                           &progress);
    Sound().LoadSoundGroup(kGroupFrontEnd);
    EXPECT_EQ(progress, SoundEngine::kSegmentCount) << "the loading screen redraws meanwhile";
    // Cleared because the callback would otherwise keep a pointer to a local variable of this
    // test.
    game.Game().models.SetProgressCallback(nullptr, nullptr);
    const SoundInstance& crowd = RowInstance(98);
    EXPECT_EQ(crowd.params.repeat, 1);
    EXPECT_FLOAT_EQ(crowd.params.volume, 0.1f);
}

TEST_F(SoundManagerTest, RowsPlayWithTheirBuiltInParameters) {
    ASSERT_TRUE(Sound().Init());
    Sound().PlaySe(0, 0, false);
    EXPECT_EQ(LastVoice(RowInstance(0)).gain, -9600);
    Sound().PlaySe(36, 0, false);
    EXPECT_EQ(LastVoice(RowInstance(36)).pan, -9999);
    Sound().PlaySe(2, 0, false);
    const NullSound::Voice& punch = LastVoice(RowInstance(2));
    // Pitch is a ratio to the tone's own rate of 22050 samples a second: 20219 / 22050 is about
    // 0.917, so the punch plays slightly slower and lower than recorded.
    EXPECT_DOUBLE_EQ(punch.pitch, 20219.0 / 22050.0);
    // Chains are stored as ids, not rows. Id 80 belongs to row 54, which is why the next checks
    // look at that row.
    EXPECT_EQ(Sound().Effects()[2].chainedId, 80);
    EXPECT_EQ(RowInstance(54).state, SoundState::kPlaying) << "id 80 plays along";
    Sound().StopSe(2);
    EXPECT_EQ(RowInstance(2).state, SoundState::kStopped);
    EXPECT_EQ(RowInstance(54).state, SoundState::kStopped) << "and stops along";
    // Row 284 is one past the last valid row, 283. Bad rows, unknown ids and a null record must be
    // ignored and leave nothing in the delayed list.
    Sound().PlaySe(284, 0, false);
    Sound().PlaySe(-1, 0, false);
    Sound().PlaySeById(-5, 0);
    Sound().PlaySeById(777, 0);
    Sound().PlaySeRecord(nullptr, 0);
    EXPECT_EQ(Sound().DelayedCount(), 0u);
}

TEST_F(SoundManagerTest, TheStartUpGroupLoadsExactlyTheRowsOfEveryGroup) {
    // Gives every row a file first, so a row that stays unloaded does so because of its group and
    // not because its file is absent.
    for (const SeParamRow& row : SeParamTable())
        WriteTone("Sound\\SE\\" + row.stem + ".wav", 0.02);
    ASSERT_TRUE(Sound().Init());
    std::vector<int> loaded;
    for (int r = 0; r < 284; ++r) {
        if (Engine().Segment(RowInstance(r).segment)->Loaded()) loaded.push_back(r);
    }
    const std::vector<int> expected = {30, 51, 52, 55, 56, 57,  58,  59,  60,
                                       61, 62, 67, 68, 69, 100, 101, 108, 109};
    EXPECT_EQ(loaded, expected);
    Sound().LoadSoundGroup(kGroupFrontEnd);
    EXPECT_TRUE(Engine().Segment(RowInstance(53).segment)->Loaded());
    EXPECT_FALSE(Engine().Segment(RowInstance(0).segment)->Loaded());
}

// Row 98 is requested with a delay of 0 yet starts on the fourth update, so the wait comes from
// the row and not from the caller. The last argument of PlaySe forces a new copy even while one is
// playing.
TEST_F(SoundManagerTest, CrowdRowsWaitFourTicksAndAreNotRestartedWhilePlaying) {
    ASSERT_TRUE(Sound().Init());
    const SoundInstance& crowd = RowInstance(98);
    Sound().PlaySe(98, 0, false);
    Frames(3);
    EXPECT_NE(crowd.state, SoundState::kPlaying);
    Frames(1);
    EXPECT_EQ(crowd.state, SoundState::kPlaying);
    Sound().PlaySe(98, 0, false);
    EXPECT_EQ(Sound().DelayedCount(), 0u);
    // Five updates exceed the four-tick wait, so a wrongly queued restart would have appeared as a
    // second copy by now.
    Frames(5);
    EXPECT_EQ(crowd.copies.size(), 1u);
    Sound().PlaySe(98, 0, true);
    Frames(4);
    EXPECT_EQ(crowd.copies.size(), 2u) << "forced: a second copy";
}

// Id 2000 is a voice in row 247 whose chain reaches rows 120 and 121. The two volume settings
// differ on purpose, so a chained row started at the voice's level would give a different gain.
TEST_F(SoundManagerTest, AVoiceStartsAtTheVoiceLevelAndItsChainAtTheEffectLevel) {
    ASSERT_TRUE(Sound().Init());
    Sound().SetSeVolume(15);
    Sound().SetVoiceVolume(8);
    Sound().PlaySeById(2000, 0);
    const float effects = VolumeCurve(15) * 0.4f * 0.5f;
    const float voices = VolumeCurve(8) * 0.4f * 0.5f;
    EXPECT_EQ(LastVoice(RowInstance(247)).gain, SoundMapping::VolumeToHundredthsDb(voices));
    // The row's volume value of -11 counts in hundredths away from full: 1.0 - 0.11 = 0.89, which
    // is then multiplied by the effect level.
    const float crowd = 1.0f + -11 * 0.01f;
    for (int row : {120, 121}) {
        EXPECT_EQ(RowInstance(row).state, SoundState::kPlaying);
        EXPECT_EQ(LastVoice(RowInstance(row)).gain,
                  SoundMapping::VolumeToHundredthsDb(effects * crowd));
    }
    // EXPECT_EQ on floats allows no tolerance, so the expected product has to be built from the
    // same factors in a way that rounds identically.
    EXPECT_EQ(Engine().ChannelVolume(SoundChannel::kEffects), effects);
    EXPECT_EQ(Sound().EffectLevel(), 15);
}

TEST_F(SoundManagerTest, ChainedIdsThatLoopPlayAndStopEachRowOnce) {
    auto rows = datakit::StandardSeInfoRows();
    // Builds two loops: 2 to 3 and back to 2, and 4 to itself. A chain walk without a record of
    // visited rows would never end, or would start a row twice.
    rows[2].chainedId = 3;
    rows[3].chainedId = 2;
    rows[4].chainedId = 4;
    ASSERT_TRUE(
        InitWith(datakit::SeInfoBytes(rows), datakit::BgmVolBytes(datakit::SampleBgmVolRows())));
    Sound().PlaySeById(2, 0);
    EXPECT_EQ(RowInstance(2).copies.size(), 1u);
    EXPECT_EQ(RowInstance(3).copies.size(), 1u);
    Sound().PlaySe(4, 0, false);
    EXPECT_EQ(RowInstance(4).copies.size(), 1u);
    // Stopping from the other end of the loop must still reach row 2, so the stop walk goes around
    // just as the play walk does.
    Sound().StopSeById(3);
    EXPECT_EQ(RowInstance(2).state, SoundState::kStopped);
    EXPECT_EQ(RowInstance(3).state, SoundState::kStopped);
}

TEST_F(SoundManagerTest, DelayedEffectsCountTicksAndFireInListOrder) {
    ASSERT_TRUE(Sound().Init());
    // Delays are counted down by the frame delta, not by the number of updates. With 4 a frame,
    // delays 3 and 2 expire in the first update, while 9 goes 5, 1, -3 and fires in the third.
    game.Game().frame.delta = 4.0f;
    Sound().PlaySe(60, 3, false);
    Sound().PlaySe(61, 2, false);
    Sound().PlaySe(62, 9, false);
    EXPECT_EQ(Sound().DelayedCount(), 3u);
    Frames(1);
    EXPECT_EQ(Sound().DelayedCount(), 1u);
    ASSERT_EQ(RowInstance(60).copies.size(), 1u);
    ASSERT_EQ(RowInstance(61).copies.size(), 1u);
    // Row 61 has the shorter delay but still starts second: effects due in the same update fire in
    // the order they were requested, not by time left.
    EXPECT_EQ(RowInstance(60).copies[0].path, 3) << "the first node started first";
    EXPECT_EQ(RowInstance(61).copies[0].path, 4);
    Frames(2);
    EXPECT_EQ(RowInstance(62).state, SoundState::kPlaying);
    // Leaves one effect waiting while row 62 plays, so StopAllSe has to empty the delayed list as
    // well as stop sounding rows.
    Sound().PlaySe(60, 5, false);
    Sound().StopAllSe();
    EXPECT_EQ(Sound().DelayedCount(), 0u);
    EXPECT_EQ(RowInstance(62).state, SoundState::kStopped);
}

TEST_F(SoundManagerTest, ScheduledMusicStartsInItsFrame) {
    ASSERT_TRUE(Sound().Init());
    Sound().SetBgmVolume(12);
    // The name is given in capitals and still finds the stream that other tests ask for in lower
    // case. The delay of 30 means silence through 29 updates and a start in the 30th.
    Sound().PlayBgm("MU_MAIN_MENU", 30);
    EXPECT_EQ(Sound().MusicState(), SoundManager::kScheduled);
    Frames(29);
    EXPECT_EQ(Engine().Instance(399)->state, SoundState::kStopped);
    Frames(1);
    EXPECT_EQ(Engine().Instance(399)->state, SoundState::kPlaying);
    EXPECT_EQ(Sound().MusicState(), SoundManager::kRunning);
    EXPECT_EQ(Sound().CurrentStream(), 0);
    EXPECT_EQ(Engine().ChannelVolume(SoundChannel::kMusic), VolumeCurve(12) * 0.5f);
}

TEST_F(SoundManagerTest, ThePlayingStreamIsKeptAndAnotherReplacesIt) {
    ASSERT_TRUE(Sound().Init());
    Sound().PlayBgm("mu_main_menu", 0);
    const SoundInstance& menu = *Engine().Instance(399);
    const SoundInstance& game0 = *Engine().Instance(398);
    // While a stream plays, its segment is marked as belonging to all groups, so loading another
    // group cannot unload it. Its own group mask, 2, comes back after it stops.
    EXPECT_EQ(Engine().Segment(menu.segment)->groups, SoundEngine::kAllGroups);
    Frames(2);
    Sound().PlayBgm("mu_main_menu", 0);
    EXPECT_EQ(menu.copies.size(), 1u) << "not restarted";
    Sound().LoadSoundGroup(kGroupMatch);
    EXPECT_TRUE(Engine().Segment(menu.segment)->Loaded()) << "playing music stays loaded";

    Sound().PlayBgm("mu_game_0", 0);
    EXPECT_EQ(menu.state, SoundState::kStopped);
    EXPECT_EQ(game0.state, SoundState::kPlaying);
    EXPECT_EQ(Sound().StreamSlot(), 398);
    // Stopping does not unload the old stream by itself; the update that follows does, and
    // restores the group mask with it.
    Frames(1);
    EXPECT_FALSE(Engine().Segment(menu.segment)->Loaded()) << "unloaded once stopped";
    EXPECT_EQ(Engine().Segment(menu.segment)->groups, 2u);

    // An unknown name still ends the music that is playing and leaves the manager idle with no
    // current stream.
    Sound().PlayBgm("no_such_stream", 0);
    EXPECT_EQ(game0.state, SoundState::kStopped);
    EXPECT_EQ(Sound().MusicState(), SoundManager::kIdle);
    EXPECT_EQ(Sound().CurrentStream(), -1);
}

TEST_F(SoundManagerTest, PausedMusicContinuesWhereItWasPaused) {
    ASSERT_TRUE(Sound().Init());
    Sound().PlayBgm("mu_game_0", 0);
    const SoundInstance& music = *Engine().Instance(398);
    Frames(1, 500);
    Sound().PauseBgm(true);
    EXPECT_EQ(music.state, SoundState::kPaused);
    EXPECT_EQ(Sound().MusicState(), SoundManager::kRunning);
    Frames(10);
    Sound().PauseBgm(false);
    ASSERT_EQ(music.copies.size(), 1u);
    // Half a second at 22050 samples a second is 11025 samples. The ten frames spent paused add
    // nothing, so playback resumes exactly at the pause point.
    EXPECT_EQ(LastVoice(music).startOffset, 11025);
    Sound().PauseBgm(false);
    EXPECT_EQ(music.copies.size(), 1u) << "already playing: nothing changes";
}

// The fade runs to its end inside StopBgm, moving the clock itself, so no Frames call is needed.
// From level 15 it takes 58 turns of at least 30 ms, or 1740 ms or more; from level 0 a single
// turn still happens.
TEST_F(SoundManagerTest, AFadeTakesItsTurnsAndThenStops) {
    ASSERT_TRUE(Sound().Init());
    const struct {
        int level;
        int turns;
    } cases[] = {{15, 58}, {0, 1}};
    // The progress callback runs once a turn; it watches the music channel go down.
    std::vector<float> volumes;
    game.Game().models.SetProgressCallback(
        [](void* user) {
            auto* seen = static_cast<std::vector<float>*>(user);
            // Goes through the global context because a capture-free callback has no access to the
            // fixture.
            seen->push_back(Ctx().app.sound.ChannelVolume(SoundChannel::kMusic));
        },
        &volumes);
    for (const auto& c : cases) {
        Sound().SetBgmVolume(c.level);
        Sound().PlayBgm("mu_main_menu", 0);
        const float start = Engine().ChannelVolume(SoundChannel::kMusic);
        volumes.clear();
        const int64_t before = Clock().Nanoseconds();
        Sound().StopBgm(true);
        // An assertion rather than an expectation, since the next check reads front() and needs a
        // non-empty list.
        ASSERT_EQ(volumes.size(), static_cast<size_t>(c.turns));
        EXPECT_LE(volumes.front(), start) << "the fade never starts louder than the music";
        // Reading the list backwards, the volumes must never decrease, which means that in time
        // order they never rise.
        EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
        EXPECT_EQ(Sound().LastFadeTurns(), c.turns) << "level " << c.level;
        EXPECT_GE(Clock().Nanoseconds() - before, c.turns * 30 * 1000000LL);
        EXPECT_EQ(Sound().MusicState(), SoundManager::kIdle);
        EXPECT_EQ(Sound().CurrentStream(), -1);
        EXPECT_EQ(Engine().Instance(399)->state, SoundState::kStopped);
        EXPECT_EQ(Engine().ChannelVolume(SoundChannel::kMusic), 0.0f);
        Frames(1);
    }
    game.Game().models.SetProgressCallback(nullptr, nullptr);
}

TEST_F(SoundManagerTest, VolumeLevelsAreHeldToTheirRange) {
    ASSERT_TRUE(Sound().Init());
    // Values past either end are clamped rather than rejected: 40 and 16 become 15, and -3 becomes
    // 0. The channel volumes below then follow the clamped level.
    Sound().SetBgmVolume(40);
    Sound().SetSeVolume(-3);
    Sound().SetVoiceVolume(16);
    EXPECT_EQ(Sound().MusicLevel(), 15);
    EXPECT_EQ(Sound().EffectLevel(), 0);
    EXPECT_EQ(Sound().VoiceLevel(), 15);
    EXPECT_EQ(Engine().ChannelVolume(SoundChannel::kEffects), 0.0f);
    EXPECT_EQ(Engine().ChannelVolume(SoundChannel::kVoice), 0.5f);
}

// Adds three spoken lines of known length and runs Init in SetUp, so the tests can queue voices
// straight away. Item looks an entry up by its place in the queue, and an index past the end
// throws.
class VoiceQueueTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        WriteTone("Sound\\Announce\\vo_a.wav", 0.2);
        WriteTone("Sound\\Announce\\vo_b.wav", 0.3);
        WriteTone("Sound\\Announce\\vo_c.wav", 0.2);
        ASSERT_TRUE(Sound().Init());
    }
    const SegmentQueue& Queue() { return Engine().Queue(0); }
    const SoundInstance* Item(size_t i) { return Engine().Instance(Queue().Items().at(i).slot); }
};

TEST_F(VoiceQueueTest, LinesPlayInTurnAndTheQueueEndsAboutASecondAfterTheLast) {
    Sound().QueueVoice("vo_a");
    Sound().QueueVoice("vo_b");
    Sound().PlayVoiceQueue(0);
    EXPECT_TRUE(Sound().IsVoicePlaying());
    ASSERT_NE(Item(0), nullptr);
    EXPECT_EQ(Item(0)->params.channel, SoundChannel::kVoice);
    int ms = 0;
    int secondStarted = -1;
    // The 10000 ms limit turns a queue that never finishes into a failed check instead of an
    // endless loop.
    while (Sound().IsVoicePlaying() && ms < 10000) {
        Frames(1);
        ms += 18;
        if (secondStarted < 0 && Queue().Current() == 1) secondStarted = ms;
    }
    ASSERT_GT(secondStarted, 0);
    // The second line, vo_b, lasts 300 ms, so this is the time between its end and the queue
    // reporting itself finished.
    const int afterEnd = ms - (secondStarted + 300);
    EXPECT_GE(afterEnd, 1100);
    // Polls come once a frame, and the queue sees the end one update after the engine.
    EXPECT_LE(afterEnd, 1100 + 5 * 18);
    EXPECT_EQ(Queue().State(), SoundState::kStopped);
}

TEST_F(VoiceQueueTest, ALineAddedAfterTheQueueRanDryPlaysAlone) {
    Sound().QueueVoice("vo_a");
    Sound().PlayVoiceQueue(0);
    // 100 frames are 1800 ms, well beyond the 200 ms line plus the tail of just over a second
    // before the queue counts as finished.
    Frames(100);
    ASSERT_FALSE(Sound().IsVoicePlaying());
    Sound().QueueVoice("vo_c");
    // No second PlayVoiceQueue is needed: a queue that ran dry starts a newly added line at once.
    // The finished line keeps its place in the list, so the new one has index 1.
    EXPECT_TRUE(Sound().IsVoicePlaying());
    EXPECT_EQ(Queue().Current(), 1);
    EXPECT_TRUE(Item(0)->copies.empty()) << "the first line is not replayed";
}

TEST_F(VoiceQueueTest, APausedQueueKeepsItsPlace) {
    Sound().QueueVoice("vo_b");
    Sound().QueueVoice("vo_c");
    // The argument is a start delay in ticks, and the queue does not count as playing until it has
    // run out.
    Sound().PlayVoiceQueue(5);
    EXPECT_FALSE(Sound().IsVoicePlaying());
    Frames(5);
    EXPECT_TRUE(Sound().IsVoicePlaying());
    // 90 ms more leaves vo_b, 300 ms long, well short of its end, so the pause lands inside the
    // first line. The 1800 ms that follow would finish both lines if the pause did not hold.
    Frames(3, 30);
    Sound().PauseVoiceQueue();
    Frames(100);
    EXPECT_EQ(Queue().Current(), 0);
    EXPECT_EQ(Item(0)->state, SoundState::kPaused);
    // PlayVoiceQueue doubles as resume: the new voice starts at an offset above 0 instead of from
    // the beginning.
    Sound().PlayVoiceQueue(0);
    EXPECT_EQ(Item(0)->state, SoundState::kPlaying);
    EXPECT_GT(LastVoice(*Item(0)).startOffset, 0);
    Sound().StopVoiceQueue();
    EXPECT_FALSE(Sound().IsVoicePlaying());
    Sound().ClearVoiceQueue();
    EXPECT_TRUE(Queue().Items().empty());
    Sound().QueueVoice("vo_a");
    Sound().LoadVoiceQueue();
    EXPECT_TRUE(Engine().Segment(Item(0)->segment)->Loaded());
    Sound().PlayVoiceQueue(0);
    EXPECT_TRUE(Sound().IsVoicePlaying());
}

TEST_F(SoundManagerTest, StopAllSilencesEverything) {
    ASSERT_TRUE(Sound().Init());
    WriteTone("Sound\\Announce\\vo_a.wav", 0.5);
    Sound().PlayBgm("mu_main_menu", 0);
    Sound().PlaySe(2, 0, false);
    // Still waiting when StopAll is called, so it is missing from the count of four and checks
    // that pending effects are dropped too.
    Sound().PlaySe(0, 7, false);
    Sound().QueueVoice("vo_a");
    Sound().PlayVoiceQueue(0);
    Frames(1);
    ASSERT_EQ(Engine().PlayingCount(), 4) << "music, row 2 with its chained id 80, the voice";
    Sound().StopAll();
    EXPECT_EQ(Engine().PlayingCount(), 0);
    EXPECT_EQ(Sound().DelayedCount(), 0u);
    EXPECT_EQ(Sound().CurrentStream(), -1);
    EXPECT_FALSE(Sound().IsVoicePlaying());
}

// Runs the game's own start-up instead of calling Init, so it covers the path the other tests
// bypass. Two frames are enough for the tables to be in place, with one engine instance for each
// effect row and each music row.
TEST(SoundManagerBoot, TheFirstInitChainLoadsTheSoundLayer) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(2);
    EXPECT_EQ(game.Game().sound.Effects().size(), 284u);
    EXPECT_EQ(game.Game().app.sound.InstanceCount(), 284 + datakit::SampleBgmVolRows().size());
    game.Game().sound.PlaySe(60, 0, false);
    EXPECT_EQ(game.Game().app.sound.Instance(60)->state, SoundState::kPlaying);
    game.Close();
}

}  // namespace bex::test
