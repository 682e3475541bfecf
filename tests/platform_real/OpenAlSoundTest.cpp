/*
 * Tests the OpenAL sound device by rendering it into memory and measuring the samples. The fixture
 * opens the loopback, wraps samples as a WAV and loads them; Render then pulls frames, which is
 * what moves the play positions, so time here is counted in frames and not by a clock. Further
 * tests put the same device class under SoundEngine, once working and once unable to open.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "DataWriter.h"
#include "WavWriter.h"
#include "platform/WavHeader.h"
#include "platform/null/NullPlatform.h"
#include "platform/real/OpenAlSound.h"
#include "shell/sound/SoundEngine.h"
#include "shell/sound/SoundMapping.h"
#include "support/TempFolder.h"
#include "support/WavCases.h"

namespace bex::test {

namespace {

// The integer division below gives 22 and the added one rounds up, so positions may be off by 23
// frames.
constexpr int kRate = 22050;
// One millisecond of frames at the sound's rate.
constexpr int64_t kOneMs = kRate / 1000 + 1;

struct Rendered {
    std::vector<float> left;
    std::vector<float> right;
};

// Splits the interleaved stereo output: frame i has its left sample at 2 * i and its right one at
// 2 * i + 1. Callers that want just the passing of time ignore the result.
Rendered Render(OpenAlSound& sound, int frames) {
    std::vector<float> interleaved(static_cast<size_t>(frames) * 2);
    sound.RenderLoopback(interleaved.data(), frames);
    Rendered out;
    for (int i = 0; i < frames; ++i) {
        out.left.push_back(interleaved[2 * i]);
        out.right.push_back(interleaved[2 * i + 1]);
    }
    return out;
}

// Level of the samples from index "from" on, which lets a test leave out the start of a sound.
// "from" must be below the size: at the size the result is 0 / 0, and beyond it the unsigned
// difference wraps.
double Rms(const std::vector<float>& samples, size_t from) {
    double sum = 0.0;
    for (size_t i = from; i < samples.size(); ++i)
        sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(samples.size() - from));
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tone written by libsndfile in one of its compressed WAV encodings.
std::filesystem::path WriteCompressedWav(const std::filesystem::path& folder, int subtype,
                                         const std::vector<int16_t>& samples) {
    // The subtype in the name keeps the files of different encodings apart in one folder.
    const auto path = folder / ("tone" + std::to_string(subtype) + ".wav");
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | subtype;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // An empty path tells the caller that this encoding could not be written.
    if (!file) return {};
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing completes the file, so it has to happen before anyone reads the path.
    sf_close(file);
    return path;
}

}  // namespace

class LoopbackTest : public ::testing::Test {
protected:
    void Open(int frequency) { ASSERT_TRUE(sound.OpenLoopback(frequency)); }
    SoundBufferId Load(const std::vector<int16_t>& samples) {
        return sound.LoadWavMemory(datakit::WavBytes(samples, kRate, 1));
    }
    OpenAlSound sound;
};

TEST_F(LoopbackTest, ALoopingSoundWrapsToItsLoopStart) {
    Open(kRate);
    // Each sample's value tells its position: frame 5000 holds 10000 and frame 14999 holds 29998.
    // The last value, 31998, still fits 16 bits.
    std::vector<int16_t> ramp(16000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<int16_t>(2 * i);
    const SoundBufferId buffer = Load(ramp);
    ASSERT_NE(buffer, 0u);
    ASSERT_TRUE(sound.SetLoopPoints(buffer, 5000, 15000));
    // The refused call must leave the earlier points in place, as the wrap is still expected at
    // 15000.
    EXPECT_FALSE(sound.SetLoopPoints(buffer, 5000, 16001)) << "past the end";
    sound.SetLooping(0, true);
    ASSERT_TRUE(sound.Play(0, buffer, 0));
    const Rendered out = Render(sound, 20000);
    size_t wrap = 0;
    // Finds the first sharp fall. The ramp itself rises, while the jump back loses 19998 of 32768,
    // about 0.61 of full scale before any gain.
    for (size_t i = 1000; i < out.left.size() && wrap == 0; ++i) {
        if (out.left[i] < out.left[i - 1] - 0.1f) wrap = i;
    }
    EXPECT_NEAR(static_cast<double>(wrap), 15000.0, kOneMs);
    ASSERT_GT(wrap, 0u);
    // Dividing the two samples cancels whatever gain the output path applies.
    EXPECT_NEAR(out.left[wrap] / out.left[wrap - 1], 5000.0 / 14999.0, 0.02);
    // Of 20000 frames, 15000 lead up to the wrap and 5000 follow from the loop start, which ends
    // at 5000 + 5000 = 10000.
    EXPECT_NEAR(static_cast<double>(sound.Position(0)), 10000.0, kOneMs);
    EXPECT_TRUE(sound.IsPlaying(0));
}

TEST_F(LoopbackTest, GainFollowsTheVolumeMapping) {
    Open(kRate);
    const SoundBufferId buffer = Load(datakit::ToneSamples(441.0, 1.0, kRate, 0.5));
    ASSERT_NE(buffer, 0u);
    // Plays the tone from its start at the given gain and measures it after the first 2048 frames.
    // The 8192 frames are well within the one-second tone, so its end does not lower the level.
    auto level = [&](int32_t hundredthsDb) {
        sound.SetGain(0, hundredthsDb);
        sound.Play(0, buffer, 0);
        const double rms = Rms(Render(sound, 8192).left, 2048);
        sound.Stop(0);
        return rms;
    };
    const double full = level(0);
    // The checks below divide by this level, so silence must fail here first.
    ASSERT_GT(full, 0.05);
    // A quarter of the power is half the amplitude.
    EXPECT_NEAR(level(SoundMapping::VolumeToHundredthsDb(0.25f)) / full, 0.5, 0.01);
    EXPECT_LT(level(SoundMapping::kSilence) / full, 0.001);
}

TEST_F(LoopbackTest, PitchFollowsTheFrequencyMapping) {
    // The device runs at twice the sound's rate, so a mix-up of the two rates shows in the
    // positions.
    Open(2 * kRate);
    const SoundBufferId buffer = Load(datakit::ToneSamples(441.0, 2.0, kRate));
    ASSERT_NE(buffer, 0u);
    const int created = sound.VoiceFrequency(0);
    ASSERT_EQ(created, 2 * kRate);
    for (int cents : {0, -1200, 700}) {
        // The mapping works on the voice's own frequency, 44100 here, and the device wants a
        // ratio. For -1200 cents, an octave down, the ratio is 0.5 and half a second of output
        // should move the position by 0.5 * 22050 * 0.5, about 5512 frames.
        const double ratio =
            static_cast<double>(SoundMapping::PitchFrequency(cents, created)) / created;
        sound.SetPitch(0, ratio);
        sound.Play(0, buffer, 0);
        Render(sound, 2 * kRate / 2);  // half a second of output
        EXPECT_NEAR(static_cast<double>(sound.Position(0)), 0.5 * kRate * ratio, kOneMs)
            << cents << " cents";
        sound.Stop(0);
    }
}

TEST_F(LoopbackTest, PanMovesAMonoSoundToOneSide) {
    Open(kRate);
    const SoundBufferId buffer = Load(datakit::ToneSamples(441.0, 1.0, kRate));
    for (int32_t pan : {9999, -9999}) {
        sound.SetPan(0, pan);
        sound.Play(0, buffer, 0);
        const Rendered out = Render(sound, 4096);
        const double left = Rms(out.left, 1024);
        const double right = Rms(out.right, 1024);
        if (pan > 0) {
            // Four times the level is about 12 dB, a clear lean to one side without demanding
            // silence on the other.
            EXPECT_GT(right, 4 * left);
        } else {
            EXPECT_GT(left, 4 * right);
        }
        sound.Stop(0);
    }
}

TEST_F(LoopbackTest, PauseAllHoldsPositionsAndResumeAllGoesOn) {
    Open(kRate);
    const SoundBufferId buffer = Load(datakit::ToneSamples(441.0, 1.0, kRate));
    // Starting at frame 2000, the 1000 frames rendered next lead to 3000.
    sound.Play(4, buffer, 2000);
    Render(sound, 1000);
    EXPECT_NEAR(static_cast<double>(sound.Position(4)), 3000.0, kOneMs);
    sound.PauseAll();
    Render(sound, 5000);
    // A paused voice still counts as playing; it is Stop that ends this.
    EXPECT_TRUE(sound.IsPlaying(4));
    EXPECT_NEAR(static_cast<double>(sound.Position(4)), 3000.0, kOneMs);
    sound.ResumeAll();
    Render(sound, 1000);
    EXPECT_NEAR(static_cast<double>(sound.Position(4)), 4000.0, kOneMs);
    sound.Stop(4);
    EXPECT_FALSE(sound.IsPlaying(4));
}

TEST_F(LoopbackTest, AdpcmWavsDecodeFromFilesAndFromMemory) {
    Open(kRate);
    TempFolder folder;
    const auto samples = datakit::ToneSamples(441.0, 0.5, kRate);
    for (int subtype : {SF_FORMAT_IMA_ADPCM, SF_FORMAT_MS_ADPCM}) {
        const auto path = WriteCompressedWav(folder.Path(), subtype, samples);
        ASSERT_FALSE(path.empty());
        const SoundBufferId fromFile = sound.LoadWavFile(path.string());
        ASSERT_NE(fromFile, 0u) << subtype;
        EXPECT_EQ(sound.BufferFrequency(fromFile), kRate);
        const int64_t frames = sound.BufferLength(fromFile);
        EXPECT_GE(frames, static_cast<int64_t>(samples.size()));
        // ADPCM is stored in whole blocks, so the last one may be padded. Half a second is 11025
        // samples, and lengths from 11025 to 12048 pass.
        EXPECT_LT(frames, static_cast<int64_t>(samples.size()) + 1024) << "one block at most";
        const auto bytes = ReadBytes(path);
        const SoundBufferId fromMemory = sound.LoadWavMemory(bytes);
        ASSERT_NE(fromMemory, 0u);
        // The same bytes must give the same length by either way of loading.
        EXPECT_EQ(sound.BufferLength(fromMemory), frames);
        // The null device takes the length from the headers (the fact chunk); both may count
        // the padding of the last block.
        const auto header = ReadWavHeader(bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_GE(header->frames, static_cast<int64_t>(samples.size()));
        EXPECT_LT(header->frames, static_cast<int64_t>(samples.size()) + 1024);
        sound.FreeBuffer(fromFile);
        sound.FreeBuffer(fromMemory);
    }
}

TEST_F(LoopbackTest, DataThatIsNotAPlayableWavIsRefused) {
    Open(kRate);
    const auto wav = datakit::WavBytes(datakit::ToneSamples(441.0, 0.1, kRate), kRate, 1);
    std::vector<int16_t> threeChannels(300);
    // Each entry should yield buffer id 0. The 30 bytes end inside an ordinary 44-byte WAV header,
    // and the three-channel data is 100 whole frames, so there the channel count is the reason.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"not a wav", std::vector<uint8_t>(200, 0x5A)},
        {"header cut short", std::vector<uint8_t>(wav.begin(), wav.begin() + 30)},
        {"three channels", datakit::WavBytes(threeChannels, kRate, 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sound.LoadWavMemory(c.bytes), 0u) << c.what;
    EXPECT_EQ(sound.LoadWavFile("/nonexistent/tone.wav"), 0u);
}

TEST_F(LoopbackTest, PlaysExactlyTheWavFilesTheGameAccepts) {
    Open(kRate);
    ExpectWavCases(sound);
}

TEST_F(LoopbackTest, TheEngineDrivesTheRealDevice) {
    Open(kRate);
    TempFolder install;
    datakit::WriteFile(install.Path(), "Sound/SE/tone.wav", datakit::ToneWav(441.0, 1.0, kRate));
    NullPlatform platform(install.Folder());
    // The null platform's sound is replaced before the engine is built from the services. The
    // device is a fixture member and so outlives both.
    platform.Services().sound = &sound;
    SoundEngine engine(platform.Services());
    engine.SetFolder(SoundChannel::kEffects, install.Folder() + "Sound\\SE\\");
    ASSERT_EQ(engine.Init(), kSoundOk);
    SoundParams params;
    params.volume = 0.25f;
    ASSERT_EQ(engine.AddSound(0, "tone.wav", params, 0, 0), kSoundOk);
    ASSERT_EQ(engine.SetSoundState(0, SoundState::kPlaying), kSoundOk);
    const double quiet = Rms(Render(sound, 4096).left, 1024);
    // The first sound is stopped and the engine updated before the second one plays, so that the
    // second measurement does not contain both.
    engine.SetSoundState(0, SoundState::kStopped);
    engine.Update(true);
    engine.SetChannelVolume(SoundChannel::kEffects, 1.0f, false);
    SoundParams loud;
    ASSERT_EQ(engine.AddSound(1, "tone.wav", loud, 0, 0), kSoundOk);
    engine.SetSoundState(1, SoundState::kPlaying);
    const double full = Rms(Render(sound, 4096).left, 1024);
    // A volume of 0.25 is a quarter of the power, hence half the amplitude of the sound with
    // default parameters.
    EXPECT_NEAR(quiet / full, 0.5, 0.02);
    engine.Shutdown();
}

TEST(OpenAlSound, ADeviceThatCannotBeOpenedLeavesTheEngineSilent) {
    OpenAlSound sound("no such sound device");
    EXPECT_FALSE(sound.Open());
    NullPlatform platform;
    platform.Services().sound = &sound;
    SoundEngine engine(platform.Services());
    // The failed open must come out of Init as a negative code, after which adding a sound is
    // refused as well.
    EXPECT_LT(engine.Init(), 0);
    EXPECT_FALSE(engine.Initialised());
    EXPECT_EQ(engine.AddSound(0, "tone.wav", SoundParams{}, 0, 0), kSoundFail);
}

}  // namespace bex::test
