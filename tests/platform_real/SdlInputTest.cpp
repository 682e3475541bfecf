/*
 * Tests keyboard and controller input without hardware, using key events pushed into SDL's queue
 * and SDL's virtual joysticks. SdlInput is built on the window system, and Pump polls that window
 * until it is empty; a change made by a test therefore needs a Pump before it can be read. Later
 * tests put InputDevices on top, which needs its own Poll after the Pump. Reading also requires
 * the input to be acquired, which SetUp does.
 */
#include "platform/real/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/real/SdlPlatform.h"
#include "platform/real/SdlWindowSystem.h"
#include "shell/input/InputDevices.h"

namespace bex {

namespace {

class SdlInputTest : public ::testing::Test {
protected:
    // Runs before the suite's first window exists. The last argument 0 keeps a driver already
    // chosen in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

    void SetUp() override {
        ASSERT_TRUE(input.Open());
        input.Acquire();
    }
    void TearDown() override {
        // Virtual pads belong to SDL and not to the fixture, so they are taken out here. An id
        // that a test has already detached matches no device and does no harm.
        for (SDL_JoystickID instance : attached_)
            Detach(instance);
    }

    // The window events themselves are dropped; what matters is that polling passes the queued
    // input on.
    void Pump() {
        WindowEvent event;
        while (window.PollEvent(event)) {
        }
    }
    void PushKey(SDL_Scancode scancode, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
    // Reading takes the events out: a second read without new input gives an empty list.
    std::vector<KeyEvent> ReadKeys() {
        std::vector<KeyEvent> events;
        EXPECT_TRUE(input.ReadKeyEvents(events));
        return events;
    }

    // A virtual pad; returns its instance id. Pads of different names are different models.
    SDL_JoystickID Attach(bool gameController, int buttons = SDL_CONTROLLER_BUTTON_MAX,
                          int axes = SDL_CONTROLLER_AXIS_MAX, const char* name = nullptr) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = gameController ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.nbuttons = static_cast<Uint16>(buttons);
        desc.naxes = static_cast<Uint16>(axes);
        desc.name = name ? name : gameController ? "virtual pad" : "virtual stick";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        // The device index can shift as pads come and go, while the instance id stays with this
        // pad, so the tests keep the id.
        const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
        attached_.push_back(instance);
        // Lets the arrival be handled before the test goes on to list or read the pad.
        Pump();
        return instance;
    }
    void Detach(SDL_JoystickID instance) {
        // Looks up the pad's present index by its instance id, as the index from attaching may
        // have changed.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
        }
        Pump();
    }
    // SDL finds a joystick by instance id only while it is open. The fixture opens none, so this
    // relies on the input side having opened the pad during Attach's Pump.
    SDL_Joystick* Virtual(SDL_JoystickID instance) { return SDL_JoystickFromInstanceID(instance); }
    // The id under which the input lists the pad, not SDL's instance id. It expects a single pad
    // and gives -1 if there is none.
    int OnlyId() {
        std::vector<ControllerInfo> listed;
        input.ListControllers(listed);
        EXPECT_EQ(listed.size(), 1u);
        return listed.empty() ? -1 : listed[0].id;
    }

    // Declared before the input, which is built from it and is destroyed first.
    SdlWindowSystem window;
    SdlInput input{window};

private:
    std::vector<SDL_JoystickID> attached_;
};

TEST_F(SdlInputTest, KeysArriveAsOriginalCodesWithoutRepeats) {
    // Four events go in and two come out: the repeat is dropped, F24 has no code to report, and
    // keypad Enter arrives as 156.
    PushKey(SDL_SCANCODE_KP_ENTER, true);
    PushKey(SDL_SCANCODE_KP_ENTER, true, true);
    PushKey(SDL_SCANCODE_F24, true);
    PushKey(SDL_SCANCODE_KP_ENTER, false);
    Pump();
    EXPECT_EQ(ReadKeys(), (std::vector<KeyEvent>{{156, true}, {156, false}}));
    EXPECT_TRUE(ReadKeys().empty());
}

TEST_F(SdlInputTest, UnacquiredKeyboardLosesItsEvents) {
    input.Unacquire();
    PushKey(SDL_SCANCODE_A, true);
    Pump();
    std::vector<KeyEvent> events;
    EXPECT_FALSE(input.ReadKeyEvents(events));
    EXPECT_FALSE(input.ReacquireKeyboard());
    input.Acquire();
    // The key pressed while unacquired must not turn up late, after acquiring again.
    EXPECT_TRUE(ReadKeys().empty());
}

// A full buffer must not lose a release and leave a key held for good.
TEST_F(SdlInputTest, OverflowReportsTheWholeKeyboard) {
    // 120 events without a read in between, more than the buffer holds.
    for (int i = 0; i < 60; ++i) {
        PushKey(SDL_SCANCODE_A, true);
        PushKey(SDL_SCANCODE_A, false);
    }
    Pump();
    const std::vector<KeyEvent> events = ReadKeys();
    int releasesOfA = 0;
    for (const KeyEvent& event : events) {
        // After an overflow the list holds releases and no presses, with a single one for A (code
        // 30) in place of its 60.
        EXPECT_FALSE(event.pressed) << int(event.code);
        if (event.code == 30) ++releasesOfA;
    }
    EXPECT_EQ(releasesOfA, 1);
    // The overflow is over once it has been read: the next press arrives as a plain event.
    PushKey(SDL_SCANCODE_S, true);
    Pump();
    EXPECT_EQ(ReadKeys(), (std::vector<KeyEvent>{{31, true}}));
}

TEST_F(SdlInputTest, KnownPadsUseOneButtonOrder) {
    const SDL_JoystickID instance = Attach(true);
    const int id = OnlyId();
    ASSERT_TRUE(input.UsesControllerLayout(id));
    struct Case {
        SDL_GameControllerButton button;
        int number;  // 0: not reported
    };
    // The numbers count from 1, so number n is found in buttons[n - 1]. A is the first entry and
    // MISC1, number 16, the last one reported.
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, 1},
        {SDL_CONTROLLER_BUTTON_B, 2},
        {SDL_CONTROLLER_BUTTON_X, 3},
        {SDL_CONTROLLER_BUTTON_Y, 4},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 5},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 6},
        {SDL_CONTROLLER_BUTTON_START, 7},
        {SDL_CONTROLLER_BUTTON_BACK, 8},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 9},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 10},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 11},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 12},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 13},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 14},
        {SDL_CONTROLLER_BUTTON_GUIDE, 15},
        {SDL_CONTROLLER_BUTTON_MISC1, 16},
        {SDL_CONTROLLER_BUTTON_PADDLE1, 0},
        {SDL_CONTROLLER_BUTTON_TOUCHPAD, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        SDL_JoystickSetVirtualButton(Virtual(instance), c.button, SDL_PRESSED);
        Pump();
        ControllerState state;
        ASSERT_TRUE(input.ReadController(id, state));
        // Checks the whole array, so a button that sets a second number fails too. Number 0 equals
        // no n, which demands that nothing is set.
        for (int n = 1; n <= kControllerButtons; ++n)
            EXPECT_EQ(state.buttons[n - 1], n == c.number);
        // Not pumped here: the release takes effect with the next case's Pump, together with the
        // next press.
        SDL_JoystickSetVirtualButton(Virtual(instance), c.button, SDL_RELEASED);
    }
}

TEST_F(SdlInputTest, KnownPadsReadStickTriggersAndDpad) {
    const SDL_JoystickID instance = Attach(true);
    const int id = OnlyId();
    SDL_Joystick* pad = Virtual(instance);
    struct Case {
        Sint16 leftX, leftY, leftTrigger, rightTrigger;
        SDL_GameControllerButton dpad;
        int32_t x, y, z;
    };
    const auto none = SDL_CONTROLLER_BUTTON_INVALID;
    // The axes read as x, y and z, limited to 32767 either way, so -32768 becomes -32767. The
    // right trigger pushes z up and the left one down, and both together give 0. The d-pad gives a
    // full deflection when the stick is near the middle: 6000 with RIGHT reads 32767, while 20000
    // with LEFT stays 20000.
    const Case cases[] = {
        {-32768, 32767, 0, 0, none, -32767, 32767, 0},
        {1000, -20000, 0, 32767, none, 1000, -20000, 32767},
        {0, 0, 32767, 0, none, 0, 0, -32767},
        {0, 0, 32767, 32767, none, 0, 0, 0},
        {0, 0, 0, 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, -32767, 0, 0},
        {0, 0, 0, 0, SDL_CONTROLLER_BUTTON_DPAD_UP, 0, -32767, 0},
        {6000, 0, 0, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 32767, 0, 0},
        {0, 0, 0, 0, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 32767, 0},
        {20000, 0, 0, 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 20000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftX << " " << c.leftY << " " << c.dpad);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.leftX);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.leftY);
        // A virtual pad's triggers run over the full axis range: -32768 is released.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                   c.leftTrigger ? 32767 : -32768);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   c.rightTrigger ? 32767 : -32768);
        // INVALID marks a case without a d-pad button and must not be used as a button index.
        if (c.dpad != none) SDL_JoystickSetVirtualButton(pad, c.dpad, SDL_PRESSED);
        Pump();
        ControllerState state;
        ASSERT_TRUE(input.ReadController(id, state));
        EXPECT_EQ(state.axes[0], c.x);
        EXPECT_EQ(state.axes[1], c.y);
        EXPECT_EQ(state.axes[2], c.z);
        if (c.dpad != none) SDL_JoystickSetVirtualButton(pad, c.dpad, SDL_RELEASED);
    }
}

TEST_F(SdlInputTest, UnknownPadsKeepTheirRawNumbering) {
    // More buttons and axes than can be reported: 20 against 16 and 4 against 3.
    const SDL_JoystickID instance = Attach(false, 20, 4);
    const int id = OnlyId();
    EXPECT_FALSE(input.UsesControllerLayout(id));
    std::vector<ControllerInfo> listed;
    input.ListControllers(listed);
    EXPECT_EQ(listed[0].buttonCount, 16);
    EXPECT_EQ(listed[0].presentAxes, ControllerAxis::kX | ControllerAxis::kY | ControllerAxis::kZ);
    SDL_Joystick* stick = Virtual(instance);
    // Raw button 2 becomes number 3 and raw button 15 number 16; raw button 16 would be number 17
    // and must leave no trace.
    SDL_JoystickSetVirtualButton(stick, 2, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(stick, 15, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(stick, 16, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, 0, 12345);
    SDL_JoystickSetVirtualAxis(stick, 2, -32768);
    // The fourth axis is pushed to its end to show that it reaches none of the three reported
    // ones.
    SDL_JoystickSetVirtualAxis(stick, 3, 32767);
    Pump();
    ControllerState state;
    ASSERT_TRUE(input.ReadController(id, state));
    for (int n = 1; n <= kControllerButtons; ++n)
        EXPECT_EQ(state.buttons[n - 1], n == 3 || n == 16);
    EXPECT_EQ(state.axes[0], 12345);
    EXPECT_EQ(state.axes[1], 0);
    EXPECT_EQ(state.axes[2], -32767);
}

TEST_F(SdlInputTest, TwoAxesMeanNoZ) {
    Attach(false, 4, 2);
    std::vector<ControllerInfo> listed;
    input.ListControllers(listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].presentAxes, ControllerAxis::kX | ControllerAxis::kY);
    // Below the limit of 16 the pad's own count is reported.
    EXPECT_EQ(listed[0].buttonCount, 4);
}

TEST_F(SdlInputTest, ReplugKeepsTheSlotWorking) {
    InputDevices devices;
    ASSERT_TRUE(devices.Init(&input));
    ASSERT_EQ(devices.ControllerCount(), 0);

    SDL_JoystickID instance = Attach(true);
    // Poll is where InputDevices notices the new pad, as Init found none.
    devices.Poll();
    ASSERT_EQ(devices.ControllerCount(), 1);
    const int id = devices.Joysticks()[0].info.id;
    SDL_JoystickSetVirtualButton(Virtual(instance), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    devices.Poll();
    // Slot bits count from 0, so A, number 1 in the controller order, is Button(0).
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(0));

    // A is still held when the pad goes. Its bit must be cleared all the same, or the slot would
    // keep a pressed button.
    Detach(instance);
    devices.Poll();
    EXPECT_EQ(devices.Slot(0).bits, 0u);
    std::vector<ControllerInfo> listed;
    input.ListControllers(listed);
    EXPECT_TRUE(listed.empty());
    ControllerState state;
    // The old id cannot be read while its pad is gone, though the same pad gets it back below.
    EXPECT_FALSE(input.ReadController(id, state));

    // The same model under a new SDL instance id. B is pressed instead of A, so state left over
    // from before would show.
    instance = Attach(true);
    SDL_JoystickSetVirtualButton(Virtual(instance), SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    Pump();
    devices.Poll();
    ASSERT_EQ(devices.ControllerCount(), 1);
    EXPECT_EQ(devices.Joysticks()[0].info.id, id);
    EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(1));
    devices.Release();
}

// Player 1 swaps pads of different models again and again while player 2 keeps a stick.
TEST_F(SdlInputTest, ARemovedPadFreesItsIdAndPlaceForTheNextOne) {
    InputDevices devices;
    ASSERT_TRUE(devices.Init(&input));
    SDL_JoystickID current =
        Attach(true, SDL_CONTROLLER_BUTTON_MAX, SDL_CONTROLLER_AXIS_MAX, "pad 0");
    // The second player's stick. Its place and id must stay the same through all the swaps.
    Attach(false, 8, 2);
    devices.Poll();
    ASSERT_EQ(devices.ControllerCount(), 2);
    const int firstId = devices.Joysticks()[0].info.id;
    const int stickId = devices.Joysticks()[1].info.id;
    for (int swap = 1; swap <= 8; ++swap) {
        SCOPED_TRACE(swap);
        Detach(current);
        // Polled between removal and arrival, so the devices see the empty place before the next
        // model comes.
        devices.Poll();
        const std::string name = "pad " + std::to_string(swap);
        current = Attach(true, SDL_CONTROLLER_BUTTON_MAX, SDL_CONTROLLER_AXIS_MAX, name.c_str());
        SDL_JoystickSetVirtualButton(Virtual(current), SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        Pump();
        devices.Poll();
        std::vector<ControllerInfo> listed;
        input.ListControllers(listed);
        EXPECT_EQ(listed.size(), 2u);
        // Each new model takes over the first pad's id and place. With ids that only grew, this
        // would fail on the first swap.
        EXPECT_EQ(devices.Joysticks()[0].info.id, firstId);
        EXPECT_EQ(devices.Joysticks()[1].info.id, stickId);
        EXPECT_EQ(devices.Slot(0).bits, SlotBit::Button(1));
    }
    devices.Release();
}

TEST_F(SdlInputTest, UnacquiredPadsCannotBeRead) {
    Attach(true);
    // Fetched while the input is still acquired; the same id must work again at the end without a
    // new attach.
    const int id = OnlyId();
    input.Unacquire();
    ControllerState state;
    EXPECT_FALSE(input.ReadController(id, state));
    // Reacquiring a single controller cannot stand in for Acquire on the input as a whole.
    EXPECT_FALSE(input.ReacquireController(id));
    input.Acquire();
    EXPECT_TRUE(input.ReadController(id, state));
}

}  // namespace
}  // namespace bex

namespace bex {
namespace {

TEST(SdlPlatformInput, IsFilledAndOpens) {
    // Set again because this suite does not use the fixture; it must come before the platform is
    // created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlPlatform platform;
    InputBackend* input = platform.Services().input;
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->Open());
    // Reading keys fails on an input that is not acquired, so this has to come between Open and
    // the read.
    input->Acquire();
    std::vector<KeyEvent> events;
    EXPECT_TRUE(input->ReadKeyEvents(events));
    input->Close();
}

}  // namespace
}  // namespace bex
