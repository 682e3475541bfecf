/*
 * Checks the sound engine against a silent device and a clock the tests move by hand. A slot holds
 * an instance, an instance refers to a segment with the loaded file, and starting it lays a copy
 * on a path, which is also the number of the device's voice. Updates poll those voices, drop
 * finished copies and complete releases, so many checks depend on how many updates ran and how far
 * each moved the clock. The later tests cover an engine without a device, one with few voices, and
 * shutdown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "shell/SoundTestKit.h"
#include "shell/sound/SoundMapping.h"
#include "support/DebugCapture.h"
#include "support/HostileFiles.h"

namespace bex::test {

namespace {
// AddSound gets just the name after the last backslash. Effects are placed in Sound\SE, music in
// Sound\BGM and voices in Sound\Announce.
constexpr char kTone[] = "Sound\\SE\\tone.wav";
constexpr char kLongTone[] = "Sound\\SE\\long.wav";
constexpr char kSong[] = "Sound\\BGM\\song.wav";
}  // namespace

class SoundEngineTest : public SoundTest {
protected:
    void SetUp() override {
        // The base class goes first, because the tones are written for the game it sets up.
        SoundTest::SetUp();
        // The lengths matter: 0.1 s ends within a few updates, 5 s outlasts the stall test, and 2
        // s is shorter than the loop points used for music.
        WriteTone(kTone, 0.1);
        WriteTone(kLongTone, 5.0);
        WriteTone(kSong, 2.0);
    }
};

// A segment is shared by file name and channel together. Pitch belongs to the instance, so -100, 0
// and 100 still share one.
TEST_F(SoundEngineTest, InstancesOfOneFileAndChannelShareOneSegment) {
    for (int slot = 10; slot < 13; ++slot) {
        SoundParams params = Effect();
        params.pitch = (slot - 11) * 100;
        ASSERT_EQ(Engine().AddSound(slot, "tone.wav", params, 0, 0), kSoundOk);
    }
    ASSERT_EQ(Engine().AddSound(13, "tone.wav", Music(), 0, 0), kSoundOk);
    const int shared = Engine().Instance(10)->segment;
    EXPECT_EQ(Engine().Instance(11)->segment, shared);
    EXPECT_EQ(Engine().Instance(12)->segment, shared);
    EXPECT_NE(Engine().Instance(13)->segment, shared) << "another channel, another segment";
    EXPECT_EQ(Engine().Segment(shared)->refCount, 3);
    EXPECT_EQ(Engine().SegmentCount(), 2);

    // Slot 10 is released while it plays, so its copy has to go before its hold on the segment
    // can.
    Engine().SetSoundState(10, SoundState::kPlaying);
    Engine().ReleaseSound(10);
    Engine().ReleaseSound(11);
    // Releases are completed by the update: of three references, those of slots 10 and 11 are gone
    // and slot 12 keeps the segment.
    Engine().Update(true);
    ASSERT_NE(Engine().Segment(shared), nullptr);
    EXPECT_EQ(Engine().Segment(shared)->refCount, 1);
    Engine().ReleaseSound(12);
    Engine().Update(true);
    // The last reference takes the segment with it. Slot 13 remains, on its own segment.
    EXPECT_EQ(Engine().Segment(shared), nullptr);
    EXPECT_EQ(Engine().InstanceCount(), 1);
}

TEST_F(SoundEngineTest, AnotherStartLaysASecondCopyAndTheInstancePlaysUntilBothEnd) {
    ASSERT_EQ(Engine().AddSound(5, "tone.wav", Effect(), 0, 0), kSoundOk);
    ASSERT_EQ(Engine().SetSoundState(5, SoundState::kPlaying), kSoundOk);
    // Three updates between the starts make the copies end at different times, which the check for
    // a single remaining copy needs.
    Updates(3);
    ASSERT_EQ(Engine().SetSoundState(5, SoundState::kPlaying), kSoundOk);
    const SoundInstance& instance = *Engine().Instance(5);
    ASSERT_EQ(instance.copies.size(), 2u);
    // Effects take the lowest free path from 3 on, so the second copy goes to 4 while the first
    // still sounds.
    EXPECT_EQ(instance.copies[0].path, 3);
    EXPECT_EQ(instance.copies[1].path, 4);

    // Each copy ends 100 ms after its start and counts as finished a second later.
    bool sawOneCopy = false;
    // The limit of 100 ends the loop even if a copy is never dropped.
    for (int i = 0; i < 100 && !instance.copies.empty(); ++i) {
        Updates(1);
        // The state must change in the same update that drops the last copy, neither earlier nor
        // later.
        EXPECT_EQ(instance.state,
                  instance.copies.empty() ? SoundState::kStopped : SoundState::kPlaying);
        if (instance.copies.size() == 1) sawOneCopy = true;
        EXPECT_EQ(instance.playing, !instance.copies.empty());
    }
    EXPECT_TRUE(sawOneCopy);
    EXPECT_EQ(instance.state, SoundState::kStopped);
    EXPECT_FALSE(instance.playing);
}

// A voice that stops advancing is given up after a fixed time, and its path then rests before
// another copy may use it.
TEST_F(SoundEngineTest, AStalledCopyPlaysForASecondPlusGraceAndItsPathCoolsDown) {
    SoundParams params = Effect();
    params.finishedGrace = 400;
    ASSERT_EQ(Engine().AddSound(7, "long.wav", params, 0, 0), kSoundOk);
    ASSERT_EQ(Engine().SetSoundState(7, SoundState::kPlaying), kSoundOk);
    Updates(2);
    // The copy is on path 3, the first one for effects. The file lasts 5 s, so it cannot end by
    // itself within the time measured.
    Device().Stall(3);
    const SoundInstance& instance = *Engine().Instance(7);
    int elapsed = 0;
    while (!instance.copies.empty() && elapsed < 5000) {
        Updates(1, 50);
        elapsed += 50;
    }
    // Counting starts at the first poll after the stall; then 1000 ms and the 400 ms grace.
    EXPECT_EQ(elapsed, 1450);
    EXPECT_EQ(instance.state, SoundState::kStopped);

    // The freeing update counts as the first of the 30.
    EXPECT_EQ(Engine().Path(3)->coolDown, SoundEngine::kPathCoolDown - 1);
    ASSERT_EQ(Engine().AddSound(8, "tone.wav", Effect(), 0, 0), kSoundOk);
    Engine().SetSoundState(8, SoundState::kPlaying);
    EXPECT_EQ(Engine().Instance(8)->copies.back().path, 4) << "path 3 is cooling down";
    // The rest stands at 29 after the freeing update, so 28 updates leave 1 and one more leaves 0.
    Updates(28);
    EXPECT_EQ(Engine().Path(3)->coolDown, 1);
    Updates(1);
    EXPECT_EQ(Engine().Path(3)->coolDown, 0);
    Engine().SetSoundState(8, SoundState::kPlaying);
    // Once rested, path 3 is the lowest free one again and is chosen before the higher ones.
    EXPECT_EQ(Engine().Instance(8)->copies.back().path, 3);
}

// Paths 0 to 2 are kept for music, so a burst of effects cannot take the path a song needs.
TEST_F(SoundEngineTest, MusicTakesTheFirstPathsAndEffectsNeverDo) {
    ASSERT_EQ(Engine().AddSound(0, "song.wav", Music(), 0, 0), kSoundOk);
    ASSERT_EQ(Engine().AddSound(1, "tone.wav", Effect(), 0, 0), kSoundOk);
    Engine().SetSoundState(0, SoundState::kPlaying);
    EXPECT_EQ(Engine().Instance(0)->copies.back().path, 0);
    for (int path = 3; path < SoundEngine::kPathCount; ++path) {
        ASSERT_EQ(Engine().SetSoundState(1, SoundState::kPlaying), kSoundOk);
        EXPECT_EQ(Engine().Instance(1)->copies.back().path, path);
    }
    EXPECT_EQ(Engine().SetSoundState(1, SoundState::kPlaying), kSoundFail)
        << "paths 1 and 2 are free but not for effects";
    // Paths 3 to 31 give 32 - 3 = 29 copies, and the failed start must not add another.
    EXPECT_EQ(Engine().Instance(1)->copies.size(), 29u);
    Engine().SetSoundState(0, SoundState::kPlaying);
    EXPECT_EQ(Engine().Instance(0)->copies.back().path, 1);
}

TEST_F(SoundEngineTest, PauseThenPlayContinuesFromTheLastPolledPosition) {
    ASSERT_EQ(Engine().AddSound(0, "song.wav", Music(), 0, 0), kSoundOk);
    Engine().SetSoundState(0, SoundState::kPlaying);
    Updates(1, 500);  // polls 0.5 s in: 11025 frames
    // Moves the clock to 0.7 s without a poll. The engine still knows 0.5 s, and that is where it
    // has to resume.
    Clock().Advance(200 * 1000000LL);
    Engine().SetSoundState(0, SoundState::kPaused);
    const SoundInstance& instance = *Engine().Instance(0);
    EXPECT_EQ(instance.state, SoundState::kPaused);
    // The position is kept in units of 1/1536 s, and 0.5 * 1536 = 768. For the voice it turns back
    // into frames: 768 * 22050 / 1536 = 11025.
    EXPECT_EQ(instance.resumePosition, 768);
    // An instance without copies normally becomes stopped on an update; a paused one must be left
    // out of that, or it could not resume.
    Updates(1);
    EXPECT_EQ(instance.state, SoundState::kPaused) << "no copies left, still paused";
    Engine().SetSoundState(0, SoundState::kPlaying);
    EXPECT_EQ(Device().VoiceState(instance.copies.back().path).startOffset, 11025);
    // Used up by the restart, so a later start does not jump to it again.
    EXPECT_EQ(instance.resumePosition, 0);
    Engine().SetSoundState(0, SoundState::kStopped);
    Updates(1);
    Engine().SetSoundState(0, SoundState::kPlaying);
    EXPECT_EQ(Device().VoiceState(instance.copies.back().path).startOffset, 0)
        << "a stop forgets the position";
}

// Losing focus must remember which instances were playing, because regaining it may restart just
// those.
TEST_F(SoundEngineTest, LosingActivationPausesEverythingAndRegainingItResumes) {
    ASSERT_EQ(Engine().AddSound(0, "song.wav", Music(), 0, 0), kSoundOk);
    ASSERT_EQ(Engine().AddSound(1, "long.wav", Effect(), 0, 0), kSoundOk);
    ASSERT_EQ(Engine().AddSound(2, "tone.wav", Effect(), 0, 0), kSoundOk);
    Engine().SetSoundState(0, SoundState::kPlaying);
    Engine().SetSoundState(1, SoundState::kPlaying);
    Updates(1, 500);

    game.Platform().window.Push(WindowEventType::FocusLost);
    // The event acts when the messages are pumped; pushing it only queues it.
    game.Game().app.PumpMessages();
    EXPECT_TRUE(Engine().Paused());
    EXPECT_EQ(Engine().PlayingCount(), 0);
    for (int slot : {0, 1})
        EXPECT_EQ(Engine().Instance(slot)->state, SoundState::kPaused);
    // Slot 2 was never started. Marking it paused here would make it sound when focus returns.
    EXPECT_EQ(Engine().Instance(2)->state, SoundState::kStopped);
    EXPECT_FALSE(Device().IsPlaying(0));
    EXPECT_FALSE(Device().IsPlaying(3));

    game.Platform().window.Push(WindowEventType::FocusGained);
    game.Game().app.PumpMessages();
    EXPECT_FALSE(Engine().Paused());
    for (int slot : {0, 1})
        EXPECT_EQ(Engine().Instance(slot)->state, SoundState::kPlaying);
    EXPECT_EQ(Engine().Instance(2)->state, SoundState::kStopped) << "was not playing";
    const SoundInstance& music = *Engine().Instance(0);
    // Checked first because back() needs a copy, and a second one would mean the song was resumed
    // twice.
    ASSERT_EQ(music.copies.size(), 1u);
    EXPECT_EQ(Device().VoiceState(music.copies.back().path).startOffset, 11025);
}

TEST_F(SoundEngineTest, ParametersReachTheVoice) {
    SoundParams params = Effect();
    params.volume = 0.5f;
    params.pan = 12000;
    params.pitch = -150;
    params.repeat = 1;
    ASSERT_EQ(Engine().AddSound(4, "tone.wav", params, 0, 0), kSoundOk);
    Engine().SetSoundState(4, SoundState::kPlaying);
    const NullSound::Voice& voice = Device().VoiceState(3);
    // 1000 * log10(0.5) is about -301.
    EXPECT_EQ(voice.gain, -301);
    // A pan of 12000 is outside the range and is held at 9999.
    EXPECT_EQ(voice.pan, 9999);
    // 150 cents down is 22050 * 2^(-150/1200), about 20219.94. The frequency is cut to a whole
    // 20219, then divided by the file's rate.
    EXPECT_DOUBLE_EQ(voice.pitch, 20219.0 / 22050.0);
    EXPECT_TRUE(voice.looping);

    // With false the new volume is stored while sounding voices keep their gain; the same call
    // with true passes it on to them.
    Engine().SetChannelVolume(SoundChannel::kEffects, 0.4f, false);
    EXPECT_EQ(voice.gain, -301) << "not applied";
    Engine().SetChannelVolume(SoundChannel::kEffects, 0.4f, true);
    // Channel and instance volume are multiplied: 0.4 * 0.5 = 0.2.
    EXPECT_EQ(voice.gain, SoundMapping::VolumeToHundredthsDb(0.2f));
    // Volumes above 1 are held at 1.
    Engine().SetChannelVolume(SoundChannel::kEffects, 7.0f, true);
    EXPECT_EQ(Engine().ChannelVolume(SoundChannel::kEffects), 1.0f);
}

TEST_F(SoundEngineTest, MusicLoopPointsAreSetInFramesOfTheSound) {
    // At 1000 frames per second the 70 s file stays small, and the loop end of this sound still
    // lies inside it.
    WriteTone("Sound\\BGM\\long_song.wav", 70.0, 1000);
    SoundParams params = Music();
    params.repeat = 1;
    params.loopStart = 18.166f;
    params.loopEnd = 68.4669f;
    ASSERT_EQ(Engine().AddSound(0, "long_song.wav", params, 0, 0), kSoundOk);
    // Beyond the end of a short sound the loop end is held to the end.
    ASSERT_EQ(Engine().AddSound(1, "song.wav", params, 0, 0), kSoundOk);
    Engine().SetSoundState(0, SoundState::kPlaying);
    Engine().SetSoundState(1, SoundState::kPlaying);
    // Loop points belong to the buffer rather than the voice, so the voice on path 0 leads to the
    // buffer to examine.
    const auto* buffer = Device().FindBuffer(Device().VoiceState(0).buffer);
    ASSERT_NE(buffer, nullptr);
    // Whole units of 1/1536 s become frames by integer division: 27933 * 1000 / 1536 gives 18185,
    // and 105264 gives 68531.
    EXPECT_EQ(buffer->loopStart, 27933 * 1000 / 1536);
    EXPECT_EQ(buffer->loopEnd, 105264 * 1000 / 1536);
    const auto* shortBuffer = Device().FindBuffer(Device().VoiceState(1).buffer);
    ASSERT_NE(shortBuffer, nullptr);
    // The song lasts 2 s and the loop would start past 18 s, so no part is left to repeat and the
    // end is set to 0.
    EXPECT_EQ(shortBuffer->loopEnd, 0) << "loop start past the end: the whole sound loops";
}

TEST_F(SoundEngineTest, GroupsLoadAndUnloadSegmentsWithProgress) {
    WriteTone("Sound\\SE\\a.wav", 0.1);
    WriteTone("Sound\\SE\\b.wav", 0.1);
    // The number after the parameters is a group bit, here 4 or 8. Belonging to a group is not
    // enough to load with it: that takes kLoadWithGroup, which slot 2 lacks.
    ASSERT_EQ(Engine().AddSound(0, "a.wav", Effect(), 4, kLoadWithGroup), kSoundOk);
    ASSERT_EQ(Engine().AddSound(1, "b.wav", Effect(), 8, kLoadWithGroup), kSoundOk);
    ASSERT_EQ(Engine().AddSound(2, "tone.wav", Effect(), 4, 0), kSoundOk);
    int progress = 0;
    Engine().SetProgressCallback([&progress] { ++progress; });
    auto loaded = [this](int slot) {
        return Engine().Segment(Engine().Instance(slot)->segment)->Loaded();
    };
    Engine().LoadGroup(4);
    // Progress is reported for each segment place, filled or empty, so the number of calls does
    // not depend on the sounds added.
    EXPECT_EQ(progress, SoundEngine::kSegmentCount);
    EXPECT_TRUE(loaded(0));
    EXPECT_FALSE(loaded(1));
    EXPECT_FALSE(loaded(2)) << "not loaded with its group";
    Engine().SetSoundState(0, SoundState::kPlaying);
    // Loading a group also unloads the others. Slot 0 is still playing, and its voice must stop
    // before the data under it goes.
    Engine().LoadGroup(8);
    EXPECT_FALSE(loaded(0));
    EXPECT_TRUE(loaded(1));
    EXPECT_FALSE(Device().IsPlaying(3)) << "its copy was stopped first";
    // The voice stops at once, but the record of the copy is dropped by the next update.
    Updates(1);
    EXPECT_TRUE(Engine().Instance(0)->copies.empty());
}

TEST_F(SoundEngineTest, AMissingOrRefusedFileStartsNothing) {
    // A WAV with a format and no samples: it can be opened, yet there is nothing to play.
    datakit::WriteFile(game.Install().Path(), "Sound\\SE\\empty.wav",
                       datakit::WavBytes({}, 22050, 1));
    struct Case {
        const char* name;
        bool reported;  // a missing file is not
    };
    for (const Case& c : {Case{"missing.wav", false}, Case{"empty.wav", true}}) {
        SCOPED_TRACE(c.name);
        DebugCapture debug;
        ASSERT_EQ(Engine().AddSound(3, c.name, Effect(), 0, 0), kSoundOk);
        // Loading answers kSoundOk even though no data came in; the failure shows when the sound
        // is started.
        EXPECT_EQ(Engine().LoadSound(3), kSoundOk);
        EXPECT_EQ(Engine().SetSoundState(3, SoundState::kPlaying), kSoundFail);
        EXPECT_EQ(Engine().Instance(3)->state, SoundState::kStopped);
        // A start that fails must give back its path, or each attempt would use one up.
        EXPECT_FALSE(Engine().Path(3)->inUse);
        EXPECT_EQ(debug.Mentions("Load Failed"), c.reported);
        EXPECT_EQ(debug.Mentions(c.name), c.reported);
    }
}

// A sound file the device does not play is read and named once per run, however often it is
// played: sample rates outside 1,000 to 192,000 Hz, no sound at all, and what is no file (a pipe
// is not waited on, a link to an endless device is not read past the largest WAV).
TEST_F(SoundEngineTest, ARefusedFileIsReadAndNamedOnceHoweverOftenItPlays) {
    const std::filesystem::path folder = game.Install().Path() / "Sound" / "SE";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> place;
        bool plays;
    };
    // Returns a function that writes a tone at the given rate. The rate is captured by value,
    // because the parameter is gone by the time the function runs.
    const auto tone = [](int rate) {
        return [rate](const std::filesystem::path& path) {
            datakit::WriteFile(path.parent_path(), path.filename().string(),
                               datakit::ToneWav(440.0, 0.1, rate));
        };
    };
    const auto hostile = [](HostileFile kind) {
        return [kind](const std::filesystem::path& path) { PlaceHostileFile(path, kind); };
    };
    const Case cases[] = {
        {"r1000.wav", tone(1000), true},
        {"r192000.wav", tone(192000), true},
        {"r999.wav", tone(999), false},
        {"r192001.wav", tone(192001), false},
        {"silent.wav",
         [](const std::filesystem::path& path) {
             datakit::WriteFile(path.parent_path(), path.filename().string(),
                                datakit::WavBytes({}, 22050, 1));
         },
         false},
        {"pipe.wav", hostile(HostileFile::kPipe), false},
        {"endless.wav", hostile(HostileFile::kEndlessLink), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place(folder / c.name);
        // Waiting on the pipe or reading the endless link would show as another ending instead of
        // blocking the test run.
        const ChildOutcome outcome = RunWatched([&] {
            DebugCapture debug;
            int reads = 0;
            // ASSERT macros need a function returning void, so a failed add comes back as a text
            // that matches neither expected report.
            if (Engine().AddSound(3, c.name, Effect(), 0, 0) != kSoundOk) return std::string("?");
            for (int play = 0; play < 5; ++play) {
                // Cleared before each load, so that a read in one round is not counted again in
                // the next.
                Device().calls.Clear();
                Engine().LoadSound(3);
                for (const std::string& call : Device().calls.Calls())
                    reads += call.starts_with("LoadWavFile") ? 1 : 0;
                Engine().SetSoundState(3, SoundState::kPlaying);
                Engine().SetSoundState(3, SoundState::kStopped);
            }
            int named = 0;
            for (const std::string& line : debug.lines)
                named += line.find(c.name) != std::string::npos ? 1 : 0;
            return "reads " + std::to_string(reads) + ", named " + std::to_string(named);
        });
        ASSERT_EQ(outcome.ending, ChildOutcome::Ending::kFinished) << Describe(outcome.ending);
        // A file that plays is kept after its one read. A refused one has to be remembered as
        // refused, or five plays would read and name it five times.
        EXPECT_EQ(outcome.report, c.plays ? "reads 1, named 0" : "reads 1, named 1");
    }
}

// The name has 43 + 4 = 47 characters. If it were cut anywhere, the file would not be found and
// the start would fail.
TEST_F(SoundEngineTest, LongVoiceNamesAreKeptWhole) {
    const std::string stem(43, 'v');
    WriteTone("Sound\\Announce\\" + stem + ".wav", 0.1);
    SoundParams params = Effect();
    params.channel = SoundChannel::kVoice;
    ASSERT_EQ(Engine().AddSound(9, stem + ".wav", params, 0, 0), kSoundOk);
    EXPECT_EQ(Engine().Segment(Engine().Instance(9)->segment)->name, stem + ".wav");
    EXPECT_EQ(Engine().SetSoundState(9, SoundState::kPlaying), kSoundOk);
}

// Unlike a release, which waits for an update, replacing takes effect inside AddSound: no update
// runs here, yet the old copy's path is already free.
TEST_F(SoundEngineTest, AnOccupiedSlotIsReplacedAtOnce) {
    ASSERT_EQ(Engine().AddSound(6, "tone.wav", Effect(), 0, 0), kSoundOk);
    Engine().SetSoundState(6, SoundState::kPlaying);
    ASSERT_EQ(Engine().AddSound(6, "long.wav", Effect(), 0, 0), kSoundOk);
    EXPECT_EQ(Engine().InstanceCount(), 1);
    EXPECT_EQ(Engine().SegmentCount(), 1) << "the old instance took its segment along";
    EXPECT_EQ(Engine().Segment(Engine().Instance(6)->segment)->name, "long.wav");
    EXPECT_FALSE(Engine().Path(3)->inUse);
}

TEST_F(SoundEngineTest, ADeviceThatNeverReportsStoppingDoesNotHangTheEngine) {
    // Voices go on reporting that they play after a stop. The engine must not wait for them
    // without limit, or this test would not return.
    Device().stuckVoices = true;
    ASSERT_EQ(Engine().AddSound(2, "long.wav", Effect(), 0, 0), kSoundOk);
    Engine().SetSoundState(2, SoundState::kPlaying);
    Engine().ReleaseSound(2);
    Engine().Update(true);
    EXPECT_EQ(Engine().Instance(2), nullptr);
}

// Slots run from 0 to 399, so 400 and -1 lie just outside either end.
TEST_F(SoundEngineTest, BadSlotsAndStatesFail) {
    ASSERT_EQ(Engine().AddSound(0, "tone.wav", Effect(), 0, 0), kSoundOk);
    SoundParams badChannel = Effect();
    badChannel.channel = 3;
    // The calls run in the order listed while the array is built. The add on channel 3 must fail
    // without filling slot 1, because the later entries need that slot empty.
    const struct {
        const char* what;
        int32_t result;
    } cases[] = {
        {"add at 400", Engine().AddSound(400, "tone.wav", Effect(), 0, 0)},
        {"add at -1", Engine().AddSound(-1, "tone.wav", Effect(), 0, 0)},
        {"add on channel 3", Engine().AddSound(1, "tone.wav", badChannel, 0, 0)},
        {"state of 400", Engine().SetSoundState(400, SoundState::kPlaying)},
        {"state of an empty slot", Engine().SetSoundState(1, SoundState::kPlaying)},
        {"unknown state", Engine().SetSoundState(0, 9)},
        {"channel state 1", Engine().SetChannelState(SoundChannel::kEffects, 1)},
        {"release an empty slot", Engine().ReleaseSound(1)},
        {"load an empty slot", Engine().LoadSound(1)},
        {"groups of an empty slot", Engine().SetSoundGroups(1, 4)},
        {"queue 2", Engine().QueueAdd(2, "tone.wav", Effect())},
        {"queue -1", Engine().QueueSetState(-1, SoundState::kPlaying)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, kSoundFail) << c.what;
    // Slot 0 is still the only instance, so no refused add left one behind.
    EXPECT_EQ(Engine().InstanceCount(), 1);
}

TEST(SoundEngineWithoutDevice, EveryOperationFailsBeforeInit) {
    NullPlatform platform;
    SoundEngine engine(platform.Services());
    EXPECT_EQ(engine.AddSound(0, "tone.wav", SoundParams{}, 0, 0), kSoundFail);
    // The result is a slot number, so failure is -1 here rather than kSoundFail.
    EXPECT_EQ(engine.AddSoundAnySlot("tone.wav", SoundParams{}, 0, 0), -1);
    EXPECT_EQ(engine.SetSoundState(0, SoundState::kPlaying), kSoundFail);
    EXPECT_EQ(engine.Update(true), kSoundFail);
    EXPECT_EQ(engine.SetPaused(true), kSoundFail);
    EXPECT_EQ(engine.QueueAdd(0, "tone.wav", SoundParams{}), kSoundFail);
    EXPECT_EQ(engine.QueueClear(0), kSoundFail);
    EXPECT_EQ(engine.QueueLoad(0), kSoundFail);
    EXPECT_FALSE(engine.QueuePlaying(0));
    engine.SetChannelVolume(SoundChannel::kMusic, 0.5f, true);
    // Before Init even a volume is not stored: 0.5 was set and 0 is read back.
    EXPECT_EQ(engine.ChannelVolume(SoundChannel::kMusic), 0.0f);

    // Makes opening the device fail, and Init must then leave the engine uninitialised.
    platform.sound.failOpen = true;
    EXPECT_EQ(engine.Init(), kSoundFail);
    EXPECT_FALSE(engine.Initialised());
}

TEST(SoundEngineWithoutDevice, TheGameStartsAndRunsSilent) {
    HeadlessGame game;
    // Set before Start, since the device is opened during it.
    game.Platform().sound.failOpen = true;
    ASSERT_TRUE(game.Start());
    EXPECT_FALSE(game.Game().app.sound.Initialised());
    game.RunFrames(5);
    SoundManager& sound = game.Game().sound;
    EXPECT_EQ(sound.Effects().size(), 284u) << "the sound tables still load";
    // With no device these calls must return quietly, leaving no voice playing and no current
    // stream.
    sound.PlaySe(30, 0, false);
    sound.PlayBgm("mu_main_menu", 0);
    sound.QueueVoice("vo_anything");
    EXPECT_FALSE(sound.IsVoicePlaying());
    EXPECT_EQ(sound.CurrentStream(), -1);
    game.RunFrames(5);
}

// Paths follow the number of voices: five give paths 0 to 4, and with the first three kept for
// music, effects have 3 and 4.
TEST(SoundEngineWithoutDevice, ADeviceWithFewVoicesGivesFewerPaths) {
    HeadlessGame game;
    game.Platform().sound.voiceCount = 5;
    ASSERT_TRUE(game.Start());
    SoundEngine& engine = game.Game().app.sound;
    ASSERT_TRUE(engine.Initialised());
    EXPECT_NE(engine.Path(4), nullptr);
    EXPECT_EQ(engine.Path(5), nullptr);
    datakit::WriteFile(game.Install().Path(), "Sound\\SE\\tone.wav", datakit::ToneWav(440.0, 1.0));
    ASSERT_EQ(engine.AddSound(0, "tone.wav", SoundParams{}, 0, 0), kSoundOk);
    // No update runs between the starts, so the first two copies keep their paths and the third
    // finds none.
    EXPECT_EQ(engine.SetSoundState(0, SoundState::kPlaying), kSoundOk);
    EXPECT_EQ(engine.SetSoundState(0, SoundState::kPlaying), kSoundOk);
    EXPECT_EQ(engine.SetSoundState(0, SoundState::kPlaying), kSoundFail) << "paths 3 and 4 only";
}

TEST(SoundEngineShutdown, StopsEverythingAndClosesTheDevice) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(3);
    SoundManager& sound = game.Game().sound;
    sound.PlaySe(30, 0, false);
    sound.PlayBgm("mu_main_menu", 0);
    // Something must exist before closing, or the zero count afterwards would prove nothing.
    ASSERT_GT(game.Game().app.sound.InstanceCount(), 0);
    game.Close();
    EXPECT_FALSE(game.Game().app.sound.Initialised());
    EXPECT_EQ(game.Game().app.sound.InstanceCount(), 0);
    EXPECT_FALSE(game.Platform().sound.IsOpen());
    const auto& calls = game.Platform().sound.calls.Calls();
    ASSERT_FALSE(calls.empty());
    // Close has to be the device's last call: stopping voices and freeing buffers needs a device
    // that is still open.
    EXPECT_EQ(calls.back(), "Close");
}

}  // namespace bex::test
