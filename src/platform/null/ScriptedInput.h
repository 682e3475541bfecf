#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "platform/InputBackend.h"

namespace bex {

// What one controller holds in a scripted frame.
struct ControllerFrame {
    int id = 0;
    std::vector<int> buttons;  // button numbers 1..16
    int32_t x = 0, y = 0, z = 0;
};

// Everything held during one frame; whatever a frame does not name is released.
struct InputFrame {
    std::vector<uint8_t> keys;
    std::vector<ControllerFrame> controllers;
};

// Keyboard and controllers driven by a script: either set what is held now, or queue frames
// that the next polls apply one by one (the last one stays held).
class ScriptedInput : public InputBackend {
public:
    bool Open() override;
    void Close() override;
    void Acquire() override { acquired_ = true; }
    void Unacquire() override { acquired_ = false; }
    void Poll() override;
    bool ReadKeyEvents(std::vector<KeyEvent>& out) override;
    bool ReacquireKeyboard() override;
    uint32_t ControllerGeneration() const override { return generation_; }
    void ListControllers(std::vector<ControllerInfo>& out) const override;
    bool ReadController(int id, ControllerState& out) override;
    bool ReacquireController(int id) override;

    void HoldKeys(const std::vector<uint8_t>& keys);
    void Press(uint8_t key);
    void Release(uint8_t key);
    // Controllers enumerate in plug order; a replug keeps the place and the id.
    void Plug(int id, int buttonCount = kControllerButtons,
              uint8_t presentAxes = ControllerAxis::kX | ControllerAxis::kY | ControllerAxis::kZ);
    void Unplug(int id);
    void HoldButtons(int id, const std::vector<int>& numbers);
    void SetAxes(int id, int32_t x, int32_t y, int32_t z = 0);
    void Apply(const InputFrame& frame);
    void Queue(const InputFrame& frame) { frames_.push_back(frame); }
    void Queue(const std::vector<InputFrame>& frames);
    size_t QueuedFrames() const { return frames_.size(); }

    bool Acquired() const { return acquired_; }
    bool IsOpen() const { return open_; }
    int Opens() const { return opens_; }
    bool failOpen = false;
    bool failKeyboardRead = false;
    int keyboardReacquires = 0;

private:
    struct Controller {
        ControllerInfo info;
        bool connected = false;
        ControllerState state;
    };
    Controller* Find(int id);

    std::vector<Controller> controllers_;
    std::set<uint8_t> heldKeys_;
    std::vector<KeyEvent> events_;
    std::deque<InputFrame> frames_;
    uint32_t generation_ = 0;
    bool open_ = false;
    bool acquired_ = false;
    int opens_ = 0;
};

}  // namespace bex
