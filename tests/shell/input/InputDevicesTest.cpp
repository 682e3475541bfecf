/*
 * Checks how InputDevices turns keyboard and controller state into slot bits and then into pad
 * reports. Init opens the backend and sets the default assignments, Poll reads the devices and
 * works out bits and press edges for the slots, and ReadSlot translates a slot into a PadReport. A
 * test therefore changes the scripted backend first, polls, and only then looks at the result.
 * Further tests cover controllers coming and going, focus changes, failed opens and the key name
 * table.
 */
#include "shell/input/InputDevices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/null/ScriptedInput.h"
#include "shell/input/KeyNames.h"
#include "support/DebugCapture.h"

namespace bex {

namespace {

// The backend is declared before the devices that are given its address, so it is destroyed after
// them.
class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(devices.Init(&backend)); }
    // Replaces the whole set of held keys, so an empty list releases everything, and polls once.
    // Two calls in a row are thus two polls, which the edge checks rely on.
    void HoldKeys(const std::vector<uint8_t>& keys) {
        backend.HoldKeys(keys);
        devices.Poll();
    }
    PadReport Read(int slot, bool menuEscape = true) {
        PadReport report;
        devices.ReadSlot(slot, report, menuEscape);
        return report;
    }

    ScriptedInput backend;
    InputDevices devices;
};

TEST_F(InputDevicesTest, StartsWithTheDefaultAssignments) {
    EXPECT_TRUE(devices.Slot(0).enabled);
    EXPECT_FALSE(devices.Slot(1).enabled);
    EXPECT_FALSE(devices.Slot(2).enabled);
    EXPECT_FALSE(devices.Slot(3).enabled);
    EXPECT_FALSE(devices.Slot(4).enabled);
    EXPECT_TRUE(devices.Slot(5).enabled);
    // Index 0 of setups is the menu setup and index 1 the in-game one. Both start as preset 0;
    // slot 0 alone has the in-game flag set.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(devices.Slot(slot).selector, 1);
        ControllerSetup inGame = InputDevices::Preset(0);
        inGame.flag = slot == 0 ? 1 : 0;
        EXPECT_EQ(devices.Slot(slot).setups[0], InputDevices::Preset(0)) << slot;
        EXPECT_EQ(devices.Slot(slot).setups[1], inGame) << slot;
    }
    // Slot 5 has Escape on button 0 in both setups and nothing else, so it works the same in menus
    // and in the game.
    for (const ControllerSetup& setup : devices.Slot(5).setups) {
        ControllerSetup escape;
        escape.buttonKeys[0] = Key::kEscape;
        EXPECT_EQ(setup, escape);
    }
}

// The presets against the key names, so a wrong code in either table shows.
TEST(InputPresets, NameTheirKeys) {
    struct Case {
        int preset;
        int controller;
        std::vector<std::string> keys;  // left, right, up, down, then buttons 0..6
        bool controllerButtons;
    };
    const std::vector<std::string> arrows = {"LEFT", "RIGHT", "UP", "DOWN"};
    const std::vector<std::string> left = {"S", "A", "D", "C", "W", "E"};
    // Takes the first list by value because it appends to it; arrows and left stay unchanged for
    // the other cases.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b,
                   const std::string& last) {
        a.insert(a.end(), b.begin(), b.end());
        a.push_back(last);
        return a;
    };
    const Case cases[] = {
        {0, 1, join(arrows, left, "RETURN"), true},
        {1, 0, join(arrows, left, "RETURN"), false},
        {2, 0, join({"B", "M", "H", "N"}, left, "SPACE"), false},
        {3, 0, join(arrows, {"L", "K", "SEMICOLON", "FORWARD SLASH", "O", "P"}, "RETURN"), false},
        {4, 1, {}, true},
        {5, 2, {}, true},
        {6, 3, {}, true},
        {7, 4, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        const ControllerSetup& setup = InputDevices::Preset(c.preset);
        EXPECT_EQ(setup.controller, c.controller);
        std::vector<std::string> names;
        // Code 0 means no key and is skipped, so the collected names close up and presets 4 to 7
        // give an empty list. A code without a name becomes "?" and fails the comparison.
        for (uint8_t code : setup.directionKeys) {
            if (code) names.push_back(FindKeyName(code) ? FindKeyName(code) : "?");
        }
        for (uint8_t code : setup.buttonKeys) {
            if (code) names.push_back(FindKeyName(code) ? FindKeyName(code) : "?");
        }
        EXPECT_EQ(names, c.keys);
        for (int i = 0; i < 16; ++i) {
            // Controller buttons count from 1 and slot buttons from 0, so slot button 0 has number
            // 1 and slot button 6 number 7; the other nine stay 0, meaning none.
            EXPECT_EQ(setup.buttonNumbers[i], c.controllerButtons && i < 7 ? i + 1 : 0) << i;
        }
        EXPECT_EQ(setup.flag, 0);
    }
}

// When opposite keys are held together, left wins over right and up wins over down. Keys on
// different axes combine.
TEST_F(InputDevicesTest, KeyboardDirectionsRefuseTheirOpposite) {
    struct Case {
        std::vector<uint8_t> keys;
        uint32_t bits;
    };
    const Case cases[] = {
        {{Key::kLeft}, SlotBit::kLeft},
        {{Key::kRight}, SlotBit::kRight},
        {{Key::kUp}, SlotBit::kUp},
        {{Key::kDown}, SlotBit::kDown},
        {{Key::kLeft, Key::kRight}, SlotBit::kLeft},
        {{Key::kUp, Key::kDown}, SlotBit::kUp},
        {{Key::kUp, Key::kRight}, SlotBit::kUp | SlotBit::kRight},
        {{Key::kS, Key::kA}, SlotBit::Button(0) | SlotBit::Button(1)},
        {{Key::kReturn}, SlotBit::Button(6)},
        {{}, 0},
    };
    for (const Case& c : cases) {
        HoldKeys(c.keys);
        EXPECT_EQ(devices.Slot(0).bits, c.bits) << testing::PrintToString(c.keys);
    }
}

// An edge is a bit set in this poll and clear in the one before. With S held and A added, bits has
// both buttons but edges has button 1 alone; an unchanged third poll gives 0.
TEST_F(InputDevicesTest, PressEdgesAreNewBitsOnly) {
    HoldKeys({Key::kS});
    EXPECT_EQ(devices.Slot(0).edges, SlotBit::Button(0));
    EXPECT_EQ(devices.Keyboard().firstNewKey, Key::kS);
    HoldKeys({Key::kS, Key::kA});
    EXPECT_EQ(devices.Slot(0).edges, SlotBit::Button(1));
    EXPECT_EQ(devices.Keyboard().pressedCount, 2);
    HoldKeys({Key::kS, Key::kA});
    EXPECT_EQ(devices.Slot(0).edges, 0u);
    EXPECT_EQ(devices.Keyboard().firstNewKey, 0);
}

// A key that goes down and up again between two polls (a quick tap in a long frame) reads as
// held for one poll, with its press edge, and is released at the next; a key released in a later
// poll than its press goes up at once.
TEST_F(InputDevicesTest, ATapBetweenTwoPollsGivesItsPressForOnePoll) {
    backend.Press(Key::kS);
    backend.Release(Key::kS);
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));
    EXPECT_EQ(devices.Slot(0).edges, SlotBit::Button(0));
    EXPECT_EQ(devices.Keyboard().firstNewKey, Key::kS);
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, 0u);
    EXPECT_EQ(devices.Slot(0).edges, 0u);
    EXPECT_EQ(devices.Keyboard().pressedCount, 0);

    HoldKeys({Key::kA});
    HoldKeys({});
    EXPECT_EQ(devices.Slot(0).bits, 0u);
    EXPECT_EQ(devices.Keyboard().pressedCount, 0);
}

TEST_F(InputDevicesTest, ReportCarriesSlotButtonsZeroToSixOnly) {
    struct Case {
        int button;
        uint16_t digital;
        int analog;  // -1 none
    };
    // Buttons 0 to 3 go to analog 0 to 3, 4 and 5 skip ahead to analog 6 and 7, and 6 becomes the
    // digital Start. Buttons 7 to 15 set their slot bit but do not appear in the report.
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, 1},
        {2, 0, 2},
        {3, 0, 3},
        {4, 0, 6},
        {5, 0, 7},
        {6, PadDigital::kStart, -1},
        {7, 0, -1},
        {8, 0, -1},
        {9, 0, -1},
        {10, 0, -1},
        {11, 0, -1},
        {12, 0, -1},
        {13, 0, -1},
        {14, 0, -1},
        {15, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ControllerSetup& menu = devices.Slot(0).setups[0];
        // Clears the assignment made by the previous case. Otherwise P would still press that
        // button too, and the exact comparison of bits would fail.
        menu = ControllerSetup{};
        menu.buttonKeys[c.button] = Key::kP;
        HoldKeys({Key::kP});
        ASSERT_EQ(devices.Slot(0).bits, SlotBit::Button(c.button));
        const PadReport report = Read(0);
        EXPECT_EQ(report.enabled, 1);
        EXPECT_EQ(report.digital, c.digital);
        for (int a = 0; a < 8; ++a)
            EXPECT_EQ(report.analog[a], a == c.analog ? 255 : 0) << a;
        HoldKeys({});
    }
}

TEST_F(InputDevicesTest, ReportDirections) {
    HoldKeys({Key::kUp, Key::kLeft});
    EXPECT_EQ(Read(0).digital, PadDigital::kUp | PadDigital::kLeft);
    HoldKeys({Key::kDown, Key::kRight});
    EXPECT_EQ(Read(0).digital, PadDigital::kDown | PadDigital::kRight);
}

// Escape lives in slot 5, yet ReadSlot adds it to the report of slot 0 as analog 1, the place of
// slot button 1, when menuEscape is true.
TEST_F(InputDevicesTest, EscapeCancelsOnlyInMenus) {
    HoldKeys({Key::kEscape});
    EXPECT_EQ(devices.Slot(5).bits, SlotBit::Button(0));
    EXPECT_EQ(Read(0, true).analog[1], 255);
    EXPECT_EQ(Read(0, false).analog[1], 0);
    EXPECT_EQ(Read(0, false).digital, 0);
    // Escape is still held here; a poll with slot 5 disabled clears its bits, and with them the
    // cancel in slot 0.
    devices.Slot(5).enabled = false;
    devices.Poll();
    EXPECT_EQ(Read(0, true).analog[1], 0);
}

TEST_F(InputDevicesTest, DisabledSlotReadsNothing) {
    PadReport report;
    // Filled beforehand to prove that ReadSlot clears the report even when it returns false.
    report.digital = 0xFFFF;
    EXPECT_FALSE(devices.ReadSlot(1, report, true));
    EXPECT_EQ(report.enabled, 0);
    EXPECT_EQ(report.digital, 0);
    // Valid slots run from 0 to 5, so 6 and -1 lie just outside either end and must be refused.
    EXPECT_FALSE(devices.ReadSlot(6, report, true));
    EXPECT_FALSE(devices.ReadSlot(-1, report, true));
}

// Without game mapping a slot uses setups[0]. With it, the slot's selector picks the setup, 1 by
// default, so K assigned in setups[1] has no effect until the mapping is switched.
TEST_F(InputDevicesTest, GameMappingUsesTheSelectedSetup) {
    devices.Slot(0).setups[1].buttonKeys[0] = Key::kK;
    HoldKeys({Key::kK});
    EXPECT_EQ(devices.Slot(0).bits, 0u);
    devices.SetGameMapping(1);
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));
    // The selector still counts under game mapping: 0 goes back to the menu setup, where K is not
    // assigned.
    devices.Slot(0).selector = 0;
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, 0u);
}

class ControllerTest : public InputDevicesTest {
protected:
    // The pad is plugged in before Init, so it is found at opening and takes the first place. Its
    // id is 3 but its controller number is 1, the one preset 0 uses.
    void SetUp() override {
        backend.Plug(3);
        InputDevicesTest::SetUp();
    }
};

TEST_F(ControllerTest, AxesCountBeyondTheDeadZoneAndSetDirectionsBeyondHalf) {
    struct Case {
        int32_t x, y, z;
        int32_t readX;
        uint32_t bits;
    };
    // A reading up to 6553 counts as 0, while 6554 comes through unchanged rather than rescaled.
    // Directions need 16383 or more: -16382 gives no bit, -16383 gives left. -32768 is limited to
    // -32767, which keeps the range symmetric. The z axis sets bits of its own instead of
    // directions.
    const Case cases[] = {
        {10000, 0, 0, 10000, 0},
        {6553, 0, 0, 0, 0},
        {6554, 0, 0, 6554, 0},
        {20000, 0, 0, 20000, SlotBit::kRight},
        {-20000, 0, 0, -20000, SlotBit::kLeft},
        {16383, 0, 0, 16383, SlotBit::kRight},
        {-16382, 0, 0, -16382, 0},
        {-16383, 0, 0, -16383, SlotBit::kLeft},
        {-32768, 0, 0, -32767, SlotBit::kLeft},
        {0, -20000, 0, 0, SlotBit::kUp},
        {0, 20000, 0, 0, SlotBit::kDown},
        {0, 10000, 0, 0, 0},
        {0, 0, -20000, 0, SlotBit::kZLow},
        {0, 0, 20000, 0, SlotBit::kZHigh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z);
        backend.SetAxes(3, c.x, c.y, c.z);
        devices.Poll();
        EXPECT_EQ(devices.Joysticks()[0].x, c.readX);
        EXPECT_EQ(devices.Joysticks()[0].bits, c.bits);
        EXPECT_EQ(devices.Slot(0).bits, c.bits);
        EXPECT_EQ(devices.Slot(0).x, c.readX);
    }
}

TEST_F(ControllerTest, MissingAxesReadZero) {
    // Plugs in the same id again with 16 buttons and an x axis alone. The backend reports 20000 on
    // the three axes, but y and z must stay 0.
    backend.Plug(3, 16, ControllerAxis::kX);
    backend.SetAxes(3, 20000, 20000, 20000);
    devices.Poll();
    EXPECT_EQ(devices.Joysticks()[0].bits, SlotBit::kRight);
    EXPECT_EQ(devices.Joysticks()[0].y, 0);
    EXPECT_EQ(devices.Joysticks()[0].z, 0);
}

TEST_F(ControllerTest, ButtonsReachSlotButtonsThroughTheSetup) {
    backend.HoldButtons(3, {3});
    devices.Poll();
    // The joystick's bits count from 0 while firstPressed keeps the controller's own number, so
    // button 3 is bit 2 and firstPressed 3.
    EXPECT_EQ(devices.Joysticks()[0].bits, SlotBit::Button(2));
    EXPECT_EQ(devices.Joysticks()[0].firstPressed, 3);
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(2));

    // Controller buttons without a slot button do nothing; a remapped one moves.
    devices.Slot(0).setups[0].buttonNumbers[0] = 9;
    backend.HoldButtons(3, {8, 9});
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));

    // Buttons beyond the controller's count are not read.
    backend.Plug(3, 4);
    backend.HoldButtons(3, {5});
    devices.Poll();
    EXPECT_EQ(devices.Joysticks()[0].bits, 0u);
}

TEST_F(ControllerTest, ControllerNumberOutOfRangeReadsNothing) {
    backend.HoldButtons(3, {1});
    // Controller number n stands for place n - 1. 0 means none, 2 and 6 are places without a pad
    // here, and 255 lies beyond the six places.
    for (uint8_t controller : {0, 2, 6, 255}) {
        devices.Slot(0).setups[0].controller = controller;
        devices.Poll();
        EXPECT_EQ(devices.Slot(0).bits, 0u) << int(controller);
    }
}

TEST_F(ControllerTest, ControllersAreOrderedByIdAndASeventhIsIgnored) {
    backend.Plug(1);
    backend.Plug(9);
    backend.Plug(0);
    backend.Plug(4);
    backend.Plug(7);
    backend.Plug(2);
    test::DebugCapture debug;
    // A new Init enumerates the pads and sorts them by id. A plain Poll would have treated them as
    // plugged in later and kept pad 3 in the first place.
    ASSERT_TRUE(devices.Init(&backend));
    std::vector<int> ids;
    for (const Joystick& j : devices.Joysticks())
        ids.push_back(j.info.id);
    // Enumeration order 3, 1, 9, 0, 4, 7, 2: the first six count, sorted by id.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 4, 7, 9}));
    EXPECT_EQ(devices.ControllerCount(), 6);
    EXPECT_EQ(debug.lines.size(), 1u);
    EXPECT_TRUE(debug.Mentions("controller 2 is ignored"));

    // Controller 1 is now id 0, whose button 1 gives slot button 0. Controller 3 is the third
    // place, id 3, whose button 2 gives slot button 1.
    backend.HoldButtons(0, {1});
    backend.HoldButtons(3, {2});
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));
    devices.Slot(0).setups[0].controller = 3;
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(1));
}

// A pad plugged in later takes the lowest free place and moves no pad already playing.
TEST_F(ControllerTest, HotPlugFillsTheLowestFreePlaceUpToSix) {
    backend.Plug(1);
    devices.Poll();
    ASSERT_EQ(devices.ControllerCount(), 2);
    EXPECT_EQ(devices.Joysticks()[0].info.id, 3);
    // Later pads are not sorted in: id 1 comes after id 3, because moving pad 3 would change the
    // controller number of someone playing.
    EXPECT_EQ(devices.Joysticks()[1].info.id, 1);
    // Two places are taken, so 10 to 13 fill the remaining four and 14 finds none.
    for (int id : {10, 11, 12, 13, 14})
        backend.Plug(id);
    devices.Poll();
    EXPECT_EQ(devices.ControllerCount(), 6);
    EXPECT_EQ(devices.Joysticks()[5].info.id, 13);
}

TEST_F(ControllerTest, UnpluggedControllerReadsNothingAndWorksAgainWhenReplugged) {
    backend.HoldButtons(3, {1});
    devices.Poll();
    ASSERT_EQ(devices.Slot(0).bits, SlotBit::Button(0));
    backend.Unplug(3);
    devices.Poll();
    EXPECT_EQ(devices.ControllerCount(), 0);
    // The place is kept and marked as not attached, so the numbers of other controllers would not
    // shift.
    EXPECT_FALSE(devices.Joysticks()[0].attached);
    EXPECT_EQ(devices.Slot(0).bits, 0u);
    backend.Plug(3);
    backend.HoldButtons(3, {1});
    devices.Poll();
    EXPECT_EQ(devices.ControllerCount(), 1);
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));
    // The poll without the pad cleared the slot's bits, so the button counts as a new press.
    EXPECT_EQ(devices.Slot(0).edges, SlotBit::Button(0));
}

// Player 1 swaps pads again and again while player 2 keeps playing on controller 2.
TEST_F(ControllerTest, ASwappedPadTakesThePlaceOfTheRemovedOne) {
    backend.Plug(5);
    devices.Poll();
    // Slot 1 is off by default and its preset names controller 1, so both are changed to give
    // player 2 a pad of their own.
    devices.Slot(1).enabled = true;
    devices.Slot(1).setups[0].controller = 2;
    int current = 3;
    for (int swap = 0; swap < 8; ++swap) {
        SCOPED_TRACE(swap);
        const int next = 20 + swap;
        backend.Unplug(current);
        // This poll notices the removal and frees place 0 before the next pad arrives. Place 1 is
        // in use throughout, so the new pad can only land in place 0.
        devices.Poll();
        backend.Plug(next);
        backend.HoldButtons(next, {2});
        backend.HoldButtons(5, {3});
        devices.Poll();
        EXPECT_EQ(devices.Joysticks()[0].info.id, next);
        EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(1));
        EXPECT_EQ(devices.Slot(1).bits, SlotBit::Button(2));
        EXPECT_EQ(devices.ControllerCount(), 2);
        current = next;
    }
}

TEST_F(ControllerTest, ASeventhPadIsIgnoredWithOneLineUntilReplugged) {
    // Together with pad 3 from SetUp these make six, in places 0 to 5 in that order.
    for (int id : {4, 5, 6, 7, 8})
        backend.Plug(id);
    devices.Poll();
    ASSERT_EQ(devices.ControllerCount(), 6);
    test::DebugCapture debug;
    backend.Plug(40);
    devices.Poll();
    // Another controller change must not report the waiting pad again.
    backend.Plug(4);
    devices.Poll();
    devices.Poll();
    EXPECT_EQ(debug.lines.size(), 1u);
    EXPECT_TRUE(debug.Mentions("controller 40 is ignored"));
    for (const Joystick& j : devices.Joysticks())
        EXPECT_NE(j.info.id, 40);

    // A freed place goes to the pad plugged in next, not to the one turned away.
    backend.Unplug(3);
    backend.Plug(41);
    backend.HoldButtons(41, {1});
    // One poll sees both the removal of 3 and the arrival of 41, so the freed place must be
    // available to the new pad at once, while 40 is still plugged in and stays out.
    devices.Poll();
    EXPECT_EQ(devices.Joysticks()[0].info.id, 41);
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));

    // Plugged in again, it is a new pad and takes a place freed for it.
    backend.Unplug(40);
    backend.Unplug(8);
    // This poll has to see pad 40 gone; only then does it count as new. Pad 8 held place 5, which
    // is where 40 goes next.
    devices.Poll();
    backend.Plug(40);
    devices.Poll();
    EXPECT_EQ(devices.Joysticks()[5].info.id, 40);
    EXPECT_EQ(debug.lines.size(), 1u);
}

// Losing the focus gives up the devices and clears the key state at once, without waiting for a
// poll. Otherwise a key released in another window would stay held.
TEST_F(InputDevicesTest, FocusLossClearsKeysAndStopsReading) {
    HoldKeys({Key::kLeft, Key::kS});
    ASSERT_EQ(devices.Keyboard().pressedCount, 2);
    devices.HandleMessage({WindowEventType::FocusLost});
    EXPECT_FALSE(devices.HasFocus());
    EXPECT_FALSE(backend.Acquired());
    EXPECT_EQ(devices.Keyboard().pressedCount, 0);
    for (uint8_t key : devices.Keyboard().keys)
        ASSERT_EQ(key, 0);
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, 0u);

    // Keys still down when the focus returns count only once pressed again.
    devices.HandleMessage({WindowEventType::FocusGained});
    EXPECT_TRUE(backend.Acquired());
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, 0u);
    // The release has to be polled before the press, so that S is seen to go down again after the
    // focus returned.
    HoldKeys({});
    HoldKeys({Key::kS});
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));
}

TEST_F(InputDevicesTest, OtherMessagesLeaveTheFocus) {
    devices.HandleMessage({WindowEventType::Minimised});
    devices.HandleMessage({WindowEventType::Close});
    EXPECT_TRUE(devices.HasFocus());
}

// A failed read makes one attempt to acquire the keyboard again and counts as no keys for that
// poll, even though S is held.
TEST_F(InputDevicesTest, UnreadableKeyboardIsReacquiredAndContributesNothing) {
    backend.failKeyboardRead = true;
    HoldKeys({Key::kS});
    EXPECT_EQ(backend.keyboardReacquires, 1);
    EXPECT_EQ(devices.Slot(0).bits, 0u);
}

// After a failed open or a null backend, Poll and ReadSlot must return false instead of using a
// backend that is not there.
TEST(InputDevicesInit, FailureLeavesTheLayerUninitialised) {
    ScriptedInput backend;
    backend.failOpen = true;
    InputDevices devices;
    EXPECT_FALSE(devices.Init(&backend));
    EXPECT_FALSE(devices.Initialised());
    EXPECT_FALSE(devices.Poll());
    EXPECT_FALSE(devices.Init(nullptr));
    PadReport report;
    EXPECT_FALSE(devices.ReadSlot(0, report, true));
}

TEST(InputDevicesInit, ReleaseClosesTheBackendAndInitStartsAfresh) {
    ScriptedInput backend;
    InputDevices devices;
    ASSERT_TRUE(devices.Init(&backend));
    // A changed slot shows that the second Init restores the defaults rather than keeping the
    // earlier state; Opens counts both openings.
    devices.Slot(2).enabled = true;
    ASSERT_TRUE(devices.Init(&backend));
    EXPECT_FALSE(devices.Slot(2).enabled);
    EXPECT_EQ(backend.Opens(), 2);
    devices.Release();
    EXPECT_FALSE(backend.IsOpen());
    EXPECT_FALSE(devices.Initialised());
}

TEST(KeyNames, NameTheOptionScreenKeys) {
    std::string name;
    EXPECT_TRUE(InputDevices::GetKeyName(57, name));
    EXPECT_EQ(name, "SPACE");
    struct Case {
        int code;
        const char* name;  // null: no row
    };
    const Case cases[] = {
        {2, "1"},        {43, "BACK SLASH"}, {53, "FORWARD SLASH"}, {156, "NUMPADENTER"},
        {211, "DELETE"}, {1, nullptr},       {56, nullptr},         {58, nullptr},
        {0, nullptr},    {212, nullptr},     {255, nullptr},        {-1, nullptr},
        {256, nullptr}};
    for (const Case& c : cases) {
        // The name must be left untouched when a code has no row. -1 and 256 lie outside the range
        // of a byte and must be refused, not cut down to 255 and 0.
        std::string out = "unchanged";
        EXPECT_EQ(InputDevices::GetKeyName(c.code, out), c.name != nullptr) << c.code;
        EXPECT_EQ(out, c.name ? c.name : "unchanged") << c.code;
    }
    EXPECT_EQ(KeyNameTable().size(), 81u);
    // Starting from 0 requires the first code to be at least 1, and strictly rising codes rule out
    // duplicates.
    int previous = 0;
    for (const KeyName& row : KeyNameTable()) {
        EXPECT_GT(row.code, previous) << row.name;
        previous = row.code;
    }
}

}  // namespace
}  // namespace bex
