/*
 * Checks the conversions of SoundMapping against fixed numbers, one table row for each case, with
 * the case's name printed on a mismatch. A failed row does not stop the loop, so one run shows
 * every wrong number.
 */
#include <gtest/gtest.h>

#include "shell/sound/SoundMapping.h"

namespace bex {

TEST(SoundMapping, NumbersMatchTheDeviceUnits) {
    using namespace SoundMapping;
    // Volume becomes 1000 times its base-10 logarithm, cut toward zero: 0.2 gives -698.97 and so
    // -698. 1e-12 would give -12000, so the floor of -9600 takes it.
    const struct {
        const char* what;
        int64_t got;
        int64_t expected;
    } cases[] = {
        {"volume 0.5", VolumeToHundredthsDb(0.5f), -301},
        {"volume 0.2", VolumeToHundredthsDb(0.2f), -698},
        {"volume 0.1", VolumeToHundredthsDb(0.1f), -1000},
        {"volume 0", VolumeToHundredthsDb(0.0f), -9600},
        {"volume below 0", VolumeToHundredthsDb(-0.5f), -9600},
        {"volume tiny, floored", VolumeToHundredthsDb(1e-12f), -9600},
        {"volume above 1 counts as 1", VolumeToHundredthsDb(3.0f), 0},
        {"pitch -150 cents at 22050 Hz", PitchFrequency(-150, 22050), 20219},
        {"pitch 0 cents", PitchFrequency(0, 22050), 22050},
        {"pitch one octave up", PitchFrequency(1200, 22050), 44100},
        {"loop start 18.166 s", LoopStartMusicTime(18.166f), 27933},
        {"loop end 68.4669 s", LoopEndMusicTime(68.4669f), 105264},
        {"pan right clamps", ClampPan(12000), 9999},
        {"pan left clamps", ClampPan(-12000), -9999},
        {"pan inside stays", ClampPan(-5000), -5000},
        {"music time to frames", MusicTimeToFrames(768, 22050), 11025},
        {"frames to music time", FramesToMusicTime(11025, 22050), 768},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // Gain falls tenfold for each 2000 here, so -602 gives a half, while
    // VolumeToHundredthsDb(0.5f) gives -301: the two do not undo each other.
    EXPECT_NEAR(HundredthsDbToGain(-602), 0.5, 0.001);
    EXPECT_NEAR(HundredthsDbToGain(-2000), 0.1, 1e-9);
}

}  // namespace bex
