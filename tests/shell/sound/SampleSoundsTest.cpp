#include <gtest/gtest.h>

#include "shell/sound/SeParamTable.h"
#include "shell/sound/SoundEngine.h"
#include "shell/sound/SoundManager.h"
#include "support/BootedGame.h"

namespace bex::test {
namespace {

// The front end and the matches load their sound groups later than the boot: every effect row
// and every music stream the sample's tables name must have its file.
TEST(SampleInstall, EverySoundTheTablesNameLoads) {
    BootedGame booted;
    SoundManager& sound = booted.Game().sound;
    const SoundEngine& engine = booted.Game().app.sound;
    sound.LoadSoundGroup(kGroupAll);
    for (const SeRecord& effect : sound.Effects()) {
        const SoundInstance* instance = engine.Instance(effect.slot);
        ASSERT_NE(instance, nullptr) << effect.stem;
        EXPECT_TRUE(engine.Segment(instance->segment)->Loaded()) << effect.stem;
    }
    for (int slot : sound.StreamSlots()) {
        const SoundInstance* instance = engine.Instance(slot);
        ASSERT_NE(instance, nullptr) << slot;
        EXPECT_TRUE(engine.Segment(instance->segment)->Loaded()) << "stream slot " << slot;
    }
}

}  // namespace
}  // namespace bex::test
