/*
 * Checks the options page that gives each player a keyboard, a half of it or a controller, and its
 * keys. The page works on its own setups, and a confirm copies them to the input layer's slots,
 * while a cancel drops them. Tests open the page first and then put the players' kinds in place,
 * since opening comes with setups of its own. Rules about kinds are checked by calling the page
 * directly; capturing, confirm and cancel go through presses and frames. Kind 0 is no device, 1
 * the whole keyboard, 2 and 3 its shared halves, and 4 the first controller.
 */
#include <gtest/gtest.h>

#include <array>

#include "frontend/options/OptionsFixture.h"
#include "shell/input/KeyNames.h"

namespace bex::test {
namespace {

class ControllerPageTest : public OptionsFixture {
protected:
    ScriptedInput& Input() { return W().booted.headless.Platform().input; }
    InputDevices& Devices() { return W().Game().app.input; }
    // The page's working copy, not what the game plays with: that is in the slots of Devices().
    ControllerSetup& SetupOf(int player) { return Options().setups[static_cast<size_t>(player)]; }
    // Gives each player a kind with its default keys.
    void SetKinds(const std::array<uint8_t, 4>& kinds) {
        // The kinds are written without asking IsKindAvailable, so a test can begin from whatever
        // mix it needs.
        for (int i = 0; i < 4; ++i) {
            SetupOf(i).flag = kinds[static_cast<size_t>(i)];
            OptionsScreen::SetDefaultKeys(SetupOf(i), kinds[static_cast<size_t>(i)]);
        }
    }
    // One left or right of the page, outside the cross-fade.
    void ChangeDevice(int8_t direction) {
        // A running counter would make the page ignore the direction. The page is then updated
        // directly, without a frame that could read the menu input anew.
        Options().deviceChangeCounter = 0;
        W().Game().menuInput.menuDirection[static_cast<size_t>(Options().activePad)] = direction;
        Options().UpdateControllerPage();
    }
    // The input layer counts the controller only after a frame has run.
    void PlugOneController() {
        Input().Plug(1);
        W().Frame();
        ASSERT_EQ(Devices().ControllerCount(), 1);
    }
    // Capture begins at the first row the device can fill: row 0 for a keyboard, row 4 for a
    // controller.
    void StartCapture() {
        W().Press(MenuButton::kStart);
        W().Frame();
        ASSERT_EQ(Options().capturing, 1);
    }
};

TEST_F(ControllerPageTest, WhichKindsAPlayerMayChoose) {
    OpenPage(3);
    PlugOneController();
    // The kinds all four players hold, the player who is choosing, and the kind asked about.
    struct Case {
        std::array<uint8_t, 4> kinds;
        int8_t player;
        uint8_t kind;
        bool available;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, 0, 0, false},                               // 1P never has none
        {{1, 4, 2, 3}, 3, 0, true},                                // 4P always may
        {{1, 0, 0, 0}, 1, 0, true},                                // 2P while 3P has none
        {{1, 0, 4, 0}, 1, 0, false},                               // not once 3P has a device
        {{1, 0, 0, 0}, 1, 2, false},                               // the keyboard is whole
        {{1, 0, 0, 0}, 1, 3, false}, {{2, 0, 0, 0}, 1, 1, false},  // the keyboard is shared
        {{2, 0, 0, 0}, 1, 3, true},  {{1, 0, 0, 0}, 1, 4, true},   // the one controller
        {{1, 0, 0, 0}, 1, 5, false},
    };
    for (const Case& c : cases) {
        // The casts make the small integers print as numbers; a stream would write them as
        // characters.
        SCOPED_TRACE(testing::Message() << "player " << int(c.player) << " kind " << int(c.kind));
        // Also puts back the default keys, so no case depends on the one before.
        SetKinds(c.kinds);
        Options().selectedPlayer = c.player;
        EXPECT_EQ(Options().IsKindAvailable(c.kind), c.available);
    }
    // A shared half whose keys reach into the other half keeps the other half from the rest.
    SetKinds({2, 0, 0, 0});
    // With its default keys 1P on the first half leaves the second half free, as a case above
    // shows. This one key, which is the second half's own Left, is enough to close it.
    SetupOf(0).directionKeys[0] = Key::kLeft;
    Options().selectedPlayer = 1;
    EXPECT_FALSE(Options().IsKindAvailable(OptionsScreen::kKeyboard2b));
}

TEST_F(ControllerPageTest, ADeviceChangeSkipsWhatThePlayerCannotHaveBothWays) {
    OpenPage(3);
    PlugOneController();
    SetKinds({1, 0, 0, 0});
    Options().selectedPlayer = 1;
    struct Step {
        int8_t direction;
        uint8_t kind;
    };
    // 1P's whole keyboard rules out 1, 2 and 3, and with one controller 5 is out as well. So 2P
    // goes right from 0 to 4, right again past the end to 0, then left to 4 and left to 0. Each
    // step starts from the kind the last one left.
    const Step steps[] = {{MenuInput::kRight, 4},
                          {MenuInput::kRight, 0},
                          {MenuInput::kLeft, 4},
                          {MenuInput::kLeft, 0}};
    for (const Step& step : steps) {
        ChangeDevice(step.direction);
        EXPECT_EQ(OptionsScreen::Kind(SetupOf(1)), step.kind);
    }
}

TEST_F(ControllerPageTest, ADeviceChangeResetsTheKeysAndWaitsForTheCrossFade) {
    OpenPage(3);
    SetKinds({1, 0, 0, 0});
    // A key that is not the default, so the reset shows in the setup and the old key in the fade
    // copy.
    SetupOf(0).buttonKeys[0] = Key::kP;
    W().TakeSoundRequests();
    ChangeDevice(MenuInput::kLeft);
    // Left from Keyboard1 passes the kinds 1P may not take and lands on the shared keyboard's
    // second half, with its keys.
    EXPECT_EQ(OptionsScreen::Kind(SetupOf(0)), OptionsScreen::kKeyboard2b);
    EXPECT_EQ(SetupOf(0).buttonKeys[0], Key::kL);
    // The old setup is kept for the cross-fade, with the changed key still in it.
    EXPECT_EQ(Options().fadeCopy.buttonKeys[0], Key::kP);
    EXPECT_EQ(Options().deviceChangeCounter, 1);
    bool played = false;
    for (const SoundManager::Request& r : W().TakeSoundRequests())
        played = played || (r.kind == Kind::kEffect && r.number == 62);
    EXPECT_TRUE(played);
    // No input until the counter passes 509 (24 a tick).
    int frames = 0;
    // The direction stays held through the whole fade, so a page that listened too early would
    // change the kind again.
    W().Game().menuInput.menuDirection[static_cast<size_t>(Options().activePad)] =
        MenuInput::kRight;
    // The counter starts at 1 and gains 24 a call: 21 calls bring 505, and the 22nd would bring
    // 529, which is past 509, so it returns to 0.
    while (Options().deviceChangeCounter != 0 && frames < 100) {
        Options().UpdateControllerPage();
        ++frames;
        if (Options().deviceChangeCounter != 0) {
            EXPECT_LE(Options().deviceChangeCounter, 509);
        }
    }
    EXPECT_EQ(frames, 22);
    // Not even the call that ends the fade takes the held direction.
    EXPECT_EQ(OptionsScreen::Kind(SetupOf(0)), OptionsScreen::kKeyboard2b);
}

TEST_F(ControllerPageTest, CapturingAKeyOfAnotherRowSwapsAndEscapeRestoresAll) {
    OpenPage(3);
    // A full copy, because Escape must bring back the whole setup and not just the row last
    // changed.
    const ControllerSetup before = SetupOf(0);
    ASSERT_EQ(OptionsScreen::Kind(before), OptionsScreen::kKeyboard1);
    StartCapture();
    EXPECT_EQ(Options().row, 0);
    // Grapple's key on Left: the two rows trade.
    W().PressKey(Key::kS);
    W().Frame();
    // A key that is taken moves the capture on to the next row.
    EXPECT_EQ(Options().row, 1);
    EXPECT_EQ(SetupOf(0).directionKeys[0], Key::kS);
    EXPECT_EQ(SetupOf(0).buttonKeys[0], Key::kLeft);
    // Keys that can never be taken are ignored.
    W().PressKey(59);  // F1
    W().Frame();
    EXPECT_EQ(Options().row, 1);
    W().PressKey(Key::kEscape);
    W().Frame();
    EXPECT_EQ(Options().capturing, 0);
    EXPECT_EQ(Options().row, 0);
    EXPECT_EQ(SetupOf(0), before);
    EXPECT_TRUE(Has(TakeEffects(), Cue(11)));
}

TEST_F(ControllerPageTest, AKeyOfTheOtherSharedHalfOpensTheMessageAndIsNotStored) {
    OpenPage(3);
    // 1P and 2P share the keyboard, so a key of one half is refused to the other. Between rows of
    // the same player it would be swapped.
    SetKinds({2, 3, 0, 0});
    Options().selectedPlayer = 1;
    StartCapture();
    W().PressKey(Key::kB);  // 1P's Left
    W().Frame();
    EXPECT_EQ(Options().row, 0);
    EXPECT_EQ(SetupOf(1).directionKeys[0], Key::kLeft);
    EXPECT_GT(Options().messageClock, 0.0f);
    // The message's clock stands at 30 until it is closed, then runs out to 0.
    ASSERT_TRUE(W().RunUntil([&] { return Options().messageClock == 30.0f; }, 60));
    // The capture waits for the message; a confirm closes it.
    W().PressKey(Key::kP);
    W().Frame();
    EXPECT_EQ(Options().row, 0);
    EXPECT_EQ(Options().messageClock, 30.0f);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return Options().messageClock == 0.0f; }, 60));
    // Closing the message does not end the capture; it goes on at the same row.
    EXPECT_EQ(Options().capturing, 1);
    W().PressKey(Key::kK);  // its own Action key moves to Left
    W().Frame();
    EXPECT_EQ(Options().row, 1);
    EXPECT_EQ(SetupOf(1).directionKeys[0], Key::kK);
}

TEST_F(ControllerPageTest, AHeldButtonIsTakenOnce) {
    OpenPage(3);
    PlugOneController();
    SetKinds({4, 0, 0, 0});
    StartCapture();
    // The direction rows 0 to 3 are passed over for a controller, so row 4 is buttonNumbers[0].
    EXPECT_EQ(Options().row, 4);
    // The button held since the start is not taken.
    Input().HoldButtons(1, {7});
    W().RunFrames(3);
    EXPECT_EQ(Options().row, 4);
    Input().HoldButtons(1, {3});
    // Three frames with the button down move the capture by a single row, from 4 to 5.
    W().RunFrames(3);
    EXPECT_EQ(Options().row, 5);
    EXPECT_EQ(SetupOf(0).buttonNumbers[0], 3);
    // Button 3 belonged to the third button row, so that row receives the 1 that the first one
    // gave up: a swap, as with keys.
    EXPECT_EQ(SetupOf(0).buttonNumbers[2], 1) << "the old button of the row";
}

TEST_F(ControllerPageTest, ConfirmAppliesTheSetupsAndCancelLeavesTheInputLayer) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        // A fresh world for each pass, so the confirm does not start from what the cancel left.
        Restart();
        OpenPage(3);
        PlugOneController();
        SetKinds({4, 2, 3, 0});
        // A copy, not a reference: it must keep the state from before the press.
        const InputSlot before = Devices().Slot(1);
        W().Press(confirm ? MenuButton::kConfirm : MenuButton::kCancel);
        W().Frame();
        EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
        EXPECT_TRUE(Has(TakeEffects(), Cue(confirm ? 19 : 11)));
        if (!confirm) {
            EXPECT_EQ(Devices().Slot(1).setups[1], before.setups[1]);
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            const InputSlot& slot = Devices().Slot(i);
            EXPECT_EQ(slot.setups[1].flag, SetupOf(i).flag);
            // The fourth player has kind 0, and a slot without a device is not enabled.
            EXPECT_EQ(slot.enabled, i < 3);
            // Kind 4 is stored as controller 1; the keyboard kinds and no device have 0.
            EXPECT_EQ(slot.setups[1].controller, i == 0 ? 1 : 0);
            EXPECT_EQ(slot.setups[1], SetupOf(i));
        }
    }
}

TEST_F(ControllerPageTest, SetupsOfGoneControllersAndUnknownKindsAreDropped) {
    OpenPage(3);
    struct Case {
        int slot;
        uint8_t kind;
    };
    // No controller is plugged in here, so kinds 4 and 5 name devices that are gone.
    for (const Case& c : {Case{0, 200}, Case{1, 8}, Case{0, 5}, Case{2, 4}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " kind " << int(c.kind));
        // All four slots are written again for each case. The key P marks a setup that was kept,
        // as the defaults do not have it there.
        for (int i = 0; i < 4; ++i) {
            ControllerSetup& setup = Devices().Slot(i).setups[1];
            setup.flag = i == 0 ? OptionsScreen::kKeyboard2a : 0;
            setup.directionKeys[0] = Key::kP;
        }
        Devices().Slot(c.slot).setups[1].flag = c.kind;
        Options().LoadControllerSetups();
        for (int i = 0; i < 4; ++i) {
            // Slots before the bad one keep their kind; from it on the defaults apply, which are
            // the whole keyboard for 1P and nothing for the rest. With slot 1 bad, 1P keeps 2;
            // with slot 0 bad, 1P falls back to 1.
            const uint8_t expected = i < c.slot ? (i == 0 ? 2 : 0) : (i == 0 ? 1 : 0);
            EXPECT_EQ(OptionsScreen::Kind(SetupOf(i)), expected) << i;
        }
        // The keys follow the kind: a dropped setup gets the default Left, a kept one still has P.
        if (c.slot == 0) {
            EXPECT_EQ(SetupOf(0).directionKeys[0], Key::kLeft);
        } else {
            EXPECT_EQ(SetupOf(0).directionKeys[0], Key::kP);
        }
    }
}

}  // namespace
}  // namespace bex::test
