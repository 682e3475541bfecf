#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/null/NullPlatform.h"
#include "shell/app/AppShell.h"
#include "shell/input/KeyNames.h"

namespace bex {

namespace {

class ControlSetupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.input.Init(&platform.input)); }
    NullPlatform platform;
    AppShell app{platform.Services()};
};

TEST_F(ControlSetupTest, StoresTheInGameSetupsAndOptionWordsInSaveLayout) {
    app.input.Slot(2).setups[1].buttonKeys[15] = Key::kSpace;
    app.input.Slot(3).setups[1].controller = 4;
    app.input.Slot(3).setups[0].controller = 6;  // menu setups are not saved
    app.flags.gameOptions = 0x0000A402;
    app.flags.featureOffOptions = 0x80000008;
    std::array<uint8_t, kControlSetupBytes> bytes{};
    app.StoreControlSetup(bytes);

    // Slot 0: controller 1, arrows, S A D C W E RETURN, buttons 1..7, flag 1.
    const uint8_t slot0[38] = {1, 203, 205, 200, 208, 31, 30, 32, 46, 17, 18, 28, 0,
                               0, 0,   0,   0,   0,   0,  0,  0,  1,  2,  3,  4,  5,
                               6, 7,   0,   0,   0,   0,  0,  0,  0,  0,  0,  1};
    EXPECT_TRUE(std::equal(std::begin(slot0), std::end(slot0), bytes.begin()));
    EXPECT_EQ(bytes[38 + 37], 0);
    EXPECT_EQ(bytes[2 * 38 + 20], Key::kSpace);
    EXPECT_EQ(bytes[3 * 38], 4);
    const uint8_t words[8] = {0x02, 0xA4, 0x00, 0x00, 0x08, 0x00, 0x00, 0x80};
    EXPECT_TRUE(std::equal(std::begin(words), std::end(words), bytes.begin() + 152));
}

TEST_F(ControlSetupTest, LoadsWhatItStored) {
    std::array<uint8_t, kControlSetupBytes> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 % 17);
    app.LoadControlSetup(bytes);
    std::array<uint8_t, kControlSetupBytes> again{};
    app.StoreControlSetup(again);
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(app.flags.gameOptions, 0x0E07000Au);
    EXPECT_EQ(app.input.Slot(0).setups[0], InputDevices::Preset(0));
}

// A damaged save must not name controller buttons past the sixteen that exist.
TEST_F(ControlSetupTest, ClampsControllerButtonNumbersWhenLoaded) {
    std::array<uint8_t, kControlSetupBytes> bytes{};
    for (int slot = 0; slot < 4; ++slot) {
        for (int i = 0; i < 16; ++i)
            bytes[slot * 38 + 21 + i] = static_cast<uint8_t>(i * 17);
    }
    app.LoadControlSetup(bytes);
    for (int slot = 0; slot < 4; ++slot) {
        const ControllerSetup& setup = app.input.Slot(slot).setups[1];
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(setup.buttonNumbers[i], i == 0 ? 0 : 16) << slot << " " << i;
        }
    }

    // The clamped setups still drive the slot: button 16 of controller 1 makes slot button 1.
    platform.input.Plug(0);
    app.input.Init(&platform.input);
    app.LoadControlSetup(bytes);
    app.input.Slot(0).setups[1].controller = 1;
    app.input.SetGameMapping(1);
    platform.input.HoldButtons(0, {16});
    app.input.Poll();
    EXPECT_EQ(app.input.Slot(0).bits & SlotBit::Button(1), SlotBit::Button(1));
}

}  // namespace
}  // namespace bex
