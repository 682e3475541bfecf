/*
 * Runs the shared WAV cases against the null sound device, which is opened on a fake clock.
 */
#include <gtest/gtest.h>

#include "platform/null/FakeClock.h"
#include "platform/null/NullSound.h"
#include "support/WavCases.h"

namespace bex::test {
namespace {

TEST(NullSound, PlaysExactlyTheWavFilesTheGameAccepts) {
    FakeClock clock;
    NullSound sound(clock);
    ASSERT_TRUE(sound.Open());
    ExpectWavCases(sound);
}

}  // namespace
}  // namespace bex::test
