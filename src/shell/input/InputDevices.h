#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/InputBackend.h"
#include "platform/WindowSystem.h"
#include "shell/input/ControllerSetup.h"
#include "shell/input/PadReport.h"

namespace bex {

namespace SlotBit {
constexpr uint32_t kLeft = 2;
constexpr uint32_t kRight = 4;
constexpr uint32_t kUp = 8;
constexpr uint32_t kDown = 16;
constexpr uint32_t kZLow = 32;
constexpr uint32_t kZHigh = 64;
constexpr uint32_t Button(int i) {
    return 128u << i;
}
}  // namespace SlotBit

// An input slot: 0 to 3 the players' pads, 5 the system keys, 4 spare.
struct InputSlot {
    bool enabled = false;
    int32_t x = 0, y = 0, z = 0;
    uint32_t bits = 0;          // SlotBit
    uint32_t edges = 0;         // bits set now that were clear the poll before
    uint8_t selector = 1;       // which setup the game mapping uses: 1 the in-game one
    ControllerSetup setups[2];  // [0] menu, [1] in game
};

// One of the six controller places; controller number n reads place n - 1.
struct Joystick {
    bool attached = false;
    ControllerInfo info;
    int32_t x = 0, y = 0, z = 0;
    uint32_t bits = 0;  // SlotBit directions, z and Button(n - 1) for button n
    uint32_t edges = 0;
    int pressedCount = 0;
    int firstPressed = 0;  // button number, 0 none
};

struct KeyboardState {
    std::array<uint8_t, 256> keys{};  // 1 held, by key code
    int pressedCount = 0;
    uint8_t firstNewKey = 0;  // the first key pressed during the last poll, 0 none
    // Keys that went down and up again between two polls: they read as held for one poll, so
    // that a tap shorter than a frame still gives its press edge.
    std::array<uint8_t, 256> releaseNextPoll{};
};

// The keyboard and up to six controllers feeding six input slots.
class InputDevices : public PadSource {
public:
    static constexpr int kSlots = 6;
    static constexpr int kSystemSlot = 5;
    static constexpr int kMaxControllers = 6;
    static constexpr int kPresets = 8;

    // (Re)creates everything; false leaves the layer uninitialised.
    bool Init(InputBackend* backend);
    void Release();
    bool Poll() override;
    bool ReadSlot(int slot, PadReport& out, bool menuEscape) const override;
    void HandleMessage(const WindowEvent& event);
    static bool GetKeyName(int code, std::string& out);
    static const ControllerSetup& Preset(int preset);

    bool SlotEnabled(int slot) const override;
    uint32_t SlotBits(int slot) const override;
    uint32_t SlotEdges(int slot) const override;
    void SetGameMapping(int mapping) override { gameMapping_ = mapping != 0; }

    bool Initialised() const { return initialised_; }
    bool HasFocus() const { return focus_; }
    int GameMapping() const { return gameMapping_; }
    int ControllerCount() const;
    const std::array<Joystick, kMaxControllers>& Joysticks() const { return joysticks_; }
    const KeyboardState& Keyboard() const { return keyboard_; }
    InputSlot& Slot(int slot) { return slots_[slot]; }
    const InputSlot& Slot(int slot) const { return slots_[slot]; }

private:
    void WriteDefaults();
    void RefreshControllers();
    // Puts a controller into the lowest free place, or ignores it when all six are taken.
    void Place(const ControllerInfo& info);
    void PollKeyboard();
    void PollJoystick(Joystick& joystick);
    void BuildSlot(InputSlot& slot);
    void ClearKeys();
    bool KeyHeld(uint8_t code) const { return code != 0 && keyboard_.keys[code] != 0; }

    InputBackend* backend_ = nullptr;
    bool initialised_ = false;
    // The window has the focus when the layer starts; activation messages change it.
    bool focus_ = true;
    bool gameMapping_ = false;
    uint32_t controllerGeneration_ = 0;
    std::array<InputSlot, kSlots> slots_{};
    std::array<Joystick, kMaxControllers> joysticks_{};
    // Attached controllers that found no free place; each was reported once.
    std::vector<int> ignored_;
    KeyboardState keyboard_;
    std::vector<KeyEvent> events_;
    std::vector<ControllerInfo> listed_;
};

}  // namespace bex
