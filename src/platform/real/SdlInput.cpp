/*
 * Turns SDL keyboard events into a queue of key codes and reads attached pads on request. Events
 * come in through a listener on the window system, so the queue and the pad list change only while
 * that window system is taking events. Keys are queued only between Acquire() and Unacquire(), but
 * pads are attached and detached whenever the backend is open. Each change to the pad list through
 * Attach() or Detach() raises a generation number, by which a caller can tell that its own list is
 * stale.
 */
#include "platform/real/SdlInput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/real/SdlKeyCodes.h"
#include "platform/real/SdlWindowSystem.h"

namespace bex {

namespace {
// The keyboard buffer holds this many events between two reads.
constexpr size_t kKeyBufferSize = 100;
// The comparison includes the limit: a deflection of 6553 still counts as resting, 6554 does not.
constexpr int32_t kStickDeadZone = 6553;

// The game-controller buttons in the order they take button numbers 1 to 16.
constexpr SDL_GameControllerButton kButtonOrder[kControllerButtons] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_MISC1,
};

// SDL's raw axis range, -32768 to 32767, is not symmetrical; the result has the same limit on both
// sides of zero.
int32_t Clamped(int32_t value) {
    return std::clamp(value, -kAxisLimit, kAxisLimit);
}
}  // namespace

// The listener captures this object, so the window system must take no more events once the object
// is gone.
SdlInput::SdlInput(SdlWindowSystem& window) {
    window.AddRawListener([this](const SDL_Event& event) { OnEvent(event); });
}

SdlInput::~SdlInput() {
    Close();
}

// Closing first makes a second Open() start from an empty state instead of opening pads twice.
bool SdlInput::Open() {
    Close();
    // Focus is the game's business (acquire and unacquire); SDL must not drop pad input for
    // a window it thinks is in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Missing controller support is not a failure: the keyboard still works, so Open() goes on and
    // returns true.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "Game controllers are not available: %s\n", SDL_GetError());
    } else {
        controllersReady_ = true;
        // Pads plugged in before this point are attached here. SDL also queues an added event for
        // them, which Attach() recognises by instance id and ignores.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            Attach(i);
    }
    open_ = true;
    return true;
}

// Runs from Open() and the destructor too, so it must work when nothing is open. The pads are
// closed before the subsystem that owns their handles is shut down.
void SdlInput::Close() {
    for (Device& device : devices_)
        CloseDevice(device);
    devices_.clear();
    events_.clear();
    keyOverflow_ = false;
    // Subsystem starts are counted by SDL, so only a start that succeeded may be paired with a
    // quit.
    if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllersReady_ = false;
    open_ = false;
    acquired_ = false;
}

void SdlInput::Acquire() {
    // Acquiring before Open() has no effect, since the flag just takes the value of open_.
    acquired_ = open_;
}

void SdlInput::Unacquire() {
    acquired_ = false;
    // Unread keys are dropped so that they do not turn up as fresh input after the next Acquire().
    events_.clear();
    keyOverflow_ = false;
}

void SdlInput::OnEvent(const SDL_Event& event) {
    if (!open_) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is left out, so the queue holds only real presses and releases.
            if (event.key.repeat || !acquired_) return;
            const uint8_t code = OriginalKeyCode(event.key.keysym.scancode);
            if (code) PushKey({code, event.type == SDL_KEYDOWN});
            return;
        }
        case SDL_JOYDEVICEADDED:
            // In an added event this field is a device index, but in a removed event it is an
            // instance id; hence the different arguments of Attach() and Detach().
            if (controllersReady_) Attach(event.jdevice.which);
            return;
        case SDL_JOYDEVICEREMOVED:
            Detach(event.jdevice.which);
            return;
        default:
            return;
    }
}

// With 100 events waiting, the next one empties the queue and is itself dropped. Later ones are
// ignored until ReadKeyEvents() clears the flag.
void SdlInput::PushKey(const KeyEvent& event) {
    if (keyOverflow_) return;
    if (events_.size() >= kKeyBufferSize) {
        // Dropping events could lose a release and leave a key stuck; the next read reports
        // the whole keyboard as it is instead.
        events_.clear();
        keyOverflow_ = true;
        return;
    }
    events_.push_back(event);
}

// Events are appended to the list; what it already holds stays. False means closed or not
// acquired, while an empty queue still gives true.
bool SdlInput::ReadKeyEvents(std::vector<KeyEvent>& out) {
    if (!open_ || !acquired_) return false;
    if (keyOverflow_) {
        const Uint8* state = SDL_GetKeyboardState(nullptr);
        // Sends one event per code that has a scancode, pressed or released, so the reader's
        // picture of the keyboard is right again. The queue is empty in this case, and the insert
        // below adds nothing.
        for (int code = 1; code < 256; ++code) {
            const int scancode = SdlScancodeOf(code);
            if (scancode) out.push_back({static_cast<uint8_t>(code), state[scancode] != 0});
        }
        keyOverflow_ = false;
    }
    out.insert(out.end(), events_.begin(), events_.end());
    events_.clear();
    return true;
}

// Returns true for a pad that is already listed, without opening it again or raising the
// generation.
bool SdlInput::Attach(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0) return false;
    for (const Device& device : devices_) {
        if (device.instance == instance) return true;
    }
    Device opened;
    if (SDL_IsGameController(deviceIndex)) {
        opened.controller = SDL_GameControllerOpen(deviceIndex);
        if (opened.controller) opened.joystick = SDL_GameControllerGetJoystick(opened.controller);
    }
    // Reached for pads without a known layout, and also when opening one as a game controller
    // failed.
    if (!opened.joystick) opened.joystick = SDL_JoystickOpen(deviceIndex);
    if (!opened.joystick) {
        std::fprintf(stderr, "A controller could not be opened: %s\n", SDL_GetError());
        return false;
    }
    opened.instance = instance;
    if (opened.controller) {
        // SDL's layout has the same buttons and axes for each pad, so these are fixed and not
        // asked of the device.
        opened.info.buttonCount = kControllerButtons;
        opened.info.presentAxes = ControllerAxis::kX | ControllerAxis::kY | ControllerAxis::kZ;
    } else {
        const int axes = SDL_JoystickNumAxes(opened.joystick);
        // The clamp keeps ReadRaw() inside the button array and turns SDL's negative error result
        // into 0.
        opened.info.buttonCount =
            std::clamp(SDL_JoystickNumButtons(opened.joystick), 0, kControllerButtons);
        // Axes count from X on: a pad with two axes gets X and Y but no Z.
        opened.info.presentAxes = (axes > 0 ? ControllerAxis::kX : 0) |
                                  (axes > 1 ? ControllerAxis::kY : 0) |
                                  (axes > 2 ? ControllerAxis::kZ : 0);
    }
    // The id is chosen before the pad joins the list, or its own default id could count as taken.
    opened.info.id = NewId(SDL_JoystickGetDevicePlayerIndex(deviceIndex));
    devices_.push_back(opened);
    ++generation_;
    return true;
}

void SdlInput::Detach(SDL_JoystickID instance) {
    auto gone = std::find_if(devices_.begin(), devices_.end(), [instance](const Device& device) {
        return device.instance == instance;
    });
    // Removal of a pad that was never attached changes nothing, not even the generation.
    if (gone == devices_.end()) return;
    // Its id is free again: whichever pad comes next takes it, and no list of past pads grows.
    CloseDevice(*gone);
    devices_.erase(gone);
    ++generation_;
}

// A controller handle closes its joystick as well, so only one of the two is closed. Clearing the
// fields makes a repeated call do nothing.
void SdlInput::CloseDevice(Device& device) {
    if (device.controller) {
        SDL_GameControllerClose(device.controller);
    } else if (device.joystick) {
        SDL_JoystickClose(device.joystick);
    }
    device.controller = nullptr;
    device.joystick = nullptr;
    device.instance = -1;
}

// Prefers SDL's player index and otherwise takes the lowest free id. With 0 and 2 in use, a pad
// with player index 2 or -1 gets 1.
int SdlInput::NewId(int playerIndex) const {
    auto used = [this](int id) {
        return std::any_of(devices_.begin(), devices_.end(),
                           [id](const Device& device) { return device.info.id == id; });
    };
    if (playerIndex >= 0 && !used(playerIndex)) return playerIndex;
    int id = 0;
    while (used(id))
        ++id;
    return id;
}

SdlInput::Device* SdlInput::Find(int id) {
    for (Device& device : devices_) {
        if (device.info.id == id) return &device;
    }
    return nullptr;
}

void SdlInput::ListControllers(std::vector<ControllerInfo>& out) const {
    out.clear();
    for (const Device& device : devices_)
        out.push_back(device.info);
}

bool SdlInput::UsesControllerLayout(int id) const {
    for (const Device& device : devices_) {
        if (device.info.id == id) return device.controller != nullptr;
    }
    return false;
}

bool SdlInput::ReadController(int id, ControllerState& out) {
    const Device* device = Find(id);
    if (!open_ || !acquired_ || !device) return false;
    // A pad may be unplugged before its removal event has been taken from the queue, so it can
    // still be in the list here.
    if (!SDL_JoystickGetAttached(device->joystick)) return false;
    // Starting from a default state leaves axes and buttons the pad lacks at their defaults, not
    // at values from the last read.
    out = ControllerState{};
    if (device->controller) {
        ReadLayout(*device, out);
    } else {
        ReadRaw(*device, out);
    }
    return true;
}

bool SdlInput::ReacquireController(int id) {
    return open_ && acquired_ && Find(id) != nullptr;
}

void SdlInput::ReadLayout(const Device& device, ControllerState& out) const {
    SDL_GameController* pad = device.controller;
    auto axis = [pad](SDL_GameControllerAxis a) {
        return static_cast<int32_t>(SDL_GameControllerGetAxis(pad, a));
    };
    auto button = [pad](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(pad, b) != 0;
    };
    int32_t x = Clamped(axis(SDL_CONTROLLER_AXIS_LEFTX));
    int32_t y = Clamped(axis(SDL_CONTROLLER_AXIS_LEFTY));
    // A resting stick leaves the directions to the D-pad, which many pads use for menus.
    if (std::abs(x) <= kStickDeadZone) {
        // The D-pad gives full deflection, and left wins if both directions are down. Each axis is
        // decided separately, so a stick pushed sideways can combine with D-pad up.
        if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) {
            x = -kAxisLimit;
        } else if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) {
            x = kAxisLimit;
        }
    }
    if (std::abs(y) <= kStickDeadZone) {
        if (button(SDL_CONTROLLER_BUTTON_DPAD_UP)) {
            y = -kAxisLimit;
        } else if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) {
            y = kAxisLimit;
        }
    }
    out.axes[0] = x;
    out.axes[1] = y;
    // Both triggers share one axis: right counts up, left counts down. Right at 20000 and left at
    // 5000 give 15000, and equal pulls cancel out.
    out.axes[2] =
        Clamped(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    // The D-pad is reported here as buttons 11 to 14 as well, whether or not it moved the axes
    // above.
    for (int i = 0; i < kControllerButtons; ++i)
        out.buttons[i] = button(kButtonOrder[i]);
}

void SdlInput::ReadRaw(const Device& device, ControllerState& out) const {
    const int axes = std::min(SDL_JoystickNumAxes(device.joystick), 3);
    for (int i = 0; i < axes; ++i)
        out.axes[i] = Clamped(SDL_JoystickGetAxis(device.joystick, i));
    for (int i = 0; i < device.info.buttonCount; ++i) {
        out.buttons[i] = SDL_JoystickGetButton(device.joystick, i) != 0;
    }
}

}  // namespace bex
