/*
 * Plays the part of a keyboard and controllers from scripted state. Poll takes one queued frame
 * and Apply turns it into held keys, buttons and axes; the same setters can also be called
 * directly. Key changes become events that wait for ReadKeyEvents, while controllers are read as a
 * snapshot of their current state. Reads succeed only while the backend is both open and acquired,
 * and the held state goes on changing even when it is not.
 */
#include "platform/null/ScriptedInput.h"

#include <algorithm>

namespace bex {

bool ScriptedInput::Open() {
    // Counts attempts, so failed ones are included.
    ++opens_;
    if (failOpen) return false;
    open_ = true;
    events_.clear();
    return true;
}

void ScriptedInput::Close() {
    open_ = false;
    acquired_ = false;
    events_.clear();
}

void ScriptedInput::Poll() {
    // With no frame left, the state from the last one simply stays.
    if (frames_.empty()) return;
    Apply(frames_.front());
    frames_.pop_front();
}

bool ScriptedInput::ReadKeyEvents(std::vector<KeyEvent>& out) {
    if (!open_ || !acquired_ || failKeyboardRead) return false;
    // Appends to what the caller already has. On the failure path above, waiting events stay
    // queued.
    out.insert(out.end(), events_.begin(), events_.end());
    events_.clear();
    return true;
}

bool ScriptedInput::ReacquireKeyboard() {
    // Reports whether a read would work now; it does not acquire anything itself.
    ++keyboardReacquires;
    return open_ && acquired_ && !failKeyboardRead;
}

void ScriptedInput::ListControllers(std::vector<ControllerInfo>& out) const {
    out.clear();
    if (!open_) return;
    for (const Controller& c : controllers_) {
        if (c.connected) out.push_back(c.info);
    }
}

bool ScriptedInput::ReadController(int id, ControllerState& out) {
    Controller* c = Find(id);
    if (!open_ || !acquired_ || !c || !c->connected) return false;
    out = c->state;
    return true;
}

bool ScriptedInput::ReacquireController(int id) {
    Controller* c = Find(id);
    return open_ && acquired_ && c && c->connected;
}

void ScriptedInput::HoldKeys(const std::vector<uint8_t>& keys) {
    const std::set<uint8_t> next(keys.begin(), keys.end());
    // A copy, because Release erases from heldKeys_ and would invalidate the loop's iterator. With
    // 30 and 31 held and 31 and 32 wanted, the events are 30 up, then 32 down; 31 produces none.
    const std::set<uint8_t> before = heldKeys_;
    for (uint8_t key : before) {
        if (!next.count(key)) Release(key);
    }
    for (uint8_t key : next)
        Press(key);
}

void ScriptedInput::Press(uint8_t key) {
    // Pressing a held key again gives no second event.
    if (!heldKeys_.insert(key).second) return;
    // A keyboard that is not acquired loses its events, as a foreground device does.
    if (open_ && acquired_) events_.push_back({key, true});
}

void ScriptedInput::Release(uint8_t key) {
    if (!heldKeys_.erase(key)) return;
    if (open_ && acquired_) events_.push_back({key, false});
}

void ScriptedInput::Plug(int id, int buttonCount, uint8_t presentAxes) {
    // Find also returns unplugged controllers, which is how a replug gets its old slot back, with
    // its state reset.
    Controller* c = Find(id);
    if (!c) {
        controllers_.push_back({});
        c = &controllers_.back();
    }
    c->info = {id, std::min(buttonCount, kControllerButtons), presentAxes};
    c->connected = true;
    c->state = {};
    // Changes on every plug, even of a connected controller, so that callers comparing generations
    // list the controllers again.
    ++generation_;
}

void ScriptedInput::Unplug(int id) {
    Controller* c = Find(id);
    if (!c || !c->connected) return;
    c->connected = false;
    ++generation_;
}

void ScriptedInput::HoldButtons(int id, const std::vector<int>& numbers) {
    Controller* c = Find(id);
    if (!c) return;
    std::fill(std::begin(c->state.buttons), std::end(c->state.buttons), false);
    for (int n : numbers) {
        // Button 1 is index 0; numbers outside the range are ignored.
        if (n >= 1 && n <= kControllerButtons) c->state.buttons[n - 1] = true;
    }
}

void ScriptedInput::SetAxes(int id, int32_t x, int32_t y, int32_t z) {
    Controller* c = Find(id);
    if (!c) return;
    c->state.axes[0] = x;
    c->state.axes[1] = y;
    c->state.axes[2] = z;
}

void ScriptedInput::Apply(const InputFrame& frame) {
    HoldKeys(frame.keys);
    // Resets axes as well as buttons, for connected and unplugged controllers alike, before the
    // frame's own values go in.
    for (Controller& c : controllers_)
        c.state = {};
    for (const ControllerFrame& pad : frame.controllers) {
        HoldButtons(pad.id, pad.buttons);
        SetAxes(pad.id, pad.x, pad.y, pad.z);
    }
}

void ScriptedInput::Queue(const std::vector<InputFrame>& frames) {
    frames_.insert(frames_.end(), frames.begin(), frames.end());
}

ScriptedInput::Controller* ScriptedInput::Find(int id) {
    for (Controller& c : controllers_) {
        if (c.info.id == id) return &c;
    }
    return nullptr;
}

}  // namespace bex
