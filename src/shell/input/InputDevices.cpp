/*
 * Turns the keyboard and up to six controllers into six input slots of direction and button bits.
 * Poll refreshes the controller list when the backend's generation number has changed, then
 * updates held keys and attached controllers, and builds the slots last because they combine both.
 * Edges compare a poll with the one before, so polling again replaces the edges of the earlier
 * poll. Init must succeed before Poll does anything, while focus changes are remembered even
 * before that.
 */
#include "shell/input/InputDevices.h"

#include <algorithm>
#include <cstdlib>

#include "common/DebugText.h"
#include "shell/input/KeyNames.h"

namespace bex {

namespace {
// An axis below this magnitude reads as 0; beyond the direction limit it sets a direction.
constexpr int32_t kAxisDeadZone = 6553;
// The low limit is tested with < and the high one with >=, so both directions begin at magnitude
// 16383.
constexpr int32_t kDirectionLow = -16382;
constexpr int32_t kDirectionHigh = 16383;
// Bits 1 to 6, the four directions and the two z bits; the button bits start above them at 128.
constexpr uint32_t kControllerDirections = 0x7E;

// Only the first seven of the sixteen slot buttons are filled; the others keep 0, which means
// none. With controllerButtons set, slot button i takes controller button i + 1.
ControllerSetup MakePreset(uint8_t controller, std::array<uint8_t, 4> directions,
                           std::array<uint8_t, 7> keys, bool controllerButtons) {
    ControllerSetup setup;
    setup.controller = controller;
    std::copy(directions.begin(), directions.end(), setup.directionKeys);
    std::copy(keys.begin(), keys.end(), setup.buttonKeys);
    if (controllerButtons) {
        for (int i = 0; i < 7; ++i)
            setup.buttonNumbers[i] = static_cast<uint8_t>(i + 1);
    }
    return setup;
}

// Built on the first call and shared afterwards. Entry 0 is the one WriteDefaults gives to the
// player slots.
const std::array<ControllerSetup, InputDevices::kPresets>& Presets() {
    using namespace Key;
    constexpr std::array<uint8_t, 4> arrows = {kLeft, kRight, kUp, kDown};
    constexpr std::array<uint8_t, 4> noKeys4 = {};
    constexpr std::array<uint8_t, 7> noKeys7 = {};
    // The position in the list is the slot button: index 6, here Return, becomes Start in
    // ReadSlot.
    constexpr std::array<uint8_t, 7> left = {kS, kA, kD, kC, kW, kE, kReturn};
    static const std::array<ControllerSetup, InputDevices::kPresets> presets = {
        MakePreset(1, arrows, left, true),
        MakePreset(0, arrows, left, false),
        MakePreset(0, {kB, kM, kH, kN}, {kS, kA, kD, kC, kW, kE, kSpace}, false),
        MakePreset(0, arrows, {kL, kK, kSemicolon, kSlash, kO, kP, kReturn}, false),
        MakePreset(1, noKeys4, noKeys7, true),
        MakePreset(2, noKeys4, noKeys7, true),
        MakePreset(3, noKeys4, noKeys7, true),
        MakePreset(4, noKeys4, noKeys7, true),
    };
    return presets;
}

// Clamping comes before abs because the most negative int32_t has no positive counterpart. A value
// of 6553 still reads as 0, while 6554 passes unchanged rather than being rescaled from the edge
// of the dead zone.
int32_t AxisValue(int32_t value, bool present) {
    value = std::clamp(value, -kAxisLimit, kAxisLimit);
    return present && std::abs(value) > kAxisDeadZone ? value : 0;
}

uint32_t AxisBits(int32_t value, uint32_t low, uint32_t high) {
    if (value < kDirectionLow) return low;
    if (value >= kDirectionHigh) return high;
    return 0;
}
}  // namespace

// The index is not checked, so it must be from 0 to kPresets - 1.
const ControllerSetup& InputDevices::Preset(int preset) {
    return Presets()[preset];
}

// On failure the caller's string is left as it was.
bool InputDevices::GetKeyName(int code, std::string& out) {
    const char* name = FindKeyName(code);
    if (!name) return false;
    out = name;
    return true;
}

// Starts from a full Release, so calling it again drops custom setups as well as devices and
// returns every slot to its default.
bool InputDevices::Init(InputBackend* backend) {
    Release();
    if (!backend || !backend->Open()) {
        DebugLine("InputDevices: the input devices could not be opened.");
        return false;
    }
    // Stored only after Open succeeded, so Release does not call Close on a backend that failed to
    // open.
    backend_ = backend;
    backend_->ListControllers(listed_);
    // The first six enumerated take the places in id order; any further one is ignored.
    const size_t sorted = std::min(listed_.size(), size_t{kMaxControllers});
    std::stable_sort(listed_.begin(), listed_.begin() + static_cast<std::ptrdiff_t>(sorted),
                     [](const ControllerInfo& a, const ControllerInfo& b) { return a.id < b.id; });
    for (const ControllerInfo& info : listed_)
        Place(info);
    controllerGeneration_ = backend_->ControllerGeneration();
    // The focus flag outlives Release. When Init runs without focus, acquiring waits for the
    // FocusGained message.
    if (focus_) backend_->Acquire();
    ClearKeys();
    WriteDefaults();
    initialised_ = true;
    return true;
}

// Focus and the game mapping choice are kept; the setups are not, since they live in the slots
// being reset.
void InputDevices::Release() {
    if (backend_) backend_->Close();
    backend_ = nullptr;
    initialised_ = false;
    joysticks_ = {};
    ignored_.clear();
    slots_ = {};
    ClearKeys();
}

// Slots 0 to 3 all get the same preset, but only slot 0 is enabled. The system slot names no
// controller and has Escape as its button 0, in both setups so that switching the game mapping
// does not lose it.
void InputDevices::WriteDefaults() {
    slots_ = {};
    for (int i = 0; i < 4; ++i) {
        slots_[i].setups[0] = slots_[i].setups[1] = Preset(0);
        slots_[i].selector = 1;
    }
    slots_[0].enabled = true;
    slots_[0].setups[1].flag = 1;
    InputSlot& system = slots_[kSystemSlot];
    system.enabled = true;
    system.setups[0].buttonKeys[0] = Key::kEscape;
    system.setups[1].buttonKeys[0] = Key::kEscape;
}

void InputDevices::ClearKeys() {
    keyboard_ = {};
}

void InputDevices::HandleMessage(const WindowEvent& event) {
    if (event.type != WindowEventType::FocusGained && event.type != WindowEventType::FocusLost) {
        return;
    }
    // Recorded before the initialised check so that a later Init knows whether to acquire the
    // devices.
    focus_ = event.type == WindowEventType::FocusGained;
    if (!initialised_) return;
    // Keys released while the window had no focus never report their release.
    ClearKeys();
    if (focus_) {
        backend_->Acquire();
    } else {
        backend_->Unacquire();
    }
}

bool InputDevices::Poll() {
    if (!initialised_) return false;
    backend_->Poll();
    if (backend_->ControllerGeneration() != controllerGeneration_) RefreshControllers();
    PollKeyboard();
    for (Joystick& joystick : joysticks_) {
        if (joystick.attached) PollJoystick(joystick);
    }
    for (InputSlot& slot : slots_)
        BuildSlot(slot);
    return true;
}

// Works in three steps whose order matters: free the places of removed controllers, forget ignored
// ids that are gone, then place newcomers. If all six places are taken and one pad is swapped for
// another in a single change, the new pad finds the freed place.
void InputDevices::RefreshControllers() {
    // Read before the list, so a change counted between the two calls still differs at the next
    // Poll and causes another refresh.
    controllerGeneration_ = backend_->ControllerGeneration();
    backend_->ListControllers(listed_);
    auto listed = [this](int id) {
        return std::any_of(listed_.begin(), listed_.end(),
                           [id](const ControllerInfo& info) { return info.id == id; });
    };
    // A removed controller frees its place, so the player's next pad takes it over.
    for (Joystick& joystick : joysticks_) {
        if (joystick.attached && !listed(joystick.info.id)) joystick = Joystick{};
    }
    // Forgetting an unplugged id lets that controller compete for a place when it returns.
    std::erase_if(ignored_, [&](int id) { return !listed(id); });
    for (const ControllerInfo& info : listed_) {
        auto known = std::find_if(joysticks_.begin(), joysticks_.end(), [&](const Joystick& j) {
            return j.attached && j.info.id == info.id;
        });
        if (known != joysticks_.end()) {
            // A known controller keeps its place, and so its controller number, while its
            // description is renewed.
            known->info = info;
        } else if (std::find(ignored_.begin(), ignored_.end(), info.id) == ignored_.end()) {
            // A controller once turned away stays so until it is plugged in again.
            Place(info);
        }
    }
}

void InputDevices::Place(const ControllerInfo& info) {
    auto place = std::find_if(joysticks_.begin(), joysticks_.end(),
                              [](const Joystick& j) { return !j.attached; });
    if (place == joysticks_.end()) {
        ignored_.push_back(info.id);
        DebugLine("InputDevices: controller %d is ignored: all %d controller places are taken.",
                  info.id, kMaxControllers);
        return;
    }
    *place = Joystick{true, info};
}

int InputDevices::ControllerCount() const {
    return static_cast<int>(std::count_if(joysticks_.begin(), joysticks_.end(),
                                          [](const Joystick& j) { return j.attached; }));
}

// Applies the queued key events to the held table, keeping pressedCount equal to the number of
// held keys. A key pressed and released within one batch stays held until the next poll: poll 1
// sets the key and marks it, poll 2 clears it before reading events.
void InputDevices::PollKeyboard() {
    keyboard_.firstNewKey = 0;
    if (!focus_) return;
    // Done before reading, so a marked key is released even when the read below fails.
    for (size_t code = 0; code < keyboard_.keys.size(); ++code) {
        if (!keyboard_.releaseNextPoll[code]) continue;
        keyboard_.releaseNextPoll[code] = 0;
        if (keyboard_.keys[code]) {
            keyboard_.keys[code] = 0;
            --keyboard_.pressedCount;
        }
    }
    events_.clear();
    if (!backend_->ReadKeyEvents(events_)) {
        // One attempt per poll: a device that stays refused must not hold up the frame.
        backend_->ReacquireKeyboard();
        return;
    }
    std::array<uint8_t, 256> pressedNow{};
    for (const KeyEvent& event : events_) {
        if (event.code == 0) continue;
        uint8_t& key = keyboard_.keys[event.code];
        if (event.pressed) {
            // Pressing again cancels a waiting release: down, up, down in one batch leaves the key
            // held.
            keyboard_.releaseNextPoll[event.code] = 0;
            // A repeated press of a held key must not raise the count or become firstNewKey.
            if (key) continue;
            key = 1;
            pressedNow[event.code] = 1;
            ++keyboard_.pressedCount;
            if (!keyboard_.firstNewKey) keyboard_.firstNewKey = event.code;
        } else if (key && pressedNow[event.code]) {
            // The press came in this same batch; clearing the key now would hide the tap from
            // BuildSlot, which runs after all events.
            keyboard_.releaseNextPoll[event.code] = 1;
        } else if (key) {
            key = 0;
            --keyboard_.pressedCount;
        }
    }
}

// A failed read gets one reacquire and one retry. If that fails too, the controller stays attached
// but reports nothing held.
void InputDevices::PollJoystick(Joystick& joystick) {
    const uint32_t previous = joystick.bits;
    const int id = joystick.info.id;
    ControllerState state;
    bool read = backend_->ReadController(id, state);
    if (!read) read = backend_->ReacquireController(id) && backend_->ReadController(id, state);
    // Clears the old values while keeping the place. The previous bits were saved above because
    // the edges need them.
    joystick = Joystick{true, joystick.info};
    if (!read) return;
    const uint8_t axes = joystick.info.presentAxes;
    joystick.x = AxisValue(state.axes[0], axes & ControllerAxis::kX);
    joystick.y = AxisValue(state.axes[1], axes & ControllerAxis::kY);
    joystick.z = AxisValue(state.axes[2], axes & ControllerAxis::kZ);
    uint32_t bits = AxisBits(joystick.x, SlotBit::kLeft, SlotBit::kRight) |
                    AxisBits(joystick.y, SlotBit::kUp, SlotBit::kDown) |
                    AxisBits(joystick.z, SlotBit::kZLow, SlotBit::kZHigh);
    // The reported count is limited at both ends because it bounds the index into the button array
    // and the bit shift.
    const int buttons = std::clamp(joystick.info.buttonCount, 0, kControllerButtons);
    for (int i = 0; i < buttons; ++i) {
        if (!state.buttons[i]) continue;
        bits |= SlotBit::Button(i);
        ++joystick.pressedCount;
        if (!joystick.firstPressed) joystick.firstPressed = i + 1;
    }
    joystick.bits = bits;
    joystick.edges = bits & ~previous;
}

// Merges one controller and the keys of the chosen setup into the slot. A disabled slot has its
// bits cleared, so a button still held when it is enabled again counts as a new edge.
void InputDevices::BuildSlot(InputSlot& slot) {
    const uint32_t previous = slot.bits;
    slot.x = slot.y = slot.z = 0;
    slot.bits = slot.edges = 0;
    if (!slot.enabled) return;
    // The in-game setup needs both the game mapping and selector 1; any other combination reads
    // the menu setup.
    const ControllerSetup& setup = slot.setups[gameMapping_ && slot.selector == 1 ? 1 : 0];
    uint32_t bits = 0;
    if (setup.controller >= 1 && setup.controller <= kMaxControllers &&
        joysticks_[setup.controller - 1].attached) {
        const Joystick& joystick = joysticks_[setup.controller - 1];
        slot.x = joystick.x;
        slot.y = joystick.y;
        slot.z = joystick.z;
        // Directions pass straight through, but buttons are renumbered by the setup. With
        // buttonNumbers[4] = 9, controller button 9 (bit 0x8000) sets slot button 4 (bit 0x800).
        bits = joystick.bits & kControllerDirections;
        for (int i = 0; i < 16; ++i) {
            const int n = setup.buttonNumbers[i];
            if (n >= 1 && n <= kControllerButtons && (joystick.bits & SlotBit::Button(n - 1))) {
                bits |= SlotBit::Button(i);
            }
        }
    }
    // A key cannot add the opposite of a direction already set, so a stick held right beats the
    // left key. Between keys the order decides: left wins over right, and up over down.
    const uint8_t* keys = setup.directionKeys;
    if (KeyHeld(keys[0]) && !(bits & SlotBit::kRight)) bits |= SlotBit::kLeft;
    if (KeyHeld(keys[1]) && !(bits & SlotBit::kLeft)) bits |= SlotBit::kRight;
    if (KeyHeld(keys[2]) && !(bits & SlotBit::kDown)) bits |= SlotBit::kUp;
    if (KeyHeld(keys[3]) && !(bits & SlotBit::kUp)) bits |= SlotBit::kDown;
    for (int i = 0; i < 16; ++i) {
        if (KeyHeld(setup.buttonKeys[i])) bits |= SlotBit::Button(i);
    }
    slot.bits = bits;
    slot.edges = bits & ~previous;
}

// Translates slot bits into the report. The sticks stay 0, and the z bits and slot buttons 7 to 15
// have no place in it; SlotBits still shows them.
bool InputDevices::ReadSlot(int slot, PadReport& out, bool menuEscape) const {
    out = PadReport{};
    if (!SlotEnabled(slot)) return false;
    const uint32_t bits = slots_[slot].bits;
    out.enabled = 1;
    if (bits & SlotBit::kUp) out.digital |= PadDigital::kUp;
    if (bits & SlotBit::kDown) out.digital |= PadDigital::kDown;
    if (bits & SlotBit::kLeft) out.digital |= PadDigital::kLeft;
    if (bits & SlotBit::kRight) out.digital |= PadDigital::kRight;
    // Slot buttons 4 and 5 land on analog 6 and 7, so analog 4 and 5 stay 0.
    static constexpr int kAnalogOf[6] = {0, 1, 2, 3, 6, 7};
    for (int i = 0; i < 6; ++i) {
        if (bits & SlotBit::Button(i)) out.analog[kAnalogOf[i]] = 255;
    }
    if (bits & SlotBit::Button(6)) out.digital |= PadDigital::kStart;
    const InputSlot& system = slots_[kSystemSlot];
    // Escape acts as analog button 1 on whichever enabled slot is being read, not just the first
    // player's.
    if (menuEscape && system.enabled && (system.bits & SlotBit::Button(0))) out.analog[1] = 255;
    return true;
}

bool InputDevices::SlotEnabled(int slot) const {
    return slot >= 0 && slot < kSlots && slots_[slot].enabled;
}

// A disabled or out-of-range slot reads as 0, so callers need no check of their own.
uint32_t InputDevices::SlotBits(int slot) const {
    return SlotEnabled(slot) ? slots_[slot].bits : 0;
}

uint32_t InputDevices::SlotEdges(int slot) const {
    return SlotEnabled(slot) ? slots_[slot].edges : 0;
}

}  // namespace bex
