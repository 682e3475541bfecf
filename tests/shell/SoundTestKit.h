#pragma once
#include <gtest/gtest.h>

#include <string>

#include "DataWriter.h"
#include "WavWriter.h"
#include "platform/null/NullSound.h"
#include "shell/sound/SoundEngine.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A started headless game whose sound engine runs over the null device.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }

    SoundEngine& Engine() { return game.Game().app.sound; }
    NullSound& Device() { return game.Platform().sound; }
    FakeClock& Clock() { return game.Platform().clock; }

    // A tone under the install folder, e.g. "Sound\\SE\\x.wav".
    void WriteTone(const std::string& relative, double seconds, int sampleRate = 22050) {
        datakit::WriteFile(game.Install().Path(), relative,
                           datakit::ToneWav(440.0, seconds, sampleRate));
    }
    // Engine updates, the clock moving `ms` before each.
    void Updates(int count, int ms = 18) {
        for (int i = 0; i < count; ++i) {
            Clock().Advance(static_cast<int64_t>(ms) * 1000000);
            Engine().Update(true);
        }
    }
    static SoundParams Effect() { return SoundParams{}; }
    static SoundParams Music() {
        SoundParams params;
        params.channel = SoundChannel::kMusic;
        return params;
    }

    HeadlessGame game;
};

}  // namespace bex::test
