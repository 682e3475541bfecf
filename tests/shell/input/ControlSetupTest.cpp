/*
 * Checks how control setups and option words are written to and read from the fixed byte layout of
 * a save. StoreControlSetup writes four 38-byte slot records followed by two 32-bit words, and
 * LoadControlSetup reads the same layout back into the input slots and flags. Impossible button
 * numbers are dropped on loading, which the last test confirms by polling a scripted controller.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/DebugText.h"

#include "platform/null/NullPlatform.h"
#include "shell/app/AppShell.h"
#include "shell/input/KeyNames.h"

namespace bex {

namespace {

// platform is declared before app, which is built from its services, so it is destroyed after app.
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
    // In a record, byte 0 is the controller, 1 to 4 the directions, 5 to 20 the button keys, 21 to
    // 36 the button numbers and 37 the flag. Button key 15 of slot 2 is therefore at 76 + 5 + 15 =
    // 96.
    EXPECT_EQ(bytes[2 * 38 + 20], Key::kSpace);
    EXPECT_EQ(bytes[3 * 38], 4);
    // The words start after the four records, at 4 * 38 = 152, low byte first: 0x0000A402 becomes
    // 02 A4 00 00.
    const uint8_t words[8] = {0x02, 0xA4, 0x00, 0x00, 0x08, 0x00, 0x00, 0x80};
    EXPECT_TRUE(std::equal(std::begin(words), std::end(words), bytes.begin() + 152));
}

TEST_F(ControlSetupTest, LoadsWhatItStored) {
    std::array<uint8_t, kControlSetupBytes> bytes{};
    // The fill stays within 0 to 16, so no button number is dropped and the round trip can be
    // exact. Bytes 152 to 155 come to 0A 00 07 0E, hence 0x0E07000A below.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 % 17);
    app.LoadControlSetup(bytes);
    std::array<uint8_t, kControlSetupBytes> again{};
    app.StoreControlSetup(again);
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(app.flags.gameOptions, 0x0E07000Au);
    EXPECT_EQ(app.input.Slot(0).setups[0], InputDevices::Preset(0));
}

// A damaged save must not name controller buttons past the sixteen that exist: such a number
// names no button, and is not moved onto button 16.
TEST_F(ControlSetupTest, DropsControllerButtonNumbersPastTheLastButtonWhenLoaded) {
    struct Case {
        uint8_t stored;
        uint8_t loaded;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {16, 16}, {17, 0}, {200, 0}, {255, 0}};
    std::array<uint8_t, kControlSetupBytes> bytes{};
    for (size_t i = 0; i < std::size(cases); ++i)
        bytes[21 + i] = cases[i].stored;
    std::vector<std::string> lines;
    // The sink refers to a local vector, so the previous one is put back before a failed assertion
    // can leave the test.
    const DebugSink previous =
        SetDebugSink([&lines](const std::string& line) { lines.push_back(line); });
    app.LoadControlSetup(bytes);
    SetDebugSink(previous);
    const ControllerSetup& setup = app.input.Slot(0).setups[1];
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(setup.buttonNumbers[i], cases[i].loaded) << int(cases[i].stored);
    ASSERT_EQ(lines.size(), 1u) << "one line for the record";
    EXPECT_NE(lines[0].find("3 button numbers"), std::string::npos) << lines[0];

    // The dropped numbers drive nothing: button 16 held makes only slot button 2, whose 16 was
    // stored as such.
    platform.input.Plug(0);
    // Init resets the setups, so the record has to be loaded again. Its controller byte is 0,
    // which selects no controller, hence the 1 set by hand afterwards.
    app.input.Init(&platform.input);
    app.LoadControlSetup(bytes);
    app.input.Slot(0).setups[1].controller = 1;
    app.input.SetGameMapping(1);
    platform.input.HoldButtons(0, {16});
    app.input.Poll();
    // Multiplying by the bit of button 0 shifts sixteen set bits onto the button range and masks
    // out the directions. Had 17 been turned into 16, button 3 would be set as well.
    const uint32_t slotButtons = 0xFFFFu * SlotBit::Button(0);
    EXPECT_EQ(app.input.Slot(0).bits & slotButtons, SlotBit::Button(2));
}

}  // namespace
}  // namespace bex
